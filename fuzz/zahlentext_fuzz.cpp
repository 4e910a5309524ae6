// Number text under random input: reading never yields a non-finite value, the strict and the
// lenient reading agree where both take the text, and a fixed layout w:d never shows "nan" or
// "inf" and reads back strictly as the value within the layout's rounding.

#include "Zahlentext.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fehler(const char* was, std::string_view text, double wert = 0.0) {
  std::fprintf(stderr, "zahlentext_fuzz: %s (Text \"%.*s\", Wert %.17g)\n", was,
               static_cast<int>(text.size()), text.data(), wert);
  std::abort();
}

void lesenPruefen(std::string_view text) {
  const double wert = wind::ZahlLesen(text);
  if (!std::isfinite(wert)) fehler("ZahlLesen liefert einen nicht endlichen Wert", text, wert);
  const auto streng = wind::ZahlLesenStreng(text);
  if (!streng) return;
  if (!std::isfinite(*streng)) fehler("ZahlLesenStreng liefert einen nicht endlichen Wert", text, *streng);
  // The whole text is one number, so its valid leading part is the whole text.
  if (*streng != wert) fehler("ZahlLesen und ZahlLesenStreng lesen verschieden", text, wert);
}

void formatPruefen(double wert, int w, int d) {
  const std::string text = wind::Format(wert, w, d);
  if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos ||
      text.find("NAN") != std::string::npos || text.find("INF") != std::string::npos)
    fehler("Format schreibt nan/inf", text, wert);
  if (static_cast<int>(text.size()) < w) fehler("Format füllt nicht auf die Breite", text, wert);
  const std::size_t punkt = text.find('.');
  const std::size_t nachkomma = punkt == std::string::npos ? 0 : text.size() - punkt - 1;
  if (static_cast<int>(nachkomma) != d) fehler("Format schreibt eine andere Stellenzahl", text, wert);

  const auto zurueck = wind::ZahlLesenStreng(text);
  if (!zurueck) fehler("Format schreibt keine Zahl", text, wert);
  const double soll = std::isfinite(wert) ? wert : 0.0;
  // Half a unit of the last digit, plus the rounding of the decimal text back to binary.
  const double grenze = 0.5 * std::pow(10.0, -d) * (1.0 + 1e-12) +
                        4.0 * std::numeric_limits<double>::epsilon() * std::fabs(soll);
  if (std::fabs(*zurueck - soll) > grenze) fehler("Format rundet zu weit", text, wert);
  if (*zurueck == 0.0 && text.find('-') != std::string::npos) fehler("Format schreibt -0", text, wert);
}

void singlePruefen(double wert) {
  const float f = wind::Single(wert);
  if (std::isfinite(wert) && std::isfinite(f) && std::fabs(static_cast<double>(f) - wert) >
                                                     std::fabs(wert) * 1e-7 + 1.5e-45)
    fehler("Single weicht ab", "", wert);
  if (std::isnan(wert) != std::isnan(f)) fehler("Single ändert NaN", "", wert);
  if (std::isfinite(f) && static_cast<float>(wind::SingleAlsDezimal(f)) != f)
    fehler("SingleAlsDezimal liest nicht als derselbe Single", "", static_cast<double>(f));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
    std::fprintf(stderr, "zahlentext_fuzz: ohne de_DE.UTF-8, im Gebietsschema C\n");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
  lesenPruefen(text);

  // The layouts the forms use have a few digits; w and d come from the first two bytes.
  const int w = groesse > 0 ? daten[0] % 40 : 4;
  const int d = groesse > 1 ? daten[1] % 20 : 2;
  formatPruefen(wind::ZahlLesen(text), w, d);
  if (groesse > 2) formatPruefen(wind::ZahlLesen(text.substr(2)), w, d);

  // Any bit pattern as a value: NaN, infinities, subnormals, the largest doubles.
  if (groesse >= 8) {
    double roh = 0.0;
    std::memcpy(&roh, daten + groesse - 8, sizeof roh);
    formatPruefen(roh, w, d);
    singlePruefen(roh);
  }
  singlePruefen(wind::ZahlLesen(text));
  return 0;
}
