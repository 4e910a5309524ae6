// Shaft panel geometry, Reynolds numbers and the slenderness reduction against values worked
// out by hand from the start values of the main window (b = 3, l = 5, b_S = 0.2, b_D = 0.08,
// b_H = 0.1, allowance 3 %).

#include "Schaft.h"
#include "Zahlentext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kraftbeiwerte;

namespace {

// Compares against a tolerance of 2e-5 that grows with the expected value's size once it exceeds
// 1. For 3.166530 the allowed deviation is about 6.3e-5, and for 0.2111 it stays 2e-5. The long
// double results are narrowed to double first.
void Nahe(long double ist, double soll, const std::string& was) {
  EXPECT_NEAR(static_cast<double>(ist), soll, 2e-5 * std::max(1.0, std::abs(soll))) << was;
}

// Only the member widths and the panel dimensions are set here; every other field keeps the
// default of SchaftEingaben. The tests below expect those defaults to give the 3 % allowance and
// the same member area as lattices 2 and 3.
SchaftEingaben Start() {
  SchaftEingaben e;
  e.Stielbreite = 0.2f;
  e.Diagonalenbreite = 0.08f;
  e.Horizontalenbreite = 0.1f;
  e.Aussenmass = 3.0f;
  e.Gefachhoehe = 5.0f;
  return e;
}

}  // namespace

TEST(Schaft, StartwerteWieAngezeigt) {
  const SchaftFlaechen f = Flaeche_Voelligkeit_Schaft(Start());
  // w = 2.6, L_D = 5.6356, g = 0.21675, h = 0.05636: 2.0 + 0.26 + 0.32·(2.8178 − g − h).
  Nahe(f.Flaeche_Staebe, 3.074301, "Stäbe");
  // 3.074301·1.03 = 3.166530. The enclosed area is b·l = 15, so φ = 3.16653/15 = 0.2111 and the
  // effective width is A/l = 0.633.
  Nahe(f.Flaeche_Zuschlag, 3.166530, "mit 3 % Zuschlag");
  // Exact equality: without panel antennas the projected area is the allowance area itself.
  EXPECT_EQ(f.Flaeche_Projiziert, f.Flaeche_Zuschlag);
  EXPECT_EQ(wind::FormatMuster(f.Flaeche_Projiziert, "0.000"), "3.167");
  EXPECT_EQ(wind::FormatMuster(f.Flaeche_Eingeschlossen, "0.000"), "15.000");
  EXPECT_EQ(wind::FormatMuster(f.Voelligkeit, "0.000"), "0.211");
  EXPECT_EQ(wind::FormatMuster(f.wirksameBreite, "0.000"), "0.633");
  // Outside the diamond lattice the horizontal width is reported as entered.
  EXPECT_FLOAT_EQ(f.Horizontalenbreite, 0.1f);
}

TEST(Schaft, Fachwerkarten) {
  struct Fall {
    int fachwerk;
    double staebe;
    float bH;  // horizontal width as used
  };
  // 0 Z: 2.26 + 0.16·(2.8178 − 0.21675); 1 diamond: 2.0 + 0.32·(2.8178 − 0.21675), b_H ignored;
  // 2 star and 3 cross alike; 4 K: L_D = √(1.3² + 5²) = 5.16624, g = 0.1·L_D/1.3 = 0.39740,
  // h = 0.05·L_D/5 = 0.05166, 2.26 + 0.16·(L_D − g − h).
  const Fall faelle[] = {{0, 2.676167, 0.1f}, {1, 2.832335, 0.0f}, {2, 3.074301, 0.1f},
                         {3, 3.074301, 0.1f}, {4, 3.014747, 0.1f}};
  // For each lattice the allowance multiplies the member area before it is divided by b·l for φ
  // and by l for the effective width.
  for (const Fall& fall : faelle) {
    SchaftEingaben e = Start();
    e.fachwerk = fall.fachwerk;
    const SchaftFlaechen f = Flaeche_Voelligkeit_Schaft(e);
    const std::string was = "Fachwerk " + std::to_string(fall.fachwerk);
    Nahe(f.Flaeche_Staebe, fall.staebe, was);
    Nahe(f.Voelligkeit, fall.staebe * 1.03 / 15.0, was);
    Nahe(f.wirksameBreite, fall.staebe * 1.03 / 5.0, was);
    // Exact comparison, because the diamond reports b_H as 0 rather than the entered 0.1.
    EXPECT_EQ(f.Horizontalenbreite, fall.bH) << was;
  }
  // The diamond's hidden b_H has no weight at all.
  SchaftEingaben e = Start();
  e.fachwerk = 1;
  e.Horizontalenbreite = 0.5f;
  Nahe(Flaeche_Voelligkeit_Schaft(e).Flaeche_Staebe, 2.832335, "Raute mit b_H = 0.5");
}

