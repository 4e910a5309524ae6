// Houbolt integration: the free vibration against the roots of the method's characteristic
// equation (its period elongation and numerical damping), the first steps with a(0) as
// entered, the static limit, short histories and refusals.

#include "Houbolt.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace oszilla {
namespace {

constexpr double kPi = std::numbers::pi;

// The recurrence u_i·a3 = −(a2·u_(i−1) + a1·u_(i−2) + a0·u_(i−3)) of free vibration has solutions
// z^i with a3·z³ + a2·z² + a1·z + a0 = 0. Its complex pair z = ρ·e^(±iθ) is the discrete
// oscillation: period 2π·h/θ, amplitude factor ρ per step. Roots by Durand–Kerner.
std::complex<long double> schwingungswurzel(long double m, long double c, long double k, long double h) {
  using C = std::complex<long double>;
  const std::array<long double, 4> a = {2 * m + 11.0L / 6 * c * h + k * h * h, -(5 * m + 3 * c * h),
                                        4 * m + 1.5L * c * h, -(m + c / 3 * h)};
  const C s(0.4L, 0.9L);
  std::array<C, 3> z = {s, s * s, s * s * s};
  for (int runde = 0; runde < 500; ++runde) {
    for (std::size_t i = 0; i < 3; ++i) {
      const C p = ((a[0] * z[i] + a[1]) * z[i] + a[2]) * z[i] + a[3];
      C d = a[0];
      for (std::size_t j = 0; j < 3; ++j) {
        if (j != i) d *= z[i] - z[j];
      }
      z[i] -= p / d;
    }
  }
  C paar = z[0];
  for (const C& w : z) {
    if (w.imag() > paar.imag()) paar = w;
  }
  return paar;
}

// Mean period from upward zero crossings (linear interpolation) after the start.
double periode(const std::vector<double>& u, double h) {
  std::vector<double> durchgaenge;
  for (std::size_t i = 1; i < u.size(); ++i) {
    if (u[i - 1] < 0 && u[i] >= 0) {
      durchgaenge.push_back((static_cast<double>(i - 1) + u[i - 1] / (u[i - 1] - u[i])) * h);
    }
  }
  if (durchgaenge.size() < 4) return 0;
  return (durchgaenge.back() - durchgaenge[1]) / static_cast<double>(durchgaenge.size() - 2);
}

// Positive peaks of u (time, value), each refined by the parabola through three samples.
std::vector<std::pair<double, double>> spitzen(const std::vector<double>& u, double h) {
  std::vector<std::pair<double, double>> p;
  for (std::size_t i = 1; i + 1 < u.size(); ++i) {
    const double l = u[i - 1], m = u[i], r = u[i + 1];
    if (m > 0 && l < m && m >= r) {
      const double krumm = l - 2 * m + r;
      p.emplace_back((static_cast<double>(i) + (l - r) / (2 * krumm)) * h, m - (r - l) * (r - l) / (8 * krumm));
    }
  }
  return p;
}

TEST(Houbolt, FreieSchwingungNachDenWurzelnDesVerfahrens) {
  // m = 1 kg, f = 1 Hz (T = 1 s), u(0) = 1 mm, P = 0; Δt = T/r, twenty periods.
  struct Fall {
    double r;
    float delta;
  };
  const Fall faelle[] = {{100, 0}, {20, 0}, {100, 0.1F}, {20, 0.2F}};
  for (const auto& f : faelle) {
    Schwinger s;
    s.m = 1;
    s.f = 1;
    s.k = 4 * kPi * kPi;
    s.delta = f.delta;
    s.anfang = {1e-3L, 0, -1e-3L * s.k / s.m};  // at rest in the deflected position
    s.deltaT = 1 / f.r;
    const auto n = static_cast<std::size_t>(20 * f.r);
    const std::vector<double> P(n + 1, 0.0);
    std::vector<double> u, v, a;
    ASSERT_TRUE(HouboltIntegrieren(s, P, u, v, a));
    ASSERT_EQ(u.size(), n + 1);

    const long double c = 2.0L * f.delta * s.f * s.m;
    const auto z = schwingungswurzel(s.m, c, s.k, s.deltaT);
    const double theta = std::arg(static_cast<std::complex<double>>(z));
    const auto rho = static_cast<double>(std::abs(z));
    const double periodeVerfahren = 2 * kPi * s.deltaT / theta;
    const double omega2 = std::pow(2 * kPi / f.r, 2);
    // Houbolt lengthens the period (by less than (ωΔt)²) and damps: ρ < 1.
    EXPECT_GT(periodeVerfahren, 1.0);
    EXPECT_LT(periodeVerfahren, 1.0 + omega2);
    EXPECT_LT(rho, 1.0);
    // Against the exact damped period 1/√(1 − ζ²) the method adds its elongation.
    EXPECT_NEAR(periode(u, s.deltaT), periodeVerfahren, 2e-3 * periodeVerfahren) << f.r << " " << f.delta;
    // Peaks decay by ρ per step: from the second peak to the twelfth, and from u(0) on.
    const auto p = spitzen(u, s.deltaT);
    ASSERT_GE(p.size(), 12U);
    const double soll = std::pow(rho, (p[11].first - p[1].first) / s.deltaT);
    EXPECT_NEAR(p[11].second / p[1].second, soll, 0.01 * soll) << f.r << " " << f.delta;
    EXPECT_NEAR(p[11].second, 1e-3 * std::pow(rho, p[11].first / s.deltaT), 0.02e-3) << f.r << " " << f.delta;
  }
}

TEST(Houbolt, FeinerSchrittFolgtDerExaktenSchwingung) {
  // Δt = T/1000: u(t) = u0·cos ωt, v = −u0·ω·sin ωt, within the method's error over two periods.
  Schwinger s;
  s.m = 10;
  s.k = 10 * 4 * kPi * kPi * 4;  // f = 2 Hz
  s.f = 2;
  s.anfang = {1e-3L, 0, -1e-3L * 16 * kPi * kPi};
  s.deltaT = 5e-4;
  const std::vector<double> P(2001, 0.0);
  std::vector<double> u, v, a;
  ASSERT_TRUE(HouboltIntegrieren(s, P, u, v, a));
  const double w = 4 * kPi;
  double fehlerU = 0, fehlerV = 0, fehlerA = 0;
  for (std::size_t i = 0; i < u.size(); ++i) {
    const double t = static_cast<double>(i) * s.deltaT;
    fehlerU = std::max(fehlerU, std::fabs(u[i] - 1e-3 * std::cos(w * t)));
    fehlerV = std::max(fehlerV, std::fabs(v[i] + 1e-3 * w * std::sin(w * t)));
    fehlerA = std::max(fehlerA, std::fabs(a[i] + 1e-3 * w * w * std::cos(w * t)));
  }
  EXPECT_LT(fehlerU, 1e-3 * 0.01);
  EXPECT_LT(fehlerV, 1e-3 * w * 0.02);
  EXPECT_LT(fehlerA, 1e-3 * w * w * 0.03);
}

TEST(Houbolt, ErsteSchritteMitEingegebenemAnfangswert) {
  // m = k = 1, h = 1, c = 0, u(0) = v(0) = 0, P = 0, a(0) = 3 (not matching the other two):
  // the start takes a(0) as it is. Worked by hand from the start formulas and the recurrence.
  Schwinger s;
  s.m = 1;
  s.k = 1;
  s.f = 5;  // δ = 0: no damping whatever f is
  s.anfang = {0, 0, 3};
  s.deltaT = 1;
  const std::vector<double> P(4, 0.0);
  std::vector<double> u, v, a;
  ASSERT_TRUE(HouboltIntegrieren(s, P, u, v, a));
  const std::vector<double> sollU = {0, 6.0 / 7, 15.0 / 7, 17.0 / 7};
  const std::vector<double> sollV = {0, 33.0 / 14, 1.5, (11 * 17.0 - 18 * 15 + 9 * 6) / 42};
  const std::vector<double> sollA = {3, -6.0 / 7, -15.0 / 7, (2 * 17.0 - 5 * 15 + 4 * 6) / 7};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(u[i], sollU[i], 1e-15) << i;
    EXPECT_NEAR(v[i], sollV[i], 1e-15) << i;
    EXPECT_NEAR(a[i], sollA[i], 1e-15) << i;
  }
  // The load enters each step with h²·P[i]: P[1] = 7 raises u[1] by 7/7.
  const std::vector<double> P1 = {0, 7, 0, 0};
  ASSERT_TRUE(HouboltIntegrieren(s, P1, u, v, a));
  EXPECT_NEAR(u[1], 6.0 / 7 + 1, 1e-15);
}

