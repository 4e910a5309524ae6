/*
 * Holds the catalogue of logarithmic decrement values behind the three damping pages and reads and
 * sums the chosen parts. Katalog and group captions are function-local statics built on the first
 * call and returned by reference. The index of each catalogue page matches the index of its
 * caption. FreiwertLesen turns a typed free value into a finite float. DaempfungSumme adds the
 * three parts in a fixed order.
 */
#include "Daempfungskatalog.h"

#include "Zahlentext.h"

#include <cmath>

namespace oszilla {

const std::array<std::vector<Daempfungseintrag>, 3>& Daempfungskatalog() {
  // An empty heading means the entry continues the group above. The leading number in each caption
  // repeats wert as text, so a change to one must be mirrored in the other.
  static const std::array<std::vector<Daempfungseintrag>, 3> katalog = {{
      {
          {"", "0.008   Stahl, ferritisch", 0.008F},
          {"", "0.013   Stahl, austenitisch", 0.013F},
          {"", "0.015   Aluminium - Legierung", 0.015F},
          {"", "0.030   Stahlbeton, Zustand I", 0.030F},
          {"", "0.045   Stahlbeton, Zustand II", 0.045F},
          {"", "0.025   Spannbeton", 0.025F},
          {"", "0.045   Leichtbeton", 0.045F},
      },
      {
          {"Hochbau (Träger, Hallen, Hochhäuser) in Stahl", "0.015   ohne Ausbau: W, SLP, GV", 0.015F},
          {"", "0.020   ohne Ausbau: SL", 0.020F},
          {"", "0.040   mit Ausbau", 0.040F},
          {"Stahlschornsteine ohne Abspannung", "0.003   ohne Ausbau: W, SLP, GV", 0.003F},
          {"", "0.007   ohne Ausbau: SL", 0.007F},
          {"", "0.040   mit Ausmauerung", 0.040F},
          {"Hochbau (Träger, Hallen, Hochhäuser) in Stahlbeton", "0.040   Decken, Träger, Tribünen", 0.040F},
          {"", "0.035   Rahmenbauweise ohne Ausbau", 0.035F},
          {"", "0.045   Rahmenbauweise mit Ausbau", 0.045F},
          {"Schornsteine und turmartige Bauwerke in Stahlbeton", "0.015   ohne Ausbau", 0.015F},
          {"", "0.020   mit Ausbau", 0.020F},
      },
      {
          {"Hochbau: Decken, Träger, Binder, Lagerung auf", "0.005   Beton und Mauerwerk", 0.005F},
          {"Turmartige, frei auskragende Konstruktionen ", "0.010   auf Stahlkonstruktion", 0.010F},
          {"", "0.005   auf Betonkonstruktion", 0.005F},
          {"", "0.005   auf Fundamenten (auf Fels)", 0.005F},
          {"", "0.008   auf Fundamenten (auf Kies)", 0.008F},
          {"", "0.010   auf Fundamenten (auf Sand)", 0.010F},
      },
  }};
  // The same static array is returned on every call, so callers may keep the reference.
  return katalog;
}

const std::array<std::string, 3>& Daempfungsgruppen() {
  // Index 0 to 2 here matches page 0 to 2 of Daempfungskatalog; reordering one without the other
  // mislabels the pages.
  static const std::array<std::string, 3> gruppen = {
      "Dämpfung im Baustoff (Mittelwerte)",
      "Dämpfung in Bauteilen und Verbindungsmitteln (Mittelwerte)",
      "Dämpfung durch Lagerung und Baugrund (Mittelwerte)",
  };
  return gruppen;
}

std::optional<float> FreiwertLesen(std::string_view text) {
  // Any text that does not convert as a whole, such as one written with a decimal comma, yields
  // nothing.
  const auto z = wind::ZahlLesenStreng(text);
  if (!z) return std::nullopt;
  const float wert = wind::Single(*z);
  // An infinite or NaN result of the float conversion yields nothing as well, so the caller counts
  // that part as 0.
  if (!std::isfinite(wert)) return std::nullopt;
  return wert;
}

float DaempfungSumme(float d1, float d2, float d3) {
  // Summed left to right in float, (d1 + d2) first. For example, 0.008 + 0.015 + 0.005 gives about
  // 0.028, with rounding after each step.
  const float teil = d1 + d2;
  return teil + d3;
}

}  // namespace oszilla
