// DIN EN 1993-3-1 coefficients: the direction factor of both shaft forms, K2, the
// supercritical switch, the directional widths of the ancillaries, the 0.8 reduction, a full
// value at the start-up values, and finite values over all directions.

#include "En1993.h"

#include "Anbaustart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kraftbeiwerte;
using kraftbeiwerte::test::Nahe;

namespace {

// Start-up panel: square shaft of angular members, b = 3, l = 5, A = 3.16653, A_c = 15.
// No ancillary ticked.
En1993Eingaben Schaft() {
  En1993Eingaben e;
  e.Voelligkeit = 0.211102009f;
  e.Flaeche_Projiziert = 3.16653013f;
  e.Flaeche_Eingeschlossen = 15.0f;
  e.Aussenmass = 3.0f;
  e.Gefachhoehe = 5.0f;
  e.Reynolds_bmin = 252419.391f;
  e.h.leiter = e.h.fahrstuhl = e.h.kabelschacht = e.h.kabeltrasse = false;
  e.h.antennenwahl = 2;
  return e;
}

// The ancillaries at the start-up values of their form, every one ticked, a single antenna:
// the five computations fill the coefficients, the geometry is what the form shows.
En1993Eingaben MitAnbauten() { return test::MitAnbauten(Schaft()); }

}  // namespace

TEST(En1993, RichtungsfaktorBeiderSchaftformen) {
  const struct {
    bool dreieck;
    float phi;
    long double Af, Acm;
    int theta;
    double K;
  } faelle[] = {
      {true, 0.3f, 1, 0, 0, 1.0},     {true, 0.3f, 1, 0, 120, 1.0},   {true, 0.3f, 1, 0, 240, 1.0},
      {true, 0.3f, 1, 0, 60, 0.9},    {true, 0.3f, 1, 0, 180, 0.9},   {true, 0.3f, 1, 0, 300, 0.9},
      {true, 0.3f, 0, 1, 60, 1.0},    {true, 0.3f, 0, 1, 137, 1.0},   {false, 0.25f, 1, 0, 45, 1.1375},
      {false, 0.25f, 1, 0, 0, 1.0},   {false, 0.25f, 0, 1, 45, 1.2},  {false, 0.65f, 1, 0, 135, 1.1925},
  };
  for (const auto& f : faelle) {
    Nahe(RichtungsfaktorEN1993(f.dreieck, f.phi, f.Af, f.Acm, f.theta), f.K,
         (f.dreieck ? "dreieck θ=" : "quadrat θ=") + std::to_string(f.theta) + " Acm=" + std::to_string(double(f.Acm)));
  }
}

TEST(En1993, K2NachVoelligkeit) {
  const struct {
    float phi;
    double K2;
  } faelle[] = {{-0.1f, 0.0}, {0.0f, 0.2}, {0.2f, 0.2},  {0.25f, 0.25}, {0.5f, 0.5},
                {0.65f, 0.35}, {0.8f, 0.2}, {1.0f, 0.2}, {1.01f, 0.0}};
  for (const auto& f : faelle) Nahe(K2EN1993(f.phi), f.K2, "phi " + std::to_string(f.phi));
}

TEST(En1993, RundeStaebeOberhalbVon4e5Ueberkritisch) {
  // Square shaft of circular members, θ = 0 (K = 1): value = c_f0,c·A/l.
  En1993Eingaben e = Schaft();
  e.kreis = true;
  const long double phi = e.Voelligkeit, Al = 3.16653013L / 5.0L;
  const long double unter = 2.25L * (1 - 1.5L * phi) + (2.25L + 0.875L) * phi * phi;
  const long double ueber = 1.9L - std::sqrt((1 - phi) * (2.8L - 1.14L * 2.25L + phi));
  e.Reynolds_bmin = 4e5f;
  Nahe(En1993(e).Beiwerte_EN1993[0], static_cast<double>(unter * Al), "Re = 4e5");
  e.Reynolds_bmin = std::nextafter(4e5f, 1e6f);
  Nahe(En1993(e).Beiwerte_EN1993[0], static_cast<double>(ueber * Al), "Re just above 4e5");
}

