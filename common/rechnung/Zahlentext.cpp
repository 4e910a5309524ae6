#include "Zahlentext.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <limits>
#include <vector>

namespace wind {
namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// Length of the valid leading number in `s` (which starts after the leading blanks),
// 0 when there is none.
std::size_t gueltigeLaenge(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t ziffern = 0;
  while (i < s.size() && istZiffer(s[i])) { ++i; ++ziffern; }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && istZiffer(s[i])) { ++i; ++ziffern; }
  }
  if (ziffern == 0) return 0;
  std::size_t ende = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && istZiffer(s[j])) {
      while (j < s.size() && istZiffer(s[j])) ++j;
      ende = j;
    }
  }
  return ende;
}

std::string_view ohneFuehrendeLeerzeichen(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return text.substr(i);
}

// Decimal order of magnitude of a validated, unsigned number text (position of its first
// significant digit relative to the point, plus the exponent); only its sign is used.
long groessenordnung(std::string_view zahl) {
  long ordnung = 0;
  bool gefunden = false, nachPunkt = false;
  std::size_t i = 0;
  for (; i < zahl.size() && zahl[i] != 'e' && zahl[i] != 'E'; ++i) {
    if (zahl[i] == '.') { nachPunkt = true; continue; }
    if (!gefunden && zahl[i] != '0') gefunden = true;
    if (gefunden && !nachPunkt) ++ordnung;
    if (!gefunden && nachPunkt) --ordnung;
  }
  if (!gefunden) return -1;
  long exponent = 0;
  if (i < zahl.size()) {
    ++i;
    const bool negativ = i < zahl.size() && zahl[i] == '-';
    if (i < zahl.size() && (zahl[i] == '+' || zahl[i] == '-')) ++i;
    for (; i < zahl.size(); ++i) exponent = std::min(exponent * 10 + (zahl[i] - '0'), 100000L);
    if (negativ) exponent = -exponent;
  }
  return ordnung + exponent;
}

// Converts a validated number text; nothing when it is out of the range of double.
std::optional<double> umwandeln(std::string_view zahl) {
  // from_chars does not take a leading "+".
  bool negativ = false;
  if (!zahl.empty() && (zahl.front() == '+' || zahl.front() == '-')) {
    negativ = zahl.front() == '-';
    zahl.remove_prefix(1);
  }
  double wert = 0.0;
  auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert,
                                        std::chars_format::general);
  if (fehler == std::errc::result_out_of_range) {
    // Underflow reads as 0; overflow has no usable value.
    if (groessenordnung(zahl) < 0) return 0.0;
    return std::nullopt;
  }
  if (fehler != std::errc{} || ende != zahl.data() + zahl.size() || !std::isfinite(wert))
    return std::nullopt;
  return negativ ? -wert : wert;
}

}  // namespace

double ZahlLesen(std::string_view text) {
  const std::string_view s = ohneFuehrendeLeerzeichen(text);
  const std::size_t n = gueltigeLaenge(s);
  if (n == 0) return 0.0;
  return umwandeln(s.substr(0, n)).value_or(0.0);
}

std::optional<double> ZahlLesenStreng(std::string_view text) {
  const std::string_view s = ohneFuehrendeLeerzeichen(text);
  const std::size_t n = gueltigeLaenge(s);
  if (n == 0 || n != s.size()) return std::nullopt;
  return umwandeln(s);
}

std::string Format(double wert, int w, int d) {
  if (d < 0) d = 0;
  if (!std::isfinite(wert)) wert = 0.0;
  // The exact decimal expansion of the binary value (glibc prints it exactly), then rounding
  // half away from zero on the digits.
  const bool negativ = std::signbit(wert);
  const double betrag = std::fabs(wert);
  // A double m·2^(e-53) has at most 53 - e fractional decimal digits: enough for its exact
  // expansion, and at least one digit beyond the layout's.
  int exponent = 0;
  std::frexp(betrag, &exponent);
  const int genau = std::max(d + 1, 53 - exponent);
  std::vector<char> puffer(static_cast<std::size_t>(genau) + 320);
  std::snprintf(puffer.data(), puffer.size(), "%.*f", genau, betrag);
  std::string ziffern(puffer.data());
  const std::size_t punkt = ziffern.find('.');
  std::string ganz = ziffern.substr(0, punkt);
  std::string bruch = ziffern.substr(punkt + 1);
  const bool aufrunden = bruch[static_cast<std::size_t>(d)] >= '5';
  std::string stellen = ganz + bruch.substr(0, static_cast<std::size_t>(d));
  if (aufrunden) {
    int i = static_cast<int>(stellen.size()) - 1;
    while (i >= 0 && stellen[static_cast<std::size_t>(i)] == '9') {
      stellen[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0)
      ++stellen[static_cast<std::size_t>(i)];
    else
      stellen.insert(stellen.begin(), '1');
  }
  const std::size_t ganzLaenge = stellen.size() - static_cast<std::size_t>(d);
  std::string text = stellen.substr(0, ganzLaenge);
  if (d > 0) text += "." + stellen.substr(ganzLaenge);
  bool null = true;
  for (char c : stellen)
    if (c != '0') null = false;
  if (negativ && !null) text.insert(text.begin(), '-');
  if (static_cast<int>(text.size()) < w)
    text.insert(text.begin(), static_cast<std::size_t>(w) - text.size(), ' ');
  return text;
}

double SingleAlsDezimal(float wert) {
  if (!std::isfinite(wert)) return static_cast<double>(wert);
  char puffer[64];
  auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
  if (fehler != std::errc{}) return static_cast<double>(wert);
  double d = 0.0;
  std::from_chars(puffer, ende, d);
  return d;
}

}  // namespace wind

namespace wind {
float Single(double wert) {
  constexpr double grenze = static_cast<double>(std::numeric_limits<float>::max());
  if (wert > grenze) return std::numeric_limits<float>::infinity();
  if (wert < -grenze) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(wert);
}
}  // namespace wind
