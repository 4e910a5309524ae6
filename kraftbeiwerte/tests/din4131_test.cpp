// DIN V 4131 coefficients of the shaft: each case at its range edges and branches, the
// ancillary sums by direction, the ceiling 2·b, the range messages and the grid cells.

#include "Din4131.h"
#include "Schaft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace kraftbeiwerte;

namespace {

// The tolerance is relative, 2e-5·|soll|, for expected values above 1 and absolute, 2e-5, below 1.
// For example, soll = 1365 allows 0.0273, while soll = 0.875 allows 2e-5. The long double result
// is narrowed to double before the comparison, and was labels the failure.
void Nahe(long double ist, double soll, const std::string& was) {
  EXPECT_NEAR(static_cast<double>(ist), soll, 2e-5 * std::max(1.0, std::abs(soll))) << was;
}

// Start panel (A = 3.1665, A_c = 15, φ = 0.2111), no ancillaries ticked, no reduction.
Din4131Eingaben Start() {
  // Fields not set here keep the struct's own defaults. The tests below expect those defaults to
  // give a square shaft (directions 0/45/90) without slenderness reduction.
  Din4131Eingaben e;
  e.Voelligkeit = 0.2111f;
  e.Flaeche_Projiziert = 3.1665f;
  e.Flaeche_Eingeschlossen = 15.0f;
  e.Aussenmass = 3.0f;
  e.Gefachhoehe = 5.0f;
  e.Reynolds_bS = 631049.0f;
  e.Tragwerkslaenge = 300.0f;
  e.mittlereBreite = 3.5f;
  e.h.leiter = e.h.fahrstuhl = e.h.kabelschacht = e.h.kabeltrasse = false;
  return e;
}

// Ancillary values as distinct powers of two, so a sum shows which ones it took.
Din4131Eingaben MitAnbauten() {
  Din4131Eingaben e = Start();
  e.Flaeche_Projiziert = 0;  // values = 0.8·ψ·S exactly
  // The ceiling 2·b becomes 2e5, far above the largest expected value here, 0.8·2730 = 2184.
  e.Aussenmass = 1e5f;       // ceiling out of the way
  e.h.leiter = e.h.fahrstuhl = e.h.kabelschacht = e.h.kabeltrasse = true;
  e.h.antennenwahl = 0;
  Anbauwerte& w = e.anbauten;
  // The across set sums to 1+4+16+64+256+1024 = 1365 and the along set to 2+8+16+128+512+2048 =
  // 2714. Lift value 16 lands in both sets, and 32 is in no expected sum, so a sum that picked it
  // up would show.
  w.cfA_Leiter_quer_DIN4131 = 1;
  w.cfA_Leiter_laengs_DIN4131 = 2;
  w.cfA_Kabel_quer_DIN4131 = 4;
  w.cfA_Kabel_laengs_DIN4131 = 8;
  w.cfA_Fahrstuhl_1_DIN4131 = 16;
  w.cfA_Fahrstuhl_2_DIN4131 = 32;
  w.cfA_Kabelschacht1_b_DIN4131 = 64;
  w.cfA_Kabelschacht1_d_DIN4131 = 128;
  w.cfA_Kabelschacht2_b_DIN4131 = 256;
  w.cfA_Kabelschacht2_d_DIN4131 = 512;
  w.cfA_Antenne_front_DIN4131 = 1024;
  w.cfA_Antenne_seitlich_DIN4131 = 2048;
  return e;
}

}  // namespace

