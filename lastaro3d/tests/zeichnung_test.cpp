// Projection, view set-up and the drawing primitives of the building views, checked with the
// recording painter (5 px per character and 10 px per line at font size 6). Expected screen
// positions are worked out by hand from the projection X = 10x + 5z − 900, Y = 10y − 5z − 2700
// of the test view (S = 10, origin (100, 300)).

#include "Ansicht.h"
#include "MalerAufzeichnung.h"
#include "Primitive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

namespace wind {
void PrintTo(const Punkt& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
void PrintTo(const Farbe& f, std::ostream* os) {
  *os << "Farbe{" << static_cast<int>(f.art) << ", " << int(f.r) << ", " << int(f.g) << ", " << int(f.b) << "}";
}
}  // namespace wind

namespace lastaro3d {
namespace {

using wind::Malaufruf;
using wind::MalerAufzeichnung;
using wind::Punkt;
namespace farben = wind::farben;
using Art = Malaufruf::Art;
using Ecken = std::vector<Punkt>;

constexpr float kGrad = std::numbers::pi_v<float> / 180.0f;

Ansichtswerte testansicht() {
  Ansichtswerte a;
  a.MassstabW1 = a.MassstabW2 = 10.0f;
  a.X0W1 = a.X0W2 = 100.0f;
  a.Y0W1 = a.Y0W2 = 300.0f;
  a.BreiteW1 = 4.0f;
  a.TiefeW1 = 4.0f;
  a.BreiteW2 = 6.0f;
  a.TiefeW2 = 4.0f;
  a.Hoehe1 = 12.0f;
  a.Hoehe2 = 8.0f;
  a.LastfaktorW1 = a.LastfaktorW2 = 1.0f;
  return a;
}

// Draws with the test view (changed by the test first where needed) into two recordings.
struct Zeichnung {
  Ansichtswerte a = testansicht();
  MalerAufzeichnung bild1, bild2;
  Ansichtszeichner zeichner() { return Ansichtszeichner(a, bild1, bild2); }

