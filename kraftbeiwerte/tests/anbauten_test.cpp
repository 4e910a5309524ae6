// Ancillary components: the computations against worked values and the rules which results
// a computation writes.

#include "Anbauten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

using namespace kraftbeiwerte;

namespace {

// Single results against values worked out by hand (relative tolerance of a float chain).
void Nahe(long double ist, double soll, const char* was) {
  // The tolerance is relative for values above 1 and absolute below: a target of 0.16 allows
  // ±2e-5, a target of 2.15 allows ±4.3e-5.
  EXPECT_NEAR(static_cast<double>(ist), soll, 2e-5 * std::max(1.0, std::abs(soll))) << was;
}

// All results set to a marker, so a test sees which ones a computation wrote.
constexpr float kMarke = -7.0f;
// Each of the 26 float results listed below gets the marker; a result still equal to kMarke after
// a computation counts as not written.
Anbauwerte Markiert() {
  Anbauwerte w;
  // A pointer to member lets one loop set every named float field of the same object.
  for (float Anbauwerte::*m :
       {&Anbauwerte::cfA_Leiter_quer_DIN4131, &Anbauwerte::cfA_Leiter_laengs_DIN4131,
        &Anbauwerte::cfA_Fahrstuhl_1_DIN4131, &Anbauwerte::cfA_Fahrstuhl_2_DIN4131,
        &Anbauwerte::cfA_Kabelschacht1_b_DIN4131, &Anbauwerte::cfA_Kabelschacht1_d_DIN4131,
        &Anbauwerte::cfA_Kabelschacht2_b_DIN4131, &Anbauwerte::cfA_Kabelschacht2_d_DIN4131,
        &Anbauwerte::cfA_Kabel_quer_DIN4131, &Anbauwerte::cfA_Kabel_laengs_DIN4131,
        &Anbauwerte::cfA_Antenne_front_DIN4131, &Anbauwerte::cfA_Antenne_seitlich_DIN4131,
        &Anbauwerte::cfA_Antenne_front_EN1993, &Anbauwerte::cfA_Antenne_seitlich_EN1993,
        &Anbauwerte::cf_Leiter_EN1993, &Anbauwerte::cf_Fahrstuhl_EN1993, &Anbauwerte::cf_Kabelschacht_b_EN1993,
        &Anbauwerte::cf_Kabelschacht_d_EN1993, &Anbauwerte::cf_Kabel_EN1993, &Anbauwerte::cf_Leiter_ESDU,
        &Anbauwerte::cf_Fahrstuhl_ESDU, &Anbauwerte::cf_Kabelschacht_b_ESDU, &Anbauwerte::cf_Kabelschacht_d_ESDU,
        &Anbauwerte::cf_Kabel_ESDU, &Anbauwerte::cf_Antenne_ESDU, &Anbauwerte::A_Leiter}) {
    w.*m = kMarke;
  }
  return w;
}

// Names are those of AnbauwerteListe whose value differs from kMarke, so a result written as 0
// counts as written and one written as exactly −7 does not.
std::set<std::string> Geschrieben(const Anbauwerte& w) {
  std::set<std::string> namen;
  for (const auto& [name, wert] : AnbauwerteListe(w)) {
    if (wert != kMarke) namen.insert(name);
  }
  return namen;
}

}  // namespace

TEST(Anbauten, ListeNenntAlleErgebnisseInTabellenfolge) {
  Anbauwerte w;
  w.cfA_Leiter_quer_DIN4131 = 1;
  w.cf_Antenne_ESDU = 25;
  w.A_Leiter = 26;
  const auto liste = AnbauwerteListe(w);
  // 26 entries, the same count as the members Markiert sets; the checks fix the first, index 14,
  // index 24 and the last by name and by value.
  ASSERT_EQ(liste.size(), 26u);
  EXPECT_STREQ(liste.front().first, "cfA_Leiter_quer_DIN4131");
  EXPECT_EQ(liste.front().second, 1.0f);
  EXPECT_STREQ(liste[14].first, "cf_Leiter_EN1993");
  EXPECT_STREQ(liste[24].first, "cf_Antenne_ESDU");
  EXPECT_EQ(liste[24].second, 25.0f);
  EXPECT_STREQ(liste[25].first, "A_Leiter");
  EXPECT_EQ(liste[25].second, 26.0f);
  // An empty set means every name the list returns held the marker, so Markiert and
  // AnbauwerteListe cover the same members.
  EXPECT_EQ(Geschrieben(Markiert()), std::set<std::string>{});  // the marker reaches every member
}

