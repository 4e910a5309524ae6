// ESDU 81028 coefficients: the range messages, the uncertainty factors, the single-member
// table search with its factors, the direction factors of the section routines, the
// ancillaries' cross-wind bump, a full value at the start-up values, and finite values over
// all directions for every shaft and ancillary set-up.

#include "Esdu.h"

#include "Anbaustart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kraftbeiwerte;
using kraftbeiwerte::test::Nahe;

namespace {

// Start-up panel (square shaft of angular members, A = 3.16653, l = 5, b = 3, b_S = 0.2,
// b_D = 0.08, k = 1 mm, Re = 631049), uncertainties "Ja", no ancillary ticked.
EsduEingaben Schaft() {
  EsduEingaben e;
  e.Voelligkeit = 0.211102009f;
  e.Flaeche_Projiziert = 3.16653013f;
  e.Gefachhoehe = 5.0f;
  e.Aussenmass = 3.0f;
  e.Stielbreite = 0.2f;
  e.Diagonalenbreite = 0.08f;
  e.Reynolds_bS = 631048.5f;
  e.Rauigkeit_k = 1.0f;
  e.h.leiter = e.h.fahrstuhl = e.h.kabelschacht = e.h.kabeltrasse = false;
  e.h.antennenwahl = 2;
  return e;
}

// Every ancillary ticked at the start-up values of its form, a single antenna.
EsduEingaben MitAnbauten() { return test::MitAnbauten(Schaft()); }

}  // namespace

TEST(Esdu, VoelligkeitsbereicheMitMeldung) {
  const struct {
    bool dreieck, kreis;
    float phi;
    const char* meldung;
  } faelle[] = {
      {false, false, 0.1f, nullptr},  {false, false, 0.6f, nullptr},
      {false, false, 0.7f, kEsduQuadratKantig}, {false, false, 0.8f, nullptr},
      {false, false, 0.09f, kEsduBereich},      {false, false, 0.81f, kEsduBereich},
      {true, false, 0.8f, nullptr},   {true, true, 0.1f, nullptr},
      {false, true, 0.7f, nullptr},   {true, true, 0.0f, kEsduBereich},
  };
  for (const auto& f : faelle) {
    EsduEingaben e = Schaft();
    e.dreieck = f.dreieck;
    e.kreis = f.kreis;
    e.Voelligkeit = f.phi;
    const EsduErgebnis r = Esdu(e);
    const std::string was = std::string(f.dreieck ? "dreieck " : "quadrat ") + (f.kreis ? "kreis " : "kantig ") +
                            std::to_string(f.phi);
    EXPECT_EQ(r.gueltig, f.meldung == nullptr) << was;
    EXPECT_STREQ(r.meldung, f.meldung) << was;
    if (!r.gueltig) EXPECT_EQ(r.Beiwerte_ESDU_W[0], 0.0f) << was;
    else EXPECT_GT(r.Beiwerte_ESDU_W[0], 0.0f) << was;
  }
}

TEST(Esdu, Unsicherheitsfaktoren) {
  const Unsicherheit nein = Unsicherheitsfaktoren(false, 631049.0f);
  for (std::size_t i = 1; i <= 10; ++i) EXPECT_EQ(nein.U[i], 1.0L) << "U" << i;
  const double ja[] = {0, 1.1, 1.2, 1.05, 1.1, 1.2, 1.05, 1.15, 1.1, 1.2, 1.3};
  const Unsicherheit u = Unsicherheitsfaktoren(true, 4e5f);
  for (std::size_t i = 1; i <= 10; ++i) Nahe(u.U[i], ja[i], "U" + std::to_string(i));
  Nahe(Unsicherheitsfaktoren(true, 399999.0f).U[7], 1.1, "U7 below 4e5");
}

