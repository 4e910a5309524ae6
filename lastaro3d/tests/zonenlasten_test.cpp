/*
 * Checks the zone-load calculation end to end: each test copies the default building, changes a
 * few input fields and calls Lastberechnung with the same model, then reads the per-direction
 * results W1 and W2 (height strips, zone lengths, wall and roof pressures), the corrected inputs,
 * the messages and the internal pressures. Korrigieren is also called on its own, because it
 * changes the inputs in place and returns flags and messages. Expected pressures are written as a
 * coefficient times the hand-computed peak pressure at 12 m, so a change to the height profile
 * changes every expected value at once.
 */
#include "Zonenlasten.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using lastaro3d::Lasteingaben;
using lastaro3d::Traufart;
using lastaro3d::Verfahren;

// qref = 0.39 is the base of the hand value q_p(12 m) = 0.8556328 used below, and at z_e = 0 the
// profile gives 1.7 · qref.
lastaro3d::Eingabemodell modell() {
  lastaro3d::Eingabemodell m;
  m.qref = 0.39f;
  m.GK = 2;
  return m;
}

// The default building of the form: flat roof 20 × 30 × 12 m, general method, zone II, category II.
Lasteingaben gebaeude() { return Lasteingaben{}; }

// The first strip is always b high and ends at z_e = b. The top strip is b high and ends at z_e =
// h. Any height above 2b is split evenly into the strips between them, e.g. h = 50, b = 20: 10 m
// over three strips of 3.333 m at z_e 23.33, 26.67 and 30.
TEST(Zonenlasten, Hoehenstreifen) {
  struct Fall {
    float h;
    int streifen;
    // The brace lists leave unused slots at 0, and the loop compares all seven. This also checks
    // that ze and hStr stay 0 beyond the strip count.
    std::array<float, 7> ze, hStr;
  };
  // b = 20
  const Fall faelle[] = {
      {12, 1, {12}, {12}},
      {30, 2, {20, 30}, {20, 10}},
      {40, 2, {20, 40}, {20, 20}},  // exactly 2b
      {42, 3, {20, 42, 22}, {20, 20, 2}},
      {45, 4, {20, 45, 22.5f, 25}, {20, 20, 2.5f, 2.5f}},  // exactly 2.25b
      {50, 5, {20, 50, 23.333334f, 26.666668f, 30}, {20, 20, 3.3333335f, 3.3333335f, 3.3333335f}},
      {60, 7, {20, 60, 24, 28, 32, 36, 40}, {20, 20, 4, 4, 4, 4, 4}},  // exactly 3b
  };
  for (const Fall& f : faelle) {
    Lasteingaben e = gebaeude();
    e.Hoehe1 = f.h;
    const auto r = lastaro3d::Lastberechnung(e, modell());
    EXPECT_EQ(r.W1.Streifen, f.streifen) << "h = " << f.h;
    for (int k = 0; k < 7; ++k) {
      EXPECT_NEAR(r.W1.ze[k], f.ze[k], 1e-5) << "h = " << f.h << ", Streifen " << k + 1;
      EXPECT_NEAR(r.W1.hStr[k], f.hStr[k], 1e-5) << "h = " << f.h << ", Streifen " << k + 1;
    }
  }
  // The simplified method has one strip at any height up to 25 m; the face of width 30 m is
  // lower than its width.
  Lasteingaben e = gebaeude();
  // With b = 8, h = 25 is above 3b = 24, so the general method gives the full seven strips.
  // Direction 2 faces the 30 m side and keeps one.
  e.Breite = 8;
  e.Hoehe1 = 25;
  e.wahl.verfahren = Verfahren::Vereinfacht;
  EXPECT_EQ(lastaro3d::Lastberechnung(e, modell()).W1.Streifen, 1);
  e.wahl.verfahren = Verfahren::Allgemein;
  EXPECT_EQ(lastaro3d::Lastberechnung(e, modell()).W1.Streifen, 7);
  EXPECT_EQ(lastaro3d::Lastberechnung(e, modell()).W2.Streifen, 1);
}

