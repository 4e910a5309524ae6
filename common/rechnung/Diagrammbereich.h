#pragma once
// Axis ranges of the suite's charts: the data's extent with a margin on both sides, safe for
// empty data, a single value and non-finite values.

#include <span>

namespace wind {

struct Bereich {
  double min = 0.0;
  double max = 1.0;
  bool operator==(const Bereich&) const = default;
};

// The range [min, max] widened on each side by `rand` times its width (rand 0.05: 5 % of
// the data's span above and below). The bounds may come in either order. A non-finite bound
// is left out (the other one stands alone); with none left the range is [0, 1]. A single
// value v (min == max) is first widened to v ± |v|/10, or ± 1 for 0, so that it lies inside
// a range of non-zero width. A negative or non-finite margin counts as 0. The result is
// always finite with min < max; it saturates at the largest double.
Bereich BereichMitRand(double min, double max, double rand);

// The same over all finite values of `werte` (an empty list, or one without a finite value,
// gives [0, 1]).
Bereich BereichMitRand(std::span<const double> werte, double rand);

}  // namespace wind