TEST(Esdu, EinzelstabTabelle) {
  const struct {
    float Re, r;
    double C1;
  } faelle[] = {
      {631049.0f, 5.0f, 0.930 + 0.005 * 1049 / 70000},  // between rows 630000 and 700000
      {4.3e5f, 1.0f, 0.85},                              // on a row and a column
      {3.3e5f, 0.1f, 1.1},          {2e5f, 20.0f, 1.1},                  // subcritical
      {5e5f, 0.85f, 0.75},                                               // linear in r
      {4.65e5f, 1.0f, 0.81},                                             // linear in Re
      {5e5f, 25.0f, 0.98 + 0.04 * 9.99 / 10},                            // r clamped to 19.99
      {1e8f, 0.001f, 0.570 + 0.015 * 0.00001 / 0.008},                   // Re as 9 999 999, r as 0.00201
      {5.3e5f, 0.05f, 0.600},                                            // the row as printed
  };
  for (const auto& f : faelle) {
    Nahe(EinzelstabESDU(f.Re, f.r), f.C1, "Re " + std::to_string(f.Re) + " r " + std::to_string(f.r));
  }
}

TEST(Esdu, FaktorenVoelligkeitUndStabverhaeltnis) {
  Nahe(FaktorVoelligkeitESDU(4e5f, 0.2f), 1.0773 - 0.4334 * 0.2 + 0.4167 * 0.04 + 0.6313 * 0.008, "f_phi Re ≤ 4e5");
  Nahe(FaktorVoelligkeitESDU(400001.0f, 0.2f), 0.964 + 0.3287 * 0.2 - 1.1841 * 0.04 + 1.7016 * 0.008,
       "f_phi Re > 4e5");
  const struct {
    long double rho;
    double f;
  } faelle[] = {{0.4L, 1.0}, {0.71L, 1.0}, {0.72L, 1.0092345216}, {0.999999L, 0.8024}, {1.0L, 0.8}, {3.0L, 0.8}};
  for (const auto& f : faelle) Nahe(FaktorStabverhaeltnisESDU(f.rho), f.f, "rho " + std::to_string(double(f.rho)));
}

TEST(Esdu, KreisbeiwertStartwerteUndGrenzfaelle) {
  // r = 1 mm / 0.2 m = 5; C1 = 0.930075, f_φ (Re > 4e5) at φ = 0.2111, f_ρ = 1 (ρ = 0.4).
  const double p = 0.211102009;
  const double fPhi = 0.964 + 0.3287 * p - 1.1841 * p * p + 1.7016 * p * p * p;
  const Kreisbeiwert k = Cd1_ESDU(631049.0f, 0.2f, 0.08f, 1.0f, 0.211102009f);
  Nahe(k.Cd_Kreis, (0.930 + 0.005 * 1049 / 70000.0) * fPhi, "Start");
  EXPECT_EQ(k.Reynolds_bS, 631049.0f);
  const Kreisbeiwert gross = Cd1_ESDU(2e7f, 0.2f, 0.2f, 1.0f, 0.3f);
  EXPECT_EQ(gross.Reynolds_bS, 9999999.0f);
  const double p3 = 0.3;
  Nahe(gross.Cd_Kreis, 1.07 * (0.964 + 0.3287 * p3 - 1.1841 * p3 * p3 + 1.7016 * p3 * p3 * p3) * 0.8, "Re 2e7, rho 1");
  // Without a leg width: r and ρ huge but the coefficient finite (r as 19.99, f_ρ = 0.8).
  const Kreisbeiwert null = Cd1_ESDU(631049.0f, 0.0f, 0.08f, 1.0f, 0.3f);
  EXPECT_TRUE(std::isfinite(null.Cd_Kreis));
  EXPECT_GT(null.Cd_Kreis, 0.0f);
}

TEST(Esdu, RichtungsfaktorKantigDreieck) {
  const Unsicherheit u = Unsicherheitsfaktoren(true, 631049.0f);
  for (int theta : {0, 120, 240, 360}) Nahe(kantigdreieck(theta, 0.3f, u).K_Richtung, 1.0, std::to_string(theta));
  for (int theta : {30, 60, 90, 151, 180, 210, 271, 300, 330}) {
    Nahe(kantigdreieck(theta, 0.3f, u).K_Richtung, 0.85, std::to_string(theta));
  }
  // "Ja": the base coefficient is 1.1 times the polynomial.
  const double p = 0.3, poly = 3.3 - 4.8 * p + 5.05 * p * p - 3.0 * p * p * p + 1.3 * p * p * p * p;
  Nahe(kantigdreieck(10, 0.3f, u).Cd_Schaft, 1.1 * poly, "Ja");
  Nahe(kantigdreieck(10, 0.3f, Unsicherheitsfaktoren(false, 0)).Cd_Schaft, poly, "Nein");
}

