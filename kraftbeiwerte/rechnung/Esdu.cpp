/*
 * Computes ESDU drag coefficients of a lattice shaft with its ancillaries, along the wind (W) and
 * across it (Q), for each direction 0° … 360°, per metre of height. Esdu first checks the solidity
 * range, then builds the uncertainty factors, the six ancillary areas and, for circular members, a
 * single-member coefficient interpolated from the table and scaled by solidity and member-ratio
 * factors. Each direction then takes one of the four section functions (triangular or square,
 * angular or circular). It adds the ancillary increments, weighted by shielding factors η, and
 * multiplies by A/l before storing as Single. The factor array U is shared by all steps through
 * fixed indices.
 */
#include "Esdu.h"

#include "Speicherwert.h"

#include <algorithm>
#include <cmath>

namespace kraftbeiwerte {

namespace {

using LD = long double;

LD quadrat(LD x) { return x * x; }

// ESDU 81028: drag coefficient of a single circular member over Reynolds number (rows) and
// relative roughness k/b (columns, from rough to smooth).
constexpr std::array<LD, 17> kTabelleRe = {330000,  350000,  400000,  430000,  500000,  530000,
                                           600000,  630000,  700000,  800000,  900000,  1000000,
                                           1300000, 2000000, 2300000, 3000000, 10000000};
// The roughness axis runs downwards, from rough to smooth; the column search in EinzelstabESDU
// depends on this descending order.
constexpr std::array<LD, 14> kTabelleR = {20, 10, 5, 3, 2, 1, 0.7L, 0.5L, 0.3L, 0.2L, 0.1L, 0.05L, 0.01L, 0.002L};
constexpr std::array<std::array<LD, 14>, 17> kTabelleC1 = {{
    {1.100L, 1.100L, 1.100L, 1.100L, 1.100L, 1.100L, 1.100L, 1.100L, 1.100L, 1.100L, 1.100L, 1.100L, 1.100L, 1.100L},
    {1.090L, 1.090L, 1.090L, 1.090L, 1.090L, 1.090L, 1.090L, 1.090L, 1.090L, 1.090L, 1.090L, 1.090L, 1.090L, 1.090L},
    {1.070L, 1.070L, 1.070L, 1.070L, 1.070L, 1.070L, 1.070L, 1.070L, 1.070L, 1.070L, 1.070L, 1.070L, 1.070L, 1.070L},
    {1.040L, 1.010L, 0.975L, 0.920L, 0.890L, 0.850L, 0.850L, 0.850L, 0.850L, 0.850L, 0.850L, 0.850L, 0.850L, 0.850L},
    {1.020L, 0.980L, 0.940L, 0.885L, 0.855L, 0.770L, 0.730L, 0.680L, 0.640L, 0.640L, 0.640L, 0.640L, 0.640L, 0.640L},
    {1.010L, 0.970L, 0.930L, 0.880L, 0.825L, 0.730L, 0.690L, 0.650L, 0.600L, 0.580L, 0.570L, 0.600L, 0.550L, 0.550L},
    {1.005L, 0.965L, 0.925L, 0.875L, 0.820L, 0.725L, 0.670L, 0.630L, 0.585L, 0.550L, 0.530L, 0.500L, 0.480L, 0.480L},
    {1.000L, 0.970L, 0.930L, 0.875L, 0.820L, 0.720L, 0.665L, 0.625L, 0.570L, 0.535L, 0.505L, 0.480L, 0.460L, 0.460L},
    {1.005L, 0.975L, 0.935L, 0.880L, 0.825L, 0.725L, 0.670L, 0.630L, 0.580L, 0.530L, 0.500L, 0.470L, 0.460L, 0.455L},
    {1.010L, 0.980L, 0.940L, 0.885L, 0.830L, 0.740L, 0.690L, 0.650L, 0.585L, 0.535L, 0.500L, 0.470L, 0.455L, 0.450L},
    {1.020L, 1.000L, 0.960L, 0.900L, 0.860L, 0.770L, 0.730L, 0.670L, 0.610L, 0.565L, 0.510L, 0.480L, 0.460L, 0.445L},
    {1.030L, 1.010L, 0.975L, 0.925L, 0.895L, 0.800L, 0.750L, 0.700L, 0.630L, 0.580L, 0.540L, 0.500L, 0.470L, 0.450L},
    {1.060L, 1.040L, 1.020L, 1.000L, 0.950L, 0.875L, 0.830L, 0.780L, 0.700L, 0.660L, 0.600L, 0.570L, 0.515L, 0.490L},
    {1.080L, 1.065L, 1.060L, 1.030L, 1.005L, 0.925L, 0.875L, 0.830L, 0.750L, 0.705L, 0.645L, 0.615L, 0.570L, 0.540L},
    {1.085L, 1.075L, 1.065L, 1.035L, 1.015L, 0.945L, 0.900L, 0.845L, 0.765L, 0.720L, 0.670L, 0.640L, 0.575L, 0.555L},
    {1.090L, 1.080L, 1.070L, 1.040L, 1.020L, 0.950L, 0.905L, 0.850L, 0.770L, 0.730L, 0.680L, 0.650L, 0.585L, 0.570L},
    {1.090L, 1.080L, 1.070L, 1.040L, 1.020L, 0.950L, 0.905L, 0.850L, 0.770L, 0.730L, 0.680L, 0.650L, 0.585L, 0.570L},
}};

// Cross-wind bump of a flat component: G(x) = e^(−74/(x² + 0.1)) times the tangent term.
// G is about 0 near x = 0, where the tangent is huge; when G underflows the product is 0,
// and a product beyond range is taken as 0 as well, so no NaN or infinity arises.
LD buckel(LD x, LD tangensGrad) {
  // The exponent is evaluated in double, so whether G reaches 0 near x = 0 follows double's range.
  const LD G = std::exp(static_cast<double>(-74.0L / (x * x + 0.1L)));
  // Returning here keeps a zero G from meeting a huge or infinite tangent, where 0·∞ would give
  // NaN.
  if (G == 0.0L) return 0.0L;
  const LD p = G * TanGrad(tangensGrad);
  return std::isfinite(p) ? p : 0.0L;
}

// Ramp near the along-wind directions, R(x) = 2.75 − 0.34375·x.
LD rampe(LD x) { return 2.75L - 0.34375L * x; }

// Cross-wind increment of a flat component (ladder, cable route, antenna) of along-wind
// increment D_L; `rampen` replaces the bump near the directions along its face.
LD querFlach(LD DL, bool quer, bool rampen, int theta, LD U10) {
  LD q = 0;
  if (!quer) {
    // Along-face component: the bump is centred on 0°, 180° and 360°. Example θ = 30: G =
    // e^(−74/900.1) ≈ 0.921 and tan 120° ≈ −1.732, so q ≈ −2.07·DL·U10.
    if (theta <= 90) q = 1.3L * DL * buckel(theta, theta + 90) * U10;
    else if (theta <= 270) q = 1.3L * DL * buckel(theta - 180, theta - 90) * U10;
    else q = 1.3L * DL * buckel(360 - theta, theta - 270) * U10;
    if (rampen) {
      // Within ±8° of the face directions the ramp replaces the bump. It runs linearly from 2.75
      // to −2.75 over 16° and crosses 0 exactly at 0°, 180° and 360°. Example θ = 0: rampe(8) = 0.
      if (theta <= 8) q = rampe(theta + 8) * DL * U10;
      else if (theta >= 172 && theta <= 188) q = rampe(theta - 172) * DL * U10;
      else if (theta >= 352) q = rampe(theta - 352) * DL * U10;
    }
  } else {
    // Across-face component: the same bump moved by 90°, centred on 90° and 270°, with the ramp
    // applied over 82°…98° and 262°…278°.
    if (theta <= 180) q = 1.3L * DL * buckel(theta - 90, theta) * U10;
    else q = 1.3L * DL * buckel(theta - 270, theta - 180) * U10;
    if (rampen) {
      if (theta >= 82 && theta <= 98) q = rampe(theta - 82) * DL * U10;
      else if (theta >= 262 && theta <= 278) q = rampe(theta - 262) * DL * U10;
    }
  }
  return q;
}

}  // namespace

// All factors are 1 unless uncertainties are requested. Index 7, used for circular members, rises
// from 1.1 to 1.15 once Re reaches 4·10⁵. The indices are fixed: 1 and 2 go to the angular
// triangle, 3–5 to the angular square, 6 and 7 to circular members, 8 to shielding, and 9 and 10
// to the along- and cross-wind increments.
Unsicherheit Unsicherheitsfaktoren(bool ja, float Re) {
  Unsicherheit u;
  u.U.fill(1.0L);
  if (!ja) return u;
  u.U = {1.0L, 1.1L, 1.2L, 1.05L, 1.1L, 1.2L, 1.05L, Re < 4e5f ? 1.1L : 1.15L, 1.1L, 1.2L, 1.3L};
  return u;
}

// At or below Re = 3.3·10⁵ the first table row applies unchanged.
long double EinzelstabESDU(float Re, float r) {
  if (Re <= 3.3e5f) return 1.1L;
  // Re and r are clamped just inside the table's ends, so both bracketing row and column always
  // exist.
  const LD re = Re >= 1e7f ? 9999999.0L : LD(Re);
  LD rr = r;
  if (r <= 0.002f) rr = 0.00201L;
  else if (r >= 20.0f) rr = 19.99L;

  // Row a: the largest tabulated Re not above re; column c: the last (roughest to smoothest)
  // whose roughness is not below rr.
  std::size_t a = 0;
  while (a + 2 < kTabelleRe.size() && kTabelleRe[a + 1] <= re) ++a;
  std::size_t c = 0;
  while (c + 2 < kTabelleR.size() && kTabelleR[c + 1] >= rr) ++c;

  // This is the interpolation weight inside the roughness bracket; for rr = 4 in [5, 3] it is (4 −
  // 3)/(5 − 3) = 0.5.
  const LD tr = (rr - kTabelleR[c + 1]) / (kTabelleR[c] - kTabelleR[c + 1]);
  auto zeile = [&](std::size_t i) { return kTabelleC1[i][c + 1] + (kTabelleC1[i][c] - kTabelleC1[i][c + 1]) * tr; };
  const LD ya = zeile(a), yb = zeile(a + 1);
  // Each of the two rows is first interpolated in roughness, then the result is interpolated
  // linearly in Re between them.
  return ya + (yb - ya) * (re - kTabelleRe[a]) / (kTabelleRe[a + 1] - kTabelleRe[a]);
}

// The solidity factor is a cubic in φ, with one set of coefficients up to Re = 4·10⁵ and another
// above.
long double FaktorVoelligkeitESDU(float Re, float phi) {
  const LD p = phi;
  if (Re <= 4e5f) return 1.0773L - 0.4334L * p + 0.4167L * p * p + 0.6313L * p * p * p;
  return 0.964L + 0.3287L * p - 1.1841L * p * p + 1.7016L * p * p * p;
}

// The factor is 1 below ρ = 0.72 and 0.8 from ρ = 1 on, with a cubic between them. The cubic gives
// about 1.009 at 0.72 and 0.802 at 1, so the steps at both joins are small.
long double FaktorStabverhaeltnisESDU(long double rho) {
  if (rho < 0.72L) return 1.0L;
  if (rho < 1.0L) return 9.6198L - 26.1458L * rho + 25.8117L * rho * rho - 8.4833L * rho * rho * rho;
  return 0.8L;
}

Kreisbeiwert Cd1_ESDU(float Re, float bS, float bD, float k_mm, float phi) {
  Kreisbeiwert r;
  // Without a leg width the relative roughness is taken for a width of 10⁻⁹ m.
  const LD b = bS == 0.0f ? 1e-9L : LD(bS);
  // The ratio keeps k in mm over b in m, so the value handed on is 1000 times the dimensionless
  // k/b.
  const LD rel = LD(k_mm) / b;  // k in mm over b in m, as the table's scale is set
  // Only the stored Re and the solidity factor use this clamped value; EinzelstabESDU receives the
  // raw Re and clamps it itself.
  r.Reynolds_bS = Re >= 1e7f ? 9999999.0f : Re;
  const LD C1 = EinzelstabESDU(Re, AlsSingle(rel));
  const LD fPhi = FaktorVoelligkeitESDU(r.Reynolds_bS, phi);
  const LD fRho = FaktorStabverhaeltnisESDU(LD(bD) / b);
  r.Cd_Kreis = AlsSingle(C1 * fPhi * fRho);
  return r;
}

Schnittwerte kantigdreieck(int theta, float phi, const Unsicherheit& u) {
  const LD p = phi;
  Schnittwerte s;
  s.Cd_Schaft = u.U[1] * (3.3L - 4.8L * p + 5.05L * p * p - 3.0L * p * p * p + 1.3L * p * p * p * p);
  // 1 with the wind on a corner (0°, 120°, 240°), 0.85 over the 60° sectors facing a side.
  const bool seite = (theta > 30 && theta <= 90) || (theta > 150 && theta <= 210) || (theta > 270 && theta <= 330);
  if (seite) {
    s.K_Richtung = 0.85L;
  } else {
    // Outside the side sectors the nearest corner is chosen. Example θ = 100: corner 120°, K = 0.4
    // + 0.6·cos²20° ≈ 0.930. At θ = 30 the formula gives 0.85, matching the side value.
    const int ecke = (theta > 90 && theta <= 150) ? 120 : ((theta > 210 && theta <= 270) ? 240 : 0);
    s.K_Richtung = 0.4L + 0.6L * quadrat(CosGrad(theta - ecke));
  }
  s.CdW = s.Cd_Schaft * s.K_Richtung;
  const LD p6 = p * p * p * p * p * p;
  // The cross-wind term changes sign with sin 3θ; its magnitude falls towards 0.65 as φ⁶ grows.
  s.CdQ = u.U[2] * (0.65L + 1.2L * std::exp(-260000.0L * p6)) * SinGrad(3.0L * theta);
  return s;
}

Schnittwerte kreisdreieck(int theta, float phi, float Cd_Kreis, const Unsicherheit& u) {
  const LD x = LD(phi) * LD(Cd_Kreis);
  // η is a quartic in x = φ·C_d of the single member. Circular sections get no cross-wind term.
  const LD eta = 1.6045L + 0.0525L * x - 3.4056L * x * x + 4.5441L * x * x * x - 1.7234L * x * x * x * x;
  Schnittwerte s;
  s.Cd_Schaft = u.U[7] * LD(Cd_Kreis) * eta;
  s.K_Richtung = 0.85L + 0.15L * std::fabs(CosGrad(3.0L * theta));
  s.CdW = s.Cd_Schaft * s.K_Richtung;
  s.CdQ = 0;
  return s;
}

Schnittwerte kantigquadrat(int theta, float phi, const Unsicherheit& u) {
  const LD p = phi;
  Schnittwerte s;
  s.Cd_Schaft = u.U[4] * (4.0L - 9.85L * p + 20.7L * p * p - 24.7L * p * p * p + 11.9L * p * p * p * p);
  const LD s2 = SinGrad(2.0L * theta);
  // M depends on |sin 2θ|, so K_Richtung equals U3 at 0° and 90° and is largest on the diagonals.
  const LD M = 3.66L - 4.44L * p - std::fabs(s2) * (3.6L - 6.0L * p);
  s.K_Richtung = u.U[3] * (1.0L + 0.32L * M * s2 * s2);
  s.CdW = s.Cd_Schaft * s.K_Richtung;
  s.CdQ = u.U[5] * (0.1L + 1.2L * std::exp(-59000.0L * p * p * p * p * p * p)) *
          (0.7L * SinGrad(4.0L * theta) + 0.3L * SinGrad(8.0L * theta));
  return s;
}

Schnittwerte kreisquadrat(int theta, float phi, float Cd_Kreis, const Unsicherheit& u) {
  const LD p = phi;
  const LD x = p * LD(Cd_Kreis);
  const LD eta = 2.0257L - 0.7704L * x - 3.8921L * x * x + 6.4229L * x * x * x - 2.6738L * x * x * x * x;
  Schnittwerte s;
  s.Cd_Schaft = u.U[7] * LD(Cd_Kreis) * eta;
  const LD s2 = SinGrad(2.0L * theta);
  const LD M = 3.79L - 4.65L * p - std::fabs(s2) * (3.6L - 6.0L * p);
  // Here U6 scales only the directional increase, not the constant 1, unlike the angular square.
  s.K_Richtung = 1.0L + u.U[6] * 0.35L * M * s2 * s2;
  s.CdW = s.Cd_Schaft * s.K_Richtung;
  s.CdQ = 0;
  return s;
}

// A component that is absent keeps area 0, and inkremente later skips any zero area. Each cable
// shaft counts with its larger face times the panel height.
std::array<float, 6> FlaechenESDU(const EsduEingaben& e) {
  const Hauptwerte& h = e.h;
  const AnbauGeometrie& g = e.g;
  const LD l = e.Gefachhoehe;
  std::array<float, 6> A{};
  if (h.leiter) A[0] = g.A_Leiter_quer;
  if (h.fahrstuhl) A[1] = AlsSingle(LD(g.Fahrstuhl_b) * LD(g.Fahrstuhl_phi) * l);
  if (h.kabelschacht) {
    A[2] = AlsSingle(std::max(LD(g.b1) * l, LD(g.d1) * l));
    if (g.zweiterKabelschacht) A[3] = AlsSingle(std::max(LD(g.b2) * l, LD(g.d2) * l));
  }
  if (h.kabeltrasse) A[4] = g.A_Kabel_quer;
  if (h.antennenwahl == 0) A[5] = g.A_Antenne;
  return A;
}

namespace {

// Shielding factors η of the six components by the shaft's members (times U8); they depend on
// X = φ·C_d of the shaft, not on the direction.
std::array<LD, 6> abschattung(const EsduEingaben& e, long double Cd_Schaft, const Unsicherheit& u) {
  const AnbauGeometrie& g = e.g;
  const bool dreieck = e.dreieck;
  const LD U8 = u.U[8], b = e.Aussenmass;
  // Clamping X at 0 keeps the square root below defined.
  const LD X = std::fmax(LD(e.Voelligkeit) * Cd_Schaft, 0.0L);
  const LD X2 = X * X, X15 = X * std::sqrt(X);
  // Components outside the shaft decay with X², components inside with X^1.5.
  const LD aussen = std::exp((dreieck ? -1.8L : -1.2L) * X2);
  auto innenSchacht = [&](LD s) {
    const LD v = s / b;
    // The inner exponent grows with the component's width relative to the shaft width b.
    const LD p = dreieck ? 6.8L - 5.0L * std::exp(-40.0L * v * v * v) : 2.7L - 1.3L * std::exp(-3.0L * v * v);
    return std::exp(-p * X15) * U8;
  };
  // The order matches A_ESDU: ladder, lift, cable shaft 1, cable shaft 2, cable route, antenna.
  return {(g.leiterInnen ? std::exp((dreieck ? -1.8L : -1.4L) * X15) : aussen) * U8,
          innenSchacht(g.Fahrstuhl_b),
          innenSchacht(std::min(g.b1, g.d1)),
          innenSchacht(std::min(g.b2, g.d2)),
          g.kabelInnen ? innenSchacht(g.Kabel_B) : aussen * U8,
          aussen * U8};
}

AnbauInkremente inkremente(const EsduEingaben& e, const std::array<float, 6>& A_ESDU, const std::array<LD, 6>& eta,
                           const Unsicherheit& u, int theta) {
  AnbauInkremente r;
  const AnbauGeometrie& g = e.g;
  const Anbauwerte& w = e.anbauten;
  const bool dreieck = e.dreieck;
  const LD U9 = u.U[9], U10 = u.U[10];
  const LD A = e.Flaeche_Projiziert, b = e.Aussenmass;

  // Direction factors (times U9) of the components present.
  auto flach = [&](bool quer) {
    // A component oriented along the shaft is turned by 90°, so its factor is 1 at face-on wind
    // and 0.2 edge-on.
    const LD beta = quer ? LD(theta) : LD(theta - 90);
    return quadrat(CosGrad(beta)) + 0.2L * quadrat(SinGrad(beta));
  };
  auto schacht = [&](bool versetzt) {
    // The square shaft ignores `versetzt`; only the triangular form shifts its angle for a turned
    // shaft.
    if (!dreieck) return quadrat(CosGrad(2.0L * theta)) + 0.4L * quadrat(SinGrad(2.0L * theta));
    const LD s3 = versetzt ? SinGrad(3.0L * theta - 270.0L) : SinGrad(3.0L * theta);
    const LD s15 = versetzt ? SinGrad(1.5L * (theta - 90)) : SinGrad(1.5L * theta);
    return 1.0L + std::fabs(1.27L * s3 * s3 * s3) - 0.2L * std::sqrt(std::fabs(s15));
  };
  auto antenne = [&] {
    const LD gamma = g.antenneQuer ? LD(theta) : LD(theta + 90);
    const LD eb = LD(g.Antenne_e) / b;
    if (!dreieck) return quadrat(CosGrad(gamma)) + SinGrad(2.0L * gamma) * 0.5L * eb;
    const LD s2g = quadrat(SinGrad(2.0L * gamma));
    return quadrat(CosGrad(gamma)) + 0.7L * s2g - CosGrad(0.25L * gamma) * s2g * 1.5L * eb;
  };
  auto richtungsfaktor = [&](std::size_t i) {
    switch (i) {
      case 0: return flach(g.leiterQuer);
      case 1: return schacht(false);
      case 2: return schacht(g.b1 < g.d1);  // a deeper than wide shaft turned by 90°
      case 3: return schacht(g.b2 < g.d2);
      case 4: return flach(g.kabelQuer);
      default: return antenne();
    }
  };

  // Along-wind increments, referred to the shaft's area.
  const std::array<LD, 6> cf = {w.cf_Leiter_ESDU,         w.cf_Fahrstuhl_ESDU, w.cf_Kabelschacht_b_ESDU,
                                w.cf_Kabelschacht_d_ESDU, w.cf_Kabel_ESDU,     w.cf_Antenne_ESDU};
  for (std::size_t i = 0; i < 6; ++i) {
    // Each increment is referred to the shaft's projected area A, so the later multiplication by
    // A/l turns it into a share per metre.
    if (A_ESDU[i] != 0.0f) r.dCdW[i] = cf[i] * eta[i] * richtungsfaktor(i) * U9 * LD(A_ESDU[i]) / A;
  }

  // Cross-wind increments.
  if (A_ESDU[0] != 0.0f) r.dCdQ[0] = querFlach(r.dCdW[0], g.leiterQuer, true, theta, U10);
  // The cable route contributes half its along-wind increment to the cross-wind term.
  if (A_ESDU[4] != 0.0f) r.dCdQ[4] = querFlach(r.dCdW[4] / 2.0L, g.kabelQuer, true, theta, U10);
  // The antenna keeps the bump at every direction, without the ramp.
  if (A_ESDU[5] != 0.0f) r.dCdQ[5] = querFlach(r.dCdW[5], g.antenneQuer, false, theta, U10);
  auto schachtQ = [&](LD D, LD s) {
    if (D == 0.0L) return 0.0L;
    if (!dreieck) return SinGrad(4.0L * theta) * 3.33L * D * s / b * U10;
    // On a triangular shaft the shafts act across the wind only inside three 60° windows; outside
    // them the term is 0.
    const bool wirksam = (theta > 29 && theta <= 90) || (theta > 149 && theta < 211) || (theta > 269 && theta <= 330);
    return wirksam ? SinGrad(6.0L * theta - 360.0L) * 5.0L * D * s / b * U10 : 0.0L;
  };
  r.dCdQ[1] = schachtQ(r.dCdW[1], g.Fahrstuhl_b);
  r.dCdQ[2] = schachtQ(r.dCdW[2], std::max(g.b1, g.d1));
  r.dCdQ[3] = schachtQ(r.dCdW[3], std::max(g.b2, g.d2));
  return r;
}

}  // namespace

AnbauInkremente Anbauten_ESDU(const EsduEingaben& e, const std::array<float, 6>& A_ESDU, long double Cd_Schaft,
                              const Unsicherheit& u, int theta) {
  // Without a shaft area or width the increments, referred to them, are left out.
  if (!(LD(e.Flaeche_Projiziert) > 0.0L) || !(LD(e.Aussenmass) > 0.0L)) return {};
  return inkremente(e, A_ESDU, abschattung(e, Cd_Schaft, u), u, theta);
}

EsduErgebnis Esdu(const EsduEingaben& e) {
  EsduErgebnis r;
  const float phi = e.Voelligkeit;
  // Out-of-range φ returns with `gueltig` false and the coefficient arrays left at their defaults.
  if (phi < 0.1f || phi > 0.8f) {
    r.meldung = kEsduBereich;
    return r;
  }
  // Only the open interval is refused: φ = 0.6 and φ = 0.8 still pass for an angular square.
  if (!e.dreieck && !e.kreis && phi > 0.6f && phi < 0.8f) {
    r.meldung = kEsduQuadratKantig;
    return r;
  }
  r.gueltig = true;
  const Unsicherheit u = Unsicherheitsfaktoren(e.h.unsicherheitenJa, e.Reynolds_bS);
  const std::array<float, 6> A_ESDU = FlaechenESDU(e);
  r.Reynolds_bS = e.Reynolds_bS;
  if (e.kreis) {
    const Kreisbeiwert k = Cd1_ESDU(e.Reynolds_bS, e.Stielbreite, e.Diagonalenbreite, e.Rauigkeit_k, phi);
    r.Cd_Kreis = k.Cd_Kreis;
    // For circular members the reported Re is the clamped value.
    r.Reynolds_bS = k.Reynolds_bS;
  }

  // Area per metre; without a panel height the values are 0 (φ is in range, so A > 0).
  const LD l = e.Gefachhoehe;
  const LD jeMeter = l > 0.0L ? LD(e.Flaeche_Projiziert) / l : 0.0L;
  const bool mitAnbauten = LD(e.Flaeche_Projiziert) > 0.0L && LD(e.Aussenmass) > 0.0L;
  std::array<LD, 6> eta{};
  LD cdAbschattung = 0;
  bool abschattungDa = false;
  for (int theta = 0; theta < kRichtungenVoll; ++theta) {
    Schnittwerte s;
    if (e.dreieck) s = e.kreis ? kreisdreieck(theta, phi, r.Cd_Kreis, u) : kantigdreieck(theta, phi, u);
    else s = e.kreis ? kreisquadrat(theta, phi, r.Cd_Kreis, u) : kantigquadrat(theta, phi, u);
    // The shielding depends on C_d of the shaft only, the same for every direction.
    if (!abschattungDa || s.Cd_Schaft != cdAbschattung) {
      eta = abschattung(e, s.Cd_Schaft, u);
      cdAbschattung = s.Cd_Schaft;
      abschattungDa = true;
    }
    // This mirrors the guard in Anbauten_ESDU, so no increment is divided by a zero area or width.
    const AnbauInkremente d = mitAnbauten ? inkremente(e, A_ESDU, eta, u, theta) : AnbauInkremente{};
    LD W = s.CdW, Q = s.CdQ;
    for (std::size_t i = 0; i < 6; ++i) {
      W += d.dCdW[i];
      Q += d.dCdQ[i];
    }
    const auto t = static_cast<std::size_t>(theta);
    // The values are stored as Single only after W and Q have been summed in long double.
    r.Beiwerte_ESDU_W[t] = AlsSingle(W * jeMeter);
    r.Beiwerte_ESDU_Q[t] = AlsSingle(Q * jeMeter);
  }
  return r;
}

}  // namespace kraftbeiwerte
