#pragma once
// Load histories P(t) sampled at t = i·Δt, i = 0 … Tmax/Δt: built from pieces of simple
// shapes, or read from a load file (first line Δt in s, then one value in kN per line).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace oszilla {

// Most entries a history may have: memory and the spectrum size stay bounded (N ≤ 2^25).
inline constexpr std::size_t kHoechsteWerteanzahl = std::size_t{1} << 24;

// round(Tmax/Δt) (half to even) + 1; nothing when Δt ≤ 0, Tmax < 0, either not finite, or the
// count exceeds kHoechsteWerteanzahl.
std::optional<std::size_t> Belastungslaenge(double tmax, double deltaT);

// Shapes of a load piece between T1 and T2.
enum class Lastform {
  Konstant = 1,   // P
  Dreieck = 2,    // rises linearly from 0 to P at the middle, falls back to 0 at T2
  Halbsinus = 3,  // P·sin(π·(t − T1)/(T2 − T1))
  Sinus = 4,      // P·sin(2π·(t − T1)/T), T = period
  Rampe = 5,      // linear from P at T1 to P2 at T2
};

// One piece as entered: P and P2 in kN, times in s.
struct Lastglied {
  Lastform form = Lastform::Konstant;
  double P = 10, T1 = 1, T2 = 2, T_oder_P2 = 1;
};

// Adds the piece (P, P2 times 1000) to the samples i1 = nearbyint(T1/Δt) … i2 = nearbyint(T2/Δt).
// False and nothing changed when refused: not 0 ≤ T1 < T2 ≤ Tmax, any value not finite, any
// index outside the history, i1 = i2 (every shape but the constant divides by i2 − i1), a
// period T ≤ 0 for the sine, or a sum that could overflow. A triangle of two samples whose
// middle m rounds to i1 has no rising edge and is added as the constant P.
bool LastgliedHinzufuegen(std::vector<double>& belastung, double deltaT, double tmax, const Lastglied& g);

// A history read from a load file.
struct Belastungsdatei {
  double DeltaT = 0.01;
  double Tmax = 10;
  std::vector<double> Belastung = std::vector<double>(1001, 0.0);
};

enum class Ladefehler {
  NichtLesbar,  // cannot be opened or read: the caller keeps everything (Δt too) and shows "Dateiladefehler!" titled "Fehler!"
  Inhalt,       // a line did not convert (or Δt ≤ 0): the caller takes Belastungsdatei{} (1001 zeros, 0.01 s, 10 s) and shows the message
  ZuViele,      // more than kHoechsteWerteanzahl values: the caller keeps everything and shows kMeldungZuVieleWerte
};

// Message for Ladefehler::ZuViele.
inline constexpr const char* kMeldungZuVieleWerte =
    "Die Datei enthält zu viele Lastwerte (höchstens 16 777 216). Die Belastung bleibt unverändert.";

// Reads the text of a load file. c lines (a final line break does not start another line):
// line 1 is Δt > 0, lines 2 … c the values in kN (stored ×1000, in N), Tmax = (c − 2)·Δt.
// A comma counts as a decimal point, blanks around a number and a final '\r' are allowed;
// anything else (also an empty line, "nan", "inf", hex numbers, values out of range) is
// Ladefehler::Inhalt. A file of one line has no values and is Ladefehler::Inhalt too.
std::variant<Belastungsdatei, Ladefehler> BelastungstextLesen(std::string_view inhalt);

// Reads the file in one go and converts it as BelastungstextLesen; Ladefehler::NichtLesbar when
// it cannot be opened or read (missing, a directory, no permission).
std::variant<Belastungsdatei, Ladefehler> BelastungsdateiLesen(const std::filesystem::path& pfad);

}  // namespace oszilla
