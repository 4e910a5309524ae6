// The time-step picture: inside its canvas at any size, its samples evenly spaced on stems
// from the time axis, and the dimension Δt spanning exactly two neighbouring samples.

#include "MalerAufzeichnung.h"
#include "Zeitschrittskizze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace oszilla {
namespace {

using wind::Malaufruf;
using wind::MalerAufzeichnung;

// Pure blue marks the samples: the diamonds are found by this fill brush and their stems by this
// pen colour, so anything else drawn in this colour would be counted as a sample.
constexpr wind::Farbe kProbe = wind::Farbe::Rgb(0, 0, 255);

// Four canvas sizes are tried. 160 × 80 is the smallest one drawn at all, as the empty-canvas test
// below shows with 159 × 80 and 160 × 79.
TEST(Zeitschrittskizze, ProbenImGleichenAbstandUndDeltaTZwischenNachbarn) {
  const struct {
    int breite, hoehe;
  } flaechen[] = {{372, 120}, {160, 80}, {200, 90}, {900, 320}};
  for (const auto& f : flaechen) {
    SCOPED_TRACE(testing::Message() << f.breite << " x " << f.hoehe);
    MalerAufzeichnung m;
    ZeitschrittskizzeZeichnen(m, f.breite, f.hoehe);
    MalerAufzeichnung mass;
    for (const auto& a : m.aufrufe()) {
      for (const auto& p : a.punkte) {
        // Every point of every call must lie in [0, breite) × [0, hoehe), so a point exactly on
        // the right or bottom edge already fails.
        EXPECT_TRUE(p.x >= 0 && p.x < f.breite && p.y >= 0 && p.y < f.hoehe) << p.x << ", " << p.y;
      }
      if (a.art == Malaufruf::Art::Text) {
        // A second recorder is used only to measure text at the same font size, so the box from
        // the anchor punkte[0] by Textbreite × Texthoehe must also end inside the canvas.
        mass.Schriftgroesse(a.schriftgroesse);
        EXPECT_LE(a.punkte[0].x + mass.Textbreite(a.text), f.breite) << a.text;
        EXPECT_LE(a.punkte[0].y + mass.Texthoehe(a.text), f.hoehe) << a.text;
      }
    }

    // The samples: blue diamonds, each on a blue stem standing on the time axis.
    std::vector<int> proben;
    // A sample is any four-point polygon filled in kProbe. Its second corner's x is taken as the
    // sample's position, and the extension lines below are matched against that exact value.
    for (const auto& a : m.aufrufe(Malaufruf::Art::Polygon))
      if (a.pinsel == kProbe && a.punkte.size() == 4) proben.push_back(a.punkte[1].x);
    // The list must be sorted because gaps are taken as differences of neighbours, and a negative
    // gap would spoil the spacing check.
    ASSERT_EQ(proben.size(), static_cast<std::size_t>(kZeitschrittProben));
    ASSERT_TRUE(std::is_sorted(proben.begin(), proben.end()));
    const int schritt = proben[1] - proben[0];
    EXPECT_GT(schritt, 2);
    // Each gap may differ from the first by at most one pixel of rounding: with a first step of
    // 40, gaps of 39, 40 or 41 pass.
    for (std::size_t i = 1; i < proben.size(); ++i) EXPECT_LE(std::abs(proben[i] - proben[i - 1] - schritt), 1);
    int stiele = 0, achse = -1;
    for (const auto& a : m.aufrufe(Malaufruf::Art::Linie)) {
      // Stems are vertical blue lines. The first stem fixes the axis height, every stem must start
      // there, and each must end above it (smaller y).
      if (a.stift == kProbe && a.punkte[0].x == a.punkte[1].x) {
        ++stiele;
        if (achse < 0) achse = a.punkte[0].y;
        EXPECT_EQ(a.punkte[0].y, achse);
        EXPECT_LT(a.punkte[1].y, achse);
      }
    }
    EXPECT_EQ(stiele, kZeitschrittProben);

    // The dimension: black extension lines below the axis at two neighbouring samples, labelled.
    std::vector<int> hilfslinien;
    // Black vertical lines starting below the axis are the dimension's extension lines. This
    // relies on achse already being set by the stem loop.
    for (const auto& a : m.aufrufe(Malaufruf::Art::Linie))
      if (a.stift == wind::farben::Schwarz && a.punkte[0].x == a.punkte[1].x && a.punkte[0].y > achse)
        hilfslinien.push_back(a.punkte[0].x);
    ASSERT_EQ(hilfslinien.size(), 2u);
    // The first extension line must sit exactly on a sample that is not the last one, and the
    // second on the very next sample. This assumes the left line is drawn before the right one.
    const auto links = std::find(proben.begin(), proben.end(), hilfslinien[0]);
    ASSERT_NE(links, proben.end());
    ASSERT_NE(links + 1, proben.end());
    EXPECT_EQ(*(links + 1), hilfslinien[1]);
    const auto texte = m.aufrufe(Malaufruf::Art::Text);
    EXPECT_TRUE(std::any_of(texte.begin(), texte.end(), [](const Malaufruf& a) { return a.text == "Δt"; }));
  }
}

// Either dimension below the minimum, or both zero, must produce no drawing call at all rather
// than a clipped picture.
TEST(Zeitschrittskizze, ZuKleineFlaecheBleibtLeer) {
  for (const auto& [b, h] : {std::pair{159, 80}, std::pair{160, 79}, std::pair{0, 0}}) {
    MalerAufzeichnung m;
    ZeitschrittskizzeZeichnen(m, b, h);
    EXPECT_TRUE(m.aufrufe().empty()) << b << " x " << h;
  }
}

}  // namespace
}  // namespace oszilla