// Each row fixes shape, member kind, direction, φ and Re with the expected coefficient. Angular
// cases pass Re = 0 and are looked up by φ. The "knapp über" rows sit one unit above a breakpoint
// to pin which side takes the equality. At φ 0.25, 0°, Re = 2.4e5 still gives the falling value
// 1.048793, while 240001 already gives 0.875.
TEST(Din4131, BeiwerteJeFall) {
  struct Fall {
    const char* was;
    bool dreieck, kreis;
    int richtung;
    float phi, Re;
    double c;
  };
  const Fall faelle[] = {
      // a: triangular, angular members, by φ.
      {"a 0° φ 0.1", true, false, 0, 0.1f, 0, 3.0},
      {"a 180° φ 0.1", true, false, 180, 0.1f, 0, 2.7},
      {"a 90° φ 0.3", true, false, 90, 0.3f, 0, 2.112612},
      {"a 180° φ 0.3", true, false, 180, 0.3f, 0, 2.017394},
      {"a 0° φ 0.5 (erster Ast)", true, false, 0, 0.5f, 0, 1.7},
      {"a 180° φ 0.5", true, false, 180, 0.5f, 0, 1.7},
      {"a 0° φ 0.65", true, false, 0, 0.65f, 0, 1.7},
      {"a 180° φ 0.9", true, false, 180, 0.9f, 0, 1.805567},
      {"a 0° φ 1", true, false, 0, 1.0f, 0, 1.9},
      {"a 180° φ 1", true, false, 180, 1.0f, 0, 1.9},
      // b: triangular, circular members, by Re.
      {"b 0° Re 2·10⁵", true, true, 0, 0.4f, 2e5f, 1.44},
      {"b 180° Re 2.15·10⁵", true, true, 180, 0.4f, 2.15e5f, 1.160574},
      {"b 0° Re 2.3·10⁵", true, true, 0, 0.4f, 2.3e5f, 0.90},
      {"b 0° Re 10⁶", true, true, 0, 0.4f, 1e6f, 1.05},
      {"b 0° Re 2·10⁶ extrapoliert", true, true, 0, 0.4f, 2e6f, 1.120745},
      {"b 90° Re 2·10⁵", true, true, 90, 0.4f, 2e5f, 1.3},
      {"b 90° Re 2.5·10⁵", true, true, 90, 0.4f, 2.5e5f, 1.057851},
      {"b 90° Re 3·10⁵", true, true, 90, 0.4f, 3e5f, 0.86},
      {"b 90° Re 2·10⁶ extrapoliert", true, true, 90, 0.4f, 2e6f, 1.049086},
      // c: square, angular members, by φ.
      {"c 0° φ 0.1", false, false, 0, 0.1f, 0, 3.4},
      {"c 45° φ 0.1", false, false, 45, 0.1f, 0, 3.7},
      {"c 90° φ 0.5", false, false, 90, 0.5f, 0, 2.084241},
      {"c 45° φ 0.3", false, false, 45, 0.3f, 0, 2.880873},
      {"c 45° φ 0.5", false, false, 45, 0.5f, 0, 2.5},
      {"c 45° φ 0.65", false, false, 45, 0.65f, 0, 2.220891},
      {"c 0° φ 0.8", false, false, 0, 0.8f, 0, 1.7},
      {"c 45° φ 0.8", false, false, 45, 0.8f, 0, 2.0},
      {"c 45° φ 0.9", false, false, 45, 0.9f, 0, 2.052784},
      {"c 0° φ 1", false, false, 0, 1.0f, 0, 1.9},
      {"c 45° φ 1", false, false, 45, 1.0f, 0, 2.1},
      {"c 0° Start", false, false, 0, 0.2111f, 0, 2.789175},
      // d: square, circular members, by φ band and Re.
      {"d 0° φ 0.2 Plateau", false, true, 0, 0.2f, 2e5f, 1.825},
      {"d 0° φ 0.25 Re 2.4·10⁵ fallend", false, true, 0, 0.25f, 2.4e5f, 1.048793},
      {"d 0° φ 0.25 knapp über dem Schnitt", false, true, 0, 0.25f, 240001.0f, 0.875},
      {"d 90° φ 0.25 Re 5·10⁵", false, true, 90, 0.25f, 5e5f, 1.119294},
      {"d 0° φ 0.25 Re 2·10⁶ extrapoliert", false, true, 0, 0.25f, 2e6f, 1.580706},
      {"d 0° φ 0.3 Plateau bis 2.1·10⁵", false, true, 0, 0.3f, 2.1e5f, 1.6},
      {"d 0° φ 0.3 knapp über 2.1·10⁵", false, true, 0, 0.3f, 210001.0f, 1.617283},
      {"d 0° φ 0.45 Re 5·10⁵", false, true, 0, 0.45f, 5e5f, 1.169294},
      {"d 0° φ 0.5 Plateau bis 2.2·10⁵", false, true, 0, 0.5f, 2.2e5f, 1.4},
      {"d 0° φ 0.6 Schnitt 2.5·10⁵", false, true, 0, 0.6f, 2.5e5f, 0.875},
      {"d 90° φ 0.6 Re 5·10⁵", false, true, 90, 0.6f, 5e5f, 1.0375},
      {"d 0° φ 0.6 Re 10⁶", false, true, 0, 0.6f, 1e6f, 1.2},
      {"d 45° φ 0.2 Plateau", false, true, 45, 0.2f, 2e5f, 2.0},
      {"d 45° φ 0.3 Schnitt 2.3·10⁵", false, true, 45, 0.3f, 2.3e5f, 1.310088},
      {"d 45° φ 0.3 knapp über dem Schnitt", false, true, 45, 0.3f, 230001.0f, 1.275},
      {"d 45° φ 0.3 Re 5·10⁵", false, true, 45, 0.3f, 5e5f, 1.459929},
      {"d 45° φ 0.4 Plateau", false, true, 45, 0.4f, 2e5f, 1.9},
      {"d 45° φ 0.4 Schnitt 2.4·10⁵", false, true, 45, 0.4f, 2.4e5f, 1.264646},
      {"d 45° φ 0.6 knapp über dem Schnitt", false, true, 45, 0.6f, 240001.0f, 1.1},
      {"d 45° φ 0.6 Re 5·10⁵", false, true, 45, 0.6f, 5e5f, 1.267148},
      {"d 45° φ 0.6 Re 10⁶", false, true, 45, 0.6f, 1e6f, 1.425},
  };
  // Each case calls BeiwertDIN4131 directly, bypassing Din4131, and uses its label as the failure
  // message.
  for (const Fall& f : faelle) {
    Nahe(BeiwertDIN4131(f.dreieck, f.kreis, f.richtung, f.phi, f.Re), f.c, f.was);
  }
}