TEST(Schaft, ZuschlagUndFlaechenantennen) {
  // Taken from the start-up panel, so each expected area below follows the member area however it
  // is computed.
  const float staebe = Flaeche_Voelligkeit_Schaft(Start()).Flaeche_Staebe;
  struct Fall {
    const char* was;
    bool prozent;
    float zuschlag;
    bool flaechenantennen;
    float antenne;
    double A;
  };
  // The first case enters 4 m² of antennas with the box unticked, so they must not count. With
  // "prozent" false the allowance is added in m² instead of as a factor.
  const Fall faelle[] = {
      {"3 %", true, 3.0f, false, 4.0f, staebe * 1.03},
      {"0 %", true, 0.0f, false, 0.0f, staebe},
      {"0.5 m² statt Prozent", false, 0.5f, false, 0.0f, staebe + 0.5},
      {"Flächenantennen", true, 3.0f, true, 4.0f, staebe * 1.03 + 4.0},
      {"Flächenantennen mit m²", false, 0.5f, true, 4.0f, staebe + 0.5 + 4.0},
  };
  for (const Fall& fall : faelle) {
    SchaftEingaben e = Start();
    e.zuschlagProzent = fall.prozent;
    e.zuschlag = fall.zuschlag;
    e.flaechenantennen = fall.flaechenantennen;
    e.antennenflaeche = fall.antenne;
    const SchaftFlaechen f = Flaeche_Voelligkeit_Schaft(e);
    Nahe(f.Flaeche_Projiziert, fall.A, fall.was);
    Nahe(f.Voelligkeit, fall.A / 15.0, fall.was);
    Nahe(f.wirksameBreite, fall.A / 5.0, fall.was);
  }
  // A large allowance takes φ beyond 1, unchanged.
  SchaftEingaben e = Start();
  // 20 m² added to 3.0743 gives A ≈ 23.07 and φ ≈ 1.54; no clamp to 1 applies.
  e.zuschlagProzent = false;
  e.zuschlag = 20.0f;
  EXPECT_GT(Flaeche_Voelligkeit_Schaft(e).Voelligkeit, 1.5f);
}

// w = b − 2·b_S ≤ 0 or l = 0 have no lattice: the members count 0, allowance and antennas
// remain; nothing is NaN or infinite.
TEST(Schaft, EntarteteGeometrie) {
  struct Fall {
    const char* was;
    float b, l, bS;
    bool prozent;
    float zuschlag;
    double staebe, A, Ac, phi, a;
  };
  // In "w < 0" the 1 m² allowance is the whole area: Ac = 0.3·5 = 1.5, φ = 1/1.5 and A/l = 0.2.
  // With l = 0, Ac = 0 and φ and the width come out 0 instead of 0/0. A percentage of zero member
  // area leaves 0.
  const Fall faelle[] = {
      {"w = 0", 0.4f, 5.0f, 0.2f, true, 3.0f, 0, 0, 2.0, 0, 0},
      {"w < 0, 1 m² Zuschlag", 0.3f, 5.0f, 0.2f, false, 1.0f, 0, 1.0, 1.5, 1.0 / 1.5, 0.2},
      {"l = 0", 3.0f, 0.0f, 0.2f, false, 1.0f, 0, 1.0, 0, 0, 0},
      {"b = 0", 0.0f, 5.0f, 0.2f, true, 3.0f, 0, 0, 0, 0, 0},
      {"alles 0", 0.0f, 0.0f, 0.0f, true, 0.0f, 0, 0, 0, 0, 0},
  };
  for (const Fall& fall : faelle) {
    // Every lattice type must meet the same expectations, since no lattice remains to tell them
    // apart.
    for (int fachwerk = 0; fachwerk <= 4; ++fachwerk) {
      SchaftEingaben e = Start();
      e.fachwerk = fachwerk;
      e.Aussenmass = fall.b;
      e.Gefachhoehe = fall.l;
      e.Stielbreite = fall.bS;
      e.zuschlagProzent = fall.prozent;
      e.zuschlag = fall.zuschlag;
      const SchaftFlaechen f = Flaeche_Voelligkeit_Schaft(e);
      const std::string was = std::string(fall.was) + ", Fachwerk " + std::to_string(fachwerk);
      for (float v : {f.Flaeche_Staebe, f.Flaeche_Zuschlag, f.Flaeche_Projiziert, f.Flaeche_Eingeschlossen,
                      f.Voelligkeit, f.wirksameBreite}) {
        EXPECT_TRUE(std::isfinite(v)) << was;
      }
      Nahe(f.Flaeche_Staebe, fall.staebe, was);
      Nahe(f.Flaeche_Projiziert, fall.A, was);
      Nahe(f.Flaeche_Eingeschlossen, fall.Ac, was);
      Nahe(f.Voelligkeit, fall.phi, was);
      Nahe(f.wirksameBreite, fall.a, was);
    }
  }
  // Star lattice without corner members: w = b, L_D = √34, the diagonals lose only the
  // horizontals' part h = 0.05·√34 / 5.
  SchaftEingaben e = Start();
  // With b_S = 0 the corner members vanish, so the face width equals b = 3.
  e.Stielbreite = 0;
  Nahe(Flaeche_Voelligkeit_Schaft(e).Flaeche_Staebe, 0.3 + 0.32 * (std::sqrt(34.0) / 2 - 0.05 * std::sqrt(34.0) / 5),
       "b_S = 0, Stern");
}

