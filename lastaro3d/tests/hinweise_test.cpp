/*
 * Checks two stages of the result sheet against one base model with q_ref 0.39 and terrain code 2.
 * The first test changes the default load inputs case by case and runs Korrigieren on a copy. It
 * then expects Hinweise to return exactly the listed caveats, in order, and EingabeHinweise to
 * return the subset that depends on the inputs alone. The other two tests run Lastberechnung and
 * then Beiwerte. They require every zone load to equal the printed coefficient times the printed
 * velocity pressure, rounded through wind::Single, and compare a few coefficients and
 * internal-pressure values with hand-computed figures.
 */
#include "Blattwerte.h"
#include "Hinweise.h"
#include "Zahlentext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>

namespace {

using lastaro3d::Eingabemodell;
using lastaro3d::Lasteingaben;
using lastaro3d::Verfahren;

// Base model for every case; each case's lambda may overwrite q_ref, GK or any other field after
// this.
Eingabemodell modell() {
  Eingabemodell m;
  m.qref = 0.39f;
  m.GK = 2;
  return m;
}

// Substring search over all texts; an empty list gives false.
bool enthaelt(const std::vector<std::string>& texte, const std::string& teil) {
  for (const std::string& t : texte)
    if (t.find(teil) != std::string::npos) return true;
  return false;
}

// Each caveat appears exactly where it applies; the corrections are taken as the run made them.
TEST(Hinweise, JederHinweisNurWoErGilt) {
  // One row per case. aendern changes the default inputs and model. Empty strings in erwartet are
  // erased before the comparison, so they neither add to the expected count nor have to match
  // anything.
  struct Fall {
    const char* name;
    std::function<void(Lasteingaben&, Eingabemodell&)> aendern;
    std::vector<std::string> erwartet;  // one part of each caveat, in order
    std::vector<std::string> eingabe;   // those that depend on the inputs only
  };
  // Shared setup of the North Sea island rows: the simplified method, and terrain code 7, which
  // the form gives to "Inseln der Nordsee".
  auto vereinfachtNordsee = [](Lasteingaben& e, Eingabemodell& m) {
    e.wahl = {Verfahren::Vereinfacht, 3, 2};
    m.GK = 7;
  };
  // The island rows use the comma operator, so the shared setup runs first and the height
  // assignment then overrides Hoehe1. The 10 m row expects nothing and the 10.5 m row expects the
  // caveat, which puts the limit between them.
  const Fall faelle[] = {
      {"Regelfall", [](Lasteingaben&, Eingabemodell&) {}, {}, {}},
      {"vereinfacht ueber 25 m",
       [](Lasteingaben& e, Eingabemodell&) {
         e.wahl.verfahren = Verfahren::Vereinfacht;
         // 26 m is just past the 25 m limit of the simplified method, so a caveat is expected even
         // though the run switches methods.
         e.Hoehe1 = 26;
       },
       {"nur bis 25 m"}, {}},
      {"Neigung unter 5 Grad",
       [](Lasteingaben& e, Eingabemodell&) {
         e.satteldach = true;
         // 4° lies just under the 5° limit below which the roof is treated as flat.
         e.alphaGrad = 4;
       },
       {"unter 5°"}, {}},
      {"Neigung ueber 75 Grad",
       [](Lasteingaben& e, Eingabemodell&) {
         e.satteldach = true;
         // 80° is over the 75° cap.
         e.alphaGrad = 80;
       },
       {"über 75°"}, {}},
      {"Nordsee bis 10 m", [&](Lasteingaben& e, Eingabemodell& m) { vereinfachtNordsee(e, m), e.Hoehe1 = 10; }, {}, {}},
      {"Nordsee ueber 10 m", [&](Lasteingaben& e, Eingabemodell& m) { vereinfachtNordsee(e, m), e.Hoehe1 = 10.5f; },
       {"Inseln der Nordsee"}, {"Inseln der Nordsee"}},
      // Above 25 m the general method is used: the islands' gap of the simplified table is gone.
      {"Nordsee ueber 25 m", [&](Lasteingaben& e, Eingabemodell& m) { vereinfachtNordsee(e, m), e.Hoehe1 = 30; },
       {"nur bis 25 m"}, {}},
      {"Kueste allgemein ueber 10 m",
       [](Lasteingaben& e, Eingabemodell& m) {
         // The same coastal situation under the general method at the default height expects no
         // caveat at all.
         e.wahl = {Verfahren::Allgemein, 3, 5};
         m.GK = 6;
       },
       {}, {}},
      {"1100 m",
       [](Lasteingaben&, Eingabemodell& m) {
         // 1100 m with factor 1.3 is the boundary case and gives no caveat; the 1250 m row below
         // gives one.
         m.HMS = 1100;
         m.ErhF = 1.3f;
       },
       {}, {}},
      {"1250 m",
       [](Lasteingaben&, Eingabemodell& m) {
         m.HMS = 1250;
         m.ErhF = 1.3f;
       },
       {"Standort 1250 m ü. NN, über 1100 m", ""}, {"1250 m"}},
      {"vereinfacht mit c_t",
       [](Lasteingaben& e, Eingabemodell& m) {
         e.wahl.verfahren = Verfahren::Vereinfacht;
         // c_t set under the simplified method gives a caveat; the last row sets the same c_t
         // under the general method and expects none.
         m.ct = 1.2f;
       },
       {"weder den Topographiebeiwert"}, {}},
      {"vereinfacht ueber 800 m",
       [](Lasteingaben& e, Eingabemodell& m) {
         e.wahl.verfahren = Verfahren::Vereinfacht;
         // 900 m is above the 800 m the simplified method accepts, so this gives the same caveat
         // as c_t.
         m.HMS = 900;
         m.ErhF = 1.1f;
       },
       {"weder den Topographiebeiwert"}, {}},
      {"allgemein mit c_t", [](Lasteingaben&, Eingabemodell& m) { m.ct = 1.2f; }, {}, {}},
  };
  // Each case starts from default Lasteingaben and a fresh base model, so no change leaks into the
  // next case.
  for (const Fall& f : faelle) {
    Lasteingaben e;
    Eingabemodell m = modell();
    f.aendern(e, m);
    // Korrigieren changes only this copy. Hinweise then receives the uncorrected inputs together
    // with the record k of what was corrected.
    Lasteingaben korrigiert = e;
    const lastaro3d::Korrekturen k = lastaro3d::Korrigieren(korrigiert);
    std::vector<std::string> erwartet = f.erwartet;
    // Erases the placeholder entries, so only real fragments are counted and matched by position.
    std::erase(erwartet, "");
    const auto h = lastaro3d::Hinweise(e, m, k);
    // ASSERT stops this test at the first count mismatch, so the indexed loop below never reads
    // past the end of erwartet.
    ASSERT_EQ(h.size(), erwartet.size()) << f.name;
    for (size_t i = 0; i < h.size(); ++i) EXPECT_NE(h[i].find(erwartet[i]), std::string::npos) << f.name << ": " << h[i];
    // EingabeHinweise sees no corrections, only the inputs and the model; its texts are matched by
    // content, in any order.
    const auto nurEingaben = lastaro3d::EingabeHinweise(e, m);
    ASSERT_EQ(nurEingaben.size(), f.eingabe.size()) << f.name;
    for (const std::string& t : f.eingabe) EXPECT_TRUE(enthaelt(nurEingaben, t)) << f.name;
    // The corrected inputs give the same caveats (the sheet has only those).
    EXPECT_EQ(lastaro3d::Hinweise(korrigiert, m, k), h) << f.name;
  }
}

// Every load of the calculation is its coefficient times its velocity pressure, with the
// factors the sheet prints.
TEST(Blattwerte, LastGleichBeiwertMalGeschwindigkeitsdruck) {
  // Each case only changes the load inputs; all cases share the base model.
  struct Fall {
    const char* name;
    std::function<void(Lasteingaben&)> aendern;
  };
  const Fall faelle[] = {
      {"Flachdach", [](Lasteingaben&) {}},
      {"Attika",
       [](Lasteingaben& e) {
         e.attikaHaken = true;
         e.traufart = lastaro3d::Traufart::Attika;
         e.Wandhoehe = 12;
         e.Attikahoehe = 1.2f;
       }},
      {"Satteldach 35 Grad",
       [](Lasteingaben& e) {
         e.satteldach = true;
         e.alphaGrad = 35;
         e.Hoehe2 = 5;
         e.Area = 4;
       }},
      {"schlank 7 Streifen",
       [](Lasteingaben& e) {
         e.Breite = 8;
         e.Laenge = 12;
         e.Hoehe1 = 30;
       }},
      {"Solari, Abklingfaktoren verschieden",
       [](Lasteingaben& e) {
         e.wahl.verfahren = Verfahren::Solari;
         e.C_AbklVorne = 3;
         e.C_AbklHinten = 6;
         // Different decay factors front and back under Solari, so a wrongly paired factor would
         // show up as a mismatch.
         e.Hoehe1 = 45;
       }},
  };
  for (const Fall& f : faelle) {
    Lasteingaben e;
    f.aendern(e);
    // Lastberechnung gives the loads; Beiwerte then derives from those loads the coefficients and
    // pressures that the sheet prints.
    const lastaro3d::Zonenlasten z = lastaro3d::Lastberechnung(e, modell());
    const lastaro3d::Blattwerte b = lastaro3d::Beiwerte(z);
    // Both directions are walked with one body: pointers to the loads, pointers to the printed
    // values, and the direction enum.
    for (auto [w, r, richtung] : {std::tuple{&z.W1, &b.W1, lastaro3d::Richtung::W1},
                                  std::tuple{&z.W2, &b.W2, lastaro3d::Richtung::W2}}) {
      // Five wall zones; the number of height strips differs per direction and comes from
      // w->Streifen.
      for (int zone = 0; zone < 5; ++zone)
        for (int k = 0; k < w->Streifen; ++k)
          EXPECT_EQ(w->w[zone][k], wind::Single(double(r->cpe[zone]) * r->qpZone[zone][k]))
              << f.name << " Zone " << zone << " Streifen " << k;
      // Ten roof zones. A zone that Dachzone reports as absent for this direction must also carry
      // a load of exactly 0.
      for (int zone = 0; zone < 10; ++zone) {
        EXPECT_EQ(w->wDach[zone], wind::Single(double(r->cpeDach[zone]) * r->qpDach)) << f.name << " Dach " << zone;
        if (!lastaro3d::Dachzone(z, richtung, zone)) {
          EXPECT_EQ(w->wDach[zone], 0.0f) << f.name << " Dach " << zone;
        }
      }
      // The printed q_p is the pressure of the first height strip.
      EXPECT_EQ(r->qp, r->qpZone[0]);
    }
    // f.name is a const char*, so it is compared through std::string instead of by pointer.
    if (f.name == std::string("schlank 7 Streifen")) {
      EXPECT_EQ(z.W1.Streifen, 7);
    }
  }
  // Flat roof, sharp eaves (DIN 1055-4, Tab. 4): F −1.8 / −2.5; q_p(12 m) = 2.1 · 0.39 · 1.2^0.24.
  Lasteingaben e;
  // An area of 4 m² lies between 1 and 10 m², so c_pe is interpolated on log10 A: −2.5 + (−1.8 +
  // 2.5) · log10 4 ≈ −2.079.
  e.Area = 4;
  const lastaro3d::Blattwerte b = lastaro3d::Beiwerte(lastaro3d::Lastberechnung(e, modell()));
  EXPECT_FLOAT_EQ(b.W1.cpe10[0], -1.8f);
  EXPECT_FLOAT_EQ(b.W1.cpe1[0], -2.5f);
  EXPECT_NEAR(b.W1.cpeDach[0], -2.5 + 0.7 * std::log10(4.0), 1e-6);
  // 1.2 is the height ratio 12 m / 10 m raised to the profile exponent 0.24.
  EXPECT_NEAR(b.W1.qpDach, 2.1 * 0.39 * std::pow(1.2, 0.24), 1e-6);
}

// Internal pressure, DIN 1055-4, 12.1.8: μ of each wall and c_pi of both cases.
TEST(Blattwerte, Innendruck) {
  Lasteingaben e;
  // The openings are only read when this flag is set.
  e.oeffnungen = true;
  e.OefGw1 = 6;  // 1 % of the gable wall is 2.4 m²
  e.OefTw1 = 2;
  const lastaro3d::Zonenlasten z = lastaro3d::Lastberechnung(e, modell());
  const lastaro3d::Blattwerte b = lastaro3d::Beiwerte(z);
  // Expected μ for walls 0 to 3, in the order of b.innen.
  const float mu[4] = {0.25f, 1.0f, 0.75f, 1.0f};
  for (int wand = 0; wand < 4; ++wand) {
    EXPECT_FLOAT_EQ(b.innen[wand].mu, mu[wand]) << wand;
    // Both internal-pressure cases are stored as c_pi times q_p, rounded to Single exactly as the
    // zone loads are.
    EXPECT_EQ(z.Innendruck[wand][0], wind::Single(double(b.innen[wand].cpiPlus) * b.innen[wand].qp)) << wand;
    EXPECT_EQ(z.Innendruck[wand][1], wind::Single(double(b.innen[wand].cpiMinus) * b.innen[wand].qp)) << wand;
  }
  // Wall 1 has μ 1.0, which gives pure suction: c_pi− is −0.5 and c_pi+ is 0.
  EXPECT_FLOAT_EQ(b.innen[1].cpiMinus, -0.5f);
  EXPECT_FLOAT_EQ(b.innen[1].cpiPlus, 0.0f);
  // Wall 0 with μ 0.25 is checked against the closed expression within 1e-6 instead of a rounded
  // figure.
  EXPECT_NEAR(b.innen[0].cpiPlus, 0.8 - 0.6 * 0.15 / 0.37, 1e-6);
}

}  // namespace
