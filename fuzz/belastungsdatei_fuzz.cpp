// Load files under random input: reading never crashes or hangs, and an accepted file always
// gives a usable history (Δt > 0, Tmax/Δt + 1 entries, every value finite). Each accepted
// value equals the correctly rounded reading of its line, so the fast path and std::from_chars
// never disagree.

#include "Zeitverlauf.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fehler(const char* was) {
  std::fprintf(stderr, "belastungsdatei_fuzz: %s\n", was);
  std::abort();
}

// The value of one accepted line the slow way: blanks, '\r' and a '+' stripped, commas as points.
double langsam(std::string_view zeile) {
  if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
  while (!zeile.empty() && (zeile.front() == ' ' || zeile.front() == '\t')) zeile.remove_prefix(1);
  while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == '\t')) zeile.remove_suffix(1);
  if (!zeile.empty() && zeile.front() == '+') zeile.remove_prefix(1);
  std::string text(zeile);
  std::replace(text.begin(), text.end(), ',', '.');
  double wert = NAN;
  const auto [rest, ec] = std::from_chars(text.data(), text.data() + text.size(), wert);
  if (ec != std::errc{} || rest != text.data() + text.size()) fehler("angenommene Zeile liest nicht");
  return wert;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  const auto ergebnis = oszilla::BelastungstextLesen(text);
  const auto* d = std::get_if<oszilla::Belastungsdatei>(&ergebnis);
  if (d == nullptr) return 0;
  if (!(d->DeltaT > 0) || !std::isfinite(d->DeltaT) || !std::isfinite(d->Tmax)) fehler("Δt oder Tmax unbrauchbar");
  if (oszilla::Belastungslaenge(d->Tmax, d->DeltaT) != d->Belastung.size()) fehler("Länge passt nicht zu Tmax/Δt");
  std::size_t pos = text.find('\n') + 1;  // past Δt
  for (const double p : d->Belastung) {
    if (!std::isfinite(p)) fehler("nicht endlicher Lastwert");
    const std::size_t ende = std::min(text.find('\n', pos), text.size());
    if (p != langsam(text.substr(pos, ende - pos)) * 1000) fehler("Wert weicht vom gerundeten Wert ab");
    pos = ende + 1;
  }
  return 0;
}