TEST(Schaft, Reynoldszahlen) {
  struct Fall {
    const char* was;
    float q, rho, bS, bD, bH;
    const char* reS;
    const char* bmin;
    const char* reMin;
  };
  // Re for b_S: 47.3286·0.2/1.5e-5 = 631049; for b_D = 0.08 it is 252419. The smallest width is
  // chosen among b_S, b_D and b_H, and a b_H of 0 counts as the minimum. ρ = 0 or q = 0 must yield
  // 0, not an infinite speed.
  const Fall faelle[] = {
      // v = √(2·1000·1.4 / 1.25) = 47.3286 m/s; Re = v·b / 1.5·10⁻⁵.
      {"Start", 1.4f, 1.25f, 0.2f, 0.08f, 0.1f, "631049", "0.080", "252419"},
      {"b_H am kleinsten", 1.4f, 1.25f, 0.2f, 0.08f, 0.05f, "631049", "0.050", "157762"},
      {"b_S am kleinsten", 1.4f, 1.25f, 0.03f, 0.08f, 0.05f, "94657", "0.030", "94657"},
      {"Raute: b_H = 0", 1.4f, 1.25f, 0.2f, 0.08f, 0.0f, "631049", "0.000", "0"},
      {"ρ = 0", 1.4f, 0.0f, 0.2f, 0.08f, 0.1f, "0", "0.080", "0"},
      {"q = 0", 0.0f, 1.25f, 0.2f, 0.08f, 0.1f, "0", "0.080", "0"},
  };
  for (const Fall& f : faelle) {
    const Reynoldswerte r = Reynoldszahlen(f.q, f.rho, f.bS, f.bD, f.bH);
    // Compared as formatted text, so only the digits the pattern shows must agree.
    EXPECT_EQ(wind::FormatMuster(r.Reynolds_bS, "0"), f.reS) << f.was;
    EXPECT_EQ(wind::FormatMuster(r.Stabbreite_min, "0.000"), f.bmin) << f.was;
    EXPECT_EQ(wind::FormatMuster(r.Reynolds_bmin, "0"), f.reMin) << f.was;
  }
}

