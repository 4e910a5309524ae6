#include "Boeendruck.h"

#include "Standort.h"
#include "Zahlentext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lastaro3d {

namespace {

using Ext = long double;

int imBereich(int index, int anzahl) { return index >= 0 && index < anzahl ? index : 0; }

// General method: constant q_p up to z_grenz, power law above (second law above 50 m for
// the mixed profiles).
struct Profil {
  Ext grenze, konstant, faktor, exponent, faktorUeber50, exponentUeber50;
};
constexpr Profil kProfile[6] = {
    {2.0L, 1.9L, 2.6L, 0.19L, 2.6L, 0.19L},  // category I
    {4.0L, 1.7L, 2.1L, 0.24L, 2.1L, 0.24L},  // category II
    {8.0L, 1.5L, 1.6L, 0.31L, 1.6L, 0.31L},  // category III
    {16.0L, 1.3L, 1.1L, 0.40L, 1.1L, 0.40L}, // category IV
    {7.0L, 1.5L, 1.7L, 0.37L, 2.1L, 0.24L},  // mixed profile inland (II/III)
    {4.0L, 1.8L, 2.3L, 0.27L, 2.6L, 0.19L},  // mixed profile coast (I/II)
};

float allgemein(float qref, int gelaende, Ext z) {
  const Profil& p = kProfile[gelaende];
  const Ext q = qref;
  if (!(z > p.grenze)) return wind::Single(p.konstant * q);
  if (z > 50.0L) return wind::Single(p.faktorUeber50 * q * std::pow(z / 10.0L, p.exponentUeber50));
  return wind::Single(p.faktor * q * std::pow(z / 10.0L, p.exponent));
}

// Simplified method: q_p by zone, terrain code and height band (≤ 10 m, ≤ 18 m, above).
float vereinfacht(int zone, int GK, float z) {
  static constexpr float kBinnen[4][3] = {
      {0.50f, 0.65f, 0.75f}, {0.65f, 0.80f, 0.90f}, {0.80f, 0.95f, 1.10f}, {0.95f, 1.15f, 1.30f}};
  static constexpr float kKueste[4][3] = {
      {0.50f, 0.65f, 0.75f}, {0.85f, 1.00f, 1.10f}, {1.05f, 1.20f, 1.30f}, {1.25f, 1.40f, 1.55f}};
  if (zone == 3 && GK == 7) return 1.40f;  // North Sea islands
  const int band = z <= 10.0f ? 0 : (z <= 18.0f ? 1 : 2);
  return GK >= 6 ? kKueste[zone][band] : kBinnen[zone][band];
}

// Solari profile: k (twice the turbulence intensity at 10 m), z_min, a (square of the mean
// velocity factor) and the exponent α, by terrain; the mixed profiles switch above 50 m.
struct Solariprofil {
  Ext k;
  float zmin;
  Ext a, alpha;
};
Solariprofil solariprofil(int gelaende, float z) {
  switch (gelaende) {
    case 0: return {0.28L, 2.0f, 1.3924L, 0.19L};
    case 1: return {0.38L, 4.0f, 1.0L, 0.24L};
    case 2: return {0.56L, 8.0f, 0.5929L, 0.31L};
    case 3: return {0.86L, 16.0f, 0.3136L, 0.40L};
    case 4: return z > 50.0f ? Solariprofil{0.38L, 7.0f, 1.0L, 0.24L} : Solariprofil{0.44L, 7.0f, 0.7396L, 0.37L};
    default: return z > 50.0f ? Solariprofil{0.28L, 4.0f, 1.3924L, 0.19L} : Solariprofil{0.30L, 4.0f, 1.21L, 0.27L};
  }
}

Boeendruck solari(float qref, const Solarilage& s, int zone, int gelaende, float z) {
  Boeendruck b;
  b.SolFaktor = Sol(s.QBreite, s.QHoehe, gelaende, zone, s.C_Abkl);
  const Solariprofil p = solariprofil(gelaende, z);
  b.Boeenfaktor = wind::Single(1.0L + p.k * b.SolFaktor);
  b.zmin = p.zmin;
  const Ext ze = z > b.zmin ? z : b.zmin;
  b.qp = wind::Single(p.a * std::pow(ze / 10.0L, p.alpha) * b.Boeenfaktor * qref);
  return b;
}

}  // namespace

Boeendruck Ber_q(const Profilwahl& wahl, float qref, int GK, float z, const Solarilage& s) {
  const int zone = imBereich(wahl.zonenIndex, 4);
  const int gelaende = imBereich(wahl.gelaendeIndex, 6);
  switch (wahl.verfahren) {
    case Verfahren::Allgemein: return {allgemein(qref, gelaende, z)};
    case Verfahren::Vereinfacht: return {vereinfacht(zone, GK, z)};
    case Verfahren::Solari: return solari(qref, s, zone, gelaende, z);
    case Verfahren::keins: break;
  }
  return {};
}

float Sol(float QBreite, float QHoehe, int gelaendeIndex, int zonenIndex, float C) {
  static constexpr Ext kEpsilon[6] = {0.13L, 0.26L, 0.37L, 0.46L, 0.357L, 0.226L};
  const Ext b = QBreite >= QHoehe ? QBreite : QHoehe;
  const Ext eps = kEpsilon[imBereich(gelaendeIndex, 6)];
  const Ext v = kReferenzgeschwindigkeit[imBereich(zonenIndex, 4)];
  // Each intermediate is kept in single precision, as the program has always done.
  const float L = wind::Single(300.0L * std::pow(1.0L / 30.0L, eps));    // integral length at 10 m
  const float T = wind::Single(600.0L * v / L);                         // 600 s · v / L
  const float X = wind::Single(static_cast<Ext>(C) * b / L);             // C · b / L
  const float B2 = wind::Single(1.0L / (1.0L + 0.56L * std::pow(static_cast<Ext>(X), 0.74L)));  // background part
  // For a decay factor so small that X leaves the range of Single, 0.032 / X^1.44 is kept
  // unrounded (from the smallest Single) so that the peak factor stays finite.
  const Ext Yl = 0.032L / std::pow(X > 0.0f ? static_cast<Ext>(X) : std::numeric_limits<float>::denorm_min(), 1.44L);
  const float Ys = wind::Single(Yl);
  const Ext Y = std::isfinite(Ys) ? static_cast<Ext>(Ys) : Yl;
  const Ext N = T * std::sqrt(Y);  // up-crossings in 600 s
  // Peak factor g = √(2 ln N + 1.175). For less than about one up-crossing in 600 s (faces
  // kilometres wide, or absurd decay factors) the root has no real value; the peak then
  // equals the mean, g = 0.
  const Ext radikand = 2.0L * std::log(N) + 1.175L;
  const Ext g = radikand > 0.0L ? std::sqrt(radikand) : 0.0L;
  return wind::Single(g * std::sqrt(static_cast<Ext>(B2)));
}

}  // namespace lastaro3d
