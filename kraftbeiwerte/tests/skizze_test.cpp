// The cross-section sketch and the chart legend through the recording painter: the scale, the
// members, the 27 px shift of the triangular shaft, every ancillary at its side, and input that
// must neither break the sketch nor draw outside its canvas.

#include "MalerAufzeichnung.h"
#include "Schaftskizze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace kraftbeiwerte {
namespace {

using wind::Farbe;
using wind::Linienart;
using wind::Malaufruf;
using wind::MalerAufzeichnung;
using Art = Malaufruf::Art;

constexpr int kBreite = 249, kHoehe = 189;

// Every ancillary ticked with the ancillaries window's start-up dimensions, the single antenna
// with an eccentricity and the second cable shaft.
Skizzeneingaben alleAnbauten(bool dreieck) {
  Skizzeneingaben e;
  e.Aussenmass = 3.0f;
  e.Stielbreite = 0.2f;
  e.dreieck = dreieck;
  e.h.antennenwahl = 0;
  e.g.Leiter_B = 0.4f;
  e.Leiter_Stielbreite = 0.05f;
  e.g.Fahrstuhl_b = 0.9f;
  e.Fahrstuhl_Radius = 0.2f;
  e.g.b1 = 0.2f;
  e.g.d1 = 1.0f;
  e.g.b2 = 0.6f;
  e.g.d2 = 0.2f;
  e.g.zweiterKabelschacht = true;
  e.Kabel_Anzahl = 10;
  e.g.Kabel_d = 0.051f;
  e.Kabel_Abstand = 0.01f;
  e.g.Antenne_b = 1.1f;
  e.g.Antenne_t = 0.2f;
  e.g.Antenne_e = 0.4f;
  return e;
}

struct Kasten {
  double l = 1e9, o = 1e9, r = -1e9, u = -1e9;
  double mx() const { return (l + r) / 2; }
  double my() const { return (o + u) / 2; }
  double breite() const { return r - l; }
  double hoehe() const { return u - o; }
};

Kasten kasten(const std::vector<wind::Punkt>& p) {
  Kasten k;
  for (const auto& q : p) {
    k.l = std::min(k.l, double(q.x));
    k.r = std::max(k.r, double(q.x));
    k.o = std::min(k.o, double(q.y));
    k.u = std::max(k.u, double(q.y));
  }
  return k;
}

// The filled shapes (polygons and ellipses) of one fill colour, as boxes.
std::vector<Kasten> teile(const MalerAufzeichnung& m, Farbe pinsel) {
  std::vector<Kasten> r;
  for (const Malaufruf& a : m.aufrufe())
    if ((a.art == Art::Polygon || a.art == Art::Ellipse) && a.pinsel == pinsel) r.push_back(kasten(a.punkte));
  return r;
}

std::vector<Malaufruf> formen(const MalerAufzeichnung& m, Farbe pinsel, Art art) {
  std::vector<Malaufruf> r;
  for (const Malaufruf& a : m.aufrufe(art))
    if (a.pinsel == pinsel) r.push_back(a);
  return r;
}

// The faces: the grey outline through the members' centres.
Kasten umriss(const MalerAufzeichnung& m) {
  for (const Malaufruf& a : m.aufrufe(Art::Polygon))
    if (a.stift == wind::farben::Grau) return kasten(a.punkte);
  ADD_FAILURE() << "no outline";
  return {};
}

Malaufruf achse(const MalerAufzeichnung& m) {
  for (const Malaufruf& a : m.aufrufe(Art::Linie))
    if (a.linienart == Linienart::Strichpunkt) return a;
  ADD_FAILURE() << "no wind axis";
  return {};
}

std::set<std::string> texte(const MalerAufzeichnung& m) {
  std::set<std::string> r;
  for (const Malaufruf& a : m.aufrufe(Art::Text)) r.insert(a.text);
  return r;
}

// Every point and every text inside the canvas.
void innerhalb(const MalerAufzeichnung& m, int breite, int hoehe) {
  MalerAufzeichnung mass;
  for (const Malaufruf& a : m.aufrufe()) {
    for (const auto& p : a.punkte) {
      EXPECT_GE(p.x, 0);
      EXPECT_GE(p.y, 0);
      EXPECT_LE(p.x, breite);
      EXPECT_LE(p.y, hoehe);
    }
    if (a.art == Art::Text) {
      mass.Schriftgroesse(a.schriftgroesse);
      EXPECT_LE(a.punkte[0].x + mass.Textbreite(a.text), breite) << a.text;
      EXPECT_LE(a.punkte[0].y + mass.Texthoehe(a.text), hoehe) << a.text;
    }
  }
}

TEST(Schaftskizze, Massstab) {
  Skizzeneingaben e;
  e.Aussenmass = 3.0f;
  e.Stielbreite = 0.2f;
  EXPECT_EQ(Skizzenmassstab(e, kBreite), 73.8125f);  // 249 / 3.2 − 4
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const struct {
    float b, bS, erwartet;
  } faelle[] = {{0, 0, 0}, {0.1f, -0.1f, 0}, {-3, 0.2f, 0}, {nan, 0.2f, 0}, {inf, 0.2f, 0},
                // Beyond 62 m the formula turns negative; the sketch is fitted to the canvas anyway.
                {100, 0.2f, float(249.0 / (100.0 + double(0.2f)))}};
  for (const auto& f : faelle) {
    e.Aussenmass = f.b;
    e.Stielbreite = f.bS;
    EXPECT_FLOAT_EQ(Skizzenmassstab(e, kBreite), f.erwartet) << f.b << " " << f.bS;
  }
}

// The members: four or three of equal width b_S at the corners of the faces, I-profiles or
// circles; the shaft is drawn at the scale of the formula relative to the fixed parts (the
// wind axis from x₀ − 40 to 1.05·(x₀ + b·m)).
TEST(Schaftskizze, StieleUndMassstabDerFlaechen) {
  for (const bool dreieck : {false, true}) {
    for (const bool kreis : {false, true}) {
      SCOPED_TRACE(std::string(dreieck ? "Dreieck" : "Quadrat") + (kreis ? ", Kreis" : ", Winkel"));
      Skizzeneingaben e = alleAnbauten(dreieck);
      e.kreis = kreis;
      MalerAufzeichnung m;
      SchaftskizzeZeichnen(m, e, kBreite, kHoehe);
      innerhalb(m, kBreite, kHoehe);
      const auto stiele = formen(m, skizzenfarben::kStiel, kreis ? Art::Ellipse : Art::Polygon);
      ASSERT_EQ(stiele.size(), dreieck ? 3U : 4U);
      for (const auto& s : stiele)
        if (!kreis) {
          EXPECT_EQ(s.punkte.size(), 12U);  // two flanges and a web
        }
      EXPECT_TRUE(formen(m, skizzenfarben::kStiel, kreis ? Art::Polygon : Art::Ellipse).empty());

      const Malaufruf a = achse(m);
      const double m0 = 73.8125, B = 3.0 * m0, S = 0.2 * m0;
      const double f = (a.punkte[1].x - a.punkte[0].x) / (1.05 * (50 + B) - 10);
      const Kasten u = umriss(m);
      for (const auto& s : stiele) {
        const Kasten k = kasten(s.punkte);
        EXPECT_NEAR(k.breite(), S * f, 1.5);
        // Each member sits on a corner of the outline.
        EXPECT_TRUE(std::abs(k.mx() - u.l) <= 1.5 || std::abs(k.mx() - u.r) <= 1.5) << k.mx();
        EXPECT_TRUE(std::abs(k.my() - u.o) <= 1.5 || std::abs(k.my() - u.u) <= 1.5 ||
                    (dreieck && std::abs(k.my() - a.punkte[0].y) <= 1.5))
            << k.my();
      }
      // The outer dimension b: member centres b − b_S apart across the wind.
      EXPECT_NEAR(u.hoehe(), dreieck ? (B - 2 * S * std::sqrt(3.0) / 2) * f : (B - S) * f, 2.0);
      EXPECT_EQ(texte(m), (std::set<std::string>{"0°", "θ", " Fw", "Fq", "b", "e"}));
    }
  }
}

TEST(Schaftskizze, DreieckSiebenundzwanzigPixelWeiterLinks) {
  MalerAufzeichnung q, d;
  SchaftskizzeZeichnen(q, alleAnbauten(false), kBreite, kHoehe);
  SchaftskizzeZeichnen(d, alleAnbauten(true), kBreite, kHoehe);
  // The wind axis is the fixed reference: the same in both, so is the reduction.
  const Malaufruf aq = achse(q), ad = achse(d);
  EXPECT_EQ(aq.punkte, ad.punkte);
  const double f = (aq.punkte[1].x - aq.punkte[0].x) / (1.05 * (50 + 3.0 * 73.8125) - 10);
  // The windward members' centres lie b_S/2 inside the windward face in both shapes.
  const double links = umriss(q).l - umriss(d).l;
  EXPECT_NEAR(links / f, 27.0, 1.5 / f);
}

// Every ancillary at its side, by orientation and position, in both shapes.
TEST(Schaftskizze, AnbautenAnIhremPlatz) {
  struct Fall {
    bool dreieck, leiterQuer, leiterInnen, kabelQuer, kabelInnen, antenneQuer, antenneKreis;
    float exzentrizitaet;
  };
  const Fall faelle[] = {
      {false, false, true, true, true, true, false, 0.4f},   {false, true, false, false, false, false, true, -0.4f},
      {true, true, true, false, true, true, true, 0.4f},     {true, false, false, true, false, false, false, -0.4f},
      {false, true, true, false, true, true, false, 0.0f},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::to_string(&fall - faelle));
    Skizzeneingaben e = alleAnbauten(fall.dreieck);
    e.g.leiterQuer = fall.leiterQuer;
    e.g.leiterInnen = fall.leiterInnen;
    e.g.kabelQuer = fall.kabelQuer;
    e.g.kabelInnen = fall.kabelInnen;
    e.g.antenneQuer = fall.antenneQuer;
    e.g.antenneKreis = fall.antenneKreis;
    e.g.Antenne_e = fall.exzentrizitaet;
    MalerAufzeichnung m;
    SchaftskizzeZeichnen(m, e, kBreite, kHoehe);
    innerhalb(m, kBreite, kHoehe);
    const Kasten u = umriss(m);
    const double yAchse = achse(m).punkte[0].y;

    // Lift shaft: one rounded rectangle (its radius as arcs), inside the faces.
    const auto fahrstuhl = formen(m, skizzenfarben::kFahrstuhl, Art::Polygon);
    ASSERT_EQ(fahrstuhl.size(), 1U);
    EXPECT_GT(fahrstuhl[0].punkte.size(), 4U);
    const Kasten f = kasten(fahrstuhl[0].punkte);
    EXPECT_NEAR(f.breite(), f.hoehe(), 1);
    EXPECT_NEAR(f.my(), yAchse, 1);
    EXPECT_GT(f.l, u.l);
    EXPECT_LT(f.r, u.r);

    // Cable shafts: the first one d1 = 1.0 across the wind, the second b2 = 0.6; both inside.
    const auto schaechte = teile(m, skizzenfarben::kKabelschacht);
    ASSERT_EQ(schaechte.size(), 2U);
    EXPECT_NEAR(schaechte[0].hoehe() / schaechte[0].breite(), 1.0 / 0.2, 0.8);
    EXPECT_NEAR(schaechte[1].hoehe() / schaechte[1].breite(), 0.6 / 0.2, 0.5);
    for (const Kasten& k : schaechte) {
      EXPECT_GT(k.l, u.l);
      EXPECT_LT(k.r, u.r);
    }

    // Ladder: two stiles, one above the other across the wind ("quer"), side by side along it.
    const auto stiele = teile(m, skizzenfarben::kLeiter);
    ASSERT_EQ(stiele.size(), 2U);
    if (fall.leiterQuer) {
      EXPECT_EQ(stiele[0].mx(), stiele[1].mx());
      EXPECT_GT(std::abs(stiele[0].my() - stiele[1].my()), 15);
    } else {
      EXPECT_EQ(stiele[0].my(), stiele[1].my());
      EXPECT_GT(std::abs(stiele[0].mx() - stiele[1].mx()), 15);
    }
    // The square carries it at the upper face, the triangle at its windward face.
    if (fall.dreieck)
      EXPECT_EQ(stiele[0].l > u.l, fall.leiterInnen);
    else
      EXPECT_EQ(stiele[0].o > u.o, fall.leiterInnen);

    // Cable route: ten circles in a column across the wind or in a row along it.
    const auto kabel = formen(m, skizzenfarben::kKabel, Art::Ellipse);
    ASSERT_EQ(kabel.size(), 10U);
    const Kasten k0 = kasten(kabel.front().punkte), k9 = kasten(kabel.back().punkte);
    EXPECT_EQ(fall.kabelQuer ? k0.mx() : k0.my(), fall.kabelQuer ? k9.mx() : k9.my());
    if (!fall.dreieck)
      EXPECT_EQ(k0.u < u.u, fall.kabelInnen);
    else
      EXPECT_EQ(k0.l > u.l, fall.kabelInnen);

    // Antenna: outside the leeward side, its width across the wind when "quer", moved across
    // the axis by its eccentricity.
    const auto antenne = formen(m, skizzenfarben::kAntenne, fall.antenneKreis ? Art::Ellipse : Art::Polygon);
    ASSERT_EQ(antenne.size(), 1U);
    const Kasten a = kasten(antenne[0].punkte);
    EXPECT_GT(a.l, u.r);
    EXPECT_EQ(a.hoehe() > a.breite(), fall.antenneQuer);
    const double versatz = yAchse - a.my();
    EXPECT_NEAR(versatz, fall.exzentrizitaet == 0 ? 0.0 : std::copysign(20.0, fall.exzentrizitaet), 10.5);
    EXPECT_EQ(texte(m).count("e"), fall.exzentrizitaet != 0 ? 1U : 0U);
  }
}

