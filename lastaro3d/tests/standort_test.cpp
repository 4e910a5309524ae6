/*
 * Checks the wind-load site helpers: reference speed per zone, reference velocity pressure, the
 * altitude increase factor and terrain code lookups. Each test feeds fixed inputs and compares
 * against hand-derived expected values.
 */
#include "Standort.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>

namespace {

TEST(Standort, ReferenzgeschwindigkeitJeZone) {
  const float erwartet[] = {22.5f, 25.0f, 27.5f, 30.0f, 30.0f, 30.0f};
  // Zones -1 and 4 lie outside the table and must fall back to the zone IV speed of 30.
  const int zonen[] = {0, 1, 2, 3, -1, 4};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lastaro3d::Referenzgeschwindigkeit(zonen[i]), erwartet[i]) << zonen[i];
}

struct QrefFall {
  const char* name;
  float vref, roh, ct, ErhF;
  double qref;
};

TEST(Standort, Referenzgeschwindigkeitsdruck) {
  // Expected values follow 0.5 · roh · (c_t · v_ref)² · ErhF / 1000, e.g. 0.5 · 1.25 · 22.5² /
  // 1000 = 0.31640625; c_t 1.2 turns 25 into 30, giving 0.5625.
  const QrefFall faelle[] = {
      {"Zone I", 22.5f, 1.25f, 1.0f, 1.0f, 0.31640625},
      {"Zone II", 25.0f, 1.25f, 1.0f, 1.0f, 0.390625},
      {"Zone III", 27.5f, 1.25f, 1.0f, 1.0f, 0.47265625},
      {"Zone IV", 30.0f, 1.25f, 1.0f, 1.0f, 0.5625},
      {"c_t quadratisch", 25.0f, 1.25f, 1.2f, 1.0f, 0.5625},
      {"Hoehe 1000 m", 25.0f, 1.25f, 1.0f, 1.2f, 0.46875},
      {"Dichte 1", 25.0f, 1.0f, 1.0f, 1.0f, 0.3125},
      {"Dichte 0", 25.0f, 0.0f, 1.0f, 1.0f, 0.0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_NEAR(lastaro3d::Berechnung_qref(f.vref, f.roh, f.ct, f.ErhF), f.qref, 1e-6);
  }
  // Beyond the range of Single q_ref is held at its largest value, whatever came before.
  EXPECT_EQ(lastaro3d::Berechnung_qref(25.0f, 1.25f, 1e30f, 1.0f), std::numeric_limits<float>::max());
  // Overflow from a huge density, not only from c_t, must saturate the same way.
  EXPECT_EQ(lastaro3d::Berechnung_qref(25.0f, 3e38f, 2.0f, 1.0f), std::numeric_limits<float>::max());
}

TEST(Standort, ErhoehungsfaktorAnDenGrenzen) {
  const struct {
    float hoehe;
    double faktor;
  } faelle[] = {{0.0f, 1.0}, {800.0f, 1.0}, {800.5f, 1.0005}, {1000.0f, 1.2},
                {1100.0f, 1.3}, {1100.5f, 1.3}, {1200.0f, 1.3}, {-5.0f, 1.0}};
  for (const auto& f : faelle) EXPECT_NEAR(lastaro3d::Erhoehungsfaktor(f.hoehe), f.faktor, 1e-6) << f.hoehe;
}

TEST(Standort, Gelaendecodes) {
  for (int i = 0; i < 6; ++i) EXPECT_EQ(lastaro3d::GelaendecodeAllgemein(i), i + 1);
  const struct {
    int zone, index;
    std::optional<int> code;
  } faelle[] = {{0, 0, 5}, {0, 5, 5}, {1, 0, 5}, {1, 1, 6}, {2, 1, 6}, {1, 2, std::nullopt},
                {3, 0, 5}, {3, 1, 6}, {3, 2, 7}, {3, 3, std::nullopt}, {3, -1, std::nullopt}, {-1, 0, std::nullopt}};
  for (const auto& f : faelle)
    EXPECT_EQ(lastaro3d::GelaendecodeVereinfacht(f.zone, f.index), f.code) << f.zone << "/" << f.index;
  EXPECT_EQ(lastaro3d::BedeutungGelaende(7), "Inseln der Nordsee");
  EXPECT_EQ(lastaro3d::BedeutungGelaende(0), "");
}

}  // namespace

// v_ref is one table, read by the zone choice and by the Solari peak factor alike.
TEST(Standort, ReferenzgeschwindigkeitAusEinerTabelle) {
  // Comparing against the exposed array keeps the zone lookup tied to that single table.
  for (int zone = 0; zone < 4; ++zone) EXPECT_EQ(lastaro3d::Referenzgeschwindigkeit(zone), lastaro3d::kReferenzgeschwindigkeit[zone]);
  EXPECT_EQ(lastaro3d::Referenzgeschwindigkeit(-1), 30.0f);
  EXPECT_EQ(lastaro3d::Referenzgeschwindigkeit(4), 30.0f);
}