TEST(Anbauten, AbschattungsfaktorStufenMitEchtenUntergrenzen) {
  const struct {
    float lambda, eta;
  } faelle[] = {{-1.0f, 0.0f}, {2.0f, 0.0f}, {2.01f, 0.1f}, {4.0f, 0.2f}, {5.0f, 0.3f}, {6.0f, 0.4f},
                {8.0f, 0.5f},  {10.0f, 0.6f}, {12.5f, 0.7f}, {16.0f, 0.8f}, {20.0f, 0.9f}, {20.01f, 1.0f},
                {25.0f, 1.0f}, {INFINITY, 1.0f}, {NAN, 0.0f}};
  // The table pins the steps at their bounds: λ 2 and below, and NaN, give 0; 2.01 already gives
  // 0.1; 20 gives 0.9 and 20.01 gives 1, which also holds for infinity.
  for (const auto& f : faelle) EXPECT_EQ(Abschattungsfaktor(f.lambda), f.eta) << "lambda " << f.lambda;
}

TEST(Anbauten, GrundkraftbeiwertRechteckStuetzstellenUndZwischenwerte) {
  const struct {
    float x;
    double c;
  } faelle[] = {{0.1f, 2.0}, {0.2f, 2.0}, {1.0f / 3.0f, 2.1631037}, {0.7f, 2.4}, {1.0f, 2.1460243},
                {3.0f, 1.3637410}, {5.0f, 1.0}, {7.0f, 0.9514573}, {10.0f, 0.9}, {50.0f, 0.9}};
  // 0.1, 0.2, 0.7, 5, 10 and 50 are hit exactly; 1/3, 1, 3 and 7 lie between supporting points and
  // test the interpolation.
  for (const auto& f : faelle) Nahe(GrundkraftbeiwertRechteckDIN10554(f.x), f.c, "c0");
  // NaN is compared exactly, not by tolerance, and gives the value of the upper end, 0.9.
  EXPECT_EQ(GrundkraftbeiwertRechteckDIN10554(NAN), 0.9L);
}

TEST(Anbauten, FachwerkbeiwertEN) {
  // Of these points φ 0.6 gives the lowest value, 1.58, and φ 1 gives 2.0.
  Nahe(cEN(0.0f), 1.9986601, "phi 0");
  Nahe(cEN(0.4f), 1.6379486, "phi 0.4");
  Nahe(cEN(0.6f), 1.58, "phi 0.6");
  Nahe(cEN(0.85f), 1.7440625, "phi 0.85");
  Nahe(cEN(1.0f), 2.0, "phi 1");
}

TEST(Anbauten, LeiterMitStartwerten) {
  Anbauwerte w = Markiert();
  // Default Hauptwerte give l = 5, so the shown area 0.8 is B 0.4 · φ 0.4 · 5.
  const LeiterAnzeige a = Leiter(Hauptwerte{}, LeiterEingaben{}, w);
  Nahe(a.phi, 0.40, "phi");
  Nahe(a.Ansichtsflaeche, 0.8, "B phi l");
  EXPECT_TRUE(a.meldungen.empty());
  Nahe(w.A_Leiter, 0.16, "A_Leiter");
  Nahe(w.cfA_Leiter_quer_DIN4131, 1.6 * 0.16, "quer");              // 0.25 < φ ≤ 0.85: c = 1.6
  Nahe(w.cfA_Leiter_laengs_DIN4131, 2.15 * 0.05 * 1.4, "laengs");  // λ = 6: η = 0.4
  Nahe(w.cf_Leiter_EN1993, 1.6379486, "EN");
  Nahe(w.cf_Leiter_ESDU, 1.9214307, "ESDU");
}

