#pragma once
// Peak velocity pressure q_p(z), DIN 1055-4: the general method (power-law profiles by
// terrain category, Tab. B.2), the simplified method (stepped values, Tab. B.1) and the
// gust-factor profile after Solari.

#include "Eingabemodell.h"

namespace lastaro3d {

enum class Verfahren { keins, Allgemein, Vereinfacht, Solari };

// The selections of the form that the profile depends on.
struct Profilwahl {
  Verfahren verfahren = Verfahren::Allgemein;
  int zonenIndex = 1;     // 0–3: wind zones I–IV
  int gelaendeIndex = 1;  // 0–5: categories I–IV, mixed inland, mixed coast
};

// q_p(z) [kN/m²] at height z [m] above ground. Reads qref, GK and, for the Solari method,
// Richtung, Hoehe1, BreiteW1, BreiteW2 and C_Abkl from the model; writes qp (also returned)
// and, for the Solari method, zmin, SolFaktor and Boeenfaktor. With no method the previous
// qp is returned. An index outside its list is taken as the list's first item.
float Ber_q(Eingabemodell& m, const Profilwahl& wahl, float z);

// Solari factor S = g · B (peak factor times background part) of a face of crosswind width
// QBreite and building height QHoehe [m], for decay factor C.
float Sol(float QBreite, float QHoehe, int gelaendeIndex, int zonenIndex, float C);

}  // namespace lastaro3d
