#pragma once
// How the computations of this program store an extended intermediate: as Single. A value
// beyond Single's range (only from absurd inputs such as a 40-digit width) is stored as 0, so
// no NaN or infinity reaches a field or the main window's evaluation.

#include "Zahlentext.h"

#include <cmath>

namespace kraftbeiwerte {

inline float AlsSingle(long double wert) {
  const float f = wind::Single(static_cast<double>(wert));
  return std::isfinite(f) ? f : 0.0f;
}

}  // namespace kraftbeiwerte