  static std::vector<std::pair<Punkt, std::string>> texte(const MalerAufzeichnung& m) {
    std::vector<std::pair<Punkt, std::string>> r;
    for (const Malaufruf& t : m.aufrufe(Art::Text)) r.emplace_back(t.punkte.at(0), t.text);
    return r;
  }
};

using Texte = std::vector<std::pair<Punkt, std::string>>;

TEST(Projektion, SkaliertUmDenUrsprungMitHalberTiefeUnter45Grad) {
  Ansichtswerte a = testansicht();
  EXPECT_EQ(TransXW1(a, 102, 4), 140);
  EXPECT_EQ(TransYW1(a, 300, 4), 280);
  a.X0W2 = 50.0f;  // view 2 has its own origin
  EXPECT_EQ(TransXW2(a, 52, 4), 90);
  EXPECT_EQ(TransYW2(a, 300, 4), 280);
}

TEST(Projektion, HalbeRundenZurGeradenZahl) {
  Ansichtswerte a;
  a.MassstabW1 = 1.0f;  // X = x + z/2, Y = y − z/2
  EXPECT_EQ(TransXW1(a, 12, 1), 12);   // 12.5
  EXPECT_EQ(TransXW1(a, 13, 1), 14);   // 13.5
  EXPECT_EQ(TransXW1(a, -13, 1), -12); // −12.5
  EXPECT_EQ(TransYW1(a, 13, 1), 12);   // 12.5
  EXPECT_EQ(TransYW1(a, 14, 1), 14);   // 13.5
  EXPECT_EQ(Runden(NAN), 0);
  EXPECT_EQ(Runden(1e30L), 1073741824);  // held inside the pixel range
  EXPECT_EQ(Runden(-INFINITY), -1073741824);
}

TEST(Ansichtseinrichtung, VorgabegebaeudeBreiteBestimmtBeideAnsichten) {
  Ansichtswerte a;
  a.BreiteW1 = 20, a.TiefeW1 = 30, a.BreiteW2 = 30, a.TiefeW2 = 20, a.Hoehe1 = 12;
  Ansicht_einrichten(a, {505, 457}, {505, 457}, -0.8f, 1.0f);
  EXPECT_NEAR(a.PassW1, 0.65 * 505 / 35, 1e-5);
  EXPECT_NEAR(a.PassW2, 0.65 * 505 / 40, 1e-5);  // 8.206
  EXPECT_EQ(a.MassstabW1, a.PassW2);
  EXPECT_EQ(a.MassstabW2, a.MassstabW1);
  EXPECT_NEAR(a.AbstandW1, 3.6557, 1e-4);
  EXPECT_EQ(a.AbstandW2, a.AbstandW1);
  EXPECT_NEAR(a.X0W1, 252.5 - 1.05 * 8.20625 * 35 / 2, 1e-4);
  EXPECT_NEAR(a.Y0W1, 228.5 + 0.9 * 8.20625 * 27 / 2, 1e-4);
  EXPECT_NEAR(a.X0W2, 252.5 - 0.95 * 8.20625 * 40 / 2, 1e-4);
  EXPECT_NEAR(a.Y0W2, 228.5 + 0.9 * 8.20625 * 22 / 2, 1e-4);
  // |30 · 0.8 / 8.20625| / 12^0.25: a block of 0.8 kN/m² is 1.571 m thick.
  EXPECT_NEAR(a.LastfaktorW1, 30 * 0.8 / 8.20625 / std::pow(12.0, 0.25), 1e-5);
  EXPECT_EQ(a.LastfaktorW2, a.LastfaktorW1);
}

TEST(Ansichtseinrichtung, HoheGebaeudeZoomUndTopografie) {
  Ansichtswerte a;
  a.BreiteW1 = 10, a.TiefeW1 = 15, a.BreiteW2 = 15, a.TiefeW2 = 10, a.Hoehe1 = 60;
  a.Skalierungsfaktor = 0.7f;
  Ansicht_einrichten(a, {505, 457}, {505, 457}, 1.2f, 1.2f);
  // The height governs: 0.65 · 457 / (7.5 + 60) and 0.65 · 457 / (5 + 60); the smaller fit wins.
  EXPECT_NEAR(a.PassW1, 0.65 * 457 / 67.5, 1e-5);
  EXPECT_NEAR(a.PassW2, 0.65 * 457 / 65, 1e-5);
  EXPECT_NEAR(a.MassstabW1, 0.7 * 0.65 * 457 / 67.5, 1e-5);
  EXPECT_NEAR(a.AbstandW1, 30 / a.MassstabW1, 1e-5);
  // c_t⁴ = 2.0736 divides the block length.
  EXPECT_NEAR(a.LastfaktorW1, 30 * 1.2 / a.MassstabW1 / std::pow(60.0, 0.25) / 2.0736, 1e-5);
}

TEST(Ansichtseinrichtung, BezugsdruckIstDerBetragsmaessigGroessereStreifen) {
  Richtungswerte w;
  w.w[0][0] = -0.9f, w.w[0][1] = -0.8f;
  EXPECT_EQ(Bezugsdruck(w), -0.9f);
  w.w[0][1] = 0.9f;  // equal magnitude: strip 2
  EXPECT_EQ(Bezugsdruck(w), 0.9f);
  w.w[0][1] = -1.1f;
  EXPECT_EQ(Bezugsdruck(w), -1.1f);
}

TEST(Farben, SechzehnFarbcodesAndereLassenDenPinsel) {
  const std::pair<float, wind::Farbe> tabelle[] = {
      {10, farben::Schwarz}, {11, farben::Weiss},     {12, farben::Rot},       {13, farben::Gelb},
      {14, farben::Hervorhebung}, {15, farben::Hellgruen}, {16, farben::Kastanie}, {17, farben::Oliv},
      {18, farben::Marine},  {19, farben::Gruen},     {20, farben::Aqua},      {21, farben::Petrol},
      {22, farben::Fuchsie}, {23, farben::Lila},      {24, farben::Silber},    {25, farben::Grau}};
  for (const auto& [code, farbe] : tabelle) EXPECT_EQ(Farbcode(code), farbe) << code;
  for (float code : {9.0f, 26.0f, 12.5f, 0.0f}) EXPECT_FALSE(Farbcode(code)) << code;

  Zeichnung z;
  z.bild1.Pinsel(farben::Gelb);
  z.zeichner().Quader(100, 300, 0, 2, 4, 3, 9, 0.5f, 4);
  EXPECT_EQ(z.bild1.aufrufe(Art::Polygon).at(0).pinsel, farben::Gelb);
}

TEST(Quader, EckenUmrissUndKanteInDerVorderansicht) {
  Zeichnung z;
  z.zeichner().Quader(100, 300, 0, 2, 4, 3, 12, 0.5f, 1);
  const auto& r = z.bild1.aufrufe();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].art, Art::Polygon);  // A O T T' U' A'
  EXPECT_EQ(r[0].punkte, (Ecken{{120, 300}, {100, 300}, {100, 270}, {120, 250}, {140, 250}, {140, 280}}));
  EXPECT_EQ(r[0].pinsel, farben::Rot);
  EXPECT_EQ(r[0].stift, farben::Schwarz);
  EXPECT_EQ(r[1].punkte,
            (Ecken{{100, 270}, {120, 270}, {120, 300}, {100, 300}, {100, 270}, {120, 250}, {140, 250}, {140, 280}, {120, 300}}));
  EXPECT_EQ(r[2].art, Art::Linie);  // U U'
  EXPECT_EQ(r[2].punkte, (Ecken{{120, 270}, {140, 250}}));
  // Centre of the front face (110, 285): 97.5 rounds to 98.
  EXPECT_EQ(r[3].punkte.at(0), (Punkt{98, 280}));
  EXPECT_EQ(r[3].text, "+0.50");
  EXPECT_EQ(r[3].schriftgroesse, 6);
  EXPECT_EQ(r[3].pinsel, farben::Rot);
  EXPECT_TRUE(z.bild2.aufrufe().empty());
}

TEST(Quader, Beschriftungscodes) {
  struct Fall {
    float ort;
    Texte texte;
    wind::Farbe hintergrund;
  };
  const Fall faelle[] = {
      {2, {{{118, 270}, "+0.50"}}, farben::Rot},      // centre of the right face (130, 275)
      {3, {{{108, 255}, "+0.50"}}, farben::Rot},      // centre of the top face (120, 260)
      {4, {}, farben::Rot},
      {5, {{{140, 240}, "+0.50"}}, farben::Weiss},    // above U'
      {6, {{{108, 240}, "+0.50"}}, farben::Weiss},    // centred between T'x and Ax
      {7, {}, farben::Rot},
      {8, {{{87, 255}, "+0.50 / "}}, farben::Rot},    // ends 8 px left of the centre
      {20, {{{122, 255}, "+0.50"}}, farben::Rot},     // starts 2 px right of the centre
      {21, {}, farben::Rot},
  };
  for (const Fall& f : faelle) {
    Zeichnung z;
    z.zeichner().Quader(100, 300, 0, 2, 4, 3, 12, 0.5f, f.ort);
    EXPECT_EQ(Zeichnung::texte(z.bild1), f.texte) << "Ort " << f.ort;
    for (const Malaufruf& t : z.bild1.aufrufe(Art::Text)) EXPECT_EQ(t.pinsel, f.hintergrund) << "Ort " << f.ort;
    EXPECT_EQ(z.bild1.aufrufe(Art::Polygon).size(), f.ort < 20 ? 1u : 0u) << "Ort " << f.ort;
  }
}

TEST(Quader, WerttextVorzeichen) {
  for (const auto& [wert, text] : {std::pair{-0.6f, "-0.60"}, {0.0f, "0.00"}, {0.004f, "+0.00"}, {1.234f, "+1.23"}}) {
    Zeichnung z;
    z.zeichner().Quader(100, 300, 0, 2, 4, 3, 14, wert, 3);
    EXPECT_EQ(z.bild1.aufrufe(Art::Text).at(0).text, text);
  }
}

TEST(Quader, PaarAusSogUndDruckAufDerDeckflaeche) {
  Zeichnung z;
  auto zeichner = z.zeichner();
  zeichner.Quader(100, 300, 0, 2, 4, 3, 23, -0.6f, 8);
  zeichner.Quader(100, 300, 0, 2, 4, 3, 23, 0.2f, 20);
  EXPECT_EQ(Zeichnung::texte(z.bild1), (Texte{{{87, 255}, "-0.60 / "}, {{122, 255}, "+0.20"}}));
  EXPECT_EQ(z.bild1.aufrufe(Art::Polygon).size(), 1u);
  for (const Malaufruf& t : z.bild1.aufrufe(Art::Text)) EXPECT_EQ(t.pinsel, farben::Lila);
}

TEST(Quader, Masslinien) {
  Zeichnung z;
  z.zeichner().Quader(100, 300, 0, 2, 4, 3, 25, 0, 0);
  // " 2.0" is 20 px, "m" 5 px, "A" 10 px high. Width on T–U, depth on U–U', height beside A–U.
  EXPECT_EQ(Zeichnung::texte(z.bild1), (Texte{{{98, 265}, " 2.0"},
                                              {{118, 265}, " m"},
                                              {{118, 255}, " 4.0"},
                                              {{138, 255}, " m"},
                                              {{112, 280}, " 3.0"},
                                              {{134, 280}, " m"}}));
  EXPECT_EQ(z.bild1.aufrufe(Art::Text).at(0).pinsel, farben::Grau);
}

TEST(Quader, RueckansichtSpiegeltDieTiefe) {
  // A block at depth 0…5 of a 30 m long building lies at depth 25…30 seen from behind.
  Zeichnung z;
  z.a.TiefeW1 = 30;
  z.a.TiefeW2 = 20;
  z.a.Rueckansicht = 1;
  auto zeichner = z.zeichner();
  zeichner.Quader(100, 300, 0, 2, 5, 3, 12, 0.5f, 4);
  EXPECT_EQ(z.bild1.aufrufe(Art::Polygon).at(0).punkte.at(1), (Punkt{225, 175}));  // O at z = 25
  EXPECT_EQ(z.bild1.aufrufe(Art::Polygon).at(0).punkte.at(5), (Punkt{270, 150}));  // A' (102, 300, 30)
  zeichner.Quader2(100, 300, 0, 2, 5, 3, 12, 0.5f, 4);
  EXPECT_EQ(z.bild2.aufrufe(Art::Polygon).at(0).punkte.at(1), (Punkt{175, 225}));  // z = 15 in view 2
}

TEST(DrFrUW1, VollerGiebelUndHalbeHoehe) {
  Zeichnung z;  // eaves 8 m, ridge 12 m, building 4 m wide
  z.zeichner().DrFrUW1(100, 300, 0, 4, 2, 12, 25, 0, 0);
  auto p = z.bild1.aufrufe(Art::Polygon);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].punkte, (Ecken{{100, 220}, {120, 180}, {130, 170}, {110, 210}}));  // B C I H
  // O B C I J K G A with the apex C = D at (x + b/2, y − H1).
  EXPECT_EQ(p[1].punkte, (Ecken{{100, 300}, {100, 220}, {120, 180}, {130, 170}, {130, 170}, {150, 210}, {150, 290}, {140, 300}}));
  EXPECT_EQ(p[1].pinsel, farben::Grau);
  auto l = z.bild1.aufrufe(Art::Polylinie);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[1].punkte, (Ecken{{140, 220}, {140, 300}, {100, 300}, {100, 220}, {120, 180}, {120, 180}, {130, 170}, {150, 210}, {150, 290}}));
  EXPECT_EQ(l[2].punkte, (Ecken{{150, 210}, {140, 220}, {120, 180}}));  // K E D
  // Width on the eaves line B–E, depth on E–K (from K), the eaves height beside A–E.
  EXPECT_EQ(Zeichnung::texte(z.bild1), (Texte{{{108, 215}, " 4.0"},
                                              {{128, 215}, " m"},
                                              {{132, 210}, " 2.0"},
                                              {{152, 210}, " m"},
                                              {{132, 255}, " 8.0"},
                                              {{154, 255}, " m"}}));

  Zeichnung halb;  // halfway between eaves and ridge: a flat top b/2 wide
  halb.zeichner().DrFrUW1(100, 300, 0, 4, 2, 10, 12, 0.5f, 1);
  p = halb.bild1.aufrufe(Art::Polygon);
  EXPECT_EQ(p[1].punkte, (Ecken{{100, 300}, {100, 220}, {110, 200}, {120, 190}, {140, 190}, {150, 210}, {150, 290}, {140, 300}}));
  EXPECT_EQ(p[1].pinsel, farben::Rot);
  EXPECT_EQ(Zeichnung::texte(halb.bild1), (Texte{{{108, 255}, "+0.50"}}));  // centre of A and B (120, 260)
}