// e = min(b, 2h); A = e/5; B runs to e, or to d if that is shorter; C = d − e. For example b 20, d
// 10: A 4, B 6, C 0. Once e/d reaches 5, A covers the whole depth.
TEST(Zonenlasten, ZonenlaengenDerSeitenwaende) {
  struct Fall {
    float b, d, h;
    double e, ed, A, B, C;
  };
  const Fall faelle[] = {
      {20, 30, 12, 20, 0.6666667, 4, 16, 10},  // e/d < 1
      {20, 10, 12, 20, 2, 4, 6, 0},            // 1 ≤ e/d < 5
      {20, 3, 12, 20, 6.6666667, 3, 0, 0},     // e/d ≥ 5: A over the whole depth
      {20, 4, 12, 20, 5, 4, 0, 0},             // e/d exactly 5
      {20, 20, 12, 20, 1, 4, 16, 0},           // e/d exactly 1
      {20, 30, 10, 20, 0.6666667, 4, 16, 10},  // 2h = b: e = b
      {20, 30, 4, 8, 0.2666667, 1.6, 6.4, 22}, // 2h < b: e = 2h
  };
  for (const Fall& f : faelle) {
    Lasteingaben e = gebaeude();
    e.Breite = f.b;
    e.Laenge = f.d;
    e.Hoehe1 = f.h;
    const auto w = lastaro3d::Lastberechnung(e, modell()).W1;
    // Labels a failing case by its b / d / h.
    const std::string fall = std::to_string(f.b) + " / " + std::to_string(f.d) + " / " + std::to_string(f.h);
    EXPECT_NEAR(w.e, f.e, 1e-5) << fall;
    EXPECT_NEAR(w.ed, f.ed, 1e-5) << fall;
    EXPECT_NEAR(w.hd, f.h / f.d, 1e-5) << fall;
    EXPECT_NEAR(w.LaengeA, f.A, 1e-5) << fall;
    EXPECT_NEAR(w.LaengeB, f.B, 1e-5) << fall;
    EXPECT_NEAR(w.LaengeC, f.C, 1e-5) << fall;
  }
}

// The default building by hand: q_p(12 m) = 2.1 · 0.39 · 1.2^0.24 = 0.855633 kN/m².
TEST(Zonenlasten, DruckeDesStandardgebaeudes) {
  // Pressure rows are zones and columns are height strips; the single strip of the 12 m building
  // sits in column 0.
  const auto r = lastaro3d::Lastberechnung(gebaeude(), modell());
  const double q = 0.8556328;
  // Direction 1: h/d = 0.4 → D 0.72, E -0.34.
  EXPECT_NEAR(r.W1.w[0][0], -1.2 * q, 1e-5);
  EXPECT_NEAR(r.W1.w[3][0], 0.72 * q, 1e-5);
  EXPECT_NEAR(r.W1.w[4][0], -0.34 * q, 1e-5);
  // Strips beyond the count are computed at z_e = 0 (constant part of the profile, 1.7 q_ref).
  EXPECT_NEAR(r.W1.w[3][6], 0.72 * 1.7 * 0.39, 1e-5);
  // Direction 2: h/d = 0.6 → D 0.7466667, E -0.3933333.
  EXPECT_NEAR(r.W2.w[3][0], 0.7466667 * q, 1e-5);
  EXPECT_NEAR(r.W2.w[4][0], -0.3933333 * q, 1e-5);
  // Flat roof, sharp eaves: the five zones, the others 0.
  const double dach[10] = {-1.8, 0, -1.2, 0, -0.7, 0, -0.6, 0.2, 0, 0};
  // kDachzonen only names the failing roof zone in the message.
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(r.W1.wDach[i], dach[i] * q, 1e-5) << lastaro3d::kDachzonen[i];
    EXPECT_NEAR(r.W2.wDach[i], dach[i] * q, 1e-5) << lastaro3d::kDachzonen[i];
  }
  EXPECT_TRUE(r.meldungen.empty());
  // A flat roof carries Hoehe2 = 1000, the same value Korrigieren sets when it turns a shallow
  // pitch into a flat roof.
  EXPECT_EQ(r.eingaben.Hoehe2, 1000.0f);
}