TEST(En1993, GitterteileBreiteNachRichtung) {
  // Ladder alone, without shaft area: no reduction, the value is c_f times the width.
  En1993Eingaben e = MitAnbauten();
  e.h.fahrstuhl = e.h.kabelschacht = e.h.kabeltrasse = false;
  e.h.antennenwahl = 2;
  e.Flaeche_Projiziert = 0;
  const long double cf = e.anbauten.cf_Leiter_EN1993, B = 0.4L, d = 0.05L, psi = e.g.Leiter_phi;
  const struct {
    bool quer;
    int theta;
    long double breite, flaeche;
  } faelle[] = {
      {true, 0, B * psi, B * psi * 5},   {true, 90, d, d * 5},    {true, 270, d, d * 5},
      {true, 180, B * psi, B * psi * 5}, {false, 0, d, d * 5},    {false, 360, d, d * 5},
      {false, 90, B * psi, B * psi * 5}, {false, 180, d, d * 5},
  };
  for (const auto& f : faelle) {
    e.g.leiterQuer = f.quer;
    const std::string was = (f.quer ? "quer θ=" : "laengs θ=") + std::to_string(f.theta);
    const AnbautenEN a = Anbauten_1993(e, f.theta);
    Nahe(a.Anbauten_EN, static_cast<double>(cf * f.breite), was);
    Nahe(a.A_Anbau_EN[0], static_cast<double>(f.flaeche), was);
    Nahe(En1993(e).Beiwerte_EN1993[static_cast<std::size_t>(f.theta)], static_cast<double>(cf * f.breite), was);
  }
  // Between the special directions: (B·|cos β| + d·|sin β|)·(ψ + (1 − ψ)·(1 − |cos β|)).
  e.g.leiterQuer = true;
  const long double c = std::cos(30 * 3.1416L / 180), s = std::sin(30 * 3.1416L / 180);
  Nahe(Anbauten_1993(e, 30).Anbauten_EN, static_cast<double>(cf * (B * c + d * s) * (psi + (1 - psi) * (1 - c))),
       "quer 30");
}

TEST(En1993, AbminderungDerAnbauten) {
  // Ladder "quer" at 0° (area B·ψ·l = 0.8 m²) or antenna (front b²·0.1 ≤ 1.1 m²) alone on the
  // start shaft.
  const struct {
    bool antenne;
    float Ac, A, b_Antenne;
    double faktor;
  } faelle[] = {
      {false, 15.0f, 3.16653f, 1.1f, 0.8},  // ΣA ≤ A and area ≤ A_c/2
      {false, 1.5f, 3.16653f, 1.1f, 1.0},   // area above A_c/2
      {false, 15.0f, 0.5f, 1.1f, 1.0},      // ΣA above A
      {true, 15.0f, 3.16653f, 3.3f, 0.8},   // b = 1.1·b_A is still reduced
      {true, 15.0f, 3.16653f, 3.31f, 1.0},  // wider than 1.1·b_A: never
  };
  for (const auto& f : faelle) {
    En1993Eingaben e = MitAnbauten();
    e.h.fahrstuhl = e.h.kabelschacht = e.h.kabeltrasse = false;
    e.h.leiter = !f.antenne;
    e.h.antennenwahl = f.antenne ? 0 : 2;
    e.g.leiterQuer = true;
    e.g.Antenne_b = f.b_Antenne;
    e.g.Antenne_phi = 0.1f;
    e.Flaeche_Eingeschlossen = f.Ac;
    e.Flaeche_Projiziert = f.A;
    const double voll = f.antenne ? e.anbauten.cfA_Antenne_front_EN1993
                                  : static_cast<double>(e.anbauten.cf_Leiter_EN1993) * 0.4 * e.g.Leiter_phi;
    Nahe(Anbauten_1993(e, 0).Anbauten_EN, voll * f.faktor,
         std::string(f.antenne ? "Antenne b=" : "Leiter Ac=") + std::to_string(f.antenne ? f.b_Antenne : f.Ac));
  }
}