TEST(DrFrUW1, BeschriftungHinten) {
  for (const auto& [ort, text] : {std::pair{5.0f, Texte{{{150, 280}, "+0.50"}}}, {6.0f, Texte{{{112, 280}, "+0.50"}}}, {3.0f, Texte{}}}) {
    Zeichnung z;
    z.zeichner().DrFrUW1(100, 300, 0, 4, 2, 10, 14, 0.5f, ort);
    EXPECT_EQ(Zeichnung::texte(z.bild1), text) << ort;
    for (const Malaufruf& t : z.bild1.aufrufe(Art::Text)) EXPECT_EQ(t.pinsel, farben::Weiss);
  }
}

TEST(DrFrOW1, DreieckUndFuenfeck) {
  Zeichnung dreieck;  // gable 4 m high; a block 4 m deep fills the triangle exactly
  dreieck.zeichner().DrFrOW1(102, 288, 0, 4, 2, 4, 14, -0.5f, 1);
  auto p = dreieck.bild1.aufrufe(Art::Polygon);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].punkte, (Ecken{{100, 220}, {120, 180}, {130, 170}, {110, 210}}));  // A O E F
  EXPECT_EQ(p[1].punkte, (Ecken{{100, 220}, {100, 220}, {120, 180}, {130, 170}, {150, 210}, {150, 210}, {140, 220}}));
  EXPECT_EQ(p[1].pinsel, farben::Hervorhebung);
  EXPECT_EQ(dreieck.bild1.aufrufe(Art::Polylinie).at(2).punkte, (Ecken{{120, 180}, {140, 220}, {150, 210}}));  // O B G

  Zeichnung fuenfeck;  // 6 m: the sides continue 2 m vertically below the eaves
  fuenfeck.zeichner().DrFrOW1(102, 288, 0, 4, 2, 6, 14, -0.5f, 1);
  p = fuenfeck.bild1.aufrufe(Art::Polygon);
  EXPECT_EQ(p[1].punkte, (Ecken{{100, 240}, {100, 220}, {120, 180}, {130, 170}, {150, 210}, {150, 230}, {140, 240}}));
  EXPECT_EQ(fuenfeck.bild1.aufrufe(Art::Polylinie).at(1).punkte,
            (Ecken{{140, 240}, {100, 240}, {100, 220}, {120, 180}, {130, 170}, {150, 210}, {150, 230}, {140, 240}, {140, 220}}));
  // Centred between A and B and between the ridge and C: (120, 210).
  EXPECT_EQ(Zeichnung::texte(fuenfeck.bild1), (Texte{{{108, 205}, "-0.50"}}));

  Zeichnung ohne;
  ohne.zeichner().DrFrOW1(102, 288, 0, 4, 2, 2, 14, -0.5f, 2);
  EXPECT_TRUE(ohne.bild1.aufrufe(Art::Text).empty());
  EXPECT_EQ(ohne.bild1.aufrufe(Art::Polygon).at(0).punkte.at(0), (Punkt{110, 200}));  // A = (x − 1, y + 2)
}