// At 0° the expected value is 2.789175 (case "c 0° Start") times A/l = 3.1665/5 = 0.6333, which
// gives 1.766384. The square shaft gives the same value at 90° as at 0°.
TEST(Din4131, StartwerteOhneAnbauten) {
  // Square shaft of angular members: value = c_f·A / l.
  const Din4131Ergebnis r = Din4131(Start());
  ASSERT_TRUE(r.gueltig);
  EXPECT_TRUE(r.meldungen.empty());
  EXPECT_FALSE(r.Schlankheit_lambda.has_value());
  // With the reduction off, ψ is exactly 1, not just close to it.
  EXPECT_EQ(r.Abminderung_psi, 1.0f);
  Nahe(r.Voelligkeit_gesamt, 3.1665 / 15.0, "φ_ges");
  EXPECT_EQ(r.Richtungen_DIN4131, (std::array<float, 3>{0, 45, 90}));
  Nahe(r.Beiwerte_DIN4131[0], 1.766384, "0°");
  Nahe(r.Beiwerte_DIN4131[1], 1.990408, "45°");
  Nahe(r.Beiwerte_DIN4131[2], 1.766384, "90°");

  // Switching to a triangular shaft only changes the direction set, from 0/45/90 to 0/90/180.
  Din4131Eingaben e = Start();
  e.dreieck = true;
  const Din4131Ergebnis d = Din4131(e);
  ASSERT_TRUE(d.gueltig);
  EXPECT_EQ(d.Richtungen_DIN4131, (std::array<float, 3>{0, 90, 180}));
}

