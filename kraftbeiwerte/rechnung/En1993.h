#pragma once
// Force coefficients of a lattice shaft with its ancillaries by DIN EN 1993-3-1:2007-02,
// Anhang B, for every wind direction 0° … 360° in steps of 1°.

#include "Anbauten.h"

#include <array>
#include <cmath>
#include <string>

namespace kraftbeiwerte {

inline constexpr int kRichtungenVoll = 361;  // 0° … 360° in steps of 1°
using Richtungswerte = std::array<float, 361>;

// π as used in every degree conversion of the directional computations.
inline constexpr long double kPiGrad = 3.1416L;

// Angle functions of degrees converted with kPiGrad. The conversion runs in long double, the
// function itself in double: the results are stored as Single, and the long double functions
// cost some twenty times as much in the 361-direction loops.
inline long double GradBogen(long double grad) { return grad * kPiGrad / 180.0L; }
inline long double SinGrad(long double grad) { return std::sin(static_cast<double>(GradBogen(grad))); }
inline long double CosGrad(long double grad) { return std::cos(static_cast<double>(GradBogen(grad))); }
inline long double TanGrad(long double grad) { return std::tan(static_cast<double>(GradBogen(grad))); }

// The ancillaries' dimensions as read from TForm4's fields (Single of the field text; read-only
// fields as shown), with orientation ("quer" = true) and position ("innerhalb" = true).
struct AnbauGeometrie {
  float Leiter_B = 0, Leiter_d = 0, Leiter_phi = 0;  // Edit2 "Gesamtbreite: B", Edit1 "Sprossenbreite", Edit4
  bool leiterQuer = false, leiterInnen = true;        // ComboBox1, ComboBox5
  float Fahrstuhl_b = 0, Fahrstuhl_phi = 0;           // Edit6, Edit10
  float b1 = 0, d1 = 0, b2 = 0, d2 = 0;               // Edit11, Edit12, Edit8, Edit9
  bool zweiterKabelschacht = false;                   // CheckBox1
  float Kabel_B = 0, Kabel_d = 0, Kabel_phi = 0;      // Edit14 "Breite", Edit16, Edit13
  bool kabelQuer = true, kabelInnen = true;           // ComboBox2, ComboBox7
  bool antenneKreis = false;                          // ComboBox3 "kreisfoemig"
  bool antenneQuer = true;                            // ComboBox4
  float Antenne_b = 0, Antenne_phi = 0, Antenne_t = 0, Antenne_e = 0;  // Edit19, Edit18, Edit23, Edit20
  float A_Leiter_quer = 0, A_Kabel_quer = 0, A_Antenne = 0;            // Edit24, Edit28, Edit31 (m²)
};

struct En1993Eingaben {
  float Voelligkeit = 0, Flaeche_Projiziert = 0, Flaeche_Eingeschlossen = 0, Aussenmass = 0, Gefachhoehe = 0,
        Reynolds_bmin = 0;
  bool dreieck = false, kreis = false;  // shaft form (rg2 index 0), member form (rg3 index 1)
  Hauptwerte h;                         // ticks, antenna choice
  AnbauGeometrie g;
  Anbauwerte anbauten;                  // after the five ancillary computations
};

struct AnbautenEN {
  std::array<float, 6> A_Anbau_EN{};  // ladder, lift shaft, cable shaft 1, cable shaft 2, cable route, antenna [m²]
  long double Anbauten_EN = 0;        // [m²/m]
};
// The ancillaries' share Σ c_f·A/l for the wind direction θ [°].
AnbautenEN Anbauten_1993(const En1993Eingaben& e, int theta);

// Direction factor K_θ of the shaft (DIN EN 1993-3-1, Anhang B).
long double RichtungsfaktorEN1993(bool dreieck, float phi, long double Af_A, long double Acm_A, int theta);
// K2 of the square shaft's diagonal factor: 0.2 for φ ≤ 0.2 and φ ≥ 0.8, 0.55 − φ/2 between.
long double K2EN1993(float phi);

struct En1993Ergebnis {
  Richtungswerte Beiwerte_EN1993{};
};
// The coefficient K_θ·c_f0·A/l + Σ c_f·A/l of every direction. The shaft's term counts only
// when A > 0 and l > 0; the ancillaries count regardless, so A = 0 or l = 0 gives no NaN.
En1993Ergebnis En1993(const En1993Eingaben& e);

// The cells of one column for all 361 directions: StringGrid2 row θ + 2 and, for θ = 0, 15, …,
// 90, StringGrid1 row θ/15 + 2. Texts as the DIN V 4131 cells: FormatKurz(value, 2).
std::array<std::string, 361> Richtungszellen(const Richtungswerte& werte);

}  // namespace kraftbeiwerte
