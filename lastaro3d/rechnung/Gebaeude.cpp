#include "Gebaeude.h"

#include <cmath>
#include <numbers>

namespace lastaro3d {

std::optional<double> Dachneigung(double hoehe1, double hoehe2, double breite) {
  if (breite == 0.0) return std::nullopt;
  const double alpha = std::atan((hoehe1 - hoehe2) / (breite / 2.0)) * 180.0 / std::numbers::pi;
  if (!std::isfinite(alpha)) return std::nullopt;
  return alpha;
}

bool AttikaGibtHoehe(double gesamthoehe) { return gesamthoehe > 0.0; }

}  // namespace lastaro3d
