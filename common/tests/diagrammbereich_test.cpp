/*
 * Tests wind::BereichMitRand, which turns a minimum, a maximum and a margin share, or a list of
 * values, into an axis range. A table of cases pins exact results for margins, swapped bounds,
 * single values, non-finite bounds and the whole double range. A sweep over extreme values checks
 * that each result is finite, strictly increasing and contains every finite input. The list form
 * ignores NaN and infinities.
 */
#include "Diagrammbereich.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kGroesst = std::numeric_limits<double>::max();

struct Bereichsfall {
  const char* was;
  double min, max, rand;
  wind::Bereich erwartet;
};

TEST(Diagrammbereich, RandUndSonderfaelle) {
  // Worked cases: for 0..10 with margin 0.05, the span is 10, so 0.5 is added on each side. A
  // single value 10 widens to 9..11. A non-finite bound gets ±10 % of the other, so NaN..4 gives
  // 3.6..4.4.
  const Bereichsfall faelle[] = {
      {"Rand 5 %", 0.0, 10.0, 0.05, {-0.5, 10.5}},
      {"ohne Rand", -2.0, 6.0, 0.0, {-2.0, 6.0}},
      {"vertauscht", 10.0, 0.0, 0.1, {-1.0, 11.0}},
      {"negativer Rand zaehlt 0", 1.0, 3.0, -0.5, {1.0, 3.0}},
      {"NaN-Rand zaehlt 0", 1.0, 3.0, kNaN, {1.0, 3.0}},
      {"ein Wert", 10.0, 10.0, 0.0, {9.0, 11.0}},
      {"ein negativer Wert mit Rand", -10.0, -10.0, 0.5, {-12.0, -8.0}},
      {"nur null", 0.0, 0.0, 0.0, {-1.0, 1.0}},
      {"NaN unten", kNaN, 4.0, 0.0, {3.6, 4.4}},
      {"unendlich oben", 2.0, kInf, 0.0, {1.8, 2.2}},
      {"nichts Endliches", kNaN, -kInf, 0.1, {0.0, 1.0}},
      {"ganzer Zahlenbereich", -kGroesst, kGroesst, 0.05, {-kGroesst, kGroesst}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    const wind::Bereich b = wind::BereichMitRand(f.min, f.max, f.rand);
    EXPECT_DOUBLE_EQ(b.min, f.erwartet.min);
    EXPECT_DOUBLE_EQ(b.max, f.erwartet.max);
  }
}

TEST(Diagrammbereich, ImmerEndlichUndSteigend) {
  // Subnormals such as 5e-324, values near the double limit and the margin 1e300 test underflow
  // and overflow in the widening.
  const double werte[] = {0.0, 5e-324, -5e-324, 1e-300, 1.0, 1e16, -1e308, kGroesst, kNaN, kInf};
  for (double a : werte)
    for (double b : werte)
      for (double rand : {0.0, 0.05, 1e300}) {
        const wind::Bereich r = wind::BereichMitRand(a, b, rand);
        EXPECT_TRUE(std::isfinite(r.min) && std::isfinite(r.max)) << a << " " << b << " " << rand;
        EXPECT_LT(r.min, r.max) << a << " " << b << " " << rand;
        if (std::isfinite(a)) {
          EXPECT_TRUE(r.min <= a && a <= r.max) << a << " " << b;
        }
        if (std::isfinite(b)) {
          EXPECT_TRUE(r.min <= b && b <= r.max) << a << " " << b;
        }
      }
}

TEST(Diagrammbereich, UeberWerten) {
  EXPECT_EQ(wind::BereichMitRand(std::vector<double>{}, 0.05), (wind::Bereich{0.0, 1.0}));
  EXPECT_EQ(wind::BereichMitRand(std::vector<double>{kNaN, kInf}, 0.05), (wind::Bereich{0.0, 1.0}));
  const std::vector<double> daten{3.0, kNaN, -1.0, 2.0, -kInf, 1.0};
  // The finite values span -1..3, so margin 0.25 adds 1 on each side.
  EXPECT_EQ(wind::BereichMitRand(daten, 0.25), (wind::Bereich{-2.0, 4.0}));
}

}  // namespace