TEST(Anbauten, LeiterVoelligerAlsEinsWirdBegrenztUndGemeldet) {
  Anbauwerte w;
  // The brace list fills LeiterEingaben in declaration order; this set makes the computed solidity
  // exceed 1.
  const LeiterAnzeige a = Leiter(Hauptwerte{}, {0.40f, 0.25f, 0.21f, 0.05f}, w);
  EXPECT_EQ(a.phi, 1.0f);
  ASSERT_EQ(a.meldungen, std::vector<std::string>{kLeiterVoelligkeit});
  Nahe(w.A_Leiter, 0.416, "A_Leiter from the unlimited formula");
  // At φ = 1 the DIN curve gives 8/3 − 2/3 = 2, applied to the unlimited area 0.416.
  Nahe(w.cfA_Leiter_quer_DIN4131, 2.0 * 0.416, "c = 8/3 φ - 2/3 at φ = 1");
  Nahe(w.cfA_Leiter_laengs_DIN4131, 2.15 * 0.21, "negative spacing: no shielding");
  Nahe(a.Ansichtsflaeche, 0.40 * 5.0, "B φ l with the limited φ");
}

TEST(Anbauten, LeiterOhneSprossenabstandOderBreite) {
  Anbauwerte w;
  // A zero spacing and a zero width must both give φ 0; w is not reset between the two runs, so
  // every result in the list must stay finite either way.
  for (const LeiterEingaben e : {LeiterEingaben{0.4f, 0.0f, 0.05f, 0.05f}, LeiterEingaben{0.0f, 0.25f, 0.0f, 0.0f}}) {
    const LeiterAnzeige a = Leiter(Hauptwerte{}, e, w);
    EXPECT_EQ(a.phi, 0.0f);
    for (const auto& [name, wert] : AnbauwerteListe(w)) EXPECT_TRUE(std::isfinite(wert)) << name;
  }
}

TEST(Anbauten, FahrstuhlGeschlossenOhneAbrundung) {
  Anbauwerte w = Markiert();
  // Defaults give b 0.9, φ 1 and no rounding radius, so ψr is 1 and the area is 0.9 · 1 · 5 = 4.5.
  const FahrstuhlAnzeige a = Fahrstuhl(Hauptwerte{}, FahrstuhlEingaben{}, w);
  EXPECT_TRUE(a.meldungen.empty());
  Nahe(a.Ansichtsflaeche, 4.5, "b φ l");
  Nahe(w.cfA_Fahrstuhl_1_DIN4131, 2.15 * 0.9, "c1 = 2.15, ψr = 1");
  Nahe(w.cfA_Fahrstuhl_2_DIN4131, 2.1 * 0.9, "c2 = 2.1");
  Nahe(w.cf_Fahrstuhl_EN1993, 1.98, "EN");
  // The ESDU value is compared exactly, as a fixed table value for a closed shaft.
  EXPECT_EQ(w.cf_Fahrstuhl_ESDU, 2.18f);
}

