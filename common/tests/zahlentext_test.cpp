/*
 * Checks the wind number-text functions: a lenient reader, a strict reader, fixed-width and
 * pattern formatting, a short form, and float conversion. Most tests are tables of case structs
 * looped over, with SCOPED_TRACE naming the failing row. One fixture switches the process's C
 * locale to German and restores it afterwards. This shows that reading and writing always use a
 * point, whatever locale the user has. No other state is shared between tests.
 */
#include "Zahlentext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <cmath>
#include <limits>

namespace {

// One reading case: the input text, the value the lenient reader must return, and whether the
// strict reader accepts it.
struct Lesefall {
  const char* text;
  double wert;
  bool ganz;  // whether the strict variant takes the whole text
};

// The lenient reader returns the value of the longest valid start and 0 if there is none. "1e+"
// gives 1 because an exponent with no digits is dropped. "3,5" gives 3 because a comma ends the
// number. An overflowing "1e999" gives 0 and is refused strictly, while an underflowing "1e-999"
// gives 0 and is accepted. Leading blanks are accepted strictly but a trailing blank is not.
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
    // The strict result is compared only when present; an absent one must match ganz being false.
    EXPECT_EQ(streng.has_value(), f.ganz);
    if (streng) {
      EXPECT_DOUBLE_EQ(*streng, f.wert);
    }
  }
}

// The programs set no locale of their own, so the user's decimal comma must not reach number
// texts. This machine's setup provides de_DE.UTF-8; without it the test cannot check anything
// and fails.
class DeutschesGebietsschema : public ::testing::Test {
 protected:
  void SetUp() override {
    // Asking with a null locale name only returns the current name, which can itself be null,
    // hence the "C" fallback.
    const char* vorher = std::setlocale(LC_ALL, nullptr);
    alt_ = vorher ? vorher : "C";
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "Gebietsschema de_DE.UTF-8 fehlt (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
    // Without a comma as decimal point the locale is not really German and the test would prove
    // nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  void TearDown() override { std::setlocale(LC_ALL, alt_.c_str()); }

 private:
  std::string alt_ = "C";
};

TEST_F(DeutschesGebietsschema, LesenUndSchreibenMitPunkt) {
  // The C library itself now writes and reads a comma.
  char puffer[32];
  // This shows the C library itself now uses the comma, so every point in the results below comes
  // from the wind functions.
  std::snprintf(puffer, sizeof puffer, "%.2f", 0.5);
  ASSERT_STREQ(puffer, "0,50");

  EXPECT_DOUBLE_EQ(wind::ZahlLesen("1.25"), 1.25);
  EXPECT_DOUBLE_EQ(wind::ZahlLesen("1,25"), 1.0);
  EXPECT_EQ(wind::ZahlLesenStreng("2.5E-1"), 0.25);
  EXPECT_FALSE(wind::ZahlLesenStreng("1,25").has_value());
  EXPECT_EQ(wind::Format(0.390625, 4, 2), "0.39");
  EXPECT_EQ(wind::Format(-1234.5, 8, 1), " -1234.5");
  EXPECT_EQ(wind::FormatMuster(0.0015, "0.000"), "0.002");
  EXPECT_EQ(wind::FormatKurz(1.5), "1.5");
  EXPECT_EQ(wind::FormatKurz(-0.125), "-0.12");
}

// One fixed-layout case: value, minimum width w, decimal places d, expected text.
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

struct Musterfall {
  double wert;
  const char* muster;
  const char* text;
};

// "0.00"-style layouts: half away from zero on the exact binary value.
TEST(Zahlentext, Musterlayouts) {
  const Musterfall faelle[] = {
      {3.0, "0", "3"},              {2.5, "0", "3"},            {-2.5, "0", "-3"},
      {0.4999999999999999, "0", "0"}, {-0.4, "0", "0"},         {1.25, "0.0", "1.3"},
      {0.05, "0.0", "0.1"},         {0.125, "0.00", "0.13"},    {-0.125, "0.00", "-0.13"},
      {2.675, "0.00", "2.67"},      {1.005, "0.00", "1.00"},    {0.015, "0.00", "0.01"},
      {0.0015, "0.000", "0.002"},   {0.001, "0.000", "0.001"},  {-0.0004, "0.000", "0.000"},
      {0.00001, "0.00000", "0.00001"}, {0.000005, "0.00000", "0.00001"},
      {1.4, "0.00", "1.40"},        {9.9995, "0.000", "9.999"},  {9.99951, "0.000", "10.000"}, {1234567.0, "0.0", "1234567.0"},
      {1e21, "0", "1000000000000000000000"},
      {-1e-300, "0.00", "0.00"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.muster) + " " + f.text);
    EXPECT_EQ(wind::FormatMuster(f.wert, f.muster), f.text);
  }
  // Refused patterns are empty, a trailing point, a comma, '#', an extra leading zero, and a stray
  // letter.
  for (const char* falsch : {"", "0.", "0,00", "#.##", "00.0", "0.0x"}) {
    SCOPED_TRACE(falsch);
    EXPECT_THROW(wind::FormatMuster(1.0, falsch), std::invalid_argument);
  }
}