// quer_, laengs and s45 are the expected ancillary sums for the across, along and 45° columns.
// Only a square shaft reports the 45° column. In "alle längs" the ladder, cable route and antenna
// switch to their along values across: 2+8+2048+16+64+256 = 2394. The lift and cable shafts stay
// put.
TEST(Din4131, AnbautenJeRichtung) {
  struct Fall {
    const char* was;
    bool leiter, fahrstuhl, kabelschacht, kabeltrasse;
    int antennenwahl;
    bool quer;  // orientation of ladder, cable route and antenna
    double quer_, laengs, s45;
  };
  const Fall faelle[] = {
      {"alle quer", true, true, true, true, 0, true, 1365, 2714, 2730},
      {"alle längs", true, true, true, true, 0, false, 2394, 1685, 2730},
      {"ohne Antenne", true, true, true, true, 2, true, 341, 666, 682},
      {"Flächenantennen", true, true, true, true, 1, true, 341, 666, 682},
      {"ohne Leiter und Fahrstuhl", false, false, true, true, 0, true, 1348, 2696, 2696},
      {"ohne Kabelschacht und Kabeltrasse", true, true, false, false, 0, true, 1041, 2066, 2082},
      {"nichts", false, false, false, false, 2, true, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    Din4131Eingaben e = MitAnbauten();
    e.h.leiter = f.leiter;
    e.h.fahrstuhl = f.fahrstuhl;
    e.h.kabelschacht = f.kabelschacht;
    e.h.kabeltrasse = f.kabeltrasse;
    e.h.antennenwahl = f.antennenwahl;
    // One flag drives all three orientations, so each case tests them together.
    e.leiterQuer = e.kabelQuer = e.antenneQuer = f.quer;
    // The same expected sums are checked for both shaft forms, so the per-slot values must not
    // depend on the form.
    for (const bool dreieck : {false, true}) {
      e.dreieck = dreieck;
      const Din4131Ergebnis r = Din4131(e);
      const std::string was = std::string(f.was) + (dreieck ? ", dreieckig" : ", quadratisch");
      ASSERT_TRUE(r.gueltig) << was;
      double summeQuer = 0, summeLaengs = 0;
      for (std::size_t i = 0; i < 6; ++i) {
        summeQuer += r.Anbauten_quer[i];
        summeLaengs += r.Anbauten_laengs[i];
      }
      Nahe(summeQuer, f.quer_, was);
      Nahe(summeLaengs, f.laengs, was);
      // A triangular shaft puts the across sum at 0° and 180° and the along sum at 90°. A square
      // shaft puts across at 0°, s45 at 45° and along at 90°.
      if (dreieck) {
        Nahe(r.Beiwerte_DIN4131[0], 0.8 * f.quer_, was + " 0°");
        Nahe(r.Beiwerte_DIN4131[1], 0.8 * f.laengs, was + " 90°");
        Nahe(r.Beiwerte_DIN4131[2], 0.8 * f.quer_, was + " 180°");
      } else {
        Nahe(r.Beiwerte_DIN4131[0], 0.8 * f.quer_, was + " 0°");
        Nahe(r.Beiwerte_DIN4131[1], 0.8 * f.s45, was + " 45°");
        Nahe(r.Beiwerte_DIN4131[2], 0.8 * f.laengs, was + " 90°");
      }
    }
  }
  // Order of the six values: ladder, cable route, lift shaft, cable shaft 1, cable shaft 2, antenna.
  const Din4131Ergebnis r = Din4131(MitAnbauten());
  // The slots hold ladder, cable route, lift, cable shaft 1, cable shaft 2 and antenna, in that
  // order. The lift shows 16 in both arrays.
  EXPECT_EQ(r.Anbauten_quer, (std::array<float, 6>{1, 4, 16, 64, 256, 1024}));
  EXPECT_EQ(r.Anbauten_laengs, (std::array<float, 6>{2, 8, 16, 128, 512, 2048}));
}

// The total solidity adds only the largest ticked ancillary area, not their sum. All four ticked
// would add 2+3+4+0.5 = 9.5, but the first case expects 4, from cable shaft 1 along, giving
// (3.1665+4)/30 ≈ 0.2389.
TEST(Din4131, VoelligkeitGesamtUndAbminderung) {
  struct Fall {
    const char* was;
    bool zweiter;
    int antennenwahl;
    float A_Antenne;
    double deltaA;
  };
  // Areas: ladder 2, lift 3, cable shaft 1 across 1 / along 4, cable shaft 2 9 / 0.5, cable 0.5.
  const Fall faelle[] = {
      {"größte: Kabelschacht 1 längs", false, 2, 10.0f, 4.0},
      {"zweiter Kabelschacht", true, 2, 10.0f, 9.0},
      {"Einzelantenne", true, 0, 10.0f, 10.0},
      {"Flächenantennen zählen hier nicht", false, 1, 10.0f, 4.0},
  };
  for (const Fall& f : faelle) {
    Din4131Eingaben e = Start();
    e.h.leiter = e.h.fahrstuhl = e.h.kabelschacht = e.h.kabeltrasse = true;
    e.A_Leiter_quer = 2;
    e.A_Fahrstuhl = 3;
    e.A_Kabelschacht1_quer = 1;
    e.A_Kabelschacht1_laengs = 4;
    e.A_Kabelschacht2_quer = 9;
    e.A_Kabelschacht2_laengs = 0.5f;
    e.A_Kabel_quer = 0.5f;
    e.A_Antenne = f.A_Antenne;
    e.zweiterKabelschacht = f.zweiter;
    e.h.antennenwahl = f.antennenwahl;
    // A_c = 30 keeps every case below the cap of 1. The largest is (3.1665+10)/30 ≈ 0.439.
    e.Flaeche_Eingeschlossen = 30.0f;
    Nahe(Din4131(e).Voelligkeit_gesamt, (3.1665 + f.deltaA) / 30.0, f.was);
  }
  // Unticked components add nothing; at most 1.
  Din4131Eingaben e = Start();
  // The 50 m² areas count only once ticked. Ticking the ladder gives (3.1665+50)/15 ≈ 3.54, which
  // is clamped to exactly 1.
  e.A_Leiter_quer = e.A_Fahrstuhl = e.A_Kabel_quer = e.A_Kabelschacht1_quer = 50.0f;
  Nahe(Din4131(e).Voelligkeit_gesamt, 3.1665 / 15.0, "nichts angehakt");
  e.h.leiter = true;
  EXPECT_EQ(Din4131(e).Voelligkeit_gesamt, 1.0f);

  // The reduction runs with φ_ges and reduces shaft and ancillaries alike.
  e = MitAnbauten();
  e.Flaeche_Projiziert = 3.1665f;
  e.abminderung = true;
  const Din4131Ergebnis r = Din4131(e);
  ASSERT_TRUE(r.Schlankheit_lambda.has_value());
  EXPECT_EQ(*r.Schlankheit_lambda, 70.0f);
  // With φ_ges = 0.2111 and λ = 70: 0.84 + 0.07·log10 70 = 0.969157, and (0.2111−0.1)/0.4 =
  // 0.27775. So ψ = 1 − 0.030843·0.27775 ≈ 0.991433.
  const double psi = 1.0 - (1.0 - (0.84 + 0.07 * std::log10(70.0))) * (3.1665 / 15.0 - 0.1) / 0.4;
  Nahe(r.Abminderung_psi, psi, "ψ_λ");
  // The shaft term 1.766384 and the ancillary term 0.8·1365 = 1092 are both scaled by the same ψ,
  // giving about 1084.4.
  Nahe(r.Beiwerte_DIN4131[0], psi * (2.789175 * 3.1665 / 5.0 + 0.8 * 1365), "0° mit ψ_λ");
}

// Every case must end at exactly 2·b = 6 in all three directions, with b = 3 from Start. Small l
// inflates the shaft term to 2.789175·3.1665/0.5 ≈ 17.7. L = 3 makes the slenderness too low, so ψ
// becomes 1e6 and the message kSchlankheitZuGering appears, but the ceiling still caps the value.
TEST(Din4131, ObergrenzeZweiB) {
  struct Fall {
    const char* was;
    float l, anbau;
    bool schlankheitZuGering;
  };
  const Fall faelle[] = {
      {"große Anbauten", 5.0f, 10.0f, false},
      {"kleine Gefachhöhe", 0.5f, 0.0f, false},
      {"Gefachhöhe 0", 0.0f, 0.0f, false},
      {"ψ_λ = 1 000 000", 5.0f, 0.0f, true},
  };
  for (const Fall& f : faelle) {
    Din4131Eingaben e = Start();
    e.Gefachhoehe = f.l;
    e.h.fahrstuhl = true;
    e.anbauten.cfA_Fahrstuhl_1_DIN4131 = e.anbauten.cfA_Fahrstuhl_2_DIN4131 = f.anbau;
    if (f.schlankheitZuGering) {
      e.abminderung = true;
      e.Tragwerkslaenge = 3.0f;
    }
    const Din4131Ergebnis r = Din4131(e);
    ASSERT_TRUE(r.gueltig) << f.was;
    EXPECT_EQ(r.Beiwerte_DIN4131, (std::array<float, 3>{6, 6, 6})) << f.was;
    if (f.schlankheitZuGering) {
      EXPECT_EQ(r.Abminderung_psi, 1000000.0f);
      EXPECT_EQ(r.meldungen, (std::vector<const char*>{kSchlankheitZuGering}));
    }
  }
}

// The bounds are inclusive. Angular members accept 0.1 to 1 and circular members 0.2 to 0.6.
// Triangular circular and square angular shafts add a second message naming the range; the other
// two give one message each.
TEST(Din4131, VoelligkeitAusserhalbDesBereichs) {
  struct Fall {
    bool dreieck, kreis;
    float phi;
    std::vector<const char*> meldungen;  // empty: accepted
  };
  const std::vector<const char*> a{kDin4131DreieckKantig}, b{kDin4131DreieckKreis, kDin4131Bereich02bis06},
      c{kDin4131QuadratKantig, kDin4131Bereich01bis1}, d{kDin4131QuadratKreis};
  const Fall faelle[] = {
      {true, false, 0.1f, {}},    {true, false, 1.0f, {}},     {true, false, 0.0999f, a}, {true, false, 1.001f, a},
      {true, true, 0.2f, {}},     {true, true, 0.6f, {}},      {true, true, 0.1999f, b},  {true, true, 0.6001f, b},
      {false, false, 0.1f, {}},   {false, false, 1.0f, {}},    {false, false, 0.0f, c},   {false, false, 1.2f, c},
      {false, true, 0.2f, {}},    {false, true, 0.6f, {}},     {false, true, 0.1999f, d}, {false, true, 0.6001f, d},
  };
  for (const Fall& f : faelle) {
    Din4131Eingaben e = Start();
    e.dreieck = f.dreieck;
    e.kreis = f.kreis;
    e.Voelligkeit = f.phi;
    e.abminderung = true;
    const std::string was = std::string(f.dreieck ? "dreieckig" : "quadratisch") + (f.kreis ? " rund " : " kantig ") +
                            std::to_string(f.phi);
    const Din4131Ergebnis r = Din4131(e);
    EXPECT_EQ(r.meldungen, f.meldungen) << was;
    EXPECT_EQ(r.gueltig, f.meldungen.empty()) << was;
    // Solidity including ancillaries and the reduction are computed in either case.
    Nahe(r.Voelligkeit_gesamt, 3.1665 / 15.0, was);
    Nahe(r.Abminderung_psi, 0.99143, was);
  }
  // The slenderness message comes first, then those of the range.
  Din4131Eingaben e = Start();
  e.Voelligkeit = 0.05f;
  e.abminderung = true;
  e.Tragwerkslaenge = 3.0f;
  const Din4131Ergebnis r = Din4131(e);
  EXPECT_FALSE(r.gueltig);
  EXPECT_EQ(r.meldungen,
            (std::vector<const char*>{kSchlankheitZuGering, kDin4131QuadratKantig, kDin4131Bereich01bis1}));
}

TEST(Din4131, Gitterzellen) {
  Din4131Ergebnis r;
  // Rounding acts on the shortest written form. The float 2.675f is stored a hair below 2.675, yet
  // its written tie "2.675" goes to even as "2.68"; 1.125 goes to "1.12". 2.0 prints as "2" with
  // no trailing zeros.
  r.Beiwerte_DIN4131 = {2.675f, 1.125f, 2.0f};  // written ties round to even; shortest form
  const auto quadrat = Din4131Zellen(r, false);
  const auto dreieck = Din4131Zellen(r, true);
  struct Soll {
    int zeile1, zeile2;
    const char* text;
  };
  // Each form fills four cells. A square shaft writes rows 2, 5 and 8 and blanks row 9. A
  // triangular shaft blanks row 5 and shifts its 90° and 180° values to rows 8 and 9.
  const Soll sq[] = {{2, 2, "2.68"}, {5, 47, "1.12"}, {8, 92, "2"}, {9, 182, " "}};
  const Soll tr[] = {{2, 2, "2.68"}, {5, 47, " "}, {8, 92, "1.12"}, {9, 182, "2"}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(quadrat[i].zeile1, sq[i].zeile1);
    EXPECT_EQ(quadrat[i].zeile2, sq[i].zeile2);
    EXPECT_EQ(quadrat[i].text, sq[i].text) << "quadratisch, Zeile " << sq[i].zeile1;
    EXPECT_EQ(dreieck[i].zeile1, tr[i].zeile1);
    EXPECT_EQ(dreieck[i].zeile2, tr[i].zeile2);
    EXPECT_EQ(dreieck[i].text, tr[i].text) << "dreieckig, Zeile " << tr[i].zeile1;
  }
  // The start value 1.766384 at 0° is shown as "1.77".
  EXPECT_EQ(Din4131Zellen(Din4131(Start()), false)[0].text, "1.77");
}

// Inputs the main window's checks do not all keep away: no NaN or infinity anywhere.
TEST(Din4131, EntarteteEingabenBleibenEndlich) {
  struct Fall {
    const char* was;
    float A, Ac, l, b, Re, L, bm;
  };
  const Fall faelle[] = {
      {"A_c = 0", 3.1665f, 0.0f, 5.0f, 3.0f, 631049.0f, 300.0f, 3.5f},
      {"alles 0", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {"l = 0", 3.1665f, 15.0f, 0.0f, 3.0f, 631049.0f, 300.0f, 3.5f},
      {"Re = 0", 3.1665f, 15.0f, 5.0f, 3.0f, 0.0f, 300.0f, 3.5f},
      {"Re riesig", 3.1665f, 15.0f, 5.0f, 3.0f, 3e38f, 300.0f, 3.5f},
      {"l winzig", 3e38f, 15.0f, 1e-30f, 3e38f, 631049.0f, 300.0f, 1e-30f},
  };
  for (const Fall& f : faelle) {
    // fall 0 to 3 cover triangular angular, triangular circular, square angular and square
    // circular, in that order.
    for (int fall = 0; fall < 4; ++fall) {
      Din4131Eingaben e = Start();
      e.Voelligkeit = 0.3f;
      e.dreieck = fall < 2;
      e.kreis = fall % 2 == 1;
      e.Flaeche_Projiziert = f.A;
      e.Flaeche_Eingeschlossen = f.Ac;
      e.Gefachhoehe = f.l;
      e.Aussenmass = f.b;
      e.Reynolds_bS = f.Re;
      e.Tragwerkslaenge = f.L;
      e.mittlereBreite = f.bm;
      e.abminderung = true;
      const Din4131Ergebnis r = Din4131(e);
      const std::string was = std::string(f.was) + ", Fall " + std::to_string(fall);
      EXPECT_TRUE(std::isfinite(r.Voelligkeit_gesamt)) << was;
      EXPECT_TRUE(std::isfinite(r.Abminderung_psi)) << was;
      for (float v : r.Beiwerte_DIN4131) EXPECT_TRUE(std::isfinite(v)) << was;
      for (const Gitterzelle& z : Din4131Zellen(r, e.dreieck)) {
        // A cell with no 'n' or 'i' cannot hold the formatted forms of NaN or infinity.
        EXPECT_EQ(z.text.find_first_of("ni"), std::string::npos) << was << ": " << z.text;
      }
    }
  }
  // A_c = 0: the face counts as closed when it holds anything.
  Din4131Eingaben e = Start();
  // Zero A_c is not divided by. The total solidity is 1 when A > 0 and 0 when A = 0.
  e.Flaeche_Eingeschlossen = 0;
  EXPECT_EQ(Din4131(e).Voelligkeit_gesamt, 1.0f);
  e.Flaeche_Projiziert = 0;
  EXPECT_EQ(Din4131(e).Voelligkeit_gesamt, 0.0f);
  // Outside every range the coefficient itself stays finite too.
  for (const bool dreieck : {false, true}) {
    for (const bool kreis : {false, true}) {
      // φ values of 0, −1 and 50 lie outside every range, and Re = 0 is passed along with them.
      for (const float phi : {0.0f, -1.0f, 50.0f}) {
        EXPECT_TRUE(std::isfinite(static_cast<double>(BeiwertDIN4131(dreieck, kreis, 0, phi, 0.0f))));
      }
    }
  }
}