TEST(Anbauten, FahrstuhlBeiwerteUeberVoelligkeitUndRadius) {
  const struct {
    const char* fall;
    FahrstuhlEingaben e;
    bool unsicherheiten;
    // c1 and c2 are the DIN coefficients before the rounding factor psi; esdu is the ESDU
    // coefficient as stored.
    double c1, c2, psi, esdu;
  } faelle[] = {
      {"phi 0.999", {0.9f, 0.0f, 0.999f}, true, 1.8991033, 2.0995516, 1.0, 2.2494648},
      {"phi 0.15, uncertainties", {0.9f, 0.0f, 0.15f}, true, 3.0685212, 3.3976844, 1.0, 3.3475487},
      {"phi 0.15, none", {0.9f, 0.0f, 0.15f}, false, 3.0685212, 3.3976844, 1.0, 3.3475487 / 1.15},
      {"phi 0.8", {0.9f, 0.0f, 0.8f}, true, 1.7, 2.0, 1.0, 1.1 * (4 - 9.85 * 0.8 + 20.7 * 0.64 - 24.7 * 0.512 + 11.9 * 0.4096)},
      {"r/b 0.1", {0.9f, 0.09f, 1.0f}, true, 2.15, 2.1, 0.75, 2.18},
      {"r/b 0.3", {0.9f, 0.27f, 1.0f}, true, 2.15, 2.1, 0.5, 2.18},
  };
  // A fresh Anbauwerte per case keeps one case's results out of the next.
  for (const auto& f : faelle) {
    Hauptwerte h;
    h.unsicherheitenJa = f.unsicherheiten;
    Anbauwerte w;
    const FahrstuhlAnzeige a = Fahrstuhl(h, f.e, w);
    EXPECT_TRUE(a.meldungen.empty()) << f.fall;
    // The expected DIN value is c · ψr · b · φ with b = 0.9; at φ 0.15 it is the same with or
    // without uncertainties, only the ESDU value changes by 1.15.
    Nahe(w.cfA_Fahrstuhl_1_DIN4131, f.c1 * f.psi * 0.9 * f.e.phi, f.fall);
    Nahe(w.cfA_Fahrstuhl_2_DIN4131, f.c2 * f.psi * 0.9 * f.e.phi, f.fall);
    Nahe(w.cf_Fahrstuhl_ESDU, f.esdu, f.fall);
  }
}

TEST(Anbauten, FahrstuhlAbbruecheSchreibenNichts) {
  Anbauwerte w = Markiert();
  // φ 0.05 is below the DIN range: the message is returned, the radius check is not reached and no
  // result is written.
  FahrstuhlAnzeige a = Fahrstuhl(Hauptwerte{}, {0.9f, 0.0f, 0.05f}, w);
  EXPECT_EQ(a.meldungen, std::vector<std::string>{kFahrstuhlVoelligkeit});
  EXPECT_FALSE(a.radiusNull);
  EXPECT_EQ(Geschrieben(w), std::set<std::string>{});
  // The area 0.9 · 0.05 · 5 = 0.225 is already set when the computation stops.
  Nahe(a.Ansichtsflaeche, 0.9 * 0.05 * 5.0, "area shown before the exit");

  // w still holds only markers from the first call, so the same object can check the radius exit.
  a = Fahrstuhl(Hauptwerte{}, {0.9f, 0.1f, 0.5f}, w);
  EXPECT_EQ(a.meldungen, std::vector<std::string>{kFahrstuhlRadius});
  EXPECT_TRUE(a.radiusNull);
  EXPECT_EQ(Geschrieben(w), std::set<std::string>{});

  // Without DIN V 4131 neither condition applies.
  Hauptwerte ohneDIN;
  ohneDIN.din4131 = false;
  a = Fahrstuhl(ohneDIN, {0.9f, 0.1f, 0.05f}, w);
  EXPECT_TRUE(a.meldungen.empty());
  EXPECT_FALSE(a.radiusNull);
  // Both conditions that stopped the DIN path are present here, yet EN and ESDU results are
  // written.
  EXPECT_EQ(Geschrieben(w), (std::set<std::string>{"cf_Fahrstuhl_EN1993", "cf_Fahrstuhl_ESDU"}));
}

