// The tuned vibration absorber: design variants, Den Hartog's optimum and the magnification
// functions checked against the equations of motion of the two-mass system.

#include "Daempfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace oszilla {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

TEST(Daempfer, ZeileNullBeiDenVorgaben) {
  const long double m = 10.0L, k = 10000.0L, f = std::sqrt(k / m) / (2.0L * kPi);
  const auto v = Daempfervarianten(m, k, f, 0.04L, 0.08L);
  const Daempfervariante& d = v[0];
  EXPECT_NEAR(static_cast<double>(d.mu), 0.040, 1e-15);
  EXPECT_NEAR(static_cast<double>(d.mD), 0.4, 1e-14);
  EXPECT_NEAR(static_cast<double>(d.kappa), 0.9615, 5e-5);
  EXPECT_NEAR(static_cast<double>(d.fD), 0.9615 * 5.0329, 1e-3);
  EXPECT_NEAR(static_cast<double>(d.zeta), 0.1155, 5e-5);
  EXPECT_NEAR(static_cast<double>(d.kD), 369.8, 0.05);
  EXPECT_NEAR(static_cast<double>(d.cD), 2.81, 0.005);
  EXPECT_NEAR(static_cast<double>(d.f1), 4.47, 0.005);
  EXPECT_NEAR(static_cast<double>(d.f2), 5.45, 0.005);
  EXPECT_NEAR(static_cast<double>(d.delta_eq), 0.4399, 5e-5);
  // The bounds are the first and the last row, evenly spaced between.
  EXPECT_NEAR(static_cast<double>(v[10].mu), 0.08, 1e-15);
  EXPECT_NEAR(static_cast<double>(v[5].mu), 0.06, 1e-15);
  EXPECT_NEAR(static_cast<double>(v[10].mD), 0.8, 1e-14);
}

TEST(Daempfer, DenHartogsOptimumUndEigenfrequenzen) {
  for (const long double mu : {0.01L, 0.05L, 0.1L, 0.25L}) {
    SCOPED_TRACE(static_cast<double>(mu));
    const long double m = 250.0L, k = 4.0e5L, f = std::sqrt(k / m) / (2.0L * kPi);
    const Daempfervariante d = Daempfervarianten(m, k, f, mu, 2.0L * mu)[0];
    EXPECT_NEAR(static_cast<double>(d.fD / f), static_cast<double>(1.0L / (1.0L + mu)), 1e-15);
    EXPECT_NEAR(static_cast<double>(d.zeta), std::sqrt(3.0 * static_cast<double>(mu) / (8.0 * std::pow(1.0 + static_cast<double>(mu), 3))), 1e-15);
    // Spring and dashpot reproduce the absorber's own frequency and damping ratio.
    EXPECT_NEAR(static_cast<double>(std::sqrt(d.kD / d.mD) / (2.0L * kPi)), static_cast<double>(d.fD), 1e-12);
    EXPECT_NEAR(static_cast<double>(d.cD / (2.0L * std::sqrt(d.kD * d.mD))), static_cast<double>(d.zeta), 1e-14);
    // f1, f2 are the undamped two-mass frequencies: det(K − ω²M) = 0 for both.
    for (const long double fi : {d.f1, d.f2}) {
      const long double w2 = std::pow(2.0L * kPi * fi, 2.0L);
      const long double det = (k + d.kD - w2 * m) * (d.kD - w2 * d.mD) - d.kD * d.kD;
      EXPECT_NEAR(static_cast<double>(det / (k * d.kD)), 0.0, 1e-12);
    }
    EXPECT_LT(d.f1, d.fD);
    EXPECT_GT(d.f2, f);
  }
}

// Steady state of the main mass (undamped spring k) carrying the absorber, under F·e^{iωt},
// solved as a complex 2 × 2 system in units of x_stat = F/k.
struct Loesung {
  double y, z;
};
Loesung Bewegungsgleichungen(double eta, double mu, double kappa, double zeta) {
  using C = std::complex<double>;
  const C kopplung(mu * kappa * kappa, 2.0 * mu * kappa * zeta * eta);
  const C a11 = 1.0 - eta * eta + kopplung, a12 = -kopplung, a21 = -kopplung, a22 = kopplung - mu * eta * eta;
  const C det = a11 * a22 - a12 * a21;
  const C x = a22 / det, xD = -a21 / det;
  return {std::abs(x), std::abs(xD - x)};
}