TEST(SeiteW2, GiebelDesGebaeudesVonDerTraufseite) {
  Zeichnung z;  // view 2: 6 m long, 4 m deep, eaves 8 m, ridge 12 m at depth 2 m
  z.a.alpha = std::atan(2.0f);
  z.zeichner().SeiteW2(100, 300, 0, 6, 4, 12, 25, 0, 0);
  auto p = z.bild2.aufrufe(Art::Polygon);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].punkte, (Ecken{{110, 170}, {170, 170}, {180, 200}, {120, 200}}));  // D E G F
  EXPECT_EQ(p[1].punkte, (Ecken{{160, 300}, {100, 300}, {100, 220}, {110, 170}, {170, 170}, {180, 200}, {180, 280}}));
  EXPECT_EQ(p[1].pinsel, farben::Grau);
  EXPECT_EQ(z.bild2.aufrufe(Art::Polylinie).at(2).punkte, (Ecken{{100, 220}, {110, 170}, {170, 170}}));  // B D E
  EXPECT_EQ(Zeichnung::texte(z.bild2), (Texte{{{118, 215}, " 6.0"},
                                              {{138, 215}, " m"},
                                              {{158, 245}, " 4.0"},
                                              {{178, 245}, " m"},
                                              {{152, 255}, " 8.0"},
                                              {{174, 255}, " m"}}));
  EXPECT_TRUE(z.bild1.aufrufe().empty());
}