// Korrigieren rewrites the Lasteingaben passed to it and reports each change in a flag plus one
// message. Lastberechnung returns the corrected copy as eingaben.
TEST(Zonenlasten, KorrekturenUndIhreMeldungen) {
  {  // simplified method above 25 m
    Lasteingaben e = gebaeude();
    e.wahl.verfahren = Verfahren::Vereinfacht;
    e.Hoehe1 = 26;
    const auto k = lastaro3d::Korrigieren(e);
    EXPECT_TRUE(k.allgemeinesVerfahren);
    EXPECT_EQ(e.wahl.verfahren, Verfahren::Allgemein);
    ASSERT_EQ(k.meldungen.size(), 1u);
    // rfind from position 0 returning 0 checks only that the message starts with this text.
    EXPECT_EQ(k.meldungen[0].rfind("Das Vereinfachte Verfahren ist nur bis zu einer Bauwerkshöhe von 25m", 0), 0u);
  }
  {  // pitch below 5°: flat roof, with the eaves of the check box
    Lasteingaben e = gebaeude();
    e.satteldach = true;
    e.alphaGrad = 4;
    e.attikaHaken = true;
    e.traufart = Traufart::abgerundet;
    e.RT_Radius = 1;
    const auto k = lastaro3d::Korrigieren(e);
    EXPECT_TRUE(k.flachdach);
    EXPECT_FALSE(e.satteldach);
    // With the check box set, the chosen eaves kind becomes the Attika value even though the roof
    // was entered as pitched.
    EXPECT_EQ(e.Attika, Traufart::abgerundet);
    EXPECT_EQ(e.Hoehe2, 1000.0f);
    EXPECT_EQ(k.meldungen, std::vector<std::string>{"Die Dachneigung beträgt weniger als 5°. Der Berechnung erfolgt als Flachdach."});
  }
  {  // pitch above 75°: capped for the calculation
    Lasteingaben e = gebaeude();
    e.satteldach = true;
    e.alphaGrad = 80;
    e.Hoehe2 = 10;
    const auto r = lastaro3d::Lastberechnung(e, modell());
    // The cap is applied to the returned inputs, to ZusatzDach and to the model angle in radians.
    // The roof stays pitched, so Hoehe2 = 10 is kept.
    EXPECT_EQ(r.eingaben.alphaGrad, 75.0f);
    EXPECT_EQ(r.ZusatzDach, 75.0f);
    EXPECT_NEAR(r.modell.alpha, 75.0 / 180.0 * M_PI, 1e-6);
    EXPECT_NEAR(r.W2.wDach[1], 0.8 * r.modell.qp, 1e-5);  // "F+" at 75°
    EXPECT_EQ(r.meldungen.size(), 1u);
    EXPECT_EQ(r.eingaben.Hoehe2, 10.0f);
  }
  {  // Solari method: every coefficient is the 1 m² value
    Lasteingaben e = gebaeude();
    e.wahl.verfahren = Verfahren::Solari;
    e.Area = 10;
    const auto r = lastaro3d::Lastberechnung(e, modell());
    EXPECT_EQ(r.eingaben.Area, 1.0f);
    // A ratio of two roof coefficients cancels q_p, so this checks the 1 m² values alone.
    EXPECT_NEAR(r.W1.wDach[0] / r.W1.wDach[6], -2.5 / -0.6, 1e-5);
  }
}

// ZusatzDach holds the eaves parameter: parapet height over wall height (1/10), radius over
// building height (1.2/12), or the bevel angle itself. Any case without usable values falls back
// to sharp eaves with 0.
TEST(Zonenlasten, Traufen) {
  struct Fall {
    bool haken;
    Traufart traufart;
    float wand, attika, radius, winkel;
    Traufart attikaErgebnis;
    float zusatz;
  };
  const Fall faelle[] = {
      {true, Traufart::Attika, 10, 1, 0, 0, Traufart::Attika, 0.1f},            // parapet h_p/h
      {true, Traufart::abgerundet, 0, 0, 1.2f, 0, Traufart::abgerundet, 0.1f},  // rounded r/h with h = 12
      {true, Traufart::abgeschraegt, 0, 0, 0, 45, Traufart::abgeschraegt, 45},  // bevelled: the angle
      {false, Traufart::Attika, 10, 1, 0, 0, Traufart::scharfkantig, 0},        // box cleared: sharp eaves
      {true, Traufart::Attika, 0, 0, 0, 0, Traufart::scharfkantig, 0},          // parapet kind without heights
      {true, Traufart::abgeschraegt, 0, 0, 0, 0, Traufart::scharfkantig, 0},    // bevel of 0°: sharp eaves
      {true, Traufart::scharfkantig, 10, 1, 1, 45, Traufart::scharfkantig, 0},  // nothing accepted yet
  };
  for (const Fall& f : faelle) {
    Lasteingaben e = gebaeude();
    e.attikaHaken = f.haken;
    e.traufart = f.traufart;
    e.Wandhoehe = f.wand;
    e.Attikahoehe = f.attika;
    e.RT_Radius = f.radius;
    e.ST_Winkel = f.winkel;
    const auto r = lastaro3d::Lastberechnung(e, modell());
    EXPECT_EQ(r.eingaben.Attika, f.attikaErgebnis) << static_cast<int>(f.traufart);
    EXPECT_NEAR(r.ZusatzDach, f.zusatz, 1e-6) << static_cast<int>(f.traufart);
  }
}