TEST(Esdu, QuadratRichtungsfaktoren) {
  // At 45°: sin²(2θ) = 1, |sin 2θ| = 1.
  const Unsicherheit u = Unsicherheitsfaktoren(true, 631049.0f);
  const double p = 0.3;
  Nahe(kantigquadrat(45, 0.3f, u).K_Richtung, 1.05 * (1 + 0.32 * (3.66 - 4.44 * p - (3.6 - 6 * p))), "kantig 45");
  Nahe(kantigquadrat(0, 0.3f, u).K_Richtung, 1.05, "kantig 0");
  Nahe(kreisquadrat(45, 0.3f, 1.0f, u).K_Richtung, 1 + 1.05 * 0.35 * (3.79 - 4.65 * p - (3.6 - 6 * p)), "kreis 45");
  Nahe(kreisquadrat(0, 0.3f, 1.0f, u).K_Richtung, 1.0, "kreis 0");
  Nahe(kreisdreieck(20, 0.3f, 1.0f, u).K_Richtung, 0.85 + 0.15 * 0.5, "kreisdreieck 20");
}

TEST(Esdu, LeiterLaengsQuerbuckelAmRand) {
  // Ladder "laengs" alone: R(8) = 0 at 0°, R(16) = −2.75 at 8°, R(0) = 2.75 at 352°.
  EsduEingaben e = MitAnbauten();
  e.h.fahrstuhl = e.h.kabelschacht = e.h.kabeltrasse = false;
  e.h.antennenwahl = 2;
  e.g.leiterQuer = false;
  const Unsicherheit u = Unsicherheitsfaktoren(true, e.Reynolds_bS);
  const auto A = FlaechenESDU(e);
  const struct {
    int theta;
    double faktor;
  } faelle[] = {{0, 0.0}, {4, -1.375}, {8, -2.75}, {172, 2.75}, {180, 0.0}, {352, 2.75}, {356, 1.375}};
  for (const auto& f : faelle) {
    const Schnittwerte s = kantigquadrat(f.theta, e.Voelligkeit, u);
    const AnbauInkremente d = Anbauten_ESDU(e, A, s.Cd_Schaft, u, f.theta);
    ASSERT_GT(d.dCdW[0], 0.0L);
    Nahe(d.dCdQ[0], static_cast<double>(f.faktor * d.dCdW[0] * 1.3L), "θ=" + std::to_string(f.theta));
  }
  // Away from the ramps the bump: 1.3·D·G(θ)·tan(θ + 90)·U10 with G(θ) = e^(−74/(θ² + 0.1)).
  const Schnittwerte s = kantigquadrat(45, e.Voelligkeit, u);
  const AnbauInkremente d = Anbauten_ESDU(e, A, s.Cd_Schaft, u, 45);
  const long double G = std::exp(-74.0L / (45.0L * 45.0L + 0.1L));
  Nahe(d.dCdQ[0], static_cast<double>(1.3L * d.dCdW[0] * G * std::tan(135 * 3.1416L / 180) * 1.3L), "θ=45");
}

TEST(Esdu, RundeStaebeQuerNurAusAnbauten) {
  EsduEingaben e = MitAnbauten();
  e.kreis = true;
  const EsduErgebnis r = Esdu(e);
  ASSERT_TRUE(r.gueltig);
  EXPECT_GT(r.Cd_Kreis, 0.0f);
  const Unsicherheit u = Unsicherheitsfaktoren(true, e.Reynolds_bS);
  const auto A = FlaechenESDU(e);
  for (int theta : {0, 30, 45, 100, 200, 300}) {
    const Schnittwerte s = kreisquadrat(theta, e.Voelligkeit, r.Cd_Kreis, u);
    EXPECT_EQ(s.CdQ, 0.0L);
    const AnbauInkremente d = Anbauten_ESDU(e, A, s.Cd_Schaft, u, theta);
    long double q = 0;
    for (long double x : d.dCdQ) q += x;
    Nahe(r.Beiwerte_ESDU_Q[static_cast<std::size_t>(theta)], static_cast<double>(q * 3.16653013L / 5.0L),
         "θ=" + std::to_string(theta));
  }
  // Without ancillaries the cross-wind values are 0 everywhere.
  const EsduErgebnis ohne = Esdu([] {
    EsduEingaben s = Schaft();
    s.kreis = true;
    return s;
  }());
  for (float q : ohne.Beiwerte_ESDU_Q) ASSERT_EQ(q, 0.0f);
}

