/*
 * Computes the displayed areas of the shaft's ancillary components and their force coefficients
 * for DIN V 4131, DIN EN 1993-3-1 and ESDU, and checks a field's text when the field is left. Each
 * of Leiter, Fahrstuhl, Kabelschacht, Kabel and Antenne reads the main window's Hauptwerte and its
 * own inputs, returns display values and messages, and writes coefficients into the shared
 * Anbauwerte, mostly gated by the method and component boxes. Intermediates run in long double and
 * pass through AlsSingle when stored, and several later formulas reread the stored Single.
 * Feldpruefung applies its checks in order, each testing the text the previous one left.
 */
#include "Anbauten.h"

#include "Speicherwert.h"
#include "Zahlentext.h"

#include <algorithm>
#include <cmath>

namespace kraftbeiwerte {

namespace {

using LD = long double;

// A quotient whose divisor may be 0 for inputs not yet checked (a field is checked on
// leaving it, a computation may run before): 0 instead of a division by zero.
LD teile(LD zaehler, LD nenner) { return nenner == 0.0L ? 0.0L : zaehler / nenner; }

// Plain decimal logarithm for the log-scale interpolations; every caller here passes a positive
// constant or has already excluded a non-positive argument.
LD lg(LD x) { return std::log10(x); }

// A power of a solidity: the base is never below 0 (a negative base gives NaN).
LD potenz(LD basis, LD exponent) { return std::pow(std::max(basis, 0.0L), exponent); }

}  // namespace

// Each name equals its Anbauwerte member name, so a pair can be traced to its field; the order
// follows the struct.
std::vector<std::pair<const char*, float>> AnbauwerteListe(const Anbauwerte& w) {
  return {
      {"cfA_Leiter_quer_DIN4131", w.cfA_Leiter_quer_DIN4131},
      {"cfA_Leiter_laengs_DIN4131", w.cfA_Leiter_laengs_DIN4131},
      {"cfA_Fahrstuhl_1_DIN4131", w.cfA_Fahrstuhl_1_DIN4131},
      {"cfA_Fahrstuhl_2_DIN4131", w.cfA_Fahrstuhl_2_DIN4131},
      {"cfA_Kabelschacht1_b_DIN4131", w.cfA_Kabelschacht1_b_DIN4131},
      {"cfA_Kabelschacht1_d_DIN4131", w.cfA_Kabelschacht1_d_DIN4131},
      {"cfA_Kabelschacht2_b_DIN4131", w.cfA_Kabelschacht2_b_DIN4131},
      {"cfA_Kabelschacht2_d_DIN4131", w.cfA_Kabelschacht2_d_DIN4131},
      {"cfA_Kabel_quer_DIN4131", w.cfA_Kabel_quer_DIN4131},
      {"cfA_Kabel_laengs_DIN4131", w.cfA_Kabel_laengs_DIN4131},
      {"cfA_Antenne_front_DIN4131", w.cfA_Antenne_front_DIN4131},
      {"cfA_Antenne_seitlich_DIN4131", w.cfA_Antenne_seitlich_DIN4131},
      {"cfA_Antenne_front_EN1993", w.cfA_Antenne_front_EN1993},
      {"cfA_Antenne_seitlich_EN1993", w.cfA_Antenne_seitlich_EN1993},
      {"cf_Leiter_EN1993", w.cf_Leiter_EN1993},
      {"cf_Fahrstuhl_EN1993", w.cf_Fahrstuhl_EN1993},
      {"cf_Kabelschacht_b_EN1993", w.cf_Kabelschacht_b_EN1993},
      {"cf_Kabelschacht_d_EN1993", w.cf_Kabelschacht_d_EN1993},
      {"cf_Kabel_EN1993", w.cf_Kabel_EN1993},
      {"cf_Leiter_ESDU", w.cf_Leiter_ESDU},
      {"cf_Fahrstuhl_ESDU", w.cf_Fahrstuhl_ESDU},
      {"cf_Kabelschacht_b_ESDU", w.cf_Kabelschacht_b_ESDU},
      {"cf_Kabelschacht_d_ESDU", w.cf_Kabelschacht_d_ESDU},
      {"cf_Kabel_ESDU", w.cf_Kabel_ESDU},
      {"cf_Antenne_ESDU", w.cf_Antenne_ESDU},
      {"A_Leiter", w.A_Leiter},
  };
}

// Constant 2.0 up to 0.2, then each segment interpolates linearly in lg x between neighbouring
// points, and 0.9 beyond 10. Example x = 1: (lg 1 − lg 0.7)/(lg 5 − lg 0.7) ≈ 0.1549/0.8539 ≈
// 0.181, so c0 ≈ 2.4 − 1.4·0.181 ≈ 2.146.
long double GrundkraftbeiwertRechteckDIN10554(float x) {
  const LD v = x;
  if (v <= 0.2L) return 2.0L;
  if (v <= 0.7L) return 2.0L + 0.4L * (lg(v) - lg(0.2L)) / (lg(0.7L) - lg(0.2L));
  if (v <= 5.0L) return 2.4L - 1.4L * (lg(v) - lg(0.7L)) / (lg(5.0L) - lg(0.7L));
  if (v <= 10.0L) return 1.0L - 0.1L * (lg(v) - lg(5.0L)) / (lg(10.0L) - lg(5.0L));
  return 0.9L;  // also for a ratio that is no number (0/0 of unchecked inputs)
}

float Abschattungsfaktor(float lambda) {
  // Shielding of the leeward member: η over λ = clear spacing / width, lower bounds strict.
  struct Stufe {
    LD ueber;
    float eta;
  };
  static constexpr Stufe kStufen[] = {{20.0L, 1.0f}, {16.0L, 0.9f}, {12.5L, 0.8f}, {10.0L, 0.7f},
                                      {8.0L, 0.6f},  {6.3L, 0.5f},  {5.0L, 0.4f},  {4.0L, 0.3f},
                                      {3.2L, 0.2f},  {2.0L, 0.1f}};
  // The table runs from the highest bound down, so the first bound that λ strictly exceeds picks
  // η: λ = 6 passes 6.3 and stops at 5.0, giving η = 0.4, while λ = 5.0 exactly gives 0.3. λ ≤ 2
  // and NaN, for which every comparison is false, give 0.
  for (const Stufe& s : kStufen) {
    if (LD(lambda) > s.ueber) return s.eta;
  }
  return 0.0f;
}

long double cEN(float phi) {
  // DIN EN 1993-3-1, Anhang B: plane lattice of flat-sided members.
  const LD p = phi;
  // Both branches meet at 1.58 for φ = 0.6. φ = 0.3 gives 1.58 + 1.05·0.3^1.8 ≈ 1.58 + 1.05·0.1145
  // ≈ 1.700, and φ = 0.8 gives 1.58 + 2.625·0.04 = 1.685.
  if (p <= 0.6L) return 1.58L + 1.05L * std::pow(0.6L - p, 1.8L);
  return 1.58L + 2.625L * (p - 0.6L) * (p - 0.6L);
}

// With the defaults B = 0.4, L = 0.25, s = d = 0.05: area = 0.3·0.05 + 2·0.05·0.25 = 0.04, φ =
// 0.04/0.1 = 0.4, A_Leiter = 0.16 m²/m, and the view area is 0.4·0.4·5 = 0.8.
LeiterAnzeige Leiter(const Hauptwerte& h, const LeiterEingaben& e, Anbauwerte& w) {
  LeiterAnzeige a;
  const LD B = e.B, L = e.L, s = e.s, d = e.d, l = h.Gefachhoehe;
  // Members of one ladder bay: two stiles over L, the rung between them over its width.
  const LD flaeche = (B - 2.0L * s) * d + 2.0L * s * L;
  // A zero spacing or width gives φ = 0 rather than a division by zero.
  LD phi = (L == 0.0L || B == 0.0L) ? 0.0L : flaeche / (L * B);
  if (phi > 1.0L) {
    a.meldungen.emplace_back(kLeiterVoelligkeit);
    phi = 1.0L;
  }
  a.phi = AlsSingle(phi);
  w.A_Leiter = AlsSingle(teile(flaeche, L));
  // Uses the clamped Single a.phi, so the view area matches the displayed solidity.
  a.Ansichtsflaeche = B * LD(a.phi) * l;

  const LD p = a.phi;
  if (h.din4131 && h.leiter) {
    // DIN V 4131, ladders: coefficient over the solidity, shielding of the second stile.
    float c = 0;
    // The three pieces join at 1.6 for p = 0.25 and p = 0.85 and rise to 2.0 at p = 1. With the
    // defaults, c = 1.6 and cfA across = 1.6·0.16 = 0.256.
    if (p <= 0.25L) c = AlsSingle(2.0L - 1.6L * p);
    else if (p <= 0.85L) c = 1.6f;
    else c = AlsSingle(8.0L / 3.0L * p - 2.0L / 3.0L);
    // λ is the clear spacing between the stiles over the stile width: (0.4 − 0.1)/0.05 = 6 gives η
    // = 0.4 and a lengthwise value of 2.15·0.05·1.4 = 0.1505.
    const float lambda = AlsSingle(teile(B - 2.0L * s, s));
    const float eta = Abschattungsfaktor(lambda);
    w.cfA_Leiter_quer_DIN4131 = AlsSingle(LD(c) * LD(w.A_Leiter));
    w.cfA_Leiter_laengs_DIN4131 = AlsSingle(2.15L * s * (1.0L + LD(eta)));
  } else {
    w.cfA_Leiter_quer_DIN4131 = 0;
    w.cfA_Leiter_laengs_DIN4131 = 0;
  }
  if (h.en1993 && h.leiter) w.cf_Leiter_EN1993 = AlsSingle(cEN(a.phi));
  // At φ = 0.4 the polynomial gives about 1.921.
  if (h.esdu && h.leiter) {
    // ESDU 81028: plane lattice of flat members, polynomial in φ.
    w.cf_Leiter_ESDU = AlsSingle(-2.737L * std::pow(p, 5) + 10.2155L * std::pow(p, 4) - 12.1153L * std::pow(p, 3) +
                         3.9135L * p * p + 1.2664L * p + 1.3306L);
  }
  return a;
}

// Both early returns leave every Anbauwerte entry unchanged, the EN and ESDU ones included.
FahrstuhlAnzeige Fahrstuhl(const Hauptwerte& h, const FahrstuhlEingaben& e, Anbauwerte& w) {
  FahrstuhlAnzeige a;
  const LD b = e.b, r = e.r, phi = e.phi, l = h.Gefachhoehe;
  a.Ansichtsflaeche = b * phi * l;

  float cfA1 = 0, cfA2 = 0;
  const bool din = h.din4131 && h.fahrstuhl;
  if (din) {
    // DIN V 4131, enclosed shafts: two coefficients over the wall solidity.
    if (phi < 0.1L) {
      a.meldungen.emplace_back(kFahrstuhlVoelligkeit);
      return a;
    }
    LD c1 = 0;
    // c1 falls from 3.4 at φ = 0.1 to 1.7 at 0.8, then rises to 1.9 at 1.0.
    if (phi <= 0.8L) c1 = 3.4L - 1.7L * (lg(phi) - lg(0.1L)) / (lg(0.8L) - lg(0.1L));
    else c1 = 1.7L + 0.2L * (lg(phi) - lg(0.8L)) / (lg(1.0L) - lg(0.8L));
    // The exact Single comparison replaces the 1.9 of the curve at φ = 1.
    if (e.phi == 1.0f) c1 = 2.15L;  // closed shaft: sharp-edged box
    LD c2 = 0;
    // c2 passes 3.7 at 0.1, 2.5 at 0.5 and 2.0 at 0.8, reaching 2.1 at 1.0.
    if (phi <= 0.5L) c2 = 3.7L - 1.2L * (lg(phi) - lg(0.1L)) / (lg(0.5L) - lg(0.1L));
    else if (phi <= 0.8L) c2 = 2.5L - 0.5L * (lg(phi) - lg(0.5L)) / (lg(0.8L) - lg(0.5L));
    else c2 = 2.0L + 0.1L * (lg(phi) - lg(0.8L)) / (lg(1.0L) - lg(0.8L));
    // Rounded corners reduce the coefficient of a closed shaft.
    const LD rb = teile(r, b);
    // ψ falls linearly with r/b: r = 0 gives 1, r/b = 0.1 gives 0.75, and r/b ≥ 0.2 stays at 0.5.
    const float psi = rb < 0.2L ? AlsSingle(1.0L - 2.5L * rb) : 0.5f;
    // A radius is accepted only for φ = 1; radiusNull tells the caller to reset the field.
    if (phi < 1.0L && r > 0.0L) {
      a.meldungen.emplace_back(kFahrstuhlRadius);
      a.radiusNull = true;
      return a;
    }
    // c1 and c2 are rounded to Single before multiplying. With the defaults b = 0.9, φ = 1, r = 0:
    // cfA1 = 2.15·0.9 = 1.935 and cfA2 = 2.1·0.9 = 1.89.
    cfA1 = AlsSingle(AlsSingle(c1) * LD(psi) * b * phi);
    cfA2 = AlsSingle(AlsSingle(c2) * LD(psi) * b * phi);
  }
  if (din) {
    w.cfA_Fahrstuhl_1_DIN4131 = cfA1;
    w.cfA_Fahrstuhl_2_DIN4131 = cfA2;
  }
  // φ = 1 gives 3.96·0.5 = 1.98, and φ = 0.5 gives the same 3.96·0.5.
  if (h.en1993 && h.fahrstuhl) w.cf_Fahrstuhl_EN1993 = AlsSingle(3.96L * (1.0L - 1.5L * phi + phi * phi));
  if (h.esdu && h.fahrstuhl) {
    if (e.phi == 1.0f) {
      w.cf_Fahrstuhl_ESDU = 2.18f;
    } else {
      // ESDU 81028: square lattice shaft, with the allowance for the noted uncertainties.
      LD f = 1.0L;
      // Example φ = 0.5: the polynomial is 4 − 4.925 + 5.175 − 3.0875 + 0.74375 = 1.906, and with
      // uncertainties ×1.1 ≈ 2.097.
      if (h.unsicherheitenJa) f = phi < 0.2L ? 1.15L : 1.1L;
      w.cf_Fahrstuhl_ESDU =
          AlsSingle(f * (4.0L - 9.85L * phi + 20.7L * phi * phi - 24.7L * std::pow(phi, 3) + 11.9L * std::pow(phi, 4)));
    }
  }
  return a;
}

KabelschachtAnzeige Kabelschacht(const Hauptwerte& h, const KabelschachtEingaben& e, Anbauwerte& w) {
  KabelschachtAnzeige a;
  const LD l = h.Gefachhoehe;
  a.quer1 = LD(e.d1) * l;
  a.laengs1 = LD(e.b1) * l;
  a.quer2 = LD(e.b2) * l;
  a.laengs2 = LD(e.d2) * l;
  // A closed rectangular box: face width times the coefficient for its side ratio.
  auto cfA = [](float breite, float tiefe) {
    return AlsSingle(LD(breite) * GrundkraftbeiwertRechteckDIN10554(AlsSingle(teile(tiefe, breite))));
  };
  if (h.din4131 && h.kabelschacht) {
    w.cfA_Kabelschacht1_b_DIN4131 = cfA(e.b1, e.d1);
    w.cfA_Kabelschacht1_d_DIN4131 = cfA(e.d1, e.b1);
    // Without a second shaft its values are set to 0 rather than kept.
    w.cfA_Kabelschacht2_b_DIN4131 = e.zweiter ? cfA(e.b2, e.d2) : 0.0f;
    w.cfA_Kabelschacht2_d_DIN4131 = e.zweiter ? cfA(e.d2, e.b2) : 0.0f;
  }
  if (h.en1993 && h.kabelschacht) {
    // EN and ESDU use a flat 2.0 whatever the dimensions.
    w.cf_Kabelschacht_b_EN1993 = 2.0f;
    w.cf_Kabelschacht_d_EN1993 = 2.0f;
  }
  if (h.esdu && h.kabelschacht) {
    w.cf_Kabelschacht_b_ESDU = 2.0f;
    w.cf_Kabelschacht_d_ESDU = 2.0f;
  }
  return a;
}

KabelAnzeige Kabel(const Hauptwerte& h, const KabelEingaben& e, Anbauwerte& w) {
  KabelAnzeige a;
  const LD n = e.n, dk = e.dk, spalt = e.a, l = h.Gefachhoehe;
  const float k = AlsSingle(LD(e.k) / 1000.0L);  // mm → m
  // Defaults n = 10, dk = 0.051, gap 0.01: B = 0.51 + 0.09 = 0.6, φ = 0.85, view area 0.6·0.85·5 =
  // 2.55.
  a.B = AlsSingle(n * dk + (n - 1.0L) * spalt);
  a.phi = AlsSingle(teile(n * dk, a.B));
  a.Ansichtsflaeche = LD(a.B) * LD(a.phi) * l;
  // Reynolds number of one cable, q in kN/m² → N/m², kinematic viscosity 1.5·10⁻⁵ m²/s.
  const LD v = h.rho > 0.0f ? std::sqrt(std::max(2.0L * 1000.0L * LD(h.q) / LD(h.rho), 0.0L)) : 0.0L;
  // v = √(2q/ρ); defaults q = 1.4, ρ = 1.25 give v ≈ 47.3 m/s and Re ≈ 47.3·0.051/1.5e-5 ≈ 1.61e5.
  // ρ ≤ 0 gives Re = 0.
  a.Re = AlsSingle(v * dk / 1.5e-5L);
  const LD Re = a.Re;

  if (h.din4131 && h.kabeltrasse) {
    // DIN V 4131: circular cylinder with relative roughness k/d over the Reynolds number.
    LD kr = AlsSingle(teile(k, dk));
    // The floor keeps lg(10·kr) finite when the roughness is 0.
    if (kr < 1e-5L) kr = AlsSingle(1e-5L);
    LD c = 1.2L;
    // Only above 1.8e5 does c leave 1.2. At Re = 1e6 with k/d ≈ 0.118, the larger curve gives ≈
    // 1.213, and the clamp brings it back to 1.2.
    if (Re > 1.8e5L) {
      const LD x = Re / 1e6L;
      c = std::max(0.11L / std::pow(x, 1.4L), 1.2L + 0.18L * lg(10.0L * kr) / (1.0L + 0.4L * lg(x)));
    }
    const float cz = AlsSingle(std::clamp(c, 0.4L, 1.2L));
    const float eta = Abschattungsfaktor(AlsSingle(teile(spalt, dk)));
    w.cfA_Kabel_quer_DIN4131 = AlsSingle(LD(cz) * dk * n);
    // Lengthwise, the first cable counts fully, the second by η, and each further one by η². With
    // the default gap, λ ≈ 0.196 gives η = 0.
    w.cfA_Kabel_laengs_DIN4131 = AlsSingle(LD(cz) * dk * (1.0L + LD(eta) + (n - 2.0L) * LD(eta) * LD(eta)));
  }
  const LD p = a.phi;
  if (h.en1993 && h.kabeltrasse) {
    // DIN EN 1993-3-1, Anhang B: lattice of circular members, subcritical or supercritical.
    if (Re < 4e5L) w.cf_Kabel_EN1993 = AlsSingle((0.6L + 0.4L * p * p) * cEN(a.phi));
    else w.cf_Kabel_EN1993 = AlsSingle((0.33L + 0.62L * potenz(p, 5.0L / 3.0L)) * cEN(a.phi));
  }
  if (h.esdu && h.kabeltrasse) {
    const LD f = h.unsicherheitenJa ? 1.1L : 1.0L;
    w.cf_Kabel_ESDU = AlsSingle(1.1L * (0.6313L * p * p * p + 0.4167L * p * p - 0.4334L * p + 1.0773L) * f);
  }
  return a;
}

// Only the method boxes gate the writes, and they happen only for a single antenna (antennenwahl
// 0). Area antennas show φ·b·l. Defaults give a square front of 1.1²·0.4 = 0.484 and a side of
// 0.22.
AntennenAnzeige Antenne(const Hauptwerte& h, const AntennenEingaben& e, Anbauwerte& w) {
  AntennenAnzeige a;
  // A zero width or solidity would give zero areas; tiny positive ones keep the ratios finite.
  const LD b = e.b == 0.0f ? LD(1e-13f) : LD(e.b);
  const LD phi = e.phi == 0.0f ? LD(1e-14f) : LD(e.phi);
  const LD l = h.Gefachhoehe;
  const float front = e.kreisfoermig ? AlsSingle(3.1416L * b * b * phi / 4.0L) : AlsSingle(b * b * phi);
  const float seite = AlsSingle(b * LD(e.t));
  a.Ansichtsflaeche = h.antennenwahl == 1 ? phi * b * l : LD(front);
  if (h.antennenwahl != 0) return a;
  // Per metre of panel height: 1.0·0.484/5 ≈ 0.0968 at the front and 0.65·0.22/5 ≈ 0.0286 at the
  // side; l = 0 gives 0.
  const float cfA_front = AlsSingle(teile(LD(e.cfFront) * front, l));
  const float cfA_seite = AlsSingle(teile(LD(e.cfSeite) * seite, l));
  if (h.din4131) {
    w.cfA_Antenne_front_DIN4131 = cfA_front;
    w.cfA_Antenne_seitlich_DIN4131 = cfA_seite;
  }
  if (h.en1993) {
    w.cfA_Antenne_front_EN1993 = cfA_front;
    w.cfA_Antenne_seitlich_EN1993 = cfA_seite;
  }
  // ESDU receives the entered coefficient itself, not coefficient times area.
  if (h.esdu) w.cf_Antenne_ESDU = AlsSingle(e.cfFront);
  return a;
}

namespace {

enum class Verstoss { groesser, groesserGleich, kleiner, kleinerGleich };

// Returns true when the value breaks the rule, so a false result keeps the text.
bool verletzt(double wert, Verstoss art, double grenze) {
  switch (art) {
    case Verstoss::groesser: return wert > grenze;
    case Verstoss::groesserGleich: return wert >= grenze;
    case Verstoss::kleiner: return wert < grenze;
    case Verstoss::kleinerGleich: return wert <= grenze;
  }
  return false;
}

// One table rule: the field's designer name, the comparison that counts as a violation, its bound,
// the replacement text and the message.
struct Regel {
  std::string_view feld;
  Verstoss art;
  double grenze;
  std::string_view ersatz;
  const char* meldung;
};

// Fixed lower bounds and upper limits of the fields.
constexpr Regel kFesteRegeln[] = {
    {"Edit10", Verstoss::groesser, 1.0, "1.0", kVoelligkeitFahrstuhl},
    {"Edit16", Verstoss::kleinerGleich, 0.001, "0.001", kKabeldurchmesser},
    {"Edit17", Verstoss::kleinerGleich, 0.001, "0.001", kKabelzwischenraum},
    {"Edit32", Verstoss::kleiner, 0.1, "0.1", kKabelrauigkeit},
    {"Edit18", Verstoss::kleiner, 0.01, "0.01", kAntennenvoelligkeit},
    {"Edit19", Verstoss::kleinerGleich, 0.001, "0.001", kAntennenbreite},
    {"Edit23", Verstoss::kleiner, 0.001, "0.001", kAntennentiefe},
    {"Edit21", Verstoss::kleiner, 0.01, "0.01", kKraftbeiwert},
    {"Edit22", Verstoss::kleiner, 0.01, "0.01", kKraftbeiwert},
};

}  // namespace

// Because pruefe reads aktuell, a later check sees an earlier replacement. Edit11 with "0.001"
// passes the width limit, then becomes "0.01".
std::vector<Korrektur> Feldpruefung(std::string_view feld, std::string_view text, const Hauptwerte& h,
                                    std::string_view bezug) {
  std::vector<Korrektur> k;
  std::string aktuell(text);
  auto pruefe = [&](Verstoss art, double grenze, std::string ersatz, const char* meldung) {
    if (!verletzt(wind::ZahlLesen(aktuell), art, grenze)) return;
    aktuell = ersatz;
    k.push_back({std::move(ersatz), meldung});
  };
  // The outer dimension as the decimal number the main window holds.
  const double bA = wind::SingleAlsDezimal(h.Aussenmass);
  const std::string bAText = wind::FormatMuster(h.Aussenmass, "0.000");

  if (feld == "Edit2" || feld == "Edit6") {
    pruefe(Verstoss::groesser, bA, bAText, kBreiteAnbauteil);
  } else if (feld == "Edit11" || feld == "Edit12" || feld == "Edit8" || feld == "Edit9") {
    pruefe(Verstoss::groesser, bA, bAText, kBreiteAnbauteil);
    pruefe(Verstoss::kleiner, 0.01, "0.01", kMindestKabelschacht);
  } else if (feld == "Edit5" || feld == "Edit1") {
    // The bound is the number in bezug, and equality also violates, so the stile width must stay
    // strictly below B.
    const double grenze = wind::ZahlLesen(bezug);
    pruefe(Verstoss::groesserGleich, grenze, wind::FormatMuster(grenze, "0.000"),
           feld == "Edit5" ? kStielbreite : kSprossenhoehe);
  } else {
    // Every table rule for the field runs in table order. A field found neither here nor above
    // yields an empty list.
    for (const Regel& r : kFesteRegeln) {
      if (r.feld == feld) pruefe(r.art, r.grenze, std::string(r.ersatz), r.meldung);
    }
  }
  return k;
}

}  // namespace kraftbeiwerte
