#include "Gebaeude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Gebaeude, Dachneigung) {
  const struct {
    const char* name;
    double hoehe1, hoehe2, breite;
    std::optional<double> alpha;
  } faelle[] = {
      {"Start 12 / 10.5 / 20", 12.0, 10.5, 20.0, 8.530765609948133},
      {"45 Grad", 15.0, 5.0, 20.0, 45.0},
      {"First unter Traufe", 8.0, 10.0, 20.0, -11.309932474020215},
      {"flach", 10.0, 10.0, 20.0, 0.0},
      {"Breite 0", 12.0, 10.5, 0.0, std::nullopt},
      {"unendlich", std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), 20.0,
       std::nullopt},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto alpha = lastaro3d::Dachneigung(f.hoehe1, f.hoehe2, f.breite);
    ASSERT_EQ(alpha.has_value(), f.alpha.has_value());
    if (alpha) {
      EXPECT_NEAR(*alpha, *f.alpha, 1e-12);
    }
  }
}

TEST(Gebaeude, AttikaGibtHoehe) {
  EXPECT_TRUE(lastaro3d::AttikaGibtHoehe(11.5));
  EXPECT_FALSE(lastaro3d::AttikaGibtHoehe(0.0));  // nothing accepted (rounded or bevelled eaves)
  EXPECT_FALSE(lastaro3d::AttikaGibtHoehe(-1.0));
}

}  // namespace