TEST(Schaftskizze, NichtAngehakteAnbautenFehlen) {
  for (const bool dreieck : {false, true}) {
    Skizzeneingaben e = alleAnbauten(dreieck);
    e.h.leiter = e.h.fahrstuhl = e.h.kabelschacht = e.h.kabeltrasse = false;
    e.h.antennenwahl = 2;
    MalerAufzeichnung m;
    SchaftskizzeZeichnen(m, e, kBreite, kHoehe);
    for (const Farbe f : {skizzenfarben::kLeiter, skizzenfarben::kFahrstuhl, skizzenfarben::kKabelschacht,
                          skizzenfarben::kKabel, skizzenfarben::kAntenne})
      EXPECT_TRUE(teile(m, f).empty());
    EXPECT_EQ(texte(m).count("e"), 0U);
    // Only the first cable shaft without "zweiter Kabelschacht"; panel antennas on every face.
    e = alleAnbauten(dreieck);
    e.g.zweiterKabelschacht = false;
    e.h.antennenwahl = 1;
    m.leeren();
    SchaftskizzeZeichnen(m, e, kBreite, kHoehe);
    EXPECT_EQ(teile(m, skizzenfarben::kKabelschacht).size(), 1U);
    EXPECT_EQ(formen(m, skizzenfarben::kAntenne, Art::Polygon).size(), dreieck ? 3U : 4U);
    innerhalb(m, kBreite, kHoehe);
  }
}