TEST(SeiteW2, NiedrigerBlockIstEinPrisma) {
  Zeichnung z;
  z.a.alpha = std::atan(2.0f);
  z.zeichner().SeiteW2(100, 300, 0, 6, 4, 5, 14, 0.5f, 2);
  const auto p = z.bild2.aufrufe(Art::Polygon);
  // Top 5 m at every depth; the ridge corner lies on the top edge.
  EXPECT_EQ(p[1].punkte, (Ecken{{160, 300}, {100, 300}, {100, 250}, {110, 240}, {170, 240}, {180, 230}, {180, 280}}));
  EXPECT_EQ(p[1].pinsel, farben::Hervorhebung);
  // Centre of C (160, 250) and I (180, 280), no "+".
  EXPECT_EQ(Zeichnung::texte(z.bild2), (Texte{{{160, 260}, "0.50"}}));
}

TEST(SeiteW2, BlockAufEinerDachseite) {
  Zeichnung z;
  z.a.alpha = std::atan(2.0f);
  auto zeichner = z.zeichner();
  // Front half (0…2 m), cut by the rising roof: 8 m in front, 12 m at the ridge = its back.
  zeichner.SeiteW2(100, 300, 0, 6, 2, 12, 14, 0, 4);
  EXPECT_EQ(z.bild2.aufrufe(Art::Polygon).at(1).punkte,
            (Ecken{{160, 300}, {100, 300}, {100, 220}, {110, 170}, {170, 170}, {170, 170}, {170, 290}}));
  // Rear half (2…4 m): the ridge corner is the front top corner.
  z.bild2.leeren();
  zeichner.SeiteW2(100, 300, 2, 6, 2, 12, 14, 0, 4);
  EXPECT_EQ(z.bild2.aufrufe(Art::Polygon).at(0).punkte, (Ecken{{110, 170}, {170, 170}, {180, 200}, {120, 200}}));
}

