#include "En1993.h"

namespace kraftbeiwerte {

AnbautenEN Anbauten_1993(const En1993Eingaben& /*e*/, int /*theta*/) { return {}; }
long double RichtungsfaktorEN1993(bool /*dreieck*/, float /*phi*/, long double /*Af_A*/, long double /*Acm_A*/,
                                  int /*theta*/) {
  return 1;
}
long double K2EN1993(float /*phi*/) { return 0; }
En1993Ergebnis En1993(const En1993Eingaben& /*e*/) { return {}; }
std::array<std::string, 361> Richtungszellen(const Richtungswerte& /*werte*/) { return {}; }

}  // namespace kraftbeiwerte