// The number of cables as read: none for 0 or a negative number (a text that is no whole
// number reads 0), at most 60 circles for a huge number.
TEST(Schaftskizze, Kabelanzahl) {
  const struct {
    int n;
    size_t kreise;
  } faelle[] = {{0, 0}, {-3, 0}, {1, 1}, {10, 10}, {60, 60}, {61, 60}, {std::numeric_limits<int>::max(), 60}};
  for (const auto& fall : faelle) {
    Skizzeneingaben e = alleAnbauten(false);
    e.Kabel_Anzahl = fall.n;
    MalerAufzeichnung m;
    SchaftskizzeZeichnen(m, e, kBreite, kHoehe);
    EXPECT_EQ(formen(m, skizzenfarben::kKabel, Art::Ellipse).size(), fall.kreise) << fall.n;
    innerhalb(m, kBreite, kHoehe);
  }
}

// Input out of all reason: nothing crashes, hangs or leaves the canvas; without a face width
// only the white canvas remains.
TEST(Schaftskizze, UnsinnigeEingaben) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* name;
    void (*aendern)(Skizzeneingaben&);
    bool leer;
  } faelle[] = {
      {"b = 0", [](Skizzeneingaben& e) { e.Aussenmass = 0; }, true},
      {"b + bS = 0", [](Skizzeneingaben& e) { e.Aussenmass = 0.2f; e.Stielbreite = -0.2f; }, true},
      {"b < 0", [](Skizzeneingaben& e) { e.Aussenmass = -3; }, true},
      {"b NaN", [](Skizzeneingaben& e) { e.Aussenmass = nan; }, true},
      {"b ∞", [](Skizzeneingaben& e) { e.Aussenmass = inf; }, true},
      {"bS = 0", [](Skizzeneingaben& e) { e.Stielbreite = 0; }, false},
      {"bS > b", [](Skizzeneingaben& e) { e.Stielbreite = 50; }, false},
      {"b huge", [](Skizzeneingaben& e) { e.Aussenmass = 3e30f; }, false},
      {"sizes negative", [](Skizzeneingaben& e) {
         e.g.Leiter_B = e.g.Fahrstuhl_b = e.g.b1 = e.g.d1 = e.g.b2 = e.g.d2 = e.g.Kabel_d = e.g.Antenne_b = -1;
         e.Fahrstuhl_Radius = e.Kabel_Abstand = e.Leiter_Stielbreite = -1;
       }, false},
      {"sizes huge", [](Skizzeneingaben& e) {
         e.g.Leiter_B = e.g.Fahrstuhl_b = e.g.b1 = e.g.d1 = e.g.b2 = e.g.d2 = e.g.Kabel_d = e.g.Antenne_b = 1e30f;
         e.g.Antenne_t = e.g.Antenne_e = e.Fahrstuhl_Radius = e.Kabel_Abstand = e.Leiter_Stielbreite = 1e30f;
         e.Kabel_Anzahl = 1000000;
       }, false},
      {"sizes NaN", [](Skizzeneingaben& e) {
         e.g.Leiter_B = e.g.Fahrstuhl_b = e.g.b1 = e.g.Kabel_d = e.g.Antenne_b = e.g.Antenne_e = nan;
         e.Fahrstuhl_Radius = e.Kabel_Abstand = nan;
       }, false},
      {"eccentricity -∞", [](Skizzeneingaben& e) { e.g.Antenne_e = -inf; }, false},
  };
  for (const auto& fall : faelle) {
    for (const bool dreieck : {false, true}) {
      SCOPED_TRACE(std::string(fall.name) + (dreieck ? " Dreieck" : " Quadrat"));
      Skizzeneingaben e = alleAnbauten(dreieck);
      fall.aendern(e);
      MalerAufzeichnung m;
      SchaftskizzeZeichnen(m, e, kBreite, kHoehe);
      innerhalb(m, kBreite, kHoehe);
      EXPECT_LT(m.aufrufe().size(), 200U);
      ASSERT_FALSE(m.aufrufe().empty());
      EXPECT_EQ(m.aufrufe()[0].art, Art::Flaeche);  // cleared to white first
      EXPECT_EQ(m.aufrufe().size() == 1, fall.leer);
    }
  }
  // A canvas too small for a sketch stays white.
  MalerAufzeichnung m;
  SchaftskizzeZeichnen(m, alleAnbauten(false), 10, 10);
  EXPECT_EQ(m.aufrufe().size(), 1U);
}

