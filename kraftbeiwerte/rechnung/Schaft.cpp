#include "Schaft.h"

#include "Speicherwert.h"

#include <algorithm>
#include <cmath>

namespace kraftbeiwerte {

namespace {

using LD = long double;

LD lg(LD x) { return std::log10(x); }

// Kinematic viscosity of air [m²/s].
constexpr LD kNu = 1.5e-5L;

}  // namespace

SchaftFlaechen Flaeche_Voelligkeit_Schaft(const SchaftEingaben& e) {
  SchaftFlaechen f;
  const bool raute = e.fachwerk == 1;
  f.Horizontalenbreite = raute ? 0.0f : e.Horizontalenbreite;
  const LD bS = e.Stielbreite, bD = e.Diagonalenbreite, bH = f.Horizontalenbreite, b = e.Aussenmass,
           l = e.Gefachhoehe;
  const LD w = b - 2.0L * bS;  // clear width between the corner members

  // Members of one panel face. Without a clear width or a panel height there is no lattice
  // (the angle of the diagonals is undefined): the members count as 0 and only the allowance
  // and the panel antennas remain.
  LD staebe = 0;
  if (w > 0.0L && l > 0.0L) {
    const LD stiele = 2.0L * bS * l;
    if (e.fachwerk == 4) {
      // K bracing: the diagonals run from the corner to mid-width over a full panel.
      const LD alpha = std::atan(2.0L * l / w);
      const LD LD_ = std::sqrt((w / 2.0L) * (w / 2.0L) + l * l);
      const LD g = (bS / 2.0L) / std::cos(alpha);  // hidden by half a corner member
      const LD h = (bH / 2.0L) / std::sin(alpha);  // hidden by half a horizontal
      staebe = stiele + w * bH + 2.0L * bD * (LD_ - g - h);
    } else {
      const LD alpha = std::atan(l / w);
      const LD LD_ = std::sqrt(w * w + l * l);
      const LD g = (bS / 2.0L) / std::cos(alpha);
      const LD h = (bH / 2.0L) / std::sin(alpha);
      switch (e.fachwerk) {
        case 0: staebe = stiele + w * bH + 2.0L * bD * (LD_ / 2.0L - g); break;  // Z: one diagonal
        case 1: staebe = stiele + 4.0L * bD * (LD_ / 2.0L - g); break;           // diamond, no horizontals
        default: staebe = stiele + w * bH + 4.0L * bD * (LD_ / 2.0L - g - h); break;  // star, cross
      }
    }
  }
  f.Flaeche_Staebe = AlsSingle(staebe);
  // Allowance for gusset plates and bolts: a percentage of the members or a fixed area.
  f.Flaeche_Zuschlag = e.zuschlagProzent ? AlsSingle(LD(f.Flaeche_Staebe) * (1.0L + LD(e.zuschlag) / 100.0L))
                                         : AlsSingle(LD(f.Flaeche_Staebe) + LD(e.zuschlag));
  // Panel antennas close the face; a single antenna is an ancillary of the methods instead.
  f.Flaeche_Projiziert =
      e.flaechenantennen ? AlsSingle(LD(f.Flaeche_Zuschlag) + LD(e.antennenflaeche)) : f.Flaeche_Zuschlag;
  f.Flaeche_Eingeschlossen = AlsSingle(b * l);
  // Solidity φ = A / A_c, not limited to 1.
  f.Voelligkeit = (f.Flaeche_Projiziert == 0.0f || f.Flaeche_Eingeschlossen == 0.0f)
                      ? 0.0f
                      : AlsSingle(LD(f.Flaeche_Projiziert) / LD(f.Flaeche_Eingeschlossen));
  f.wirksameBreite = l == 0.0L ? 0.0f : AlsSingle(LD(f.Flaeche_Projiziert) / l);
  return f;
}

Reynoldswerte Reynoldszahlen(float q, float rho, float bS, float bD, float bH) {
  Reynoldswerte r;
  // Gust speed from the velocity pressure, q in kN/m² → N/m²; no air density, no speed.
  const LD v = rho > 0.0f ? std::sqrt(std::max(2.0L * 1000.0L * LD(q) / LD(rho), 0.0L)) : 0.0L;
  r.Reynolds_bS = AlsSingle(v * LD(bS) / kNu);
  r.Stabbreite_min = std::min(std::min(bH, bD), bS);
  r.Reynolds_bmin = AlsSingle(v * LD(r.Stabbreite_min) / kNu);
  return r;
}

Schlankheitsabminderung AbminderungSchlankheitDIN10554(float L, float bm, float phi) {
  Schlankheitsabminderung a;
  // Effective slenderness by the length of the structure (DIN 1055-4); at most 70.
  const LD l = L, b = bm;
  LD lambda = 70;
  if (b != 0.0L) {
    if (l >= 50.0L) {
      lambda = std::min(1.4L * l / b, 70.0L);
    } else if (l >= 15.0L) {
      const LD l15 = std::min(30.0L / b, 70.0L);
      const LD l50 = std::min(70.0L / b, 70.0L);
      lambda = l15 + (l50 - l15) * (l - 15.0L) / 35.0L;
    } else {
      lambda = std::min(2.0L * l / b, 70.0L);
    }
  }
  a.lambda = AlsSingle(lambda);
  if (lambda < 2.0L) {
    a.zuGering = true;
    a.psi = 1000000.0L;
    return a;
  }
  // Reference curves ψ(φ) over lg λ (DIN 1055-4).
  const LD x = lg(lambda);
  const bool kurz = lambda < 10.0L;
  const LD p05 = kurz ? 0.889L + 0.021L * x : 0.84L + 0.07L * x;
  const LD p09 = kurz ? 0.825L + 0.05L * x : 0.78L + 0.095L * x;
  const LD p095 = kurz ? 0.728L + 0.072L * x : 0.64L + 0.16L * x;
  const LD p10 = kurz ? 0.6L + 0.1L * x : 0.45L + 0.25L * x;
  // Linear in φ between the curves; the band limits are compared as the Single solidity.
  const LD p = phi;
  if (phi <= 0.1f) a.psi = 1.0L;
  else if (phi <= 0.5f) a.psi = 1.0L - (1.0L - p05) * (p - 0.1L) / 0.4L;
  else if (phi <= 0.9f) a.psi = p05 - (p05 - p09) * (p - 0.5L) / 0.4L;
  else if (phi <= 0.95f) a.psi = p09 - (p09 - p095) * (p - 0.9L) / 0.05L;
  else a.psi = p095 - (p095 - p10) * (p - 0.95L) / 0.05L;
  return a;
}

}  // namespace kraftbeiwerte