TEST(Anbauten, KabelschachtFlaechenUndBeiwerte) {
  Anbauwerte w = Markiert();
  KabelschachtEingaben e;
  // Defaults: b1 0.2, d1 1.0, b2 0.6, d2 0.2, second shaft off; areas use l = 5.
  KabelschachtAnzeige a = Kabelschacht(Hauptwerte{}, e, w);
  Nahe(a.quer1, 5.0, "d1 l");
  Nahe(a.laengs1, 1.0, "b1 l");
  Nahe(a.quer2, 3.0, "b2 l");
  Nahe(a.laengs2, 1.0, "d2 l");
  // The b side uses c0 at d1/b1 = 1.0/0.2 = 5, giving 1.0; the d side uses c0 at 0.2, giving 2.0.
  Nahe(w.cfA_Kabelschacht1_b_DIN4131, 0.2 * 1.0, "b1 c0(5)");
  Nahe(w.cfA_Kabelschacht1_d_DIN4131, 1.0 * 2.0, "d1 c0(0.2)");
  EXPECT_EQ(w.cfA_Kabelschacht2_b_DIN4131, 0.0f);  // no second shaft: its pair is cleared
  EXPECT_EQ(w.cfA_Kabelschacht2_d_DIN4131, 0.0f);
  EXPECT_EQ(w.cf_Kabelschacht_b_EN1993, 2.0f);
  EXPECT_EQ(w.cf_Kabelschacht_d_ESDU, 2.0f);

  // w keeps the first run's values; only the second pair is checked again.
  e.zweiter = true;
  a = Kabelschacht(Hauptwerte{}, e, w);
  // For the second shaft d2/b2 = 0.2/0.6 = 1/3 gives c0 2.1631037 and b2/d2 = 3 gives 1.3637410,
  // the same points as the c0 test.
  Nahe(w.cfA_Kabelschacht2_b_DIN4131, 0.6 * 2.1631037, "b2 c0(1/3)");
  Nahe(w.cfA_Kabelschacht2_d_DIN4131, 0.2 * 1.3637410, "d2 c0(3)");

  // Unchecked zero widths give finite values.
  Kabelschacht(Hauptwerte{}, {0.0f, 0.0f, 0.0f, 1.0f, true}, w);
  for (const auto& [name, wert] : AnbauwerteListe(w)) EXPECT_TRUE(std::isfinite(wert)) << name;
}

TEST(Anbauten, KabeltrasseMitStartwerten) {
  Anbauwerte w;
  // Defaults: ten cables of 0.051 m, so the DIN crosswise value is 1.2 · 0.051 · 10, with B 0.60
  // and φ 0.85 giving 0.51 · 5.
  const KabelAnzeige a = Kabel(Hauptwerte{}, KabelEingaben{}, w);
  Nahe(a.B, 0.60, "B");
  Nahe(a.phi, 0.85, "phi");
  Nahe(a.Ansichtsflaeche, 0.51 * 5.0, "B φ l");
  Nahe(a.Re, 160917.37, "Re with q in N/m²");  // subcritical: c = 1.2, the (0.6 + 0.4 φ²) branch
  Nahe(w.cfA_Kabel_quer_DIN4131, 1.2 * 0.051 * 10, "quer");
  Nahe(w.cfA_Kabel_laengs_DIN4131, 1.2 * 0.051, "laengs, λ = 0.196: η = 0");
  Nahe(w.cf_Kabel_EN1993, 1.5504716, "EN");
  Nahe(w.cf_Kabel_ESDU, 1.6911842, "ESDU with uncertainties");
}

TEST(Anbauten, KabeltrasseEinKabelUndUeberkritisch) {
  Anbauwerte w;
  // One cable: B = dk, φ = 1, lengthwise c·dk·(1 + η − η²); λ = 10 gives η = 0.6.
  KabelAnzeige a = Kabel(Hauptwerte{}, {1.0f, 0.051f, 0.51f, 6.0f}, w);
  Nahe(a.B, 0.051, "B = dk");
  EXPECT_EQ(a.phi, 1.0f);
  Nahe(w.cfA_Kabel_quer_DIN4131, 1.2 * 0.051, "quer");
  Nahe(w.cfA_Kabel_laengs_DIN4131, 1.2 * 0.051 * 1.24, "laengs");

  // q = 100 kN/m²: Re = 1.36·10⁶; a smooth cable (k = 0.1 mm) takes c ≈ 0.908.
  Hauptwerte h;
  h.q = 100.0f;
  h.unsicherheitenJa = false;
  // Unticked uncertainties divide the ESDU value by 1.1 against the start-up value, which leaves
  // 1.1 as the cable route's factor.
  a = Kabel(h, {10.0f, 0.051f, 0.01f, 0.1f}, w);
  Nahe(a.Re, 1.36e6, "Re");
  Nahe(w.cfA_Kabel_quer_DIN4131, 0.9082228 * 0.051 * 10, "supercritical c");
  Nahe(w.cf_Kabel_EN1993, 1.4002836, "EN above 4·10⁵");
  Nahe(w.cf_Kabel_ESDU, 1.6911842 / 1.1, "ESDU without uncertainties");

  // A rough cable at the same Re is limited to 1.2.
  Kabel(h, {10.0f, 0.051f, 0.01f, 6.0f}, w);
  Nahe(w.cfA_Kabel_quer_DIN4131, 1.2 * 0.051 * 10, "limited to 1.2");
}

