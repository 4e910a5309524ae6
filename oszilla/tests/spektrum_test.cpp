// Amplitude spectra: the size N, a hand-worked small transform, sines and constants, the
// largest line, and the cached plan across sizes.

#include "Spektrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace oszilla {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(Spektrum, GroesseIstDieNaechsteZweierpotenzUeberN) {
  const std::pair<std::size_t, std::size_t> faelle[] = {
      {0, 1},          {1, 2},          {2, 4},          {3, 4},          {4, 8},
      {65535, 65536},  {65536, 131072}, {100000, 131072}, {131071, 131072}, {(std::size_t{1} << 24) - 1, std::size_t{1} << 24},
      {std::size_t{1} << 24, std::size_t{1} << 25},
  };
  for (const auto& [n, N] : faelle) EXPECT_EQ(Spektrumgroesse(n), N) << n;
}

TEST(Spektrum, KleinesBeispielVonHand) {
  // x = 1, 2, 3 padded to N = 4: X0 = 6, X1 = −2 − 2i, X2 = 2.
  // A0 = 6/4, A1 = |X1 + conj(X3)|/4 = 2·√8/4, A2 = |X2 + conj(X2)|/4 = 1; Δt = 0.5 s → df = 0.5 Hz.
  Spektrum s;
  const std::vector<double> x = {1, 2, 3};
  SpektrumBerechnen(x, 0.5, s);
  ASSERT_EQ(s.N, 4U);
  EXPECT_DOUBLE_EQ(s.df, 0.5);
  ASSERT_EQ(s.A.size(), 3U);
  ASSERT_EQ(s.f.size(), 3U);
  EXPECT_DOUBLE_EQ(s.A[0], 1.5);
  EXPECT_DOUBLE_EQ(s.A[1], std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(s.A[2], 1.0);
  EXPECT_EQ(s.f, (std::vector<double>{0, 0.5, 1.0}));
}

std::vector<double> sinus(std::size_t laenge, double amplitude, double frequenz, double deltaT) {
  std::vector<double> x(laenge);
  for (std::size_t i = 0; i < laenge; ++i) {
    x[i] = amplitude * std::sin(2 * kPi * frequenz * static_cast<double>(i) * deltaT);
  }
  return x;
}

TEST(Spektrum, SinusUndKonstante) {
  Spektrum s;
  // 4096 samples over 1 s, no padding: a 50 Hz sine of amplitude 2.5 is the line at 50 Hz.
  SpektrumBerechnen(sinus(4096, 2.5, 50, 1.0 / 4096), 1.0 / 4096, s);
  ASSERT_EQ(s.N, 4096U);
  EXPECT_DOUBLE_EQ(s.df, 1.0);
  auto spitze = GroessteLinie(s);
  EXPECT_DOUBLE_EQ(spitze.f, 50.0);
  EXPECT_NEAR(spitze.A, 2.5, 1e-12);
  EXPECT_NEAR(s.A[49] + s.A[51] + s.A[0], 0.0, 1e-12);

  // The default history (100 001 samples of 1e-4 s) padded to N = 131 072, df ≈ 0.0763 Hz: a
  // 7.3 Hz sine peaks at the line nearest 7.3 Hz.
  SpektrumBerechnen(sinus(100001, 1.0, 7.3, 1e-4), 1e-4, s);
  ASSERT_EQ(s.N, 131072U);
  EXPECT_NEAR(s.df, 0.0762939453125, 1e-15);
  ASSERT_EQ(s.A.size(), 65537U);
  EXPECT_DOUBLE_EQ(s.f.back(), 5000.0);
  spitze = GroessteLinie(s);
  EXPECT_DOUBLE_EQ(spitze.f, std::round(7.3 / s.df) * s.df);
  // On a line (96·df) the padded sine keeps the share (n + 1)/N of its amplitude.
  SpektrumBerechnen(sinus(100001, 1.0, 96 * s.df, 1e-4), 1e-4, s);
  spitze = GroessteLinie(s);
  EXPECT_DOUBLE_EQ(spitze.f, 96 * s.df);
  EXPECT_NEAR(spitze.A, 100001.0 / 131072, 0.005 * spitze.A);

  // A constant c is A[0] = c·(n + 1)/N alone.
  SpektrumBerechnen(std::vector<double>(4096, 3.0), 0.01, s);
  EXPECT_DOUBLE_EQ(s.A[0], 3.0);
  EXPECT_LT(*std::max_element(s.A.begin() + 1, s.A.end()), 1e-12);
  SpektrumBerechnen(std::vector<double>(3000, 3.0), 0.01, s);
  EXPECT_DOUBLE_EQ(s.A[0], 3.0 * 3000 / 4096);
}

TEST(Spektrum, PlanWechselUndLeererVerlauf) {
  Spektrum a, b, c;
  const auto x = sinus(5000, 1.0, 3.0, 1e-3);
  SpektrumBerechnen(x, 1e-3, a);
  SpektrumBerechnen(std::vector<double>{1, 2, 3}, 0.5, b);
  SpektrumBerechnen(x, 1e-3, c);  // buffers of another size before: same result
  EXPECT_EQ(a.A, c.A);
  EXPECT_EQ(a.f, c.f);
  SpektrumBerechnen(x, 1e-3, c);  // the same size again reuses `c` and the plan
  EXPECT_EQ(a.A, c.A);

  SpektrumBerechnen({}, 1e-3, c);
  EXPECT_EQ(c.N, 0U);
  EXPECT_TRUE(c.A.empty());
  EXPECT_TRUE(c.f.empty());
  EXPECT_EQ(GroessteLinie(c).A, 0.0);

  // One sample: N = 1, the mean alone.
  SpektrumBerechnen(std::vector<double>{-4}, 1e-3, c);
  ASSERT_EQ(c.A.size(), 1U);
  EXPECT_EQ(c.A[0], 4.0);
  EXPECT_EQ(GroessteLinie(c).f, 0.0);
}

TEST(Spektrum, GroessteLinieOhneNullUndErsteBeiGleichstand) {
  Spektrum s;
  s.f = {0, 1, 2, 3, 4};
  s.A = {9, 1, 3, 2, 3};
  EXPECT_EQ(GroessteLinie(s).f, 2.0);
  EXPECT_EQ(GroessteLinie(s).A, 3.0);
  s.A = {9, 0, 0, 0, 0};
  EXPECT_EQ(GroessteLinie(s).f, 1.0);
}

}  // namespace
}  // namespace oszilla
