#include "Eingaben.h"

#include "Zahlentext.h"

namespace kraftbeiwerte {

std::optional<Korrektur> Hauptfeldpruefung(std::string_view feld, std::string_view text) {
  for (const Feldgrenze& g : kFeldgrenzen) {
    if (feld != g.feld) continue;
    // Read in double: the nearest double of a decimal text keeps the order of the decimals.
    if (wind::ZahlLesen(text) <= g.grenze) return Korrektur{wind::FormatMuster(g.grenze, g.muster), g.meldung};
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace kraftbeiwerte
