// Structural systems: acceptance of the section data, mode shapes against the boundary
// conditions and the classical βL roots, and the generalised system of all six systems.

#include "Systeme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <string>

namespace oszilla {
namespace {

constexpr double kPi = std::numbers::pi;

Systemeingaben eingaben(int typ, double L1, double L2, double EI1, double EI2, double m1, double m2) {
  return {typ, L1, L2, EI1, EI2, m1, m2};
}

// The start-up section data (L = 5 m, EI = 52 857 kNm², μ = 117 kg/m for both sets) for a system.
Systemeingaben standard(int typ) {
  Eingabemodell m;
  m.Systemtyp = typ;
  return SystemeingabenAusModell(m);
}

Generalisiert berechnen(const Systemeingaben& e, int n = 3) {
  const auto t = EigenformenBerechnen(e.Systemtyp, n);
  const auto g = GeneralisiertesSystem(e, n, t.eigenformN);
  EXPECT_TRUE(g.has_value());
  return g.value_or(Generalisiert{});
}

double rel(long double ist, double soll) { return std::fabs(static_cast<double>(ist) / soll - 1.0); }

TEST(Eingabemodell, StartwerteUndSimpsongewichte) {
  const Eingabemodell m;
  // Simpson's rule over 50 intervals integrates a constant: Σw·h/3 = 1 for h = 1/50.
  double summe = 0.0;
  for (double w : m.Simpsongewichte) summe += w;
  EXPECT_DOUBLE_EQ(summe / 50.0 / 3.0, 1.0);
  EXPECT_EQ(m.Simpsongewichte[0], 1.0);
  EXPECT_EQ(m.Simpsongewichte[1], 4.0);
  EXPECT_EQ(m.Simpsongewichte[2], 2.0);
  EXPECT_EQ(m.Simpsongewichte[49], 4.0);
  EXPECT_EQ(m.Simpsongewichte[50], 1.0);
  EXPECT_NEAR(static_cast<double>(m.EMS_Eigenfrequenz), 5.0329, 1e-4);
  EXPECT_EQ(m.Belastung.size(), 100001U);
  EXPECT_EQ(m.Antwort_a.size(), 100001U);
  EXPECT_EQ(m.Daempfungsdekrement, 0.0F);
}

// --- acceptance of the six fields: L, L2, EI [kNm²], μ, EI2 [kNm²], μ2 ---

struct Annahmefall {
  const char* name;
  int typ;
  std::array<std::string, 6> texte;
  bool angenommen;
};

TEST(SystemeingabenLesen, Annahmeregeln) {
  const Annahmefall faelle[] = {
      {"Startwerte", 1, {"5.00", "5.00", "52857.00", "117.00", "52857.00", "117.00"}, true},
      {"Komma", 1, {"5,00", "5.00", "52857.00", "117.00", "52857.00", "117.00"}, false},
      {"Exponent", 1, {"5e0", "5.00", "5.2857E4", "117", "1", "1"}, true},
      {"leer", 1, {"", "5.00", "52857.00", "117.00", "52857.00", "117.00"}, false},
      {"L null", 1, {"0", "5", "1", "1", "1", "1"}, false},
      {"L negativ", 3, {"-5", "5", "1", "1", "1", "1"}, false},
      {"EI null", 1, {"5", "5", "0", "1", "1", "1"}, false},
      {"Masse null", 1, {"5", "5", "1", "0", "1", "1"}, false},
      {"zweite Laenge null", 1, {"5", "0", "1", "1", "1", "1"}, false},
      {"verborgenes Feld ungueltig", 1, {"5", "x", "1", "1", "1", "1"}, false},
      {"EI2 null, zweiteiliger Kragarm", 2, {"5", "5", "1", "1", "0", "1"}, true},
      {"EI2 null, Einfeldtraeger", 3, {"5", "5", "1", "1", "0", "1"}, true},
      {"EI2 negativ", 2, {"5", "5", "1", "1", "-1", "1"}, false},
      {"m2 null", 2, {"5", "5", "1", "1", "1", "0"}, false},
      {"EI2 null, Zweimassenschwinger", 6, {"5", "5", "1", "1", "0", "1"}, false},
      {"Zweimassenschwinger", 6, {"5", "5", "1", "1", "1e-9", "1"}, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto e = SystemeingabenLesen(f.typ, f.texte);
    EXPECT_EQ(e.has_value(), f.angenommen);
  }
  const auto e = SystemeingabenLesen(2, {"4.5", "3.5", "52857.00", "117.00", "1.5", "90"});
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Systemtyp, 2);
  EXPECT_EQ(e->L1, 4.5L);
  EXPECT_EQ(e->L2, 3.5L);
  EXPECT_EQ(e->EI1, 52857000.0L);
  EXPECT_EQ(e->EI2, 1500.0L);
  EXPECT_EQ(e->m1, 117.0L);
  EXPECT_EQ(e->m2, 90.0L);
}

// --- mode shapes ---

// Classical βL of the n-th mode: roots of the frequency equations, written so that they stay
// bounded (divided by cosh βL), found by bisection near the asymptotic value.
double betaL(int typ, int n) {
  std::function<double(double)> g;
  double naeherung = 0.0;
  switch (typ) {
    case 1: g = [](double x) { return std::cos(x) + 1.0 / std::cosh(x); }; naeherung = (n - 0.5) * kPi; break;
    case 3: return n * kPi;
    case 4: g = [](double x) { return std::sin(x) - std::cos(x) * std::tanh(x); }; naeherung = (n + 0.25) * kPi; break;
    default: g = [](double x) { return std::cos(x) - 1.0 / std::cosh(x); }; naeherung = (n + 0.5) * kPi; break;
  }
  double a = naeherung - 0.4, b = naeherung + 0.4;
  for (int i = 0; i < 100; ++i) {
    const double c = 0.5 * (a + b);
    if ((g(a) < 0) == (g(c) < 0)) a = c; else b = c;
  }
  return 0.5 * (a + b);
}

// Derivative k = 0 … 3 of the shape at ξ, scaled by β^k, by central differences.
double ableitung(int typ, int modus, int n, double xi, int k, double beta) {
  const double h = 0.05 / beta;
  auto f = [&](double s) { return Eigenform(typ, modus, n, xi + s * h); };
  switch (k) {
    case 0: return f(0);
    case 1: return (f(1) - f(-1)) / 2.0 * (1.0 / (h * beta));
    case 2: return (f(1) - 2 * f(0) + f(-1)) / std::pow(h * beta, 2);
    default: return (f(2) - 2 * f(1) + 2 * f(-1) - f(-2)) / 2.0 / std::pow(h * beta, 3);
  }
}

struct Randbedingung {
  double xi;
  int ableitung;
};

// The vanishing derivatives at the ends: clamped φ = φ' = 0, pinned φ = φ'' = 0, free φ'' = φ''' = 0.
std::vector<Randbedingung> randbedingungen(int typ) {
  switch (typ) {
    case 1: return {{0, 0}, {0, 1}, {1, 2}, {1, 3}};
    case 3: return {{0, 0}, {0, 2}, {1, 0}, {1, 2}};
    case 4: return {{0, 0}, {0, 1}, {1, 0}, {1, 2}};
    default: return {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  }
}

TEST(Eigenform, ErfuelltRandbedingungenUndKlassischeEigenwerte) {
  const auto e = standard(1);
  const double r = std::sqrt(static_cast<double>(e.EI1 / e.m1)), L = static_cast<double>(e.L1);
  for (int typ : {1, 3, 4, 5}) {
    for (int n = 3; n <= 9; ++n) {
      for (int modus = 1; modus <= 3; ++modus) {
        if (modus < 3 && n > 3) continue;
        SCOPED_TRACE("System " + std::to_string(typ) + ", Modus " + std::to_string(modus) + ", n = " +
                     std::to_string(n));
        const int k = modus == 3 ? n : modus;
        const double beta = betaL(typ, k);
        double groesster = 0.0;
        for (int i = 0; i <= 200; ++i) groesster = std::max(groesster, std::fabs(Eigenform(typ, modus, n, i / 200.0)));
        // The tabulated constants of modes 1 and 2 carry six digits (A of the fixed-fixed beam's
        // second mode reads 0.999233 where the frequency equation gives 0.999223).
        const double toleranz = modus == 3 ? 5e-3 : 1e-2;
        for (const auto& rb : randbedingungen(typ))
          EXPECT_LT(std::fabs(ableitung(typ, modus, n, rb.xi, rb.ableitung, beta)) / groesster, toleranz)
              << "ξ = " << rb.xi << ", Ableitung " << rb.ableitung;

        auto s = e;
        s.Systemtyp = typ;
        const auto g = berechnen(s, n);
        const double fKlassisch = beta * beta / (2 * kPi) * r / (L * L);
        EXPECT_LT(rel(g.f[static_cast<std::size_t>(modus - 1)], fKlassisch), 5e-4);
      }
    }
  }
}

TEST(Eigenform, TafelwerteDerErstenBeidenModen) {
  // The tabulated D scales modes 1 and 2 to a largest deflection of 1, and the constants M*/(μL)
  // and K*/(EI/L³) are ∫φ² dξ and (βL)⁴·∫φ² dξ of that shape.
  for (int typ : {1, 3, 4, 5}) {
    auto e = standard(1);
    e.Systemtyp = typ;
    const auto g = berechnen(e);
    const auto t = EigenformenBerechnen(typ, 3);
    for (int modus = 1; modus <= 2; ++modus) {
      SCOPED_TRACE("System " + std::to_string(typ) + ", Modus " + std::to_string(modus));
      const auto j = static_cast<std::size_t>(modus - 1);
      double groesster = 0.0, integral = 0.0;
      constexpr int kSchritte = 2000;
      for (int i = 0; i <= kSchritte; ++i) {
        const double phi = Eigenform(typ, modus, 3, static_cast<double>(i) / kSchritte);
        groesster = std::max(groesster, std::fabs(phi));
        integral += (i == 0 || i == kSchritte ? 1.0 : (i % 2 ? 4.0 : 2.0)) * phi * phi / kSchritte / 3.0;
      }
      EXPECT_NEAR(groesster, 1.0, 2e-3);
      const double muL = static_cast<double>(e.m1 * e.L1);
      const double steif = static_cast<double>(e.EI1 / (e.L1 * e.L1 * e.L1));
      EXPECT_LT(rel(g.M[j], integral * muL), 2e-3);
      EXPECT_LT(rel(g.K[j], std::pow(betaL(typ, modus), 4) * integral * steif), 2e-3);
      // Table and curve sample the same shape.
      EXPECT_DOUBLE_EQ(t.werte[j][5], Eigenform(typ, modus, 3, 0.5));
      EXPECT_DOUBLE_EQ(t.kurven[j][24], Eigenform(typ, modus, 3, 0.5));
      EXPECT_EQ(t.werte[j][0], 0.0);
    }
  }
}

TEST(Eigenform, NteModeNormiertUndAlsStuetzstellen) {
  for (int typ : {1, 3, 4, 5}) {
    for (int n = 3; n <= 9; ++n) {
      SCOPED_TRACE("System " + std::to_string(typ) + ", n = " + std::to_string(n));
      const auto t = EigenformenBerechnen(typ, n);
      ASSERT_TRUE(t.nDefiniert);
      EXPECT_EQ(t.eigenformN[0], 0.0);
      double groesster = 0.0;
      for (double v : t.eigenformN) groesster = std::max(groesster, std::fabs(v));
      EXPECT_DOUBLE_EQ(groesster, 1.0);
      for (std::size_t i = 0; i < kKurvenpunkte; ++i) EXPECT_EQ(t.eigenformN[i + 1], t.kurven[2][i]);
      // The table is divided by the same largest magnitude: ξ = 0.1·k is the sample 5·k.
      for (std::size_t k = 0; k < kTabellenwerte; ++k) EXPECT_NEAR(t.werte[2][k], t.eigenformN[5 * k], 1e-12);
    }
  }
  for (int typ : {2, 6}) EXPECT_FALSE(EigenformenBerechnen(typ, 3).nDefiniert);
  // sin(0·πξ) would be normalised by 0.
  EXPECT_FALSE(EigenformenBerechnen(3, 0).nDefiniert);
  // System 2 shares the cantilever's first two shapes.
  EXPECT_EQ(EigenformenBerechnen(2, 3).werte[1], EigenformenBerechnen(1, 3).werte[1]);
}

// --- generalised system ---

TEST(GeneralisiertesSystem, KragarmMitStartwerten) {
  const auto g = berechnen(standard(1));
  EXPECT_NEAR(static_cast<double>(g.f[0]), 0.5595 * std::sqrt(52857000.0 / 117.0) / 25.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(g.f[0]), 15.04, 0.005);
  EXPECT_NEAR(static_cast<double>(g.M[0]), 146.25, 1e-12);
  EXPECT_NEAR(static_cast<double>(g.K[0]) / 1000.0, 1306.9, 0.05);
  EXPECT_NEAR(static_cast<double>(g.f[1]), 3.5069 * std::sqrt(52857000.0 / 117.0) / 25.0, 1e-12);
  // n-th mode normalised to the tip: Simpson over the samples gives about ∫φ² = 1/4, and
  // Kn* = Mn*·(2π·fn)².
  EXPECT_LT(rel(g.M[2], 0.25 * 117.0 * 5.0), 3e-3);
  EXPECT_LT(rel(g.K[2], static_cast<double>(g.M[2]) * std::pow(2 * kPi * static_cast<double>(g.f[2]), 2)), 1e-15);
  for (long double z : g.Z) EXPECT_EQ(z, 0.0L);
}

TEST(GeneralisiertesSystem, GelenkigGelagerterTraegerExakt) {
  auto e = standard(3);
  e.L1 = 1;
  e.EI1 = 1;
  const auto g = berechnen(e, 4);
  const double pi4 = std::pow(kPi, 4);
  EXPECT_NEAR(static_cast<double>(g.K[0]), pi4 / 2, 1e-12);
  EXPECT_NEAR(static_cast<double>(g.K[1]), 8 * pi4, 1e-12);
  EXPECT_NEAR(static_cast<double>(g.M[0]), 0.5 * 117.0, 1e-12);
  // sin(4πξ) is normalised by its largest sample, sin(0.48π) at ξ = 6/50, not by 1; Simpson's
  // rule over 50 intervals integrates sin² exactly up to rounding.
  const double groesste = std::sin(4 * kPi * 6 / 50.0);
  EXPECT_NEAR(static_cast<double>(g.M[2]), 0.5 * 117.0 / (groesste * groesste), 1e-9);
  EXPECT_NEAR(static_cast<double>(g.f[2]), 16 * kPi / 2 * std::sqrt(1.0 / 117.0), 1e-12);
}

TEST(GeneralisiertesSystem, ZweiteiligerKragarm) {
  // Equal halves behave as the uniform cantilever.
  const auto zwei = berechnen(standard(2));
  const auto eins = berechnen(standard(1));
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_LT(rel(zwei.f[i], static_cast<double>(eins.f[i])), 1e-3);
    EXPECT_LT(rel(zwei.M[i], static_cast<double>(eins.M[i])), 1e-3);
    EXPECT_LT(rel(zwei.K[i], static_cast<double>(eins.K[i])), 1e-3);
  }
  EXPECT_EQ(zwei.f[2], 0.0L);
  EXPECT_EQ(zwei.M[2], 0.0L);
  EXPECT_EQ(zwei.K[2], 0.0L);
  // A weightless, flexible upper half: M* = 0.04837·μ1·L, K* = 2.4927·EI1/L³.
  auto e = standard(2);
  e.EI2 = 0;
  const auto g = GeneralisiertesSystem(e, 3, {});
  ASSERT_TRUE(g);
  EXPECT_NEAR(static_cast<double>(g->K[0]), 2.4927 * 52857000.0 / 125.0 + 0.0, 1e-6);
  EXPECT_GT(g->f[0], 0.0L);
}

TEST(GeneralisiertesSystem, ZweimassenschwingerGleicheAbschnitte) {
  const auto e = standard(6);
  const auto g = berechnen(e);
  EXPECT_NEAR(static_cast<double>(g.f[0]), 5.59, 0.005);
  EXPECT_NEAR(static_cast<double>(g.f[1]), 37.17, 0.005);
  EXPECT_NEAR(static_cast<double>(g.Z[0]), 0.320, 0.0005);
  EXPECT_NEAR(static_cast<double>(g.Z[1]), -3.120, 0.0005);
  EXPECT_EQ(g.Z[2], 1.0L);
  EXPECT_EQ(g.Z[3], 1.0L);
  EXPECT_EQ(g.f[2], 0.0L);
  EXPECT_EQ(g.M[2], 0.0L);
}

TEST(GeneralisiertesSystem, ZweimassenschwingerLoestEigenproblem) {
  // Independent check through the flexibility matrix: F·diag(M1, M2)·z = z/ω², the modes are
  // orthogonal in the mass, and Ki* = ωi²·Mi* with Mi* = M1·z1i² + M2.
  const Systemeingaben faelle[] = {eingaben(6, 5, 5, 52857000, 52857000, 117, 117),
                                   eingaben(6, 12, 3, 4e9, 2e7, 8000, 500),
                                   eingaben(6, 0.5, 20, 1e5, 3e8, 2, 4000),
                                   // a short stiff lower segment under a heavy mass, a long soft upper one:
                                   // in mode 2 the upper mass hardly moves (z12 ≈ −5.49e10)
                                   eingaben(6, 0.035147, 68.843687, 74287299.432, 2.229, 81527.592647, 52.530045)};
  for (const auto& e : faelle) {
    const auto g = berechnen(e);
    const long double L1 = e.L1, L2 = e.L2, EI1 = e.EI1, EI2 = e.EI2;
    const long double d11 = L1 * L1 * L1 / (3 * EI1);
    const long double d12 = d11 + L2 * L1 * L1 / (2 * EI1);
    const long double d22 = d11 + L2 * L1 * L1 / EI1 + L2 * L2 * L1 / EI1 + L2 * L2 * L2 / (3 * EI2);
    for (std::size_t i = 0; i < 2; ++i) {
      const long double w2 = std::pow(2 * std::numbers::pi_v<long double> * g.f[i], 2);
      const long double z1 = g.Z[i], z2 = 1;
      // Each row's residual against the size of its terms.
      const long double a1 = d11 * e.m1 * z1 * w2, b1 = d12 * e.m2 * z2 * w2;
      const long double a2 = d12 * e.m1 * z1 * w2, b2 = d22 * e.m2 * z2 * w2;
      EXPECT_LT(std::fabs(a1 + b1 - z1) / (std::fabs(a1) + std::fabs(b1) + std::fabs(z1)), 1e-15L);
      EXPECT_LT(std::fabs(a2 + b2 - z2) / (std::fabs(a2) + std::fabs(b2) + z2), 1e-15L);
      EXPECT_LT(std::fabs(g.M[i] / (e.m1 * z1 * z1 + e.m2) - 1), 1e-15L);
      EXPECT_LT(std::fabs(g.K[i] / (w2 * g.M[i]) - 1), 1e-15L);
    }
    EXPECT_LT(g.f[0], g.f[1]);
    if (e.L1 < 0.1L) {
      EXPECT_NEAR(static_cast<double>(g.Z[1]) / -54906066032.08265, 1.0, 1e-12);
    }
    EXPECT_LT(std::fabs(e.m1 * g.Z[0] * g.Z[1] + e.m2) / (std::fabs(e.m1 * g.Z[0] * g.Z[1]) + e.m2), 1e-15L);
  }
}

TEST(GeneralisiertesSystem, NteMasseAusDenUebergebenenStuetzstellen) {
  // While the n-th curve is not drawn the samples stay those of the mode drawn last: the mass
  // belongs to that shape, the frequency to the new number.
  const auto e = standard(4);
  const auto alt = EigenformenBerechnen(4, 3).eigenformN;
  const auto gAlt = GeneralisiertesSystem(e, 3, alt);
  const auto gNeu = GeneralisiertesSystem(e, 7, alt);
  const auto gRichtig = GeneralisiertesSystem(e, 7, EigenformenBerechnen(4, 7).eigenformN);
  ASSERT_TRUE(gAlt && gNeu && gRichtig);
  EXPECT_EQ(gNeu->M[2], gAlt->M[2]);
  EXPECT_EQ(gNeu->f[2], gRichtig->f[2]);
  EXPECT_NE(gNeu->M[2], gRichtig->M[2]);
  // Zeros (the start-up samples) give a zero n-th mass and stiffness, not a NaN.
  const auto gNull = GeneralisiertesSystem(e, 5, {});
  ASSERT_TRUE(gNull);
  EXPECT_EQ(gNull->M[2], 0.0L);
  EXPECT_EQ(gNull->K[2], 0.0L);
}

TEST(GeneralisiertesSystem, EndlichFuerZufaelligeGueltigeEingaben) {
  std::mt19937 zufall(20261213);
  auto logGleich = [&](double von, double bis) {
    return std::pow(10.0, std::uniform_real_distribution<double>(std::log10(von), std::log10(bis))(zufall));
  };
  for (int i = 0; i < 3000; ++i) {
    const int typ = 1 + i % 6, n = 3 + (i / 6) % 7;
    const std::array<std::string, 6> texte = {
        std::to_string(logGleich(1e-2, 1e3)), std::to_string(logGleich(1e-2, 1e3)),
        std::to_string(logGleich(1e-3, 1e9)), std::to_string(logGleich(1e-3, 1e6)),
        (typ == 2 && i % 5 == 0) ? "0" : std::to_string(logGleich(1e-3, 1e9)), std::to_string(logGleich(1e-3, 1e6))};
    const auto e = SystemeingabenLesen(typ, texte);
    ASSERT_TRUE(e) << texte[0];
    const auto t = EigenformenBerechnen(typ, n);
    for (const auto& kurve : t.kurven)
      for (double v : kurve) ASSERT_TRUE(std::isfinite(v));
    const auto g = GeneralisiertesSystem(*e, n, t.eigenformN);
    ASSERT_TRUE(g) << "System " << typ << ": " << texte[0] << " " << texte[1] << " " << texte[2] << " "
                   << texte[3] << " " << texte[4] << " " << texte[5];
    const std::size_t moden = (typ == 2 || typ == 6) ? 2 : 3;
    for (std::size_t j = 0; j < moden; ++j) {
      EXPECT_TRUE(std::isfinite(static_cast<double>(g->f[j])) && g->f[j] > 0) << "System " << typ;
      EXPECT_TRUE(std::isfinite(static_cast<double>(g->M[j])) && g->M[j] > 0) << "System " << typ;
      EXPECT_TRUE(std::isfinite(static_cast<double>(g->K[j])) && g->K[j] > 0) << "System " << typ;
    }
    for (long double z : g->Z) EXPECT_TRUE(std::isfinite(static_cast<double>(z)));
  }
  // Inputs whose results leave the 64-bit range are reported, not passed on as infinity.
  EXPECT_FALSE(GeneralisiertesSystem(eingaben(1, 1e-300, 1, 1e300, 1, 1e-300, 1), 3, {}));
}

TEST(GeneralisiertesSystem, EintragenInDasModell) {
  Eingabemodell m;
  m.Systemtyp = 6;
  const auto g = berechnen(SystemeingabenAusModell(m));
  GeneralisiertesSystemEintragen(m, g);
  EXPECT_EQ(m.Eigenfrequenz, g.f);
  EXPECT_EQ(m.Ersatzmasse, g.M);
  EXPECT_EQ(m.Ersatzsteifigkeit, g.K);
  EXPECT_EQ(m.Zweimassen_Z, g.Z);
  const auto e = SystemeingabenLesen(6, {"4", "3", "2", "1", "5", "6"});
  ASSERT_TRUE(e);
  SystemeingabenEintragen(m, *e);
  EXPECT_EQ(m.Laenge1, 4.0L);
  EXPECT_EQ(m.Laenge2, 3.0L);
  EXPECT_EQ(m.Biegesteifigkeit1, 2000.0L);
  EXPECT_EQ(m.Masse1, 1.0L);
  EXPECT_EQ(m.Biegesteifigkeit2, 5000.0L);
  EXPECT_EQ(m.Masse2, 6.0L);
}

}  // namespace
}  // namespace oszilla
