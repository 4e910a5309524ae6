#include "Esdu.h"

namespace kraftbeiwerte {

Unsicherheit Unsicherheitsfaktoren(bool /*ja*/, float /*Re*/) { return {}; }
long double EinzelstabESDU(float /*Re*/, float /*r*/) { return 0; }
long double FaktorVoelligkeitESDU(float /*Re*/, float /*phi*/) { return 0; }
long double FaktorStabverhaeltnisESDU(long double /*rho*/) { return 0; }
Kreisbeiwert Cd1_ESDU(float /*Re*/, float /*bS*/, float /*bD*/, float /*k_mm*/, float /*phi*/) { return {}; }
Schnittwerte kantigdreieck(int /*theta*/, float /*phi*/, const Unsicherheit& /*u*/) { return {}; }
Schnittwerte kreisdreieck(int /*theta*/, float /*phi*/, float /*Cd_Kreis*/, const Unsicherheit& /*u*/) { return {}; }
Schnittwerte kantigquadrat(int /*theta*/, float /*phi*/, const Unsicherheit& /*u*/) { return {}; }
Schnittwerte kreisquadrat(int /*theta*/, float /*phi*/, float /*Cd_Kreis*/, const Unsicherheit& /*u*/) { return {}; }
std::array<float, 6> FlaechenESDU(const EsduEingaben& /*e*/) { return {}; }
AnbauInkremente Anbauten_ESDU(const EsduEingaben& /*e*/, const std::array<float, 6>& /*A_ESDU*/,
                              long double /*Cd_Schaft*/, const Unsicherheit& /*u*/, int /*theta*/) {
  return {};
}
EsduErgebnis Esdu(const EsduEingaben& /*e*/) { return {}; }

}  // namespace kraftbeiwerte