TEST(Schaft, SchlankheitUndAbminderung) {
  const double x70 = std::log10(70.0);
  // The φ = 0.5 column at λ = 70, reused below for the midpoint interpolation at φ = 0.7.
  const double psi05_70 = 0.84 + 0.07 * x70;  // 0.96916
  struct Fall {
    const char* was;
    float L, bm, phi;
    double lambda, psi;
  };
  // λ is capped at 70; b_m = 0 also lands on 70 instead of dividing by zero. Between L = 15 and
  // 50, λ is interpolated linearly. At λ = 10 the φ = 1 column gives 0.45 + 0.25 = 0.70, and just
  // below 10 the φ = 0.95 column gives 0.64 + 0.16 ≈ 0.80.
  const Fall faelle[] = {
      {"L = 300: 120 begrenzt auf 70", 300.0f, 3.5f, 0.2111f, 70.0, 0.99143},
      {"L = 50: 1.4·L / b_m", 50.0f, 3.5f, 0.1f, 20.0, 1.0},
      {"L = 15: 30 / b_m", 15.0f, 3.5f, 0.1f, 30.0 / 3.5, 1.0},
      {"L = 32.5: Mitte zwischen 15 und 50", 32.5f, 3.5f, 0.1f, (30.0 / 3.5 + 20.0) / 2, 1.0},
      {"L = 15, schmal: begrenzt", 15.0f, 0.2f, 0.1f, 70.0, 1.0},
      {"L = 10: 2·L / b_m", 10.0f, 3.5f, 0.1f, 20.0 / 3.5, 1.0},
      {"b_m = 0", 10.0f, 0.0f, 0.1f, 70.0, 1.0},
      {"φ = 0.5", 300.0f, 3.5f, 0.5f, 70.0, psi05_70},
      {"φ = 0.9", 300.0f, 3.5f, 0.9f, 70.0, 0.78 + 0.095 * x70},
      {"φ = 0.95", 300.0f, 3.5f, 0.95f, 70.0, 0.64 + 0.16 * x70},
      {"φ = 1", 300.0f, 3.5f, 1.0f, 70.0, 0.45 + 0.25 * x70},
      {"φ = 0.7 zwischen 0.5 und 0.9", 300.0f, 3.5f, 0.7f, 70.0, (psi05_70 + 0.78 + 0.095 * x70) / 2},
      {"λ = 10: beide Spalten treffen sich", 5.0f, 1.0f, 1.0f, 10.0, 0.70},
      {"λ knapp unter 10", 4.99999f, 1.0f, 0.95f, 9.99998, 0.80},
      {"λ = 5.714, φ = 0.5", 10.0f, 3.5f, 0.5f, 20.0 / 3.5, 0.889 + 0.021 * std::log10(20.0 / 3.5)},
  };
  for (const Fall& f : faelle) {
    const Schlankheitsabminderung a = AbminderungSchlankheitDIN10554(f.L, f.bm, f.phi);
    Nahe(a.lambda, f.lambda, f.was);
    Nahe(a.psi, f.psi, f.was);
    // None of these cases may reach the lower limit of λ.
    EXPECT_FALSE(a.zuGering) << f.was;
  }
  const Schlankheitsabminderung start = AbminderungSchlankheitDIN10554(300.0f, 3.5f, 0.2111f);
  // The start-up panel's ψ ≈ 0.991 rounds to the displayed 0.99.
  EXPECT_EQ(wind::FormatMuster(static_cast<double>(start.psi), "0.00"), "0.99");
  EXPECT_EQ(wind::FormatMuster(start.lambda, "0.0"), "70.0");
  EXPECT_EQ(wind::FormatMuster(AbminderungSchlankheitDIN10554(10.0f, 3.5f, 0.2f).lambda, "0.000"), "5.714");
}

TEST(Schaft, SchlankheitZuGering) {
  // λ = 2·3 / 3.5 = 1.714 < 2: the error value 1 000 000, not 1.
  const Schlankheitsabminderung a = AbminderungSchlankheitDIN10554(3.0f, 3.5f, 0.2111f);
  EXPECT_TRUE(a.zuGering);
  // The flag comes with ψ set to the error value, which then appears in the display as 1000000.00.
  EXPECT_EQ(a.psi, 1000000.0L);
  EXPECT_EQ(wind::FormatMuster(a.lambda, "0.000"), "1.714");
  EXPECT_EQ(wind::FormatMuster(static_cast<double>(a.psi), "0.00"), "1000000.00");
  // λ exactly 2 passes.
  EXPECT_FALSE(AbminderungSchlankheitDIN10554(3.5f, 3.5f, 0.2111f).zuGering);
  // Negative lengths or widths of unchecked fields fall below 2 instead of into a logarithm.
  EXPECT_TRUE(AbminderungSchlankheitDIN10554(-10.0f, 3.5f, 0.5f).zuGering);
  // A negative b_m makes λ negative, caught by the check below 2 before any logarithm is taken.
  EXPECT_TRUE(AbminderungSchlankheitDIN10554(100.0f, -3.5f, 0.5f).zuGering);
}