struct Kurzfall {
  double wert;
  int nachkomma;
  std::string text;
};

// Rounded half to even on the number as written, then without trailing zeros.
TEST(Zahlentext, KurzformNachRundung) {
  // Here 2.675 gives "2.68", unlike Format's "2.67", because rounding works on the written
  // decimal. A tie goes to even, so 2.665 gives "2.66" and 0.125 gives "0.12". Negative results
  // that round to zero lose the sign. The largest double gives 17 digits followed by 292 zeros.
  const Kurzfall faelle[] = {
      {1.5, 2, "1.5"},          {1.50001, 2, "1.5"},     {2.0, 2, "2"},
      {1.999, 2, "2"},          {0.125, 2, "0.12"},      {0.375, 2, "0.38"},
      {2.675, 2, "2.68"},       {2.665, 2, "2.66"},      {1.115, 2, "1.12"},
      {1.1150000000000002, 2, "1.12"}, {1.125000001, 2, "1.13"}, {1.0049999999, 2, "1"},
      {-0.125, 2, "-0.12"},     {-1.255, 2, "-1.26"},    {-0.004, 2, "0"},
      {-0.005, 2, "0"},         {0.005, 2, "0"},         {0.0051, 2, "0.01"},
      {0.015, 2, "0.02"},       {0.994, 2, "0.99"},      {0.995, 2, "1"},
      {9.995, 2, "10"},         {99.985, 2, "99.98"},    {0.07, 2, "0.07"},
      {-0.07, 2, "-0.07"},      {1e-300, 2, "0"},        {5e-324, 2, "0"},
      {1234.5678, 2, "1234.57"}, {1e20, 2, "100000000000000000000"},
      {1.7976931348623157e308, 2, "17976931348623157" + std::string(292, '0')},
      {2.5, 0, "2"},            {3.5, 0, "4"},           {0.5, 0, "0"},
      {0.6, 0, "1"},            {0.04, 1, "0"},          {0.05, 1, "0"},
      {0.15, 1, "0.2"},         {0.25, 1, "0.2"},        {1.23456, 4, "1.2346"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(wind::FormatKurz(f.wert, f.nachkomma), f.text);
  }
}

// NaN and both infinities print as zero in every formatter, and width padding still applies: inf
// at w=4 gives " 0.0".
TEST(Zahlentext, NieNaNOderInfImText) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(wind::Format(nan, 4, 2), "0.00");
  EXPECT_EQ(wind::Format(inf, 4, 1), " 0.0");
  EXPECT_EQ(wind::Format(-inf, 4, 1), " 0.0");
  EXPECT_EQ(wind::FormatMuster(nan, "0.00"), "0.00");
  EXPECT_EQ(wind::FormatMuster(-inf, "0"), "0");
  EXPECT_EQ(wind::FormatKurz(nan), "0");
  EXPECT_EQ(wind::FormatKurz(inf), "0");
  EXPECT_EQ(wind::FormatKurz(-inf), "0");
}

TEST(Zahlentext, SingleWerte) {
  // 1.2f comes back equal to the double 1.2, not to its exact float value 1.2000000476837158.
  EXPECT_EQ(wind::SingleAlsDezimal(1.2f), 1.2);
  EXPECT_EQ(wind::SingleAlsDezimal(0.390625f), 0.390625);
  // Doubles beyond float range become signed infinity rather than being clamped.
  EXPECT_TRUE(std::isinf(wind::Single(1e300)));
  EXPECT_TRUE(std::isinf(wind::Single(-1e300)));
  EXPECT_EQ(wind::Single(0.5), 0.5f);
}

}  // namespace
