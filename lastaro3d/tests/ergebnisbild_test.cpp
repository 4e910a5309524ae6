// The drawing pass of the result views: which block primitives are called, in which order and
// with which arguments, for hand-made load sets with values exact in binary (block length
// factor 2, so a block is 2·|w| m thick; gap 2 m). View 1: b 20, d 30; view 2: b 30, d 20.

#include "Ergebnisbild.h"
#include "MalerAufzeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace lastaro3d {
namespace {

using wind::Malaufruf;
using wind::MalerAufzeichnung;
using Art = Malaufruf::Art;

struct Aufruf {
  std::string name;
  int bild;  // 1 or 2
  std::array<float, 9> a;
  float ort() const { return a[8]; }
};

std::string text(const Aufruf& c) {
  std::ostringstream s;
  s << c.name << "(";
  for (int i = 0; i < 9; ++i) s << (i ? ", " : "") << c.a[i];
  return s.str() + ")";
}

// Records the primitive calls instead of drawing them.
class Protokoll : public Ansichtszeichner {
 public:
  Protokoll(const Ansichtswerte& a, wind::Maler& m1, wind::Maler& m2) : Ansichtszeichner(a, m1, m2) {}
  std::vector<Aufruf> aufrufe;

#define PRIMITIV(NAME, BILD)                                                                           \
  void NAME(float a0, float a1, float a2, float a3, float a4, float a5, float a6, float a7, float a8)   \
      override {                                                                                        \
    aufrufe.push_back({#NAME, BILD, {a0, a1, a2, a3, a4, a5, a6, a7, a8}});                             \
  }
  PRIMITIV(Quader, 1)
  PRIMITIV(Quader2, 2)
  PRIMITIV(DrFrUW1, 1)
  PRIMITIV(DrFrOW1, 1)
  PRIMITIV(SeiteW2, 2)
  PRIMITIV(QSDW1, 1)
  PRIMITIV(QSDW1b, 1)
  PRIMITIV(QSDW2, 2)
#undef PRIMITIV

  std::vector<Aufruf> von(int bild) const {
    std::vector<Aufruf> r;
    for (const Aufruf& c : aufrufe)
      if (c.bild == bild) r.push_back(c);
    return r;
  }
  // The building body (colour 25) of view `bild`.
  int koerper(int bild) const {
    for (int i = 0; i < static_cast<int>(aufrufe.size()); ++i)
      if (aufrufe[i].bild == bild && aufrufe[i].a[6] == 25.0f && aufrufe[i].name.rfind("QSD", 0) != 0) return i;
    return -1;
  }
  int index(const std::string& name, int ab = 0) const {
    for (int i = ab; i < static_cast<int>(aufrufe.size()); ++i)
      if (aufrufe[i].name == name) return i;
    return -1;
  }
};

// Wall zones A…E, one strip: A −1.25, B −0.75, C −0.5, D +0.75, E −0.5; roof F −1.75,
// G −1.25, H −0.75 / +0.25, I −0.5 / +0.25, J −0.25 / +0.5.
Richtungswerte richtung(float b, float d, float e, float h) {
  Richtungswerte r;
  r.Breite = b, r.Tiefe = d, r.e = e;
  if (d > e) r.LaengeA = e / 5, r.LaengeB = 4 * e / 5, r.LaengeC = d - e;
  else if (d > e / 5) r.LaengeA = e / 5, r.LaengeB = d - e / 5;
  else r.LaengeA = d;
  r.Streifen = 1;
  r.ze[0] = r.hStr[0] = h;
  const float wand[5] = {-1.25f, -0.75f, -0.5f, 0.75f, -0.5f};
  for (int z = 0; z < 5; ++z) r.w[z][0] = wand[z];
  r.wDach = {-1.75f, 0.0f, -1.25f, 0.0f, -0.75f, 0.25f, -0.5f, 0.25f, -0.25f, 0.5f};
  return r;
}

struct Fall {
  Zonenlasten z;
  Ansichtswerte a;
  MalerAufzeichnung m1, m2;

  explicit Fall(bool satteldach = false, float alphaGrad = 0.0f, float H1 = 12.0f, float H2 = 1000.0f) {
    z.eingaben.satteldach = satteldach;
    z.eingaben.alphaGrad = alphaGrad;
    z.modell.qref = 0.39f;
    z.modell.GK = 2;
    z.modell.Hoehe1 = H1;
    z.W1 = richtung(20, 30, 20, H1);
    z.W2 = richtung(30, 20, 24, H1);
    a.MassstabW1 = a.MassstabW2 = 8.0f;
    a.X0W1 = 100, a.Y0W1 = 300, a.X0W2 = 200, a.Y0W2 = 320;
    a.AbstandW1 = a.AbstandW2 = 2.0f;
    a.LastfaktorW1 = a.LastfaktorW2 = 2.0f;
    a.BreiteW1 = 20, a.TiefeW1 = 30, a.BreiteW2 = 30, a.TiefeW2 = 20;
    a.Hoehe1 = H1, a.Hoehe2 = H2;
    a.alpha = alphaGrad * std::numbers::pi_v<float> / 180.0f;
  }
  Protokoll zeichnen() {
    Protokoll p(a, m1, m2);
    Ansichten_zeichnen(p, z, {m1, {505, 457}}, {m2, {505, 457}});
    return p;
  }
};

void gleich(const std::vector<Aufruf>& ist, const std::vector<Aufruf>& soll) {
  ASSERT_EQ(ist.size(), soll.size());
  for (std::size_t i = 0; i < soll.size(); ++i) {
    EXPECT_EQ(ist[i].name, soll[i].name) << "call " << i;
    for (int k = 0; k < 9; ++k)
      EXPECT_NEAR(ist[i].a[k], soll[i].a[k], 2e-5f * std::max(1.0f, std::fabs(soll[i].a[k])))
          << "call " << i << " argument " << k << ": " << text(ist[i]) << " expected " << text(soll[i]);
  }
}

TEST(Ergebnisansicht, FlachdachVorderansichtBild1) {
  Fall f;
  const Protokoll p = f.zeichnen();
  const std::vector<Aufruf> soll = {
      // Leeward E behind, 1 m thick, 2 m off the rear face; label above the back corner.
      {"Quader", 1, {100, 300, 32, 20, 1, 12, 14, -0.5f, 5}},
      // Left side: C (z 20, 10 long), B (z 4, 16 long), A (z 0, 4 long), each 2·|w| thick.
      {"Quader", 1, {97, 300, 20, 1, 10, 12, 14, -0.5f, 4}},
      {"Quader", 1, {96.5f, 300, 4, 1.5f, 16, 12, 14, -0.75f, 4}},
      {"Quader", 1, {95.5f, 300, 0, 2.5f, 4, 12, 14, -1.25f, 4}},
      {"Quader", 1, {100, 300, 0, 20, 30, 12, 25, 0, 0}},
      {"Quader", 1, {122, 300, 20, 1, 10, 12, 14, -0.5f, 2}},
      {"Quader", 1, {122, 300, 4, 1.5f, 16, 12, 14, -0.75f, 2}},
      {"Quader", 1, {122, 300, 0, 2.5f, 4, 12, 14, -1.25f, 2}},
      // Windward D in front, red, label on the front face.
      {"Quader", 1, {100, 300, -3.5f, 20, 1.5f, 12, 12, 0.75f, 1}},
      // Roof at 300 − 12 − 2: I (suction and pressure on one block), H, then F, G, F along the front.
      {"Quader", 1, {100, 286, 10, 20, 20, 1, 23, -0.5f, 8}},
      {"Quader", 1, {100, 286, 10, 20, 20, 1, 23, 0.25f, 20}},
      {"Quader", 1, {100, 286, 2, 20, 8, 1.5f, 14, -0.75f, 3}},
      {"Quader", 1, {100, 286, 0, 5, 2, 3.5f, 14, -1.75f, 1}},
      {"Quader", 1, {105, 286, 0, 10, 2, 2.5f, 14, -1.25f, 1}},
      {"Quader", 1, {115, 286, 0, 5, 2, 3.5f, 14, -1.75f, 1}},
  };
  gleich(p.von(1), soll);
}

// The order of a view as (label code, value) pairs.
std::vector<std::pair<float, float>> folge(const std::vector<Aufruf>& c) {
  std::vector<std::pair<float, float>> r;
  r.reserve(c.size());
  for (const Aufruf& a : c) r.emplace_back(a.ort(), a.a[7]);
  return r;
}

TEST(Ergebnisansicht, FlachdachRueckansichtSpiegeltDieReihenfolge) {
  Fall f;
  f.a.Rueckansicht = 1.0f;
  const Protokoll p = f.zeichnen();
  // Windward first with its label above the back corner, left A, B, C, body, right A, B, C,
  // leeward last with the label on its front; roof F, G, F labelled above the edge, then H, I.
  const std::vector<std::pair<float, float>> soll1 = {
      {5, 0.75f}, {4, -1.25f}, {4, -0.75f}, {4, -0.5f}, {0, 0},       {2, -1.25f}, {2, -0.75f}, {2, -0.5f},
      {1, -0.5f}, {6, -1.75f}, {6, -1.25f}, {6, -1.75f}, {3, -0.75f}, {8, -0.5f},  {20, 0.25f}};
  EXPECT_EQ(folge(p.von(1)), soll1);
  // The coordinates stay those of the front view: the primitives mirror the depth.
  EXPECT_EQ(p.von(1)[0].a[2], -3.5f);
  EXPECT_EQ(p.von(1)[13].a[2], 10.0f);

  // View 2 (e 24, d 20: side zones A and B only).
  const std::vector<Aufruf> v2 = p.von(2);
  const std::vector<std::pair<float, float>> soll2 = {
      {5, 0.75f},  {4, -1.25f}, {4, -0.75f}, {0, 0},      {2, -1.25f}, {2, -0.75f}, {1, -0.5f},
      {6, -1.75f}, {6, -1.25f}, {6, -1.75f}, {3, -0.75f}, {8, -0.5f},  {20, 0.25f}};
  EXPECT_EQ(folge(v2), soll2);
  gleich({v2[10]}, {{"Quader2", 2, {200, 306, 2.4f, 30, 9.6f, 1.5f, 14, -0.75f, 3}}});
  for (const Aufruf& c : v2) EXPECT_EQ(c.name, "Quader2");
}

TEST(Ergebnisansicht, FlachdachBaenderBeiFlacherTiefe) {
  // e/2 > d: no I, H from e/10 to d; e/10 > d: F and G over the whole depth, no H.
  for (const auto& [tiefe, soll] : std::vector<std::pair<float, std::vector<std::array<float, 3>>>>{
           {8, {{2, 6, 3}, {0, 2, 1}, {0, 2, 1}, {0, 2, 1}}},
           {1.5f, {{0, 1.5f, 1}, {0, 1.5f, 1}, {0, 1.5f, 1}}}}) {
    Fall f;
    f.z.W1 = richtung(20, tiefe, 20, 12);
    f.a.TiefeW1 = tiefe;
    const std::vector<Aufruf> c = f.zeichnen().von(1);
    std::vector<std::array<float, 3>> dach;  // z, depth, label code of the roof blocks
    for (std::size_t i = 0; i < c.size(); ++i)
      if (c[i].a[1] == 286.0f) dach.push_back({c[i].a[2], c[i].a[4], c[i].ort()});
    EXPECT_EQ(dach, soll) << "d = " << tiefe;
  }
}

TEST(Ergebnisansicht, SchlankesGebaeudeStreifenfolge) {
  // Seven strips of 10, 10 (top), 9 × 5 middle: each face drawn 1, 3, 4, 5, 6, 7, 2, each block
  // from z_e − h up by h; with three strips only 1, 3, 2 even though more heights are set.
  for (int streifen : {7, 3}) {
    Fall f(false, 0, 65);
    Richtungswerte& r = f.z.W1;
    r.Streifen = streifen;
    r.hStr = {10, 10, 9, 9, 9, 9, 9};
    r.ze = {10, 65, 19, 28, 37, 46, 55};
    for (int k = 0; k < 7; ++k) r.w[3][k] = 0.25f * (k + 1);
    const std::vector<Aufruf> c = f.zeichnen().von(1);
    std::vector<std::array<float, 2>> luv;  // bottom y, height of the windward blocks
    std::vector<float> werte;
    for (const Aufruf& a : c)
      if (a.a[6] == 12.0f) luv.push_back({a.a[1], a.a[5]}), werte.push_back(a.a[7]);
    if (streifen == 7) {
      EXPECT_EQ(werte, (std::vector<float>{0.25f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 0.5f}));
      EXPECT_EQ(luv, (std::vector<std::array<float, 2>>{
                         {300, 10}, {290, 9}, {281, 9}, {272, 9}, {263, 9}, {254, 9}, {245, 10}}));
    } else {
      EXPECT_EQ(werte, (std::vector<float>{0.25f, 0.75f, 0.5f}));
    }
    // Every side zone of both sides and the leeward face carries the same number of strips.
    EXPECT_EQ(static_cast<int>(c.size()), 8 * streifen + 1 + 6);
  }
}

// Duo-pitch: eaves 10 m, ridge 12 m at 20°/30°/50° (the heights need not match the pitch here).
struct Satteldach : Fall {
  explicit Satteldach(float grad) : Fall(true, grad, 12.0f, 10.0f) {}
};

TEST(Ergebnisansicht, SatteldachWaendeUndKoerper) {
  Satteldach f(30);
  // Direction 1 with two strips: 0…11 above the eaves (lower gable), 11…12 the gable tip.
  Richtungswerte& r = f.z.W1;
  r.Streifen = 2;
  r.hStr = {11, 1};
  r.ze = {11, 12};
  r.w[3][1] = 0.5f;
  r.w[2][1] = -0.25f;
  const Protokoll p = f.zeichnen();
  const std::vector<Aufruf> c = p.von(1);
  auto finde = [&](float farbe, float wert) {
    for (const Aufruf& a : c)
      if (a.a[6] == farbe && a.a[7] == wert) return a;
    return Aufruf{};
  };
  gleich({finde(12, 0.75f), finde(12, 0.5f), finde(25, 0)},
         {{"DrFrUW1", 1, {100, 300, -3.5f, 20, 1.5f, 11, 12, 0.75f, 1}},
          // The tip hangs from the ridge point.
          {"DrFrOW1", 1, {110, 288, -3, 20, 1, 1, 12, 0.5f, 1}},
          {"DrFrUW1", 1, {100, 300, 0, 20, 30, 12, 25, 0, 0}}});
  // Side faces are eaves walls: strip 1 ends at the eaves, the top strip (above the eaves) is absent.
  std::vector<Aufruf> seiten;
  for (const Aufruf& a : c)
    if (a.name == "Quader" && (a.ort() == 4 || a.ort() == 2)) seiten.push_back(a);
  ASSERT_EQ(seiten.size(), 6u);
  for (const Aufruf& a : seiten) EXPECT_EQ(a.a[5], 10.0f) << text(a);

  // A strip 1 below the eaves is a plain box; view 2's gable sides and body follow the roof.
  Satteldach g(30);
  g.z.W1.hStr[0] = g.z.W1.ze[0] = 9;
  const Protokoll q = g.zeichnen();
  EXPECT_EQ(q.aufrufe[q.index("Quader")].a[5], 9.0f);
  for (const Aufruf& a : q.von(2)) {
    const bool giebelseite = a.ort() == 4 || a.ort() == 2 || a.ort() == 0;
    if (a.name == "QSDW2") continue;
    EXPECT_EQ(a.name, giebelseite ? "SeiteW2" : "Quader2") << text(a);
  }
}

TEST(Ergebnisansicht, SatteldachDachbloeckeBild1) {
  for (const float grad : {20.0f, 30.0f, 50.0f}) {
    SCOPED_TRACE(grad);
    Satteldach f(grad);
    const Protokoll p = f.zeichnen();
    const int koerper = p.koerper(1);
    const int ersterB = p.index("QSDW1b");
    const int erstesQ2 = p.index("Quader2");
    // Above 45° the left-slope set comes before the body; the full set always after both views' walls.
    const int vorKoerper = p.index("QSDW1");
    if (grad > 45) {
      EXPECT_GE(vorKoerper, 0);
      EXPECT_LT(vorKoerper, koerper);
      EXPECT_EQ(std::count_if(p.aufrufe.begin(), p.aufrufe.end(), [](const Aufruf& a) { return a.name == "QSDW1"; }), 5);
    } else {
      EXPECT_EQ(vorKoerper, -1);
    }
    EXPECT_GT(ersterB, erstesQ2);
    // Front view: I, H, F, G, F with start at the left eaves moved off by g = 2/4 normal to the slope.
    const double a = grad * std::numbers::pi / 180, g = 0.5;
    const float xL = static_cast<float>(100 - std::sin(a) * g), yL = static_cast<float>(300 - 10 - std::cos(a) * g);
    const float al = f.a.alpha;
    std::vector<Aufruf> satz(p.aufrufe.begin() + ersterB, p.aufrufe.begin() + ersterB + 5);
    gleich(satz, {{"QSDW1b", 1, {xL, yL, 10, 10, 20, al, -0.5f, 0.25f, 5}},
                  {"QSDW1b", 1, {xL, yL, 2, 10, 8, al, -0.75f, 0.25f, 4}},
                  {"QSDW1b", 1, {xL, yL, 0, 5, 2, al, -1.75f, 0, 1}},
                  {"QSDW1b", 1, {xL + 5, static_cast<float>(yL - std::tan(a) * 5), 0, 5, 2, al, -1.25f, 0, 3}},
                  {"QSDW1b", 1, {xL, yL, 0, 5, 2, al, -1.75f, 0, 2}}});
  }
  // Rear view: F, G, F, H, I.
  Satteldach r(30);
  r.a.Rueckansicht = 1;
  const Protokoll p = r.zeichnen();
  std::vector<float> orte;
  for (const Aufruf& a : p.aufrufe)
    if (a.name == "QSDW1b") orte.push_back(a.ort());
  EXPECT_EQ(orte, (std::vector<float>{1, 3, 2, 4, 5}));
}

TEST(Ergebnisansicht, SatteldachDachbloeckeBild2) {
  // View 2: e 24, d 20 (slope 10 deep): windward F, G, F, H from the eaves, leeward J, I from the ridge.
  for (const float grad : {20.0f, 30.0f}) {
    SCOPED_TRACE(grad);
    Satteldach f(grad);
    const Protokoll p = f.zeichnen();
    const int erster = p.index("QSDW2");
    std::vector<Aufruf> dach;
    for (const Aufruf& a : p.von(2))
      if (a.name == "QSDW2") dach.push_back(a);
    ASSERT_EQ(dach.size(), 6u);
    // Far slope (leeward) before the body above 27°, after all walls at 20°.
    if (grad > 27) EXPECT_LT(erster, p.koerper(2));
    else EXPECT_GT(erster, p.index("QSDW1b"));
    const double a = grad * std::numbers::pi / 180, g = 0.5, s = std::sin(a) * g, co = std::cos(a) * g,
                 t = std::tan(a);
    const float al = f.a.alpha;
    auto F = [](double v) { return static_cast<float>(v); };
    gleich(dach, {{"QSDW2", 2, {200, F(320 - 12 + t * 2.4 - co), F(10 + 2.4 + s), 30, 7.6f, -al, -0.5f, 0.25f, 6}},
                  {"QSDW2", 2, {200, F(320 - 12 - co), F(10 + s), 30, 2.4f, -al, -0.25f, 0.5f, 5}},
                  {"QSDW2", 2, {200, F(320 - 10 - t * 2.4 - co), F(2.4 - s), 30, 7.6f, al, -0.75f, 0.25f, 4}},
                  {"QSDW2", 2, {200, F(320 - 10 - co), F(-s), 6, 2.4f, al, -1.75f, 0, 3}},
                  {"QSDW2", 2, {206, F(320 - 10 - co), F(-s), 18, 2.4f, al, -1.25f, 0, 2}},
                  {"QSDW2", 2, {224, F(320 - 10 - co), F(-s), 6, 2.4f, al, -1.75f, 0, 1}}});
  }
  // Rear view: windward F, G, F, H is the far slope (−α), then J, I (+α).
  Satteldach r(30);
  r.a.Rueckansicht = 1;
  std::vector<std::pair<float, float>> soll = {{3, -1}, {2, -1}, {1, -1}, {4, -1}, {5, 1}, {6, 1}}, ist;
  for (const Aufruf& a : r.zeichnen().von(2))
    if (a.name == "QSDW2") ist.emplace_back(a.ort(), a.a[5] > 0 ? 1.0f : -1.0f);
  EXPECT_EQ(ist, soll);
}

TEST(Ergebnisansicht, BildvorbereitungPfeileUndDruckangabe) {
  for (const bool rueck : {false, true}) {
    Fall f;
    f.a.Rueckansicht = rueck ? 1.0f : 0.0f;
    f.zeichnen();
    const Malaufruf& leer = f.m1.aufrufe().front();
    EXPECT_EQ(leer.art, Art::Flaeche);
    EXPECT_EQ(leer.punkte, (std::vector<wind::Punkt>{{-10, -10}, {515, 467}}));
    EXPECT_EQ(leer.pinsel, wind::farben::Weiss);
    const Malaufruf& w = f.m1.aufrufe()[1];
    EXPECT_EQ(w.text, "W");
    EXPECT_EQ(w.punkte[0], (wind::Punkt{55, 70}));
    EXPECT_EQ(w.schriftgroesse, 15);
    const std::vector<Malaufruf> striche = f.m1.aufrufe(Art::Polylinie);
    // Head of view 1 at the upper end in the front view, at the lower end in the rear view.
    EXPECT_EQ(striche[0].punkte[0], rueck ? (wind::Punkt{50, 100}) : (wind::Punkt{101, 51}));
    EXPECT_EQ(f.m1.aufrufe(Art::Polygon)[0].punkte,
              (std::vector<wind::Punkt>{{120, 50}, {121, 51}, {51, 121}, {50, 120}}));

    // View 2: q_p(12 m) = 2.1 · 0.39 · 1.2^0.24 = 0.856, on the button face at (0, 30).
    const std::vector<Malaufruf> t2 = f.m2.aufrufe(Art::Text);
    EXPECT_EQ(t2[0].text, "q(H=12.0m) = 0.86 kN/m²");
    EXPECT_EQ(t2[0].punkte[0], (wind::Punkt{0, 30}));
    EXPECT_EQ(t2[0].pinsel, wind::farben::Schaltflaeche);
    // E = 505 + 15, D = 457 − 50: "W" at (440, 322), the arrow turned about (E, D)…
    EXPECT_EQ(t2[1].text, "W");
    EXPECT_EQ(t2[1].punkte[0], (wind::Punkt{440, 322}));
    EXPECT_EQ(f.m2.aufrufe(Art::Polygon)[0].punkte,
              (std::vector<wind::Punkt>{{400, 357}, {399, 356}, {469, 286}, {470, 287}}));
    // …with its head at the upper right in the front view, at the lower left in the rear view.
    EXPECT_EQ(f.m2.aufrufe(Art::Polylinie)[0].punkte[0], rueck ? (wind::Punkt{419, 356}) : (wind::Punkt{470, 307}));
  }
}

TEST(Ergebnisansicht, InnendruckAufDerSchaltflaeche) {
  Fall f;
  f.z.Innendruck = {{{0.5f, -0.25f}, {0, 0}, {0.1f, -0.3f}, {0, -0.5f}}};
  MalerAufzeichnung m;
  Innendruck_zeichnen(f.z, {m, {300, 40}});
  EXPECT_EQ(m.aufrufe().front().pinsel, wind::farben::Schaltflaeche);
  std::vector<std::pair<wind::Punkt, std::string>> t;
  for (const Malaufruf& a : m.aufrufe(Art::Text)) t.emplace_back(a.punkte[0], a.text);
  EXPECT_EQ(t, (std::vector<std::pair<wind::Punkt, std::string>>{{{70, 4}, "+0.50 / -0.25"},
                                                                 {{70, 19}, "+0.00 / 0.00"},
                                                                 {{215, 4}, "+0.10 / -0.30"},
                                                                 {{215, 19}, "+0.00 / -0.50"}}));
}


// Above 75° the coefficients are those of 75°, the roof blocks lie on the real roof: every
// block of view 1 keeps the gap's quarter off its slope along the whole slope. Depth is drawn
// at (almost) nothing, so each block shows as its section and the roof as two lines.
TEST(Ergebnisansicht, DachbloeckeUeber75GradLiegenAufDemDach) {
  const double grad = 80, alpha = grad * std::numbers::pi / 180;
  Lasteingaben e;
  e.satteldach = true;
  e.Breite = 20, e.Laenge = 30, e.Hoehe2 = 10;
  e.Hoehe1 = static_cast<float>(10 + 10 * std::tan(alpha));
  e.alphaGrad = static_cast<float>(grad);
  Eingabemodell modell;
  modell.qref = 0.39f;
  const Zonenlasten z = Lastberechnung(e, modell);
  ASSERT_EQ(z.eingaben.alphaGrad, 75.0f);
  EXPECT_EQ(z.W2.wDach[0], 0.0f);  // F-: the coefficients of 75°
  Ansichtswerte a = Ansicht_einrichten(z, {505, 457}, {505, 457});
  EXPECT_NEAR(a.alpha, alpha, 1e-5);
  a.Tiefenteiler = 1e7f;

  // The painter calls of each roof block of view 1.
  struct Bloecke : Ansichtszeichner {
    Bloecke(const Ansichtswerte& a, MalerAufzeichnung& m1, MalerAufzeichnung& m2)
        : Ansichtszeichner(a, m1, m2), m1_(m1) {}
    std::vector<std::pair<std::size_t, std::size_t>> bereiche;
    std::vector<float> breiten;
    void QSDW1(float x, float y, float z, float b, float l, float w, float w1, float w2, float o) override {
      const std::size_t von = m1_.aufrufe().size();
      Ansichtszeichner::QSDW1(x, y, z, b, l, w, w1, w2, o);
      bereiche.emplace_back(von, m1_.aufrufe().size()), breiten.push_back(b);
    }
    void QSDW1b(float x, float y, float z, float b, float l, float w, float w1, float w2, float o) override {
      const std::size_t von = m1_.aufrufe().size();
      Ansichtszeichner::QSDW1b(x, y, z, b, l, w, w1, w2, o);
      bereiche.emplace_back(von, m1_.aufrufe().size()), breiten.push_back(b);
    }
    MalerAufzeichnung& m1_;
  };
  MalerAufzeichnung m1, m2;
  Bloecke bloecke(a, m1, m2);
  Ansichten_zeichnen(bloecke, z, {m1, {505, 457}}, {m2, {505, 457}});

  // The roof as drawn: eaves, ridge, eaves of the front gable.
  const wind::Punkt traufeL{TransXW1(a, a.X0W1, 0), TransYW1(a, a.Y0W1 - a.Hoehe2, 0)};
  const wind::Punkt first{TransXW1(a, a.X0W1 + a.BreiteW1 / 2, 0), TransYW1(a, a.Y0W1 - a.Hoehe1, 0)};
  const wind::Punkt traufeR{TransXW1(a, a.X0W1 + a.BreiteW1, 0), traufeL.y};
  // Distance of p outside the slope it lies over, and its position along that slope [px].
  auto lage = [&](wind::Punkt p) {
    const bool links = p.x <= first.x;
    const wind::Punkt u = links ? traufeL : traufeR;
    const double dx = first.x - u.x, dy = first.y - u.y, l = std::hypot(dx, dy);
    const double px = p.x - u.x, py = p.y - u.y;
    const double aussen = (links ? dy * px - dx * py : dx * py - dy * px) / l;
    return std::pair{aussen, (px * dx + py * dy) / l};
  };
  const double S = a.MassstabW1;
  const double abstand = static_cast<float>(a.AbstandW1 / a.Abstandsteiler) * S;
  int gezeichnet = 0;
  for (std::size_t i = 0; i < bloecke.bereiche.size(); ++i) {
    double naechst = 1e9, von = 1e9, bis = -1e9;
    std::vector<std::pair<double, double>> lagen;
    for (std::size_t k = bloecke.bereiche[i].first; k < bloecke.bereiche[i].second; ++k) {
      const Malaufruf& c = m1.aufrufe()[k];
      if (c.art == Art::Text) continue;
      for (const wind::Punkt& p : c.punkte) lagen.push_back(lage(p));
    }
    if (lagen.empty()) continue;  // the slope this call draws is drawn by the other
    ++gezeichnet;
    for (const auto& [aussen, entlang] : lagen) naechst = std::min(naechst, aussen);
    EXPECT_NEAR(naechst, abstand, 1.5) << "block " << i;
    // The face towards the roof runs along the slope, the gap's quarter off it, over the
    // block's whole length.
    for (const auto& [aussen, entlang] : lagen)
      if (aussen < abstand + 1.5) von = std::min(von, entlang), bis = std::max(bis, entlang);
    EXPECT_GT(bis - von, bloecke.breiten[i] / std::cos(alpha) * S - 3) << "block " << i;
  }
  EXPECT_GE(gezeichnet, 8);  // both slopes: I, H, F, G, F each
}

}  // namespace
}  // namespace lastaro3d
