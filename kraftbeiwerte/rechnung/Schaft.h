#pragma once
// Geometry of a lattice shaft panel: member areas, allowance, solidity and effective width;
// the Reynolds numbers of its members; the slenderness reduction of DIN 1055-4.
//
// Inputs and stored results are Single (float); the arithmetic runs in long double.

namespace kraftbeiwerte {

struct SchaftEingaben {
  float Stielbreite = 0, Diagonalenbreite = 0, Horizontalenbreite = 0, Aussenmass = 0, Gefachhoehe = 0;
  int fachwerk = 2;               // ComboBox1: 0 Z, 1 Raute, 2 Stern, 3 Kreuz, 4 K
  bool zuschlagProzent = true;    // Edit7 reads exactly "-": Edit8 is a percentage
  float zuschlag = 3;             // value of Edit8 (per cent) or of Edit7 (m²)
  bool flaechenantennen = false;  // antenna choice "Flächenantennen"
  float antennenflaeche = 0;      // TForm4's "Ansichtsfläche" of the antenna (Edit31) as read
};

struct SchaftFlaechen {
  float Horizontalenbreite = 0;  // as used: 0 for "Rautenfachwerk"
  float Flaeche_Staebe = 0, Flaeche_Zuschlag = 0, Flaeche_Projiziert = 0, Flaeche_Eingeschlossen = 0;
  float Voelligkeit = 0;
  float wirksameBreite = 0;  // a = A / l (0 when l = 0)
};

// Areas of one face of a panel of height l and outer dimension b. Without a clear width
// between the corner members (w = b − 2·b_S ≤ 0) or without a panel height (l ≤ 0) the
// diagonals have no angle: the members' area is 0, the allowance (a fixed area stays, a
// percentage gives 0) and panel antennas are added as usual. φ is 0 when A or A_c is 0,
// the effective width 0 when l is 0; no result is ever NaN or infinite.
SchaftFlaechen Flaeche_Voelligkeit_Schaft(const SchaftEingaben& e);

struct Reynoldswerte {
  float Reynolds_bS = 0, Stabbreite_min = 0, Reynolds_bmin = 0;
};
// Reynolds numbers of the leg and of the narrowest member for the gust pressure q [kN/m²]
// and the air density ρ [kg/m³]; ρ ≤ 0 or q < 0 give speed and Reynolds numbers 0.
Reynoldswerte Reynoldszahlen(float q, float rho, float bS, float bD, float bH);

inline constexpr const char* kSchlankheitZuGering =
    "Schlankheit ist zu gering! Bitte Breite abmindern oder Gesamthöhe vergrößern.";

struct Schlankheitsabminderung {
  long double psi = 1;
  float lambda = 0;
  bool zuGering = false;  // λ < 2: message, ψ = 1 000 000
};
// Reduction factor ψ_λ for the length L and mean width b_m of the structure with solidity φ
// (DIN 1055-4). b_m = 0 gives λ = 70; a λ below 2 (also from a
// negative L or b_m) gives the error value instead of a logarithm.
Schlankheitsabminderung AbminderungSchlankheitDIN10554(float L, float bm, float phi);

}  // namespace kraftbeiwerte
