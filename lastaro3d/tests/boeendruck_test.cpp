#include "Boeendruck.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using lastaro3d::Verfahren;

struct Fall {
  const char* name;
  Verfahren verfahren;
  int zone, gelaende, GK;
  float z;
  double qp;
};

// The default building's gable wall: 20 m wide, 12 m high, decay factor 4.5.
constexpr lastaro3d::Solarilage kGiebel{20.0f, 12.0f, 4.5f};

// Reference values from the profiles of DIN 1055-4 with q_ref = 0.39 (general method)
// and 0.390625 (Solari), evaluated independently in double precision.
TEST(Boeendruck, ProfileAnUndHinterJederGrenze) {
  constexpr auto AV = Verfahren::Allgemein, VV = Verfahren::Vereinfacht, K1 = Verfahren::Solari;
  const Fall faelle[] = {
      {"GK I bei 2 m konstant", AV, 1, 0, 0, 2.0f, 0.741},
      {"GK I knapp ueber 2 m", AV, 1, 0, 0, 2.01f, 0.74755851},
      {"GK I 50 m", AV, 1, 0, 0, 50.0f, 1.37670928},
      {"GK II bei 4 m konstant", AV, 1, 1, 0, 4.0f, 0.663},
      {"GK II knapp ueber 4 m", AV, 1, 1, 0, 4.01f, 0.65771619},
      {"GK II 10 m", AV, 1, 1, 0, 10.0f, 0.819},
      {"GK II 20 m", AV, 1, 1, 0, 20.0f, 0.819 * 1.18099266},
      {"GK III bei 8 m konstant", AV, 1, 2, 0, 8.0f, 0.585},
      {"GK III knapp ueber 8 m", AV, 1, 2, 0, 8.01f, 0.58251975},
      {"GK IV bei 16 m konstant", AV, 1, 3, 0, 16.0f, 0.507},
      {"GK IV knapp ueber 16 m", AV, 1, 3, 0, 16.01f, 0.51786172},
      {"GK IV ueber 50 m ohne Wechsel", AV, 1, 3, 0, 50.01f, 0.81673284},
      {"Binnenland bei 7 m konstant", AV, 1, 4, 0, 7.0f, 0.585},
      {"Binnenland knapp ueber 7 m", AV, 1, 4, 0, 7.01f, 0.58133863},
      {"Binnenland bei 50 m", AV, 1, 4, 0, 50.0f, 1.20263105},
      {"Binnenland knapp ueber 50 m", AV, 1, 4, 0, 50.01f, 1.20519558},
      {"Kueste bei 4 m konstant", AV, 1, 5, 0, 4.0f, 0.702},
      {"Kueste knapp ueber 4 m", AV, 1, 5, 0, 4.01f, 0.70087635},
      {"Kueste bei 50 m", AV, 1, 5, 0, 50.0f, 1.38520589},
      {"Kueste knapp ueber 50 m", AV, 1, 5, 0, 50.01f, 1.37676159},
      {"Hoehe 0 im konstanten Bereich", AV, 1, 1, 0, 0.0f, 0.663},
      {"VV Zone II Binnen 10 m", VV, 1, 1, 5, 10.0f, 0.65},
      {"VV Zone II Binnen 10.5 m", VV, 1, 1, 5, 10.5f, 0.80},
      {"VV Zone II Binnen 18 m", VV, 1, 1, 5, 18.0f, 0.80},
      {"VV Zone II Binnen 18.5 m", VV, 1, 1, 5, 18.5f, 0.90},
      {"VV Zone I 25 m", VV, 0, 1, 5, 25.0f, 0.75},
      {"VV Zone II Kueste 10 m", VV, 1, 1, 6, 10.0f, 0.85},
      {"VV Zone III Kueste 18.5 m", VV, 2, 1, 6, 18.5f, 1.30},
      {"VV Zone III Binnen 12 m", VV, 2, 1, 5, 12.0f, 0.95},
      {"VV Zone IV Binnen 18 m", VV, 3, 1, 5, 18.0f, 1.15},
      {"VV Zone IV Kueste 20 m", VV, 3, 1, 6, 20.0f, 1.55},
      {"VV Nordseeinseln 2 m", VV, 3, 1, 7, 2.0f, 1.40},
      {"VV Nordseeinseln 24 m", VV, 3, 1, 7, 24.0f, 1.40},
      {"Solari GK II 10 m", K1, 1, 1, 0, 10.0f, 0.73553991},
      {"Solari GK II unter z_min", K1, 1, 1, 0, 1.0f, 0.73553991 * 0.80259121},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const float qref = f.verfahren == K1 ? 0.390625f : 0.39f;
    const auto b = lastaro3d::Ber_q({f.verfahren, f.zone, f.gelaende}, qref, f.GK, f.z, kGiebel);
    EXPECT_NEAR(b.qp, f.qp, 2e-7 * f.qp + 1e-9);
    if (f.verfahren != K1) {
      EXPECT_EQ(b.Boeenfaktor, 0.0f);  // no gust factor outside the Solari method
    }
  }
}

