#pragma once
// Drag coefficients of a lattice shaft with its ancillaries by ESDU 81028 for every wind
// direction 0° … 360°: along-wind (W) and cross-wind (Q).

#include "En1993.h"

#include <array>

namespace kraftbeiwerte {

inline constexpr const char* kEsduBereich =
    "Das Verfahren nach ESDU ist nur für einen Voelligkeitsgrad zwischen 0.1 und 0.8 definiert. Bitte "
    "Mastparameter anpassen.";
inline constexpr const char* kEsduQuadratKantig =
    "Für eine quadratische Querschnittsform mit kantigen Profilen ist das Verfahren nach ESDU nur für einen "
    "Voelligkeitsgrad zwischen 0.1 und 0.6 definiert. Bitte Mastparameter anpassen.";

// Uncertainty factors U[1] … U[10]; U[0] unused.
struct Unsicherheit {
  std::array<long double, 11> U{};
};
// All 1 when the uncertainties are not considered ("Nein").
Unsicherheit Unsicherheitsfaktoren(bool ja, float Re);

long double EinzelstabESDU(float Re, float r);           // C1 of the table search with its clamps
long double FaktorVoelligkeitESDU(float Re, float phi);  // f_φ
long double FaktorStabverhaeltnisESDU(long double rho);  // f_ρ

struct Kreisbeiwert {
  float Cd_Kreis = 0;
  float Reynolds_bS = 0;  // as used: ≥ 10⁷ becomes 9 999 999
};
Kreisbeiwert Cd1_ESDU(float Re, float bS, float bD, float k_mm, float phi);

struct Schnittwerte {
  long double Cd_Schaft = 0, K_Richtung = 0, CdW = 0, CdQ = 0;
};
Schnittwerte kantigdreieck(int theta, float phi, const Unsicherheit& u);
Schnittwerte kreisdreieck(int theta, float phi, float Cd_Kreis, const Unsicherheit& u);
Schnittwerte kantigquadrat(int theta, float phi, const Unsicherheit& u);
Schnittwerte kreisquadrat(int theta, float phi, float Cd_Kreis, const Unsicherheit& u);

struct EsduEingaben {
  float Voelligkeit = 0, Flaeche_Projiziert = 0, Gefachhoehe = 0, Aussenmass = 0, Stielbreite = 0,
        Diagonalenbreite = 0, Reynolds_bS = 0, Rauigkeit_k = 0;  // k: Edit17 in mm
  bool dreieck = false, kreis = false;
  Hauptwerte h;  // ticks, antenna choice, unsicherheitenJa
  AnbauGeometrie g;
  Anbauwerte anbauten;
};

// The ancillaries' areas A_ESDU: ladder, lift shaft, cable shaft 1, cable shaft 2, cable route,
// antenna [m²].
std::array<float, 6> FlaechenESDU(const EsduEingaben& e);

struct AnbauInkremente {
  std::array<long double, 6> dCdW{}, dCdQ{};
};
AnbauInkremente Anbauten_ESDU(const EsduEingaben& e, const std::array<float, 6>& A_ESDU, long double Cd_Schaft,
                              const Unsicherheit& u, int theta);

struct EsduErgebnis {
  const char* meldung = nullptr;  // one of the two range messages: nothing else is set
  bool gueltig = false;
  float Cd_Kreis = 0;     // circular members only, else 0
  float Reynolds_bS = 0;  // as used by the pass
  Richtungswerte Beiwerte_ESDU_W{}, Beiwerte_ESDU_Q{};
};
EsduErgebnis Esdu(const EsduEingaben& e);

}  // namespace kraftbeiwerte
