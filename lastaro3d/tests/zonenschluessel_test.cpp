// The zone key panels, checked with the recording painter: a number at font size 6 is centred
// by the template "x,xx" (20 px wide), so its left edge is its centre − 10; "xx,xx" and
// "xxxxx" are 25 px wide, centre − 12 (half rounded to even).

#include "MalerAufzeichnung.h"
#include "Zonenschluessel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace lastaro3d {
namespace {

using wind::Malaufruf;
using wind::MalerAufzeichnung;
namespace farben = wind::farben;
using Art = Malaufruf::Art;

// A text as (left, top, text).
using Beschriftung = std::tuple<int, int, std::string>;
using Texte = std::vector<Beschriftung>;
// A line segment, the end with the smaller (x, y) first.
using Strecke = std::tuple<int, int, int, int>;

constexpr Bildgroesse kTafel{450, 210};

Richtungswerte werte(float b, float d, float e, std::initializer_list<float> hStr) {
  Richtungswerte r;
  r.Breite = b;
  r.Tiefe = d;
  r.e = e;
  r.Streifen = static_cast<int>(hStr.size());
  std::copy(hStr.begin(), hStr.end(), r.hStr.begin());
  // Side-wall zones as the calculation lays them out.
  if (d > e) r.LaengeA = e / 5, r.LaengeB = 4 * e / 5, r.LaengeC = d - e;
  else if (d > e / 5) r.LaengeA = e / 5, r.LaengeB = d - e / 5;
  else r.LaengeA = d;
  return r;
}

// The two points of a line or filled rectangle, in the order given.
Strecke ecken(const Malaufruf& a) {
  if (a.punkte.size() != 2) return {};
  return {a.punkte[0].x, a.punkte[0].y, a.punkte[1].x, a.punkte[1].y};
}

Texte texte(const MalerAufzeichnung& m, int schriftgroesse) {
  Texte t;
  for (const Malaufruf& a : m.aufrufe(Art::Text))
    if (a.schriftgroesse == schriftgroesse) t.emplace_back(a.punkte.at(0).x, a.punkte.at(0).y, a.text);
  return t;
}

std::set<Strecke> strecken(const MalerAufzeichnung& m) {
  std::set<Strecke> s;
  auto dazu = [&](wind::Punkt p, wind::Punkt q) {
    if (std::tie(q.x, q.y) < std::tie(p.x, p.y)) std::swap(p, q);
    s.emplace(p.x, p.y, q.x, q.y);
  };
  for (const Malaufruf& a : m.aufrufe()) {
    if (a.art != Art::Linie && a.art != Art::Polylinie) continue;
    for (size_t i = 1; i < a.punkte.size(); ++i) dazu(a.punkte[i - 1], a.punkte[i]);
  }
  return s;
}

Lasteingaben gebaeude(float h) {
  Lasteingaben e;  // flat roof, b = 20, d = 30
  e.Hoehe1 = h;
  return e;
}

Eingabemodell modell() {
  Eingabemodell m;
  m.qref = 0.39f;
  m.GK = 2;
  return m;
}

TEST(Zonenschluessel, ZahlenMitWertUndPlatz) {
  struct Fall {
    const char* name;
    int richtung;
    bool satteldach;
    Richtungswerte r;
    Texte zahlen;  // in the order written
  };
  // Labels of the height strips of a building of 12 m, one strip.
  const Texte streifen12 = {{375, 74, "0.00"}, {375, 114, "0.00"}, {375, 154, "12.00"}, {288, 114, "12.00"}};
  auto mit = [&](Texte t) {
    t.insert(t.end(), streifen12.begin(), streifen12.end());
    return t;
  };
  const Fall faelle[] = {
      {"flat roof b 20, d 30, e 20", 1, false, werte(20, 30, 20, {12}),
       mit({{35, 185, "5.00"}, {125, 185, "5.00"}, {80, 185, "10.00"},
            {160, 50, "20.00"}, {160, 117, "8.00"}, {160, 165, "2.00"},
            {250, 43, "10.00"}, {250, 103, "16.00"}, {250, 158, "4.00"}})},
      {"duo-pitch, G split in two", 1, true, werte(20, 30, 20, {12}),
       mit({{35, 185, "5.00"}, {125, 185, "5.00"}, {65, 185, "5.00"}, {95, 185, "5.00"},
            {160, 50, "20.00"}, {160, 117, "8.00"}, {160, 165, "2.00"},
            {250, 43, "10.00"}, {250, 103, "16.00"}, {250, 158, "4.00"}})},
      {"flat roof in the right panel", 2, false, werte(20, 30, 20, {12}),
       mit({{11, 185, "5.00"}, {121, 185, "5.00"}, {66, 185, "10.00"},
            {160, 75, "20.00"}, {160, 125, "8.00"}, {160, 165, "2.00"},
            {250, 67, "10.00"}, {250, 115, "16.00"}, {250, 158, "4.00"}})},
      {"e/2 >= d: no zone I", 1, false, werte(20, 8, 20, {12}),
       mit({{35, 185, "5.00"}, {125, 185, "5.00"}, {80, 185, "10.00"},
            {160, 50, "0.00"}, {160, 117, "6.00"}, {160, 165, "2.00"},
            {250, 43, "0.00"}, {250, 103, "4.00"}, {250, 158, "4.00"}})},
      {"e/10 >= d: F/G cut at the edge, d <= e/5: wall all A", 1, false, werte(20, 1.5f, 20, {12}),
       mit({{35, 185, "5.00"}, {125, 185, "5.00"}, {80, 185, "10.00"},
            {160, 50, "0.00"}, {160, 117, "0.00"}, {160, 165, "1.50"},
            {250, 43, "0.00"}, {250, 103, "0.00"}, {250, 158, "1.50"}})},
      {"duo-pitch in the right panel: J on each slope", 2, true, werte(30, 20, 24, {12}),
       mit({{11, 185, "6.00"}, {121, 185, "6.00"}, {66, 185, "18.00"},
            {160, 75, "7.60"}, {160, 102, "2.40"}, {160, 135, "7.60"}, {160, 165, "2.40"},
            {250, 67, "0.00"}, {250, 115, "15.20"}, {250, 158, "4.80"}})},
      {"duo-pitch right, slope d/2 below e/10: J cut at the edge", 2, true, werte(20, 3, 20, {12}),
       mit({{11, 185, "5.00"}, {121, 185, "5.00"}, {66, 185, "10.00"},
            {160, 75, "0.00"}, {160, 102, "1.50"}, {160, 135, "0.00"}, {160, 165, "1.50"},
            {250, 67, "0.00"}, {250, 115, "0.00"}, {250, 158, "3.00"}})},
  };
  for (const Fall& f : faelle) {
    MalerAufzeichnung m;
    Zonenschluessel_zeichnen(m, kTafel, f.richtung, f.r, f.satteldach, 12.0f);
    EXPECT_EQ(texte(m, 6), f.zahlen) << f.name;
  }
}

TEST(Zonenschluessel, MittlereStreifenUeberschreibenDieNull) {
  struct Fall {
    float h;
    Texte streifen;  // top strip, middle strips, strip 1, total height
  };
  // b = 20 as calculated: two strips up to 2b, then the middle in equal strips.
  const Fall faelle[] = {
      {30, {{375, 74, "10.00"}, {375, 114, "0.00"}, {375, 154, "20.00"}, {288, 114, "30.00"}}},
      {42, {{375, 74, "20.00"}, {375, 114, "0.00"}, {373, 114, "1 x 2.00"}, {375, 154, "20.00"}, {288, 114, "42.00"}}},
      {60, {{375, 74, "20.00"}, {375, 114, "0.00"}, {373, 114, "5 x 4.00"}, {375, 154, "20.00"}, {288, 114, "60.00"}}},
  };
  for (const Fall& f : faelle) {
    const Zonenlasten z = Lastberechnung(gebaeude(f.h), modell());
    MalerAufzeichnung m;
    Zonenschluessel_zeichnen(m, kTafel, 1, z.W1, false, z.eingaben.Hoehe1);
    const Texte zahlen = texte(m, 6);
    ASSERT_GE(zahlen.size(), f.streifen.size()) << "h = " << f.h;
    EXPECT_EQ(Texte(zahlen.end() - static_cast<long>(f.streifen.size()), zahlen.end()), f.streifen) << "h = " << f.h;
  }
}

TEST(Zonenschluessel, UeberschriftenUndBuchstabenGrossZahlenKleinAufSchaltflaeche) {
  struct Fall {
    int richtung;
    bool satteldach;
    Texte gross;
  };
  const Fall faelle[] = {
      {1, false, {{290, 188, "Windrichtung 1"}, {30, 8, "Dachflächen"}, {200, 8, "Wände"}, {282, 28, "Höhenstaffelung"}, {90, 50, "I"},
                  {86, 115, "H"}, {86, 162, "G"}, {41, 162, "F"}, {131, 162, "F"}, {228, 45, "C"},
                  {223, 105, "B"}, {215, 160, "A"}}},
      {1, true, {{290, 188, "Windrichtung 1"}, {30, 8, "Dachflächen"}, {200, 8, "Wände"}, {282, 28, "Höhenstaffelung"}, {60, 50, "I"},
                 {120, 50, "I"}, {56, 115, "H"}, {116, 115, "H"}, {70, 162, "G"}, {100, 162, "G"},
                 {41, 162, "F"}, {131, 162, "F"}, {228, 45, "C"}, {223, 105, "B"}, {215, 160, "A"}}},
      {2, false, {{290, 188, "Windrichtung 2"}, {2, 28, "Dachflächen"}, {200, 28, "Wände"}, {282, 28, "Höhenstaffelung"}, {76, 75, "I"},
                  {72, 125, "H"}, {72, 162, "G"}, {19, 162, "F"}, {127, 162, "F"}, {228, 67, "C"},
                  {223, 115, "B"}, {215, 160, "A"}}},
      {2, true, {{290, 188, "Windrichtung 2"}, {2, 28, "Dachflächen"}, {200, 28, "Wände"}, {282, 28, "Höhenstaffelung"}, {76, 75, "I"},
                 {72, 102, "J"}, {72, 135, "H"}, {72, 162, "G"}, {19, 162, "F"}, {127, 162, "F"},
                 {228, 67, "C"}, {223, 115, "B"}, {215, 160, "A"}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "Bild " << (f.richtung == 1 ? 6 : 8) << (f.satteldach ? ", Satteldach" : ""));
    MalerAufzeichnung m;
    Zonenschluessel_zeichnen(m, kTafel, f.richtung, werte(20, 30, 20, {12}), f.satteldach, 12.0f);

    // Cleared first, 10 px beyond the picture on every side.
    const auto& alle = m.aufrufe();
    ASSERT_FALSE(alle.empty());
    EXPECT_EQ(alle.front().art, Art::Flaeche);
    EXPECT_EQ(ecken(alle.front()), Strecke(-10, -10, 460, 220));
    EXPECT_TRUE(alle.front().pinsel == farben::Schaltflaeche);

    Texte gross = texte(m, 10), erwartet = f.gross;
    std::sort(gross.begin(), gross.end());
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(gross, erwartet);
    const size_t zahlen = texte(m, 6).size();
    EXPECT_EQ(gross.size() + zahlen, m.aufrufe(Art::Text).size()) << "every text at size 10 or 6";

    for (const Malaufruf& a : alle) {
      if (a.art == Art::Text) {
        EXPECT_TRUE(a.pinsel == farben::Schaltflaeche && a.stift == farben::Schwarz) << a.text;
      } else if (a.art == Art::Linie || a.art == Art::Polylinie) {
        EXPECT_TRUE(a.stift == farben::Schwarz);
      }
    }
  }
}

// On the panels as large as on the result page, every heading (a text of more than one
// character at size 10, boxed by the painter's measure) lies inside its panel, so none runs
// into the next panel, and touches no other text and no line of the sketches.
TEST(Zonenschluessel, UeberschriftenLaufenInNichtsHinein) {
  constexpr Bildgroesse kSeite{404, 205};
  struct Kasten {
    int links, oben, rechts, unten;  // exclusive right and bottom
    std::string text;
  };
  auto schneiden = [](const Kasten& a, const Kasten& b) {
    return a.links < b.rechts && b.links < a.rechts && a.oben < b.unten && b.oben < a.unten;
  };
  for (const int richtung : {1, 2}) {
    for (const bool satteldach : {false, true}) {
      SCOPED_TRACE(testing::Message() << "Bild " << (richtung == 1 ? 6 : 8) << (satteldach ? ", Satteldach" : ""));
      MalerAufzeichnung m;
      Zonenschluessel_zeichnen(m, kSeite, richtung, werte(20, 30, 20, {10, 2, 2, 2}), satteldach, 16.0f);
      std::vector<Kasten> koepfe, andere;
      for (const Malaufruf& a : m.aufrufe(Art::Text)) {
        MalerAufzeichnung mass;
        mass.Schriftgroesse(a.schriftgroesse);
        const wind::Punkt p = a.punkte.at(0);
        const Kasten k{p.x, p.y, p.x + mass.Textbreite(a.text), p.y + mass.Texthoehe(a.text), a.text};
        const bool kopf = a.schriftgroesse == 10 && mass.Textbreite(a.text) > mass.Textbreite("W");
        (kopf ? koepfe : andere).push_back(k);
      }
      const std::string richtungstext = "Windrichtung " + std::to_string(richtung);
      EXPECT_EQ(std::count_if(koepfe.begin(), koepfe.end(), [&](const Kasten& k) { return k.text == richtungstext; }), 1);
      ASSERT_EQ(koepfe.size(), 4u);
      for (const Strecke& s : strecken(m)) {
        const auto [x1, y1, x2, y2] = s;
        andere.push_back({x1, y1, x2 + 1, y2 + 1, "Strich"});
      }
      for (std::size_t i = 0; i < koepfe.size(); ++i) {
        const Kasten& k = koepfe[i];
        EXPECT_TRUE(k.links >= 0 && k.oben >= 0 && k.rechts <= kSeite.breite && k.unten <= kSeite.hoehe)
            << k.text << " " << k.links << ".." << k.rechts << " x " << k.oben << ".." << k.unten;
        for (std::size_t j = i + 1; j < koepfe.size(); ++j)
          EXPECT_FALSE(schneiden(k, koepfe[j])) << k.text << " / " << koepfe[j].text;
        for (const Kasten& a : andere)
          EXPECT_FALSE(schneiden(k, a)) << k.text << " / " << a.text << " " << a.links << "," << a.oben << ".." << a.rechts
                                        << "," << a.unten;
      }
    }
  }
}

TEST(Zonenschluessel, SkizzeJeTafelUndDachform) {
  struct Fall {
    int richtung;
    bool satteldach;
    std::vector<Strecke> vorhanden, fehlend;
  };
  const Strecke first6{90, 30, 90, 180}, firstmarke6{90, 196, 90, 200};
  const Strecke first8{2, 120, 150, 120}, firstmarke8{168, 120, 172, 120};
  const Fall faelle[] = {
      {1, false,
       {{30, 30, 150, 30}, {30, 180, 150, 180}, {30, 80, 150, 80}, {30, 160, 150, 160}, {60, 160, 60, 180},
        {170, 28, 170, 182}, {258, 70, 262, 70}, {215, 70, 240, 70}, {320, 140, 350, 140}, {383, 100, 387, 100}},
       {first6, firstmarke6, first8}},
      {1, true, {first6, firstmarke6, {30, 80, 150, 80}}, {first8, firstmarke8}},
      {2, false,
       {{2, 60, 150, 60}, {2, 100, 150, 100}, {2, 160, 150, 160}, {39, 160, 39, 180}, {2, 198, 152, 198},
        {170, 58, 170, 182}, {258, 90, 262, 90}, {215, 90, 240, 90}, {225, 60, 240, 60}, {320, 140, 350, 140}},
       {first8, firstmarke8, first6, {30, 80, 150, 80}}},
      {2, true, {first8, firstmarke8, {2, 100, 150, 100}, {2, 160, 150, 160}}, {first6}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "Bild " << (f.richtung == 1 ? 6 : 8) << (f.satteldach ? ", Satteldach" : ""));
    MalerAufzeichnung m;
    Zonenschluessel_zeichnen(m, kTafel, f.richtung, werte(20, 30, 20, {12}), f.satteldach, 12.0f);
    const std::set<Strecke> s = strecken(m);
    for (const Strecke& t : f.vorhanden) EXPECT_TRUE(s.count(t)) << testing::PrintToString(t) << " missing";
    for (const Strecke& t : f.fehlend) EXPECT_FALSE(s.count(t)) << testing::PrintToString(t) << " drawn";
  }
}

TEST(Zonenschluessel, TrennlinieUeberDieGanzeBreite) {
  MalerAufzeichnung m;
  Trennlinie_zeichnen(m);
  ASSERT_EQ(m.aufrufe().size(), 1u);
  EXPECT_EQ(m.aufrufe().front().art, Art::Linie);
  EXPECT_EQ(ecken(m.aufrufe().front()), Strecke(0, 0, 905, 0));
}

}  // namespace
}  // namespace lastaro3d