TEST(Boeendruck, Solarifaktor) {
  // b 20 m, H 12 m, C 4.5, category II, zone II: L ≈ 123.9 m, X ≈ 0.726, N ≈ 27.3, g ≈ 2.790.
  EXPECT_NEAR(lastaro3d::Sol(20.0f, 12.0f, 1, 1, 4.5f), 2.32363725, 1e-6);
  // The larger of width and height counts.
  EXPECT_EQ(lastaro3d::Sol(12.0f, 20.0f, 1, 1, 4.5f), lastaro3d::Sol(20.0f, 12.0f, 1, 1, 4.5f));
  EXPECT_NEAR(lastaro3d::Sol(30.0f, 12.0f, 1, 1, 4.5f), 2.12381315, 1e-6);
  // Far beyond one up-crossing per 600 s the peak factor has no real value: S = 0, not NaN.
  EXPECT_EQ(lastaro3d::Sol(20.0f, 12.0f, 1, 1, 5000.0f), 0.0f);
  // Decay factors that a field accepts but Single can barely hold stay finite.
  for (float c : {1e-30f, 1e-40f, 1e-45f}) EXPECT_TRUE(std::isfinite(lastaro3d::Sol(20.0f, 12.0f, 1, 1, c))) << c;
}

TEST(Boeendruck, SolariRichtungUndProfilwechsel) {
  const lastaro3d::Profilwahl wahl{Verfahren::Solari, 1, 1};
  auto b = lastaro3d::Ber_q(wahl, 0.390625f, 0, 10.0f, kGiebel);
  EXPECT_NEAR(b.SolFaktor, 2.32363725, 1e-6);
  EXPECT_NEAR(b.Boeenfaktor, 1.88298213, 1e-6);
  EXPECT_EQ(b.zmin, 4.0f);

  // Wind onto the eaves wall: the building's length is the crosswind width.
  b = lastaro3d::Ber_q(wahl, 0.390625f, 0, 10.0f, {30.0f, 12.0f, 4.5f});
  EXPECT_NEAR(b.SolFaktor, 2.12381315, 1e-6);
  // The same call gives the same result: nothing is carried from call to call.
  EXPECT_EQ(lastaro3d::Ber_q(wahl, 0.390625f, 0, 10.0f, kGiebel).SolFaktor,
            lastaro3d::Ber_q(wahl, 0.390625f, 0, 10.0f, kGiebel).SolFaktor);

  // Mixed inland profile of a 60 m building in zone IV, below and above 50 m.
  const lastaro3d::Solarilage hoch{20.0f, 60.0f, 4.5f};
  b = lastaro3d::Ber_q({Verfahren::Solari, 3, 4}, 0.390625f, 0, 60.0f, hoch);
  EXPECT_NEAR(b.qp, 0.99390703, 1e-6);
  EXPECT_NEAR(b.Boeenfaktor, 1.65511978, 1e-6);
  b = lastaro3d::Ber_q({Verfahren::Solari, 3, 4}, 0.390625f, 0, 5.0f, hoch);
  EXPECT_NEAR(b.qp, 0.44524631, 1e-6);
  EXPECT_EQ(b.zmin, 7.0f);
}

TEST(Boeendruck, OhneVerfahrenKeinProfil) {
  const auto b = lastaro3d::Ber_q({Verfahren::keins, 1, 1}, 0.39f, 2, 10.0f, kGiebel);
  EXPECT_EQ(b.qp, 0.0f);
  EXPECT_EQ(b.SolFaktor, 0.0f);
}

}  // namespace
