// The damping catalogue, free values and the sum of the three parts.

#include "Daempfungskatalog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace oszilla {
namespace {

// Looks up a catalogue entry on the given page by its exact label; on a miss it records a
// non-fatal failure and returns 0, so the calling test fails on its sums instead of stopping.
float wertVon(int seite, const std::string& text) {
  for (const auto& e : Daempfungskatalog()[static_cast<std::size_t>(seite)])
    if (e.text == text) return e.wert;
  ADD_FAILURE() << "not in the catalogue: " << text;
  return 0.0F;
}

TEST(Daempfung, KatalogwertIstDerZahlanfangDerBeschriftung) {
  const auto& k = Daempfungskatalog();
  EXPECT_EQ(k[0].size(), 7U);
  EXPECT_EQ(k[1].size(), 11U);
  EXPECT_EQ(k[2].size(), 6U);
  for (const auto& seite : k) {
    for (const auto& e : seite) {
      SCOPED_TRACE(e.text);
      // "0.008   Stahl, ferritisch": five characters of value, three blanks, the description.
      ASSERT_GT(e.text.size(), 9U);
      EXPECT_EQ(e.text.substr(5, 3), "   ");
      EXPECT_NE(e.text[8], ' ');
      // The stored value must equal exactly the float parsed from the first five characters, e.g.
      // "0.008" gives 0.008F.
      EXPECT_EQ(e.wert, std::strtof(e.text.substr(0, 5).c_str(), nullptr));
    }
  }
}

TEST(Daempfung, UeberschriftenDerGruppen) {
  std::vector<std::string> ueberschriften;
  // Headings are collected in page order; entries with an empty heading start no group and are
  // skipped.
  for (const auto& seite : Daempfungskatalog())
    for (const auto& e : seite)
      if (!e.ueberschrift.empty()) ueberschriften.push_back(e.ueberschrift);
  // The trailing blank of the last heading belongs to the expected text, since comparison is
  // exact.
  const std::vector<std::string> erwartet = {
      "Hochbau (Träger, Hallen, Hochhäuser) in Stahl",
      "Stahlschornsteine ohne Abspannung",
      "Hochbau (Träger, Hallen, Hochhäuser) in Stahlbeton",
      "Schornsteine und turmartige Bauwerke in Stahlbeton",
      "Hochbau: Decken, Träger, Binder, Lagerung auf",
      "Turmartige, frei auskragende Konstruktionen ",
  };
  EXPECT_EQ(ueberschriften, erwartet);
  // A group can start in the middle of a page: page 2's heading sits on its second entry, not its
  // first.
  EXPECT_EQ(Daempfungskatalog()[1][0].ueberschrift, erwartet[0]);
  EXPECT_EQ(Daempfungskatalog()[2][1].ueberschrift, erwartet[5]);
}

TEST(Daempfung, SummeDreierKatalogwerte) {
  const float d = DaempfungSumme(wertVon(0, "0.008   Stahl, ferritisch"), wertVon(1, "0.015   ohne Ausbau: W, SLP, GV"),
                                 wertVon(2, "0.005   auf Fundamenten (auf Fels)"));
  EXPECT_FLOAT_EQ(d, 0.028F);
  // Single precision: the sum is the float sum, not a rounded double.
  EXPECT_EQ(d, (0.008F + 0.015F) + 0.005F);
  EXPECT_EQ(DaempfungSumme(0.0F, 0.0F, 0.0F), 0.0F);
}

TEST(Daempfung, Freiwerte) {
  struct Fall {
    const char* text;
    bool wandelt;
    float wert;
  };
  // Comma decimals, a bare sign and empty text are refused; "1e39" is refused because it exceeds
  // the largest float, about 3.4e38.
  const Fall faelle[] = {
      {"0.000", true, 0.0F}, {"0.02", true, 0.02F}, {" 0.02", true, 0.02F}, {"2e-2", true, 0.02F},
      {"0,02", false, 0.0F}, {"0,", false, 0.0F},   {"", false, 0.0F},      {"-", false, 0.0F},
      {"1e39", false, 0.0F},  // beyond Single
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    const auto w = FreiwertLesen(f.text);
    EXPECT_EQ(w.has_value(), f.wandelt);
    // Refused cases carry 0 so value_or(0.0F) compares them too.
    EXPECT_EQ(w.value_or(0.0F), f.wert);
  }
}

}  // namespace
}  // namespace oszilla