TEST(Anbauten, AntenneFlaechenUndBeiwerte) {
  Hauptwerte h;
  // Choice 0 is the single antenna, the only one whose coefficients are written.
  h.antennenwahl = 0;
  Anbauwerte w = Markiert();
  AntennenEingaben e;
  AntennenAnzeige a = Antenne(h, e, w);
  // Square antenna with b 1.1 and φ 0.4: 1.21 · 0.4 = 0.484; the DIN values divide by l = 5.
  Nahe(a.Ansichtsflaeche, 1.21 * 0.4, "square b² φ");
  Nahe(w.cfA_Antenne_front_DIN4131, 0.484 / 5.0, "front");
  // 0.22 is b · t = 1.1 · 0.2.
  Nahe(w.cfA_Antenne_seitlich_DIN4131, 0.65 * 0.22 / 5.0, "lateral");
  // EN results are compared exactly against the DIN ones.
  EXPECT_EQ(w.cfA_Antenne_front_EN1993, w.cfA_Antenne_front_DIN4131);
  EXPECT_EQ(w.cfA_Antenne_seitlich_EN1993, w.cfA_Antenne_seitlich_DIN4131);
  EXPECT_EQ(w.cf_Antenne_ESDU, 1.0f);

  e.kreisfoermig = true;
  a = Antenne(h, e, w);
  Nahe(a.Ansichtsflaeche, 3.1416 * 1.21 * 0.4 / 4.0, "circular with π = 3.1416");

  e.b = 0.0f;
  e.phi = 0.0f;
  // With b and φ both 0 the area stays positive but below 1e-30 rather than becoming 0.
  a = Antenne(h, e, w);
  EXPECT_GT(a.Ansichtsflaeche, 0.0L);
  EXPECT_LT(a.Ansichtsflaeche, 1e-30L);
}

TEST(Anbauten, AntennenwahlBestimmtFlaecheUndSchreiben) {
  Hauptwerte h;
  Anbauwerte w = Markiert();
  h.antennenwahl = 1;
  // Choice 1 gives the panel area φ · b · l = 0.4 · 1.1 · 5 = 2.2; choice 2 gives the frontal area
  // 0.484.
  Nahe(Antenne(h, AntennenEingaben{}, w).Ansichtsflaeche, 0.4 * 1.1 * 5.0, "panels: φ b l");
  h.antennenwahl = 2;
  Nahe(Antenne(h, AntennenEingaben{}, w).Ansichtsflaeche, 0.484, "none: frontal area");
  // Neither panels nor no antenna write any coefficient.
  EXPECT_EQ(Geschrieben(w), std::set<std::string>{});
}