TEST(Esdu, StartwerteMitAllenAnbautenVonHandGerechnet) {
  // θ = 0, square shaft of angular members, φ = 0.211102, "Ja":
  //   C_d = 1.1·(4 − 9.85φ + 20.7φ² − 24.7φ³ + 11.9φ⁴) = 2.897826, K = U3 = 1.05 → C_dW 3.042717;
  //   X = φ·C_d = 0.611737, X^1.5 = 0.478462.
  // Increments c_f·η·K·A_i/A (K·U9 = 1.2 except the "laengs" ladder: 0.2·1.2):
  //   ladder   1.921431·(1.1·e^(−1.4·X^1.5) = 0.562966)·0.24·0.8/A   = 0.065588
  //   lift     2.18·(1.1·e^(−p·X^1.5), p = 2.7 − 1.3·e^(−3·0.3²) → 0.485919)·1.2·4.5/A = 1.806468
  //   shaft 1  2·(s = 0.2: 0.558347)·1.2·5/A                        = 2.115933
  //   route    1.691184·(s = 0.6: 0.524730)·1.2·2.55/A              = 0.857560
  //   antenna  1·(1.1·e^(−1.2·X²) = 0.702046)·1.2·0.484/A           = 0.128768
  //   W = (3.042717 + 4.974317)·A/l = 5.077237. Cross-wind at 0° is 0 (ramp R(8), sin 0, tan 0).
  const EsduErgebnis r = Esdu(MitAnbauten());
  ASSERT_TRUE(r.gueltig);
  Nahe(r.Beiwerte_ESDU_W[0], 5.077237, "W θ = 0");
  EXPECT_NEAR(r.Beiwerte_ESDU_Q[0], 0.0f, 1e-6f);
  EXPECT_EQ(r.Cd_Kreis, 0.0f);
  EXPECT_EQ(Richtungszellen(r.Beiwerte_ESDU_W)[0], "5.08");
}

TEST(Esdu, AlleRichtungenEndlich) {
  // Both shaft and member forms, every orientation and position, an eccentric antenna of
  // either shape, both cable shafts (the second deeper than wide).
  for (int fall = 0; fall < 512; ++fall) {
    EsduEingaben e = MitAnbauten();
    e.dreieck = (fall & 1) != 0;
    e.kreis = (fall & 2) != 0;
    e.g.leiterQuer = (fall & 4) != 0;
    e.g.leiterInnen = (fall & 8) != 0;
    e.g.kabelQuer = (fall & 16) != 0;
    e.g.kabelInnen = (fall & 32) != 0;
    e.g.antenneQuer = (fall & 64) != 0;
    e.g.antenneKreis = (fall & 128) != 0;
    e.h.unsicherheitenJa = (fall & 256) != 0;
    e.g.Antenne_e = 0.4f;
    e.g.zweiterKabelschacht = true;
    e.g.b2 = 0.2f;
    e.g.d2 = 0.6f;
    e.Voelligkeit = 0.45f;
    const EsduErgebnis r = Esdu(e);
    ASSERT_TRUE(r.gueltig) << fall;
    for (int t = 0; t < kRichtungenVoll; ++t) {
      const auto i = static_cast<std::size_t>(t);
      ASSERT_TRUE(std::isfinite(r.Beiwerte_ESDU_W[i]) && std::isfinite(r.Beiwerte_ESDU_Q[i]))
          << "Fall " << fall << " θ=" << t;
      ASSERT_GT(r.Beiwerte_ESDU_W[i], 0.0f) << "Fall " << fall << " θ=" << t;
    }
  }
  // No panel height (A > 0 would need a fixed allowance): values 0, not infinite.
  EsduEingaben e = MitAnbauten();
  e.Gefachhoehe = 0;
  const EsduErgebnis r = Esdu(e);
  for (std::size_t i = 0; i < r.Beiwerte_ESDU_W.size(); ++i) {
    ASSERT_EQ(r.Beiwerte_ESDU_W[i], 0.0f);
    ASSERT_EQ(r.Beiwerte_ESDU_Q[i], 0.0f);
  }
}
