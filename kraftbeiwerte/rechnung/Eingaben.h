#pragma once
// Inputs of the main window: the start-up values of the input model and the checks made when
// the user leaves a number field.

#include "Anbauten.h"

#include <optional>
#include <string_view>

namespace kraftbeiwerte {

// Start-up values of the input model [m].
namespace start {
inline constexpr float kAussenmass = 3.0f;
inline constexpr float kGefachhoehe = 5.0f;
inline constexpr float kStielbreite = 0.2f;
inline constexpr float kDiagonalenbreite = 0.08f;
inline constexpr float kHorizontalenbreite = 0.1f;
inline constexpr float kTragwerkslaenge = 300.0f;
}  // namespace start

// The number of wind directions 0° … 360° in whole degrees.
inline constexpr int kRichtungen = 361;

// A checked number field of the main window: a value at or below `grenze` is refused and
// replaced by the bound written in `muster`.
struct Feldgrenze {
  const char* feld;  // designer name
  double grenze;
  const char* muster;
  const char* meldung;
};

inline constexpr Feldgrenze kFeldgrenzen[] = {
    {"Edit2", 0.001, "0.000", "Die Breite der Eckstiele muss mindestens 1 mm betragen."},
    {"Edit5", 0.001, "0.000", "Die Breite der Diagonalen muss mindestens 1 mm betragen."},
    {"Edit6", 0.00001, "0.00000", "Die Breite der Horizontalen muss mindestens 1/100 mm betragen."},
    {"Edit10", 0.01, "0.000", "Die Gefachhöhe muss größer als 10 mm sein."},
    {"Edit3", 1.0, "0.000", "Die Gesamthöhe des Tragwerks muss größer als 1 m sein."},
    {"Edit22", 0.001, "0.000", "Die mittlere Breite des Tragwerks muss größer als 1 mm sein."},
    {"Edit17", 0.01, "0.00", "Die effektive Rauigkeit muss größer als 1/100 mm sein."},
    {"Edit13", 0.001, "0.000", "Der Böengeschwindigkeitsdruck muss größer als 0.001 kN/m² sein."},
    {"Edit15", 0.001, "0.000", "Die Luftdichte muss größer als 0.001 kg/m³ sein."},
};

// The check of `feld` for the text it is left with: the replacement and the message when the
// value read from the text is not above the bound (the bound itself is refused). The value
// is compared as the decimal number it is written as, not after rounding it to Single: 0.001
// typed at the bound 0.001 is refused, though the float nearest to it lies a little above.
// Nothing when the value passes or the field is not checked.
std::optional<Korrektur> Hauptfeldpruefung(std::string_view feld, std::string_view text);

}  // namespace kraftbeiwerte
