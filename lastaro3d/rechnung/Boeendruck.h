#pragma once
// Peak velocity pressure q_p(z), DIN 1055-4: the general method (power-law profiles by
// terrain category, Tab. B.2), the simplified method (stepped values, 10.2, Tab. 2) and the
// gust-factor profile after Solari.

#include "Eingabemodell.h"

namespace lastaro3d {

enum class Verfahren { keins, Allgemein, Vereinfacht, Solari };

// The selections of the form that the profile depends on.
struct Profilwahl {
  Verfahren verfahren = Verfahren::Allgemein;
  int zonenIndex = 1;     // 0–3: wind zones I–IV
  int gelaendeIndex = 1;  // 0–5: categories I–IV, mixed inland, mixed coast
  bool operator==(const Profilwahl&) const = default;
};

// The face the Solari method computes the gust factor of: crosswind width and building
// height [m], decay factor C.
struct Solarilage {
  float QBreite = 0.0f, QHoehe = 0.0f, C_Abkl = 4.5f;
};

// q_p(z) and, for the Solari method, the minimum height of the profile z_min [m], the Solari
// factor S and the gust factor 1 + k·S (0 for the other methods).
struct Boeendruck {
  float qp = 0.0f, zmin = 0.0f, SolFaktor = 0.0f, Boeenfaktor = 0.0f;
};

// q_p(z) [kN/m²] at height z [m] above ground from q_ref [kN/m²] and the terrain code GK;
// `solari` is read by the Solari method only. No method gives no profile (all 0). An index
// outside its list is taken as the list's first item.
Boeendruck Ber_q(const Profilwahl& wahl, float qref, int GK, float z, const Solarilage& solari = {});

// Solari factor S = g · B (peak factor times background part) of a face of crosswind width
// QBreite and building height QHoehe [m], for decay factor C.
float Sol(float QBreite, float QHoehe, int gelaendeIndex, int zonenIndex, float C);

}  // namespace lastaro3d
