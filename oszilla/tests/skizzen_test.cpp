// The system sketches: each stays inside its canvas and shows the supports and masses of its
// system in the engineers' conventions.

#include "MalerAufzeichnung.h"
#include "Systemskizzen.h"

#include <gtest/gtest.h>

#include <string>

namespace oszilla {
namespace {

using wind::Malaufruf;
using wind::MalerAufzeichnung;

// Every point, and every text with its measured size, lies inside breite × hoehe.
void innerhalb(const MalerAufzeichnung& m, int breite, int hoehe) {
  MalerAufzeichnung mass;
  for (const auto& a : m.aufrufe()) {
    const bool flaeche = a.art == Malaufruf::Art::Flaeche;  // right and bottom exclusive
    for (const auto& p : a.punkte) {
      EXPECT_GE(p.x, 0);
      EXPECT_GE(p.y, 0);
      EXPECT_LE(p.x, flaeche ? breite : breite - 1);
      EXPECT_LE(p.y, flaeche ? hoehe : hoehe - 1);
    }
    if (a.art == Malaufruf::Art::Text) {
      mass.Schriftgroesse(a.schriftgroesse);
      EXPECT_LE(a.punkte[0].x + mass.Textbreite(a.text), breite) << a.text;
      EXPECT_LE(a.punkte[0].y + mass.Texthoehe(a.text), hoehe) << a.text;
    }
  }
}

struct Bestand {
  int dreiecke = 0, punktmassen = 0, bodenlinien = 0, schraffurstriche = 0;
};

// Pins are triangles, masses filled dots (round polygons in black), fixed supports and pins
// stand on horizontal ground lines with oblique hatch strokes.
Bestand zaehlen(const MalerAufzeichnung& m) {
  Bestand b;
  for (const auto& a : m.aufrufe(Malaufruf::Art::Polygon)) {
    if (a.punkte.size() == 3) ++b.dreiecke;
    if (a.punkte.size() > 8 && a.pinsel == wind::farben::Schwarz) ++b.punktmassen;
  }
  for (const auto& a : m.aufrufe(Malaufruf::Art::Linie)) {
    const auto& p = a.punkte;
    if (p[0].y == p[1].y) ++b.bodenlinien;
    else if (p[0].x != p[1].x) ++b.schraffurstriche;
  }
  return b;
}

TEST(Systemskizze, LagerUndMassenJeSystemInnerhalbDerFlaeche) {
  struct Erwartung {
    int typ;
    int dreiecke, punktmassen, bodenlinien;
  };
  const Erwartung systeme[] = {
      {1, 0, 0, 1},  // cantilever: clamped base
      {2, 0, 0, 1},  // two-part cantilever
      {3, 2, 0, 2},  // pinned at both ends
      {4, 1, 0, 2},  // clamped base, pinned top
      {5, 0, 0, 2},  // clamped at both ends
      {6, 0, 2, 1},  // two-mass oscillator on a clamped base
  };
  const int groessen[][2] = {{120, 200}, {60, 60}, {200, 80}, {40, 100}, {300, 400}};
  for (const auto& s : systeme) {
    for (const auto& g : groessen) {
      SCOPED_TRACE("System " + std::to_string(s.typ) + ", " + std::to_string(g[0]) + " × " + std::to_string(g[1]));
      MalerAufzeichnung m;
      SystemskizzeZeichnen(m, s.typ, g[0], g[1]);
      innerhalb(m, g[0], g[1]);
      const Bestand b = zaehlen(m);
      EXPECT_EQ(b.dreiecke, s.dreiecke);
      EXPECT_EQ(b.punktmassen, s.punktmassen);
      EXPECT_EQ(b.bodenlinien, s.bodenlinien);
      EXPECT_GE(b.schraffurstriche, 3 * s.bodenlinien);
    }
  }
  MalerAufzeichnung m;
  SystemskizzeZeichnen(m, 7, 100, 100);
  EXPECT_TRUE(m.aufrufe().empty());
}

TEST(Systemskizze, ZweiteiligerKragarmUntenSteifer) {
  MalerAufzeichnung m;
  SystemskizzeZeichnen(m, 2, 120, 200);
  const auto balken = m.aufrufe(Malaufruf::Art::Polygon);
  ASSERT_EQ(balken.size(), 2U);
  auto breite = [](const Malaufruf& a) { return a.punkte[1].x - a.punkte[0].x; };
  auto unten = [](const Malaufruf& a) { return a.punkte[2].y; };
  const auto& unterer = unten(balken[0]) > unten(balken[1]) ? balken[0] : balken[1];
  const auto& oberer = unten(balken[0]) > unten(balken[1]) ? balken[1] : balken[0];
  EXPECT_GT(breite(unterer), breite(oberer));
  // The two halves meet.
  EXPECT_EQ(oberer.punkte[2].y, unterer.punkte[0].y);
}

TEST(Systemuebersicht, SechsNummerierteSkizzen) {
  const int groessen[][2] = {{480, 120}, {300, 260}};
  for (const auto& g : groessen) {
    SCOPED_TRACE(std::to_string(g[0]) + " × " + std::to_string(g[1]));
    MalerAufzeichnung m;
    SystemuebersichtZeichnen(m, g[0], g[1]);
    innerhalb(m, g[0], g[1]);
    const auto texte = m.aufrufe(Malaufruf::Art::Text);
    std::vector<Malaufruf> nummern;
    for (const auto& t : texte)
      if (t.text.size() == 1) nummern.push_back(t);
    ASSERT_EQ(nummern.size(), 6U);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(nummern[i].text, std::to_string(i + 1));
    const bool eineZeile = g[0] >= 2 * g[1];
    for (std::size_t i = 1; i < 6; ++i) {
      if (eineZeile || i != 3) {
        EXPECT_EQ(nummern[i].punkte[0].y, nummern[i - 1].punkte[0].y);
        EXPECT_GT(nummern[i].punkte[0].x, nummern[i - 1].punkte[0].x);
      } else {
        EXPECT_GT(nummern[i].punkte[0].y, nummern[i - 1].punkte[0].y);
      }
    }
    const Bestand b = zaehlen(m);
    EXPECT_EQ(b.dreiecke, 3);
    EXPECT_EQ(b.punktmassen, 2);
    EXPECT_EQ(b.bodenlinien, 9);
  }
}

}  // namespace
}  // namespace oszilla
