#include "Zahlentext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace {

struct Lesefall {
  const char* text;
  double wert;
  bool ganz;  // whether the strict variant takes the whole text
};

TEST(Zahlentext, LiestGueltigenAnfang) {
  const Lesefall faelle[] = {
      {"1.25", 1.25, true},       {"  25.0", 25.0, true},    {"-3.5", -3.5, true},
      {"+2", 2.0, true},          {"1e3", 1000.0, true},     {"2.5E-1", 0.25, true},
      {".5", 0.5, true},          {"5.", 5.0, true},         {"", 0.0, false},
      {"   ", 0.0, false},        {"1.2.3", 1.2, false},     {"12abc", 12.0, false},
      {"abc", 0.0, false},        {".", 0.0, false},         {"-", 0.0, false},
      {"1e", 1.0, false},         {"1e+", 1.0, false},       {"3,5", 3.0, false},
      {"1.5 ", 1.5, false},       {"1e999", 0.0, false},     {"1e-999", 0.0, true},
      {"00012.50", 12.5, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_DOUBLE_EQ(wind::ZahlLesen(f.text), f.wert);
    const auto streng = wind::ZahlLesenStreng(f.text);
    EXPECT_EQ(streng.has_value(), f.ganz);
    if (streng) {
      EXPECT_DOUBLE_EQ(*streng, f.wert);
    }
  }
}

TEST(Zahlentext, UnabhaengigVomGebietsschema) {
  const char* vorher = std::setlocale(LC_ALL, nullptr);
  const std::string alt = vorher ? vorher : "C";
  // A locale with a decimal comma, where the machine has one.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE")) {
    EXPECT_DOUBLE_EQ(wind::ZahlLesen("1.25"), 1.25);
    EXPECT_EQ(wind::Format(0.390625, 4, 2), "0.39");
  }
  std::setlocale(LC_ALL, alt.c_str());
}

struct Formatfall {
  double wert;
  int w, d;
  const char* text;
};

TEST(Zahlentext, FesteLayouts) {
  const Formatfall faelle[] = {
      {25.0, 4, 1, "25.0"},      {0.390625, 4, 2, "0.39"},    {0.5625, 4, 2, "0.56"},
      {5.0, 4, 1, " 5.0"},       {1.0, 4, 2, "1.00"},         {1.2000000476837158, 4, 2, "1.20"},
      {8.530765609948133, 4, 2, "8.53"}, {-5.710593137499643, 4, 2, "-5.71"},
      {0.125, 4, 2, "0.13"},     {0.25, 4, 1, " 0.3"},         {-0.125, 4, 2, "-0.13"},
      {9.995, 4, 2, "9.99"},     {9.996, 4, 2, "10.00"},      {99.95, 4, 1, "100.0"},
      {-0.001, 4, 2, "0.00"},    {1234.5, 4, 1, "1234.5"},    {3.0, 8, 3, "   3.000"},
      {2.5, 1, 0, "3"},          {1e20, 4, 1, "100000000000000000000.0"},
      {2.675, 4, 2, "2.67"},     {1e-300, 4, 2, "0.00"},      {5e-324, 4, 2, "0.00"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(wind::Format(f.wert, f.w, f.d), f.text);
  }
}

TEST(Zahlentext, NieNaNOderInfImText) {
  EXPECT_EQ(wind::Format(std::numeric_limits<double>::quiet_NaN(), 4, 2), "0.00");
  EXPECT_EQ(wind::Format(std::numeric_limits<double>::infinity(), 4, 1), " 0.0");
}

TEST(Zahlentext, SingleWerte) {
  EXPECT_EQ(wind::SingleAlsDezimal(1.2f), 1.2);
  EXPECT_EQ(wind::SingleAlsDezimal(0.390625f), 0.390625);
  EXPECT_TRUE(std::isinf(wind::Single(1e300)));
  EXPECT_TRUE(std::isinf(wind::Single(-1e300)));
  EXPECT_EQ(wind::Single(0.5), 0.5f);
}

}  // namespace