// Which results a computation writes, by the ticked methods and components.
TEST(Anbauten, GeschriebenNurFuerAngekreuzteVerfahrenUndBauteile) {
  using Rechnung = std::function<void(const Hauptwerte&, Anbauwerte&)>;
  const Rechnung leiter = [](const Hauptwerte& h, Anbauwerte& w) { Leiter(h, LeiterEingaben{}, w); };
  const Rechnung fahrstuhl = [](const Hauptwerte& h, Anbauwerte& w) { Fahrstuhl(h, FahrstuhlEingaben{}, w); };
  const Rechnung schacht = [](const Hauptwerte& h, Anbauwerte& w) {
    // Both cable shafts ticked, so the DIN-only case expects both pairs.
    Kabelschacht(h, {0.2f, 1.0f, 0.6f, 0.2f, true}, w);
  };
  const Rechnung kabel = [](const Hauptwerte& h, Anbauwerte& w) { Kabel(h, KabelEingaben{}, w); };
  const Rechnung antenne = [](const Hauptwerte& h, Anbauwerte& w) { Antenne(h, AntennenEingaben{}, w); };
  // Each case starts from default Hauptwerte with a single antenna, then applies its own change.
  auto mit = [](const std::function<void(Hauptwerte&)>& aendern) {
    Hauptwerte h;
    h.antennenwahl = 0;
    aendern(h);
    return h;
  };
  using S = std::set<std::string>;
  const struct {
    const char* fall;
    Rechnung rechnung;
    Hauptwerte h;
    S geschrieben;
  } faelle[] = {
      {"ladder, all", leiter, mit([](Hauptwerte&) {}),
       S{"A_Leiter", "cfA_Leiter_quer_DIN4131", "cfA_Leiter_laengs_DIN4131", "cf_Leiter_EN1993", "cf_Leiter_ESDU"}},
      // Unticked DIN V 4131 or ladder: the DIN pair is set to 0, the others keep theirs.
      {"ladder, DIN only", leiter, mit([](Hauptwerte& h) { h.en1993 = h.esdu = false; }),
       S{"A_Leiter", "cfA_Leiter_quer_DIN4131", "cfA_Leiter_laengs_DIN4131"}},
      {"ladder unticked", leiter, mit([](Hauptwerte& h) { h.leiter = false; }),
       S{"A_Leiter", "cfA_Leiter_quer_DIN4131", "cfA_Leiter_laengs_DIN4131"}},
      {"lift, EN only", fahrstuhl, mit([](Hauptwerte& h) { h.din4131 = h.esdu = false; }), S{"cf_Fahrstuhl_EN1993"}},
      {"lift unticked", fahrstuhl, mit([](Hauptwerte& h) { h.fahrstuhl = false; }), S{}},
      {"cable shafts, ESDU only", schacht, mit([](Hauptwerte& h) { h.din4131 = h.en1993 = false; }),
       S{"cf_Kabelschacht_b_ESDU", "cf_Kabelschacht_d_ESDU"}},
      {"cable shafts, DIN only", schacht, mit([](Hauptwerte& h) { h.esdu = h.en1993 = false; }),
       S{"cfA_Kabelschacht1_b_DIN4131", "cfA_Kabelschacht1_d_DIN4131", "cfA_Kabelschacht2_b_DIN4131",
         "cfA_Kabelschacht2_d_DIN4131"}},
      {"cable shafts unticked", schacht, mit([](Hauptwerte& h) { h.kabelschacht = false; }), S{}},
      {"cable route, all", kabel, mit([](Hauptwerte&) {}),
       S{"cfA_Kabel_quer_DIN4131", "cfA_Kabel_laengs_DIN4131", "cf_Kabel_EN1993", "cf_Kabel_ESDU"}},
      {"cable route unticked", kabel, mit([](Hauptwerte& h) { h.kabeltrasse = false; }), S{}},
      {"antenna, DIN and ESDU", antenne, mit([](Hauptwerte& h) { h.en1993 = false; }),
       S{"cfA_Antenne_front_DIN4131", "cfA_Antenne_seitlich_DIN4131", "cf_Antenne_ESDU"}},
      {"antenna, EN only", antenne, mit([](Hauptwerte& h) { h.din4131 = h.esdu = false; }),
       S{"cfA_Antenne_front_EN1993", "cfA_Antenne_seitlich_EN1993"}},
      {"antenna panels", antenne, mit([](Hauptwerte& h) { h.antennenwahl = 1; }), S{}},
  };
  for (const auto& f : faelle) {
    // A freshly marked object per case, so the expected set lists exactly what this computation
    // wrote.
    Anbauwerte w = Markiert();
    f.rechnung(f.h, w);
    EXPECT_EQ(Geschrieben(w), f.geschrieben) << f.fall;
  }
  // The cleared DIN pair of an unticked ladder holds 0.
  Anbauwerte w = Markiert();
  leiter(mit([](Hauptwerte& h) { h.leiter = false; }), w);
  EXPECT_EQ(w.cfA_Leiter_quer_DIN4131, 0.0f);
  EXPECT_EQ(w.cfA_Leiter_laengs_DIN4131, 0.0f);
}

