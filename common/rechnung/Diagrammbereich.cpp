#include "Diagrammbereich.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wind {

Bereich BereichMitRand(double min, double max, double rand) {
  const bool minGut = std::isfinite(min), maxGut = std::isfinite(max);
  if (!minGut && !maxGut) return {};
  if (!minGut) min = max;
  if (!maxGut) max = min;
  if (min > max) std::swap(min, max);
  if (!std::isfinite(rand) || rand < 0.0) rand = 0.0;
  constexpr double groesst = std::numeric_limits<double>::max();
  if (min == max) {
    const double weite = min != 0.0 ? std::fabs(min) / 10.0 : 1.0;
    min = std::max(min - weite, -groesst);
    max = std::min(max + weite, groesst);
  }
  Bereich b{min, max};
  if (rand > 0.0) {
    // An infinite span (from near -max to near +max) gives an infinite margin: clamped below.
    const double zugabe = rand * (max - min);
    b.min = std::max(min - zugabe, -groesst);
    b.max = std::min(max + zugabe, groesst);
  }
  // A width below the resolution of doubles (a subnormal single value): one step either side.
  if (!(b.min < b.max)) {
    b.min = std::nextafter(b.min, -groesst);
    b.max = std::nextafter(b.max, groesst);
  }
  return b;
}

Bereich BereichMitRand(std::span<const double> werte, double rand) {
  double min = std::numeric_limits<double>::infinity();
  double max = -min;
  for (double w : werte)
    if (std::isfinite(w)) {
      min = std::min(min, w);
      max = std::max(max, w);
    }
  return BereichMitRand(min, max, rand);
}

}  // namespace wind