TEST(QSDW1, BisDreissigGradNurDieBeschriftung) {
  Zeichnung z;
  z.zeichner().QSDW1(100, 300, 0, 2, 4, 30 * kGrad, -0.6f, 0, 2);
  EXPECT_TRUE(z.bild1.aufrufe(Art::Polygon).empty());
  EXPECT_TRUE(z.bild1.aufrufe(Art::Polylinie).empty());
  EXPECT_TRUE(z.bild1.aufrufe(Art::Linie).empty());
  // Front face A (120, 288), B (97, 295): centre (108.5, 291.5).
  EXPECT_EQ(Zeichnung::texte(z.bild1), (Texte{{{96, 286}, "-0.60"}}));
}

TEST(QSDW1, UeberFuenfundvierzigGradDieLinkeSeite) {
  Zeichnung z;
  z.zeichner().QSDW1(100, 300, 0, 2, 4, 60 * kGrad, -0.6f, 0, 1);
  // A (102, 300 − 2·tan 60°), B (100 − 0.6·sin 60°, 300 − 0.6·cos 60°).
  const auto p = z.bild1.aufrufe(Art::Polygon);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].punkte, (Ecken{{100, 300}, {95, 297}, {115, 262}, {135, 242}, {140, 245}, {120, 280}}));  // O B C G E D
  EXPECT_EQ(p[0].pinsel, farben::Hervorhebung);
  EXPECT_EQ(z.bild1.aufrufe(Art::Linie).size(), 1u);
  EXPECT_TRUE(z.bild1.aufrufe(Art::Text).empty());
}