// Each check at its bound: the bound value as typed, and a value just inside.
TEST(Anbauten, FeldpruefungAnDerGrenze) {
  const struct {
    const char* feld;
    const char* text;
    const char* bezug;
    float aussenmass;
    // ersatz and meldungen are the replacement texts and messages expected, in the order
    // Feldpruefung returns them.
    std::vector<std::string> ersatz;
    std::vector<std::string> meldungen;
  } faelle[] = {
      {"Edit2", "3", "", 3.0f, {}, {}},
      {"Edit2", "3.001", "", 3.0f, {"3.000"}, {kBreiteAnbauteil}},
      {"Edit2", "3.1", "", 3.1f, {}, {}},  // the outer dimension as the decimal it was typed as
      {"Edit6", "3.2", "", 3.1f, {"3.100"}, {kBreiteAnbauteil}},
      {"Edit5", "0.399", "0.40", 3.0f, {}, {}},
      {"Edit5", "0.4", "0.40", 3.0f, {"0.400"}, {kStielbreite}},
      {"Edit1", "0.249", "0.25", 3.0f, {}, {}},
      {"Edit1", "0.25", "0.25", 3.0f, {"0.250"}, {kSprossenhoehe}},
      {"Edit11", "0.01", "", 3.0f, {}, {}},
      {"Edit12", "0.0099", "", 3.0f, {"0.01"}, {kMindestKabelschacht}},
      {"Edit8", "3", "", 3.0f, {}, {}},
      {"Edit9", "4", "", 3.0f, {"3.000"}, {kBreiteAnbauteil}},
      {"Edit11", "1", "", 0.005f, {"0.005", "0.01"}, {kBreiteAnbauteil, kMindestKabelschacht}},
      {"Edit10", "1", "", 3.0f, {}, {}},
      {"Edit10", "1.01", "", 3.0f, {"1.0"}, {kVoelligkeitFahrstuhl}},
      {"Edit16", "0.0011", "", 3.0f, {}, {}},
      {"Edit16", "0.001", "", 3.0f, {"0.001"}, {kKabeldurchmesser}},
      {"Edit17", "0.0011", "", 3.0f, {}, {}},
      {"Edit17", "0.001", "", 3.0f, {"0.001"}, {kKabelzwischenraum}},
      {"Edit32", "0.1", "", 3.0f, {}, {}},
      {"Edit32", "0.09", "", 3.0f, {"0.1"}, {kKabelrauigkeit}},
      {"Edit18", "0.01", "", 3.0f, {}, {}},
      {"Edit18", "0.009", "", 3.0f, {"0.01"}, {kAntennenvoelligkeit}},
      {"Edit19", "0.0011", "", 3.0f, {}, {}},
      {"Edit19", "0.001", "", 3.0f, {"0.001"}, {kAntennenbreite}},
      {"Edit23", "0.001", "", 3.0f, {}, {}},
      {"Edit23", "", "", 3.0f, {"0.001"}, {kAntennentiefe}},
      {"Edit21", "0.01", "", 3.0f, {}, {}},
      {"Edit22", "0.0099", "", 3.0f, {"0.01"}, {kKraftbeiwert}},
      {"Edit3", "0", "", 3.0f, {}, {}},
      {"Edit15", "0", "", 3.0f, {}, {}},
  };
  for (const auto& f : faelle) {
    Hauptwerte h;
    h.Aussenmass = f.aussenmass;
    std::vector<std::string> ersatz, meldungen;
    // Each Korrektur pairs a replacement text with its message; collecting both in order lets one
    // case expect two corrections, as the outer dimension 0.005 does for Edit11: first capped to
    // 0.005, then raised to the minimum 0.01.
    for (const Korrektur& k : Feldpruefung(f.feld, f.text, h, f.bezug)) {
      ersatz.push_back(k.ersatz);
      meldungen.emplace_back(k.meldung);
    }
    // The message shows field and text so a failing bound can be found among the cases.
    EXPECT_EQ(ersatz, f.ersatz) << f.feld << " \"" << f.text << "\"";
    EXPECT_EQ(meldungen, f.meldungen) << f.feld << " \"" << f.text << "\"";
  }
}