// The legend: a green dot (pen width 6) and its text for DIN V 4131, a red and a blue line for
// the other two methods, each only when ticked, at their fixed places.
TEST(Legende, EintraegeDerAngehaktenVerfahren) {
  for (int maske = 0; maske < 8; ++maske) {
    const bool din = (maske & 1) != 0, en = (maske & 2) != 0, esdu = (maske & 4) != 0;
    MalerAufzeichnung m;
    LegendeZeichnen(m, din, en, esdu, 337, 28);
    ASSERT_FALSE(m.aufrufe().empty());
    EXPECT_EQ(m.aufrufe()[0].art, Art::Flaeche);
    EXPECT_EQ(m.aufrufe()[0].punkte, (std::vector<wind::Punkt>{{0, 0}, {337, 28}}));

    std::set<std::string> erwartet;
    std::vector<std::vector<wind::Punkt>> linien;
    if (din) {
      erwartet.insert(" DIN V 4131");
      linien.push_back({{17, 13}, {17, 13}});
    }
    if (en) {
      erwartet.insert("DIN EN 1993");
      linien.push_back({{97, 13}, {127, 13}});
    }
    if (esdu) {
      erwartet.insert("ESDU 81028");
      linien.push_back({{217, 13}, {247, 13}});
    }
    EXPECT_EQ(texte(m), erwartet);
    const auto l = m.aufrufe(Art::Linie);
    ASSERT_EQ(l.size(), linien.size());
    for (size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].punkte, linien[i]);
    for (const Malaufruf& a : l) {
      const bool punkt = a.punkte[0] == a.punkte[1];
      EXPECT_EQ(a.stiftbreite, punkt ? 6 : 1);
      EXPECT_EQ(a.stift, punkt ? wind::farben::Gruen : a.punkte[0].x == 97 ? wind::farben::Rot : skizzenfarben::kBlau);
    }
    for (const Malaufruf& t : m.aufrufe(Art::Text)) {
      EXPECT_EQ(t.punkte[0].y, 7);
      EXPECT_EQ(t.punkte[0].x, t.text == " DIN V 4131" ? 22 : t.text == "DIN EN 1993" ? 132 : 252);
    }
  }
}

}  // namespace
}  // namespace kraftbeiwerte