TEST(QSDW1b, BeideDachseitenBeiDreissigGrad) {
  Zeichnung z;
  z.zeichner().QSDW1b(100, 300, 0, 2, 4, 30 * kGrad, -0.6f, 0, 3);
  const auto p = z.bild1.aufrufe(Art::Polygon);
  ASSERT_EQ(p.size(), 2u);
  // Left slope O A E G F B.
  EXPECT_EQ(p[0].punkte, (Ecken{{100, 300}, {120, 288}, {140, 268}, {137, 263}, {117, 275}, {97, 295}}));
  // Right slope mirrored about the ridge x = 102: O' A C G F D.
  EXPECT_EQ(p[1].punkte, (Ecken{{140, 300}, {120, 288}, {123, 283}, {143, 263}, {163, 275}, {160, 280}}));
  EXPECT_EQ(z.bild1.aufrufe(Art::Linie).at(1).punkte, (Ecken{{140, 300}, {143, 295}}));  // O' B
  // The label on the mirrored front face: centre of A (120, 288) and B (143, 295).
  EXPECT_EQ(Zeichnung::texte(z.bild1), (Texte{{{119, 286}, "-0.60"}}));
}

TEST(QSDW1b, SeitenNachCodeUndNeigung) {
  struct Fall {
    float grad, ort;
    std::size_t bloecke;
  };
  for (const Fall& f : {Fall{30, 1, 1}, Fall{30, 2, 1}, Fall{30, 4, 2}, Fall{30, 5, 2}, Fall{30, 6, 0},
                        Fall{60, 1, 0}, Fall{60, 2, 1}, Fall{60, 3, 1}, Fall{45.5f, 5, 1}}) {
    Zeichnung z;
    z.zeichner().QSDW1b(100, 300, 0, 2, 4, f.grad * kGrad, -0.6f, 0, f.ort);
    EXPECT_EQ(z.bild1.aufrufe(Art::Polygon).size(), f.bloecke) << f.grad << "° Ort " << f.ort;
  }
  Zeichnung steil;  // above 45° the right slope seen from outside: O' A E G F B
  steil.zeichner().QSDW1b(100, 300, 0, 2, 4, 60 * kGrad, -0.6f, 0, 2);
  EXPECT_EQ(steil.bild1.aufrufe(Art::Polygon).at(0).punkte,
            (Ecken{{140, 300}, {120, 265}, {140, 245}, {145, 242}, {165, 277}, {145, 297}}));
}

TEST(QSDW1b, BeschriftungSogMitDruckUndRueckansicht) {
  Zeichnung lila;
  lila.zeichner().QSDW1b(100, 300, 0, 2, 4, 30 * kGrad, -0.6f, 0.2f, 5);
  for (const Malaufruf& p : lila.bild1.aufrufe(Art::Polygon)) EXPECT_EQ(p.pinsel, farben::Lila);
  // Centred at the outer face B' (143, 295), G' (143, 263) with twice the width of "-0.60".
  EXPECT_EQ(Zeichnung::texte(lila.bild1), (Texte{{{118, 274}, "-0.60 / +0.20"}}));

  Zeichnung sog;  // Ort 5 with a negative second value: no label
  sog.zeichner().QSDW1b(100, 300, 0, 2, 4, 30 * kGrad, -0.6f, -0.2f, 5);
  EXPECT_TRUE(sog.bild1.aufrufe(Art::Text).empty());
  sog.zeichner().QSDW1b(100, 300, 0, 2, 4, 30 * kGrad, -0.6f, 0, 4);
  EXPECT_EQ(Zeichnung::texte(sog.bild1), (Texte{{{130, 274}, "-0.60"}}));  // 130.5 to even

  Zeichnung hinten;  // rear view: above the back top corner G' (143, 263), on the button face
  hinten.a.Rueckansicht = 1;
  hinten.zeichner().QSDW1b(100, 300, 0, 2, 4, 30 * kGrad, -0.6f, 0, 3);
  EXPECT_EQ(Zeichnung::texte(hinten.bild1), (Texte{{{156, 253}, "-0.60"}}));
  EXPECT_EQ(hinten.bild1.aufrufe(Art::Text).at(0).pinsel, farben::Schaltflaeche);
}