TEST(Daempfer, VergroesserungWieAusDenBewegungsgleichungen) {
  struct Fall {
    double mu, kappa, zeta;
  };
  const Fall faelle[] = {{0.04, 1 / 1.04, 0.1155}, {0.1, 0.8, 0.02}, {0.25, 1.1, 0.5}, {0.01, 1.0, 0.0}};
  for (const Fall& c : faelle)
    for (const double eta : {0.0, 0.3, 0.9, 0.97, 1.02, 1.5, 2.5}) {
      SCOPED_TRACE(testing::Message() << "mu " << c.mu << " kappa " << c.kappa << " zeta " << c.zeta << " eta " << eta);
      const Loesung l = Bewegungsgleichungen(eta, c.mu, c.kappa, c.zeta);
      const double vy = static_cast<double>(V_y(eta, c.mu, c.kappa, c.zeta));
      const double vz = static_cast<double>(V_z(eta, c.mu, c.kappa, c.zeta));
      EXPECT_NEAR(vy, l.y, 1e-9 * std::max(1.0, l.y));
      EXPECT_NEAR(vz, l.z, 1e-9 * std::max(1.0, l.z));
    }
}

TEST(Daempfer, FestpunkteGleichHochBeiOptimalerAbstimmung) {
  // Den Hartog: with κ = 1/(1+μ) every damping ratio passes through the two fixed points
  // η² = (1 ∓ √(μ/(2+μ)))/(1+μ), both at the height √(1 + 2/μ).
  for (const long double mu : {0.02L, 0.04L, 0.1L, 0.2L}) {
    const long double kappa = 1.0L / (1.0L + mu);
    const long double hoehe = std::sqrt(1.0L + 2.0L / mu);
    for (const int vz : {-1, 1}) {
      const long double eta = std::sqrt((1.0L + vz * std::sqrt(mu / (2.0L + mu))) / (1.0L + mu));
      for (const long double zeta : {0.0L, 0.01L, 0.1L, 0.3L, 1.0L, 100.0L}) {
        SCOPED_TRACE(testing::Message() << "mu " << static_cast<double>(mu) << " eta " << static_cast<double>(eta)
                                        << " zeta " << static_cast<double>(zeta));
        EXPECT_NEAR(static_cast<double>(V_y(eta, mu, kappa, zeta) / hoehe), 1.0, 1e-12);
      }
    }
    // With the optimal damping the peak of the curve stays close to the fixed points.
    const Daempfervariante d = Daempfervarianten(1, 1, 1, mu, 2 * mu)[0];
    const Vergroesserungsmaxima max = VergroesserungMaxima(d);
    EXPECT_GE(static_cast<double>(max.y), 0.98 * static_cast<double>(hoehe));
    EXPECT_LE(static_cast<double>(max.y), 1.08 * static_cast<double>(hoehe));
  }
}

TEST(Daempfer, ErsatzschwingerUndUngedaempft) {
  // δ_eq = 2πζ/√(1−ζ²): at resonance V_eq = 1/(2ζ); V_0 is the undamped 1/|1−η²|.
  const long double delta = 0.4399L;
  const long double zeta = delta / std::sqrt(4.0L * kPi * kPi + delta * delta);
  EXPECT_NEAR(static_cast<double>(V_eq(1.0L, delta)), static_cast<double>(1.0L / (2.0L * zeta)), 1e-12);
  EXPECT_NEAR(static_cast<double>(V_eq(0.0L, delta)), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(V_0(2.0L)), 1.0 / 3.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(V_0(0.5L)), 4.0 / 3.0, 1e-15);
}

TEST(Daempfer, FrequenzverhaeltnisseTreffenEinsNie) {
  const std::vector<long double> eta = Frequenzverhaeltnisse();
  ASSERT_EQ(eta.size(), 251U);
  EXPECT_EQ(eta.front(), 0.0L);
  EXPECT_NEAR(static_cast<double>(eta.back()), 2.5, 1e-15);
  EXPECT_LE(eta.back(), 2.5L);
  EXPECT_NEAR(static_cast<double>(eta[100]), 1.0, 1e-15);
  // Repeated addition never lands on 1 exactly: the undamped curve stays large but finite.
  for (const long double e : eta) {
    EXPECT_NE(e, 1.0L);
    EXPECT_TRUE(std::isfinite(V_0(e)));
  }
  EXPECT_GT(V_0(eta[100]), 1e12L);
}

TEST(Daempfer, GrenzenGueltig) {
  struct Fall {
    std::optional<double> unten, oben;
    bool gueltig;
  };
  const Fall faelle[] = {
      {0.04, 0.08, true},        {0.01, 0.1, true},     {0.05, 0.05, false}, {0.08, 0.04, false},
      {0.0, 0.08, false},        {-0.01, 0.08, false},  {std::nullopt, 0.08, false},
      {0.04, std::nullopt, false}, {0.04, HUGE_VAL, false}, {NAN, 0.08, false},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(testing::Message() << c.unten.value_or(-99) << " / " << c.oben.value_or(-99));
    EXPECT_EQ(GrenzenGueltig(c.unten, c.oben), c.gueltig);
  }
}

}  // namespace
}  // namespace oszilla
