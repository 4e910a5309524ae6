#include "Zahlentext.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <limits>
#include <stdexcept>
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
  // The exact decimal expansion of the binary value, then rounding half away from zero on the
  // digits. to_chars writes it exactly and, unlike printf, always with a "." whatever the
  // locale's decimal separator.
  const bool negativ = std::signbit(wert);
  const double betrag = std::fabs(wert);
  // A double m·2^(e-53) has at most 53 - e fractional decimal digits: enough for its exact
  // expansion, and at least one digit beyond the layout's.
  int exponent = 0;
  std::frexp(betrag, &exponent);
  const int genau = std::max(d + 1, 53 - exponent);
  std::vector<char> puffer(static_cast<std::size_t>(genau) + 320);
  const auto ergebnis = std::to_chars(puffer.data(), puffer.data() + puffer.size(), betrag,
                                      std::chars_format::fixed, genau);
  std::string ziffern(puffer.data(), ergebnis.ptr);
  if (ziffern.find('.') == std::string::npos) ziffern += '.';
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
  if (d > 0) {
    text += '.';
    text.append(stellen, ganzLaenge);
  }
  bool null = true;
  for (char c : stellen)
    if (c != '0') null = false;
  if (negativ && !null) text.insert(text.begin(), '-');
  if (static_cast<int>(text.size()) < w)
    text.insert(text.begin(), static_cast<std::size_t>(w) - text.size(), ' ');
  return text;
}

std::string FormatMuster(double wert, std::string_view muster) {
  std::size_t nachkomma = 0;
  const bool gueltig = muster == "0" || (muster.size() > 2 && muster.substr(0, 2) == "0." &&
                                         muster.find_first_not_of('0', 2) == std::string_view::npos);
  if (!gueltig) throw std::invalid_argument("Zahlenformat " + std::string(muster));
  if (muster.size() > 2) nachkomma = muster.size() - 2;
  return Format(wert, 0, static_cast<int>(nachkomma));
}

std::string FormatKurz(double wert, int nachkomma) {
  if (nachkomma < 0) nachkomma = 0;
  if (!std::isfinite(wert) || wert == 0.0) return "0";
  // Shortest digits that read back as the value: d.ddd e±x.
  char puffer[64];
  const auto [ende, fehler] =
      std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::scientific);
  if (fehler != std::errc{}) return "0";
  const std::string_view text(puffer, static_cast<std::size_t>(ende - puffer));
  const std::size_t e = text.find('e');
  std::string ziffern;
  for (char c : text.substr(0, e))
    if (c != '.') ziffern += c;
  const long exponent = std::strtol(std::string(text.substr(e + 1)).c_str(), nullptr, 10);
  // The value is 0.ziffern · 10^(exponent + 1); the digits kept are those down to 10^-nachkomma.
  const long behalten = exponent + 1 + nachkomma;
  std::string stellen;  // the value times 10^nachkomma, as an integer
  if (behalten >= static_cast<long>(ziffern.size())) {
    stellen = ziffern + std::string(static_cast<std::size_t>(behalten) - ziffern.size(), '0');
  } else if (behalten >= 0) {
    const std::size_t k = static_cast<std::size_t>(behalten);
    stellen = ziffern.substr(0, k);
    const char naechste = ziffern[k];
    const bool mehr = ziffern.find_first_not_of('0', k + 1) != std::string::npos;
    const bool ungerade = !stellen.empty() && (stellen.back() - '0') % 2 == 1;
    if (naechste > '5' || (naechste == '5' && (mehr || ungerade))) {
      int i = static_cast<int>(stellen.size()) - 1;
      while (i >= 0 && stellen[static_cast<std::size_t>(i)] == '9') stellen[static_cast<std::size_t>(i--)] = '0';
      if (i >= 0)
        ++stellen[static_cast<std::size_t>(i)];
      else
        stellen.insert(stellen.begin(), '1');
    }
  }
  // else: below half a unit of the last place, rounds to zero.
  if (stellen.find_first_not_of('0') == std::string::npos) return "0";
  const std::size_t n = static_cast<std::size_t>(nachkomma);
  if (stellen.size() <= n) stellen.insert(stellen.begin(), n + 1 - stellen.size(), '0');
  std::string ganz = stellen.substr(0, stellen.size() - n);
  std::string bruch = stellen.substr(stellen.size() - n);
  while (!bruch.empty() && bruch.back() == '0') bruch.pop_back();
  std::string ergebnis = std::signbit(wert) ? "-" + ganz : ganz;
  if (!bruch.empty()) ergebnis += "." + bruch;
  return ergebnis;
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
