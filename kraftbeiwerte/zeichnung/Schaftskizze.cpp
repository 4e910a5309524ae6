#include "Schaftskizze.h"

namespace kraftbeiwerte {

void SchaftskizzeZeichnen(wind::Maler& m, const Skizzeneingaben&, int breite, int hoehe) {
  m.Pinsel(wind::farben::Weiss);
  m.Flaeche(0, 0, breite, hoehe);
}

void LegendeZeichnen(wind::Maler& m, bool, bool, bool, int breite, int hoehe) {
  m.Pinsel(wind::farben::Weiss);
  m.Flaeche(0, 0, breite, hoehe);
}

}  // namespace kraftbeiwerte