// Innendruck holds one pair per wall in the order OefGw1, OefGw2, OefTw1, OefTw2; each pair is a
// coefficient times q_p.
TEST(Zonenlasten, Innendruck) {
  struct Fall {
    const char* name;
    std::array<float, 4> oeffnungen;
    bool unter1Prozent;
    std::array<std::array<double, 2>, 4> cpi;
  };
  // Walls: gable 20 × 12 = 240 m², eaves wall 30 × 12 = 360 m².
  const Fall faelle[] = {
      {"eine Wand offen", {5, 0, 0, 0}, false, {{{0.8, 0}, {0, -0.5}, {0, -0.5}, {0, -0.5}}}},
      {"alle gleich", {4, 4, 4, 4}, false, {{{0.2, -0.3}, {0.2, -0.3}, {0.2, -0.3}, {0.2, -0.3}}}},
      {"genau 1 %", {2.4f, 0, 0, 0}, false, {{{0.8, 0}, {0, -0.5}, {0, -0.5}, {0, -0.5}}}},
      {"alle unter 1 %", {2.3f, 2.3f, 3.5f, 3.5f}, true, {}},
      {"keine", {0, 0, 0, 0}, true, {}},
  };
  for (const Fall& f : faelle) {
    Lasteingaben e = gebaeude();
    e.oeffnungen = true;
    e.OefGw1 = f.oeffnungen[0];
    e.OefGw2 = f.oeffnungen[1];
    e.OefTw1 = f.oeffnungen[2];
    e.OefTw2 = f.oeffnungen[3];
    const auto r = lastaro3d::Lastberechnung(e, modell());
    EXPECT_EQ(r.oeffnungenUnter1Prozent, f.unter1Prozent) << f.name;
    EXPECT_EQ(r.meldungen.size(), f.unter1Prozent ? 1u : 0u) << f.name;
    for (int w = 0; w < 4; ++w)
      for (int v = 0; v < 2; ++v) EXPECT_NEAR(r.Innendruck[w][v], f.cpi[w][v] * 0.8556328, 1e-5) << f.name;
  }
  // Openings not entered: the values in the fields play no part.
  Lasteingaben e = gebaeude();
  // Without the oeffnungen flag the entered areas are ignored and every pair is 0.
  e.OefGw1 = 5;
  const auto r = lastaro3d::Lastberechnung(e, modell());
  EXPECT_EQ(r.Innendruck[0][0], 0.0f);
  // Values are rounded to two places. In these cases a zero in the first slot gets a plus sign and
  // a zero in the second slot does not.
  EXPECT_EQ(lastaro3d::Innendrucktext(r.Innendruck[0]), "+0.00 / 0.00");
  EXPECT_EQ(lastaro3d::Innendrucktext({0.6845f, -0.25669f}), "+0.68 / -0.26");
}

// Extreme but positive geometry from a project file gives finite numbers everywhere.
TEST(Zonenlasten, ExtremeGeometrieBleibtEndlich) {
  struct Fall {
    const char* name;
    float b, l, h;
    float oef;
    Verfahren verfahren;
  };
  const Fall faelle[] = {
      {"sehr flach", 1e6f, 1e6f, 0.001f, 1e-30f, Verfahren::Allgemein},
      {"sehr schlank", 0.01f, 0.01f, 1e5f, 1e-30f, Verfahren::Allgemein},
      {"riesig", 3e38f, 3e38f, 3e38f, 3e38f, Verfahren::Allgemein},
      {"Solari flach", 1e6f, 1e6f, 0.001f, 1e-30f, Verfahren::Solari},
      {"Solari schlank", 0.01f, 0.01f, 1e5f, 1e-30f, Verfahren::Solari},
      {"Solari riesig", 3e38f, 3e38f, 3e38f, 3e38f, Verfahren::Solari},
  };
  // Every scalar, every strip entry of ze, hStr and the pressure rows, and every roof zone must be
  // finite. A single NaN or infinity fails the whole direction.
  auto endlich = [](const lastaro3d::Richtungswerte& w) {
    bool ok = std::isfinite(w.e) && std::isfinite(w.hd) && std::isfinite(w.ed) && std::isfinite(w.LaengeA) &&
              std::isfinite(w.LaengeB) && std::isfinite(w.LaengeC);
    for (int k = 0; k < 7; ++k) {
      ok &= std::isfinite(w.ze[k]) && std::isfinite(w.hStr[k]);
      for (int z = 0; z < 5; ++z) ok &= std::isfinite(w.w[z][k]);
    }
    for (float d : w.wDach) ok &= std::isfinite(d);
    return ok;
  };
  // Each case is run as a flat roof and as a 30° gable roof, with openings on one gable and one
  // eaves wall.
  for (const Fall& f : faelle)
    for (bool sattel : {false, true}) {
      Lasteingaben e = gebaeude();
      e.wahl.verfahren = f.verfahren;
      e.satteldach = sattel;
      e.alphaGrad = 30;
      e.Breite = f.b;
      e.Laenge = f.l;
      e.Hoehe1 = f.h;
      e.oeffnungen = true;
      e.OefGw1 = f.oef;
      e.OefTw2 = f.oef;
      const auto r = lastaro3d::Lastberechnung(e, modell());
      EXPECT_TRUE(endlich(r.W1) && endlich(r.W2)) << f.name << (sattel ? ", Satteldach" : "");
      for (const auto& paar : r.Innendruck) EXPECT_TRUE(std::isfinite(paar[0]) && std::isfinite(paar[1])) << f.name;
    }
}

}  // namespace