TEST(Houbolt, StatischeLastNachAbklingen) {
  // Step load 1 kN on k = 100 kN/m, m = 10 kg (f ≈ 15.9 Hz), δ = 0.5: u → P/k = 10 mm.
  Schwinger s;
  s.m = 10;
  s.k = 1e5;
  s.f = std::sqrt(1e4L) / (2 * std::numbers::pi_v<long double>);
  s.delta = 0.5F;
  s.deltaT = 1e-3;
  const std::vector<double> P(5001, 1000.0);
  std::vector<double> u, v, a;
  ASSERT_TRUE(HouboltIntegrieren(s, P, u, v, a));
  EXPECT_NEAR(u.back(), 0.01, 1e-12);
  EXPECT_NEAR(v.back(), 0.0, 1e-9);
  EXPECT_NEAR(a.back(), 0.0, 1e-6);
  // The step overshoots first (dynamic factor close to 2 with light damping).
  EXPECT_GT(*std::max_element(u.begin(), u.end()), 0.015);
}

TEST(Houbolt, KurzeVerlaeufeUndAblehnungen) {
  Schwinger s;
  s.m = 2;
  s.k = 3;
  s.anfang = {1, 2, 3};
  std::vector<double> u(5, 9.0), v, a;
  // Short histories are integrated as far as they reach.
  for (std::size_t laenge : {0U, 1U, 2U}) {
    const std::vector<double> P(laenge, 0.0);
    ASSERT_TRUE(HouboltIntegrieren(s, P, u, v, a));
    EXPECT_EQ(u.size(), laenge);
    EXPECT_EQ(v.size(), laenge);
    EXPECT_EQ(a.size(), laenge);
    if (laenge > 0) {
      EXPECT_EQ(u[0], 1.0);
      EXPECT_EQ(v[0], 2.0);
      EXPECT_EQ(a[0], 3.0);
    }
  }
  // No mass, no stiffness or no usable step: nothing computed, the arrays stay.
  struct Fall {
    long double m, k;
    double deltaT;
  };
  const Fall faelle[] = {{0, 3, 1e-4}, {-1, 3, 1e-4}, {2, 0, 1e-4}, {2, -3, 1e-4}, {NAN, 3, 1e-4}, {2, 3, 0}, {2, 3, NAN}};
  for (const auto& f : faelle) {
    s.m = f.m;
    s.k = f.k;
    s.deltaT = f.deltaT;
    u.assign(3, 9.0);
    EXPECT_FALSE(HouboltIntegrieren(s, std::vector<double>(10, 1.0), u, v, a));
    EXPECT_EQ(u, std::vector<double>(3, 9.0));
  }
}

}  // namespace
}  // namespace oszilla
