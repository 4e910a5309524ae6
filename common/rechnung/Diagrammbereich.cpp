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
  // Centre and half width, computed in halves so that no sum overflows.
  const double mitte = min / 2.0 + max / 2.0;
  double halb = max / 2.0 - min / 2.0;
  if (halb == 0.0) halb = mitte != 0.0 ? std::fabs(mitte) / 10.0 : 1.0;
  constexpr double groesst = std::numeric_limits<double>::max();
  halb = std::min(halb * (1.0 + 2.0 * rand), groesst);
  Bereich b{std::max(mitte - halb, -groesst), std::min(mitte + halb, groesst)};
  // A width below the resolution of doubles near the centre: one step either side.
  if (!(b.min < b.max)) {
    b.min = std::nextafter(mitte, -groesst);
    b.max = std::nextafter(mitte, groesst);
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
