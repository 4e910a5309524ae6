// The absorber sketch: inside its canvas at every size, the absorber mass above the main mass,
// each carried by a spring and a dashpot, and its parts named where there is room.

#include "Daempferskizze.h"
#include "MalerAufzeichnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace oszilla {
namespace {

using wind::Malaufruf;
using wind::MalerAufzeichnung;

TEST(Daempferskizze, MassenFedernDaempferInnerhalbDerFlaeche) {
  const int groessen[][2] = {{280, 124}, {120, 200}, {60, 60}, {400, 300}, {41, 61}};
  for (const auto& g : groessen) {
    SCOPED_TRACE(std::to_string(g[0]) + " × " + std::to_string(g[1]));
    MalerAufzeichnung m;
    DaempferskizzeZeichnen(m, g[0], g[1]);
    MalerAufzeichnung mass;
    for (const auto& a : m.aufrufe()) {
      for (const auto& p : a.punkte) {
        EXPECT_GE(p.x, 0);
        EXPECT_GE(p.y, 0);
        EXPECT_LT(p.x, g[0]);
        EXPECT_LT(p.y, g[1]);
      }
      if (a.art == Malaufruf::Art::Text) {
        mass.Schriftgroesse(a.schriftgroesse);
        EXPECT_LE(a.punkte[0].x + mass.Textbreite(a.text), g[0]) << a.text;
        EXPECT_LE(a.punkte[0].y + mass.Texthoehe(a.text), g[1]) << a.text;
      }
    }
    // Two masses as boxes, the absorber narrower and above the main mass.
    const auto kaesten = m.aufrufe(Malaufruf::Art::Polygon);
    ASSERT_EQ(kaesten.size(), 2U);
    auto breite = [](const Malaufruf& k) { return k.punkte[1].x - k.punkte[0].x; };
    EXPECT_LT(breite(kaesten[1]), breite(kaesten[0]));
    EXPECT_LE(kaesten[1].punkte[2].y, kaesten[0].punkte[0].y);
    // Two springs (zigzags) and two dashpots (open cylinders).
    int federn = 0, toepfe = 0;
    for (const auto& p : m.aufrufe(Malaufruf::Art::Polylinie)) {
      if (p.punkte.size() > 6) ++federn;
      if (p.punkte.size() == 4) ++toepfe;
    }
    EXPECT_EQ(federn, 2);
    EXPECT_EQ(toepfe, 2);
  }
  // At the page's size every part is named.
  MalerAufzeichnung m;
  DaempferskizzeZeichnen(m, 280, 124);
  std::set<std::string> namen;
  for (const auto& t : m.aufrufe(Malaufruf::Art::Text)) namen.insert(t.text);
  EXPECT_EQ(namen, (std::set<std::string>{"m", "mD", "k", "kD", "c", "cD", "y", "z"}));
}

TEST(Daempferskizze, ZuKleineFlaecheBleibtLeer) {
  MalerAufzeichnung m;
  DaempferskizzeZeichnen(m, 30, 200);
  DaempferskizzeZeichnen(m, 200, 40);
  EXPECT_TRUE(m.aufrufe().empty());
}

}  // namespace
}  // namespace oszilla