TEST(QSDW2, ZweiUmrisseGetrenntBeiMinus27Grad) {
  Zeichnung flach;
  flach.zeichner().QSDW2(100, 300, 0, 2, 4, -20 * kGrad, -0.6f, 0.2f, 0);
  auto p = flach.bild2.aufrufe(Art::Polygon);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].punkte, (Ecken{{100, 300}, {120, 300}, {140, 295}, {141, 288}, {121, 288}, {101, 293}}));  // O A E G F B
  EXPECT_EQ(p[0].pinsel, farben::Lila);
  EXPECT_EQ(flach.bild2.aufrufe(Art::Linie).size(), 1u);
  EXPECT_EQ(Zeichnung::texte(flach.bild2), (Texte{{{96, 286}, "-0.60 / +0.20"}}));

  Zeichnung steil;
  steil.zeichner().QSDW2(100, 300, 0, 2, 4, -30 * kGrad, -0.6f, 0, 0);
  p = steil.bild2.aufrufe(Art::Polygon);
  EXPECT_EQ(p[0].punkte, (Ecken{{100, 300}, {120, 303}, {140, 303}, {142, 296}, {122, 293}, {102, 293}}));  // O D E G C B
  EXPECT_EQ(p[0].pinsel, farben::Hervorhebung);
  EXPECT_EQ(steil.bild2.aufrufe(Art::Polylinie).at(0).punkte.size(), 11u);
  EXPECT_TRUE(steil.bild2.aufrufe(Art::Linie).empty());
  EXPECT_EQ(Zeichnung::texte(steil.bild2), (Texte{{{110, 290}, "-0.60"}}));  // centre (122, 294.5)
}

TEST(QSDW2, FarbeUndBeschriftungNachDenWerten) {
  struct Fall {
    float wert1, wert2;
    wind::Farbe farbe;
    Texte texte;
  };
  const Fall faelle[] = {
      // Only the pressure: the block is as thick as it, "+0.20" centred with the width of "0.00".
      {0, 0.2f, farben::Rot, {{{110, 290}, "+0.20"}}},
      {0.3f, 0.2f, farben::Rot, {}},
      {0.3f, 0, farben::Hervorhebung, {}},
      {-0.6f, -0.2f, farben::Hervorhebung, {}},
  };
  for (const Fall& f : faelle) {
    Zeichnung z;
    z.zeichner().QSDW2(100, 300, 0, 2, 4, -20 * kGrad, f.wert1, f.wert2, 0);
    EXPECT_EQ(z.bild2.aufrufe(Art::Polygon).at(0).pinsel, f.farbe) << f.wert1 << " " << f.wert2;
    EXPECT_EQ(Zeichnung::texte(z.bild2), f.texte) << f.wert1 << " " << f.wert2;
  }
}

TEST(QSDW2, RueckansichtBeginntAmAnderenEnde) {
  Zeichnung z;
  z.a.TiefeW2 = 10;
  z.a.Rueckansicht = 1;
  z.zeichner().QSDW2(100, 300, 0, 2, 4, 20 * kGrad, -0.6f, 0, 0);
  // z 0…4 becomes 6…10 and the strip starts 4·tan 20° lower: O (130, 285), E at (102, 300, 10).
  const auto p = z.bild2.aufrufe(Art::Polygon).at(0).punkte;
  EXPECT_EQ(p.at(0), (Punkt{130, 285}));
  EXPECT_EQ(p.at(2), (Punkt{170, 250}));
}

}  // namespace
}  // namespace lastaro3d