TEST(En1993, AntenneFlaecheNachSektorUndAusrichtung) {
  En1993Eingaben e = MitAnbauten();
  const float b = 1.1f, psi = 0.4f, t = 0.2f;
  const struct {
    bool kreis, quer;
    int theta;
    double flaeche;
  } faelle[] = {
      {false, true, 0, b * b * psi},  {false, true, 90, b * t},   {false, false, 45, b * t},
      {false, false, 46, b * b * psi}, {true, true, 180, 3.1416 * b * b / 4 * psi}, {true, true, 316, 3.1416 * b * b / 4 * psi},
  };
  for (const auto& f : faelle) {
    e.g.antenneKreis = f.kreis;
    e.g.antenneQuer = f.quer;
    Nahe(Anbauten_1993(e, f.theta).A_Anbau_EN[5], f.flaeche, "θ=" + std::to_string(f.theta));
  }
}

TEST(En1993, StartwerteMitAllenAnbautenVonHandGerechnet) {
  // θ = 0, square shaft of angular members, φ = 0.211102:
  //   c_f0 = 1.76·2.25·(1 − 1.5·φ + φ²) = 2.882528, times A/l = 0.633306 → 1.825522 (K_0 = 1).
  // Ancillaries in the across sector (ΣA = 0.25 + 4.5 + 1 + 2.55 + 0.484 = 8.784 > A: factor 1):
  //   ladder "laengs" at 0°: c_f·d = 1.637949·0.05 = 0.081897; lift: 1.98·0.9 = 1.782;
  //   cable shaft 1: 2·b1 = 0.4; cable route "quer": 1.550472·B·ψ = 1.550472·0.51 = 0.790741;
  //   antenna "quer": c_f·A front = 0.0968. Sum 3.151438, total 4.976960.
  const En1993Ergebnis r = En1993(MitAnbauten());
  Nahe(r.Beiwerte_EN1993[0], 4.976960, "θ = 0");
  EXPECT_EQ(Richtungszellen(r.Beiwerte_EN1993)[0], "4.98");
}

TEST(En1993, AlleRichtungenEndlich) {
  for (int fall = 0; fall < 64; ++fall) {
    En1993Eingaben e = MitAnbauten();
    e.dreieck = (fall & 1) != 0;
    e.kreis = (fall & 2) != 0;
    e.g.leiterQuer = (fall & 4) != 0;
    e.g.kabelQuer = (fall & 8) != 0;
    e.g.antenneQuer = (fall & 16) != 0;
    e.g.zweiterKabelschacht = true;
    e.g.Fahrstuhl_phi = 0.5f;
    e.Reynolds_bmin = 5e5f;
    if ((fall & 32) != 0) {
      e.Flaeche_Projiziert = 0;  // no members: the ancillaries alone
      e.Voelligkeit = 0;
    }
    const En1993Ergebnis r = En1993(e);
    for (int t = 0; t < kRichtungenVoll; ++t) {
      ASSERT_TRUE(std::isfinite(r.Beiwerte_EN1993[static_cast<std::size_t>(t)])) << "Fall " << fall << " θ=" << t;
      ASSERT_GT(r.Beiwerte_EN1993[static_cast<std::size_t>(t)], 0.0f) << "Fall " << fall << " θ=" << t;
    }
  }
  // Without a panel height the shaft's term is left out; the ancillaries' widths remain, all
  // reduced (their areas are 0).
  En1993Eingaben e = MitAnbauten();
  e.Gefachhoehe = 0;
  const En1993Ergebnis r = En1993(e);
  for (float v : r.Beiwerte_EN1993) ASSERT_TRUE(std::isfinite(v));
  Nahe(r.Beiwerte_EN1993[0], 0.8 * 3.151438, "l = 0, θ = 0");
}

TEST(En1993, RichtungszellenZweiNachkommastellen) {
  Richtungswerte w{};
  w[0] = 1.125f;
  w[1] = 2.5f;
  w[90] = 0.0f;
  w[360] = 12.3456f;
  const auto z = Richtungszellen(w);
  EXPECT_EQ(z[0], "1.12");
  EXPECT_EQ(z[1], "2.5");
  EXPECT_EQ(z[90], "0");
  EXPECT_EQ(z[360], "12.35");
}
