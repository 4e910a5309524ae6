#include "Beiwerte.h"

#include <gtest/gtest.h>

namespace {

using lastaro3d::Beiwertlage;
using lastaro3d::Richtung;
using lastaro3d::Traufart;
using lastaro3d::Vorzeichen;

struct Fall {
  const char* zone;
  float verhaeltnis;  // h/d, eaves ratio or angle, pitch
  float area;
  double c;
};

void pruefe(const char* tabelle, const Fall& f, float ist) {
  EXPECT_NEAR(ist, f.c, 1e-5) << tabelle << ": " << f.zone << " bei " << f.verhaeltnis << ", A = " << f.area;
}

// Values from DIN 1055-4 Tab. 3 and the load-area rule, worked by hand.
TEST(Beiwerte, Waende) {
  const Fall faelle[] = {
      {"A", 0.25f, 10, -1.2},        {"A", 3.0f, 10, -1.3},          {"A", 5.0f, 10, -1.4},
      {"A", 8.0f, 10, -1.4},         {"A", 5.0f, 1, -1.7},           {"A", 5.0f, 0.5f, -1.7},
      {"A", 5.0f, 5, -1.4903090},    {"A", 5.0f, 12, -1.3754538},    {"A", 5.0f, 15, -1.3454117},
      {"A", 5.0f, 20, -1.3066807},   {"A", 5.0f, 30, -1.3066807},    {"A", 1.0f, 15, -1.2},
      {"B", 0.1f, 10, -0.8},         {"B", 7.0f, 1, -1.1},           {"B", 1.0f, 5, -0.8903090},
      {"B", 1.0f, 12, -0.8},         {"C", 3.0f, 1, -0.6},           {"C", 3.0f, 10, -0.5},
      {"C", 9.0f, 1, -0.7},          {"D", 0.5f, 10, 0.7333333},     {"D", 0.1f, 10, 0.7},
      {"D", 2.0f, 10, 0.8},          {"D", 2.0f, 1, 1.0},            {"D", 1.0f, 5, 0.8602060},
      {"E", 0.5f, 10, -0.3666667},   {"E", 0.2f, 1, -0.5},           {"E", 3.0f, 1, -0.6},
      {"E", 3.0f, 20, -0.5},         {"A-", 1.0f, 10, 0.0},          {"X", 1.0f, 10, 0.0},
  };
  for (const Fall& f : faelle) pruefe("Wand", f, lastaro3d::C_Wand(f.zone, f.verhaeltnis, {f.area, Traufart::scharfkantig, Richtung::W1, false}));
}

// DIN 1055-4 Tab. 4, one table per eaves kind.
TEST(Beiwerte, Flachdaecher) {
  struct Traufe {
    Traufart attika;
    std::vector<Fall> faelle;
  };
  const Traufe traufen[] = {
      {Traufart::scharfkantig, {{"F-", 0, 10, -1.8}, {"F-", 0, 1, -2.5}, {"F-", 0, 5, -2.0107210}, {"F-", 0, 12, -1.7477404},
           {"F-", 0, 15, -1.6837798}, {"F-", 0, 20, -1.6013202}, {"F-", 0, 30, -1.6013202}, {"G-", 0, 20, -1.2},
           {"G-", 0, 1, -2.0}, {"H-", 0, 1, -1.2}, {"I-", 0, 1, -0.6}, {"I+", 0, 1, 0.2}, {"F+", 0, 10, 0.0},
           {"G+", 0, 10, 0.0}, {"J-", 0, 10, 0.0}, {"J+", 0, 10, 0.0}, {"F", 0, 10, 0.0}}},
      {Traufart::Attika, {{"F-", 0.0125f, 1, -2.35}, {"G-", 0.0375f, 10, -1.0}, {"F-", 0.075f, 10, -1.3}, {"F-", 0.1f, 10, -1.2},
           {"F-", 0.3f, 1, -1.8}, {"F-", 0.3f, 20, -1.2}, {"H-", 0.05f, 1, -1.2}, {"I-", 0.05f, 10, -0.6},
           {"I+", 0.05f, 10, 0.2}}},
      {Traufart::abgerundet, {{"F-", 0.075f, 10, -0.85}, {"F-", 0.0f, 10, -1.8}, {"H-", 0.0f, 1, -0.7}, {"H-", 0.025f, 1, -0.55},
           {"G-", 0.3f, 10, -0.5}, {"G-", 0.15f, 1, -1.1}, {"I-", 0.1f, 1, -0.2}, {"I+", 0.1f, 1, 0.2}}},
      {Traufart::abgeschraegt, {{"G-", 50, 10, -1.3}, {"G-", 50, 1, -1.9}, {"F-", 20, 10, -1.0}, {"F-", 75, 10, -1.55},
           {"F-", 100, 1, -2.5}, {"H-", 90, 1, -1.2}, {"H-", 52.5f, 10, -0.45}, {"I-", 45, 10, -0.2}}},
  };
  for (const Traufe& t : traufen)
    for (const Fall& f : t.faelle)
      pruefe(("Flachdach, Traufe " + std::to_string(static_cast<int>(t.attika))).c_str(), f,
             lastaro3d::C_Dach(f.zone, f.verhaeltnis, {f.area, t.attika, Richtung::W1, false}));
}

// DIN 1055-4 Tab. 6 with every step and jump, both directions.
TEST(Beiwerte, Satteldaecher) {
  struct Fallrichtung {
    Richtung richtung;
    std::vector<Fall> faelle;
  };
  const Fallrichtung richtungen[] = {
      {Richtung::W1, {{"F-", 45, 1, -1.5},     {"F-", 45, 10, -1.1},    {"F-", 7.5f, 10, -1.5},  {"F-", 2.5f, 10, -1.7},
           {"F-", 45, 12, -1.1},    {"G-", 52.5f, 10, -1.3}, {"G-", 52.5f, 1, -2.0},  {"H-", 60, 1, -1.2},
           {"H-", 60.5f, 1, -1.0},  {"H-", 37.5f, 10, -0.85},{"I-", 60, 1, -0.6},     {"I-", 61, 10, -0.5},
           {"I+", 10, 10, 0.2},     {"I+", 12.5f, 10, 0.1},  {"I+", 15, 10, 0.0},     {"I+", 3, 10, 0.2},
           {"F+", 30, 10, 0.0},     {"H+", 30, 10, 0.0},     {"J-", 30, 10, 0.0},     {"J+", 5, 10, 0.0},
           {"F-", 80, 10, 0.0}}},
      {Richtung::W2, {{"F+", 67.5f, 10, 0.75},  {"F+", 10, 10, 0.1},     {"F+", 9.9f, 10, 0.0},   {"F+", 12.5f, 10, 0.15},
           {"G+", 20, 10, 0.3666667},{"H+", 37.5f, 10, 0.5},  {"H+", 10, 1, 0.1},      {"F-", 30, 10, -0.5},
           {"F-", 30, 1, -1.5},      {"F-", 5, 20, -1.7},
           // Suction of F, G, H fades linearly from 30° to 0 at 45° in both columns.
           {"F-", 31, 10, -0.4666667}, {"F-", 31, 1, -1.4},   {"G-", 31, 10, -0.4666667}, {"G-", 31, 1, -1.4},
           {"H-", 31, 10, -0.1866667}, {"H-", 31, 1, -0.1866667}, {"G-", 30, 10, -0.5}, {"G-", 30, 1, -1.5},
           {"H-", 30, 10, -0.2},     {"H-", 30, 1, -0.2},
           {"F-", 37.5f, 10, -0.25}, {"F-", 37.5f, 1, -0.75}, {"G-", 37.5f, 10, -0.25}, {"G-", 37.5f, 1, -0.75},
           {"H-", 37.5f, 10, -0.1},  {"H-", 37.5f, 1, -0.1},  {"F-", 37.5f, 5, -0.4005150},
           {"F-", 45, 10, 0.0},      {"F-", 45, 1, 0.0},      {"G-", 45, 10, 0.0},     {"G-", 45, 1, 0.0},
           {"H-", 45, 10, 0.0},      {"H-", 45, 1, 0.0},      {"F-", 60, 1, 0.0},      {"H-", 75, 1, 0.0},
           {"G-", 12.5f, 1, -1.6},   {"H-", 10, 10, -0.3},    {"H-", 10.5f, 10, -0.39},{"H-", 10.5f, 1, -0.39},
           {"H-", 7.5f, 1, -0.75},   {"H-", 7.5f, 10, -0.45}, {"H-", 20, 10, -0.2666667},
           {"I-", 7.5f, 10, -0.55},  {"I-", 45, 1, -0.4},     {"J-", 15, 1, -1.5},     {"J-", 22.5f, 1, -1.0},
           {"J-", 45, 10, -0.5},     {"I+", 10, 10, 0.2},     {"I+", 10.5f, 10, 0.0},  {"J+", 5, 10, 0.2},
           {"J+", 30, 10, 0.0}}},
  };
  for (const Fallrichtung& r : richtungen)
    for (const Fall& f : r.faelle)
      pruefe(("Satteldach, Richtung " + std::to_string(static_cast<int>(r.richtung))).c_str(), f,
             lastaro3d::C_Dach(f.zone, f.verhaeltnis, {f.area, Traufart::scharfkantig, r.richtung, true}));
}

TEST(Beiwerte, InnendruckUeberDenOeffnungsanteil) {
  struct Anteil {
    float luv, alle;
    double plus, minus;
  };
  const Anteil anteile[] = {
      {4, 4, 0.8, 0.0},          // only the windward wall open, μ = 0
      {1, 4, 0.2, -0.3},         // equal openings in all walls, μ = 0.75
      {0, 4, 0.0, -0.5},         // windward wall closed, μ = 1
      {0.2f, 1, 0.0, -0.3333333},  // μ = 0.8
      {0.715f, 1, 0.5, 0.0},     // μ = 0.285
      {0.4f, 1, 0.2, -0.3},      // μ = 0.6
      {0, 0, 0.0, 0.0},          // no openings at all
  };
  for (const Anteil& a : anteile) {
    EXPECT_NEAR(lastaro3d::Innendruck(a.luv, a.alle, Vorzeichen::plus), a.plus, 1e-5) << a.luv << " / " << a.alle;
    EXPECT_NEAR(lastaro3d::Innendruck(a.luv, a.alle, Vorzeichen::minus), a.minus, 1e-5) << a.luv << " / " << a.alle;
  }
}

}  // namespace
