/*
 * Designs a tuned absorber for a main oscillator and evaluates its response curves.
 * Daempfervarianten spreads eleven mass ratios between two bounds and derives each variant's
 * tuning, damping, spring, dashpot, coupled natural frequencies and equivalent decrement from that
 * ratio. V_y and V_z share the denominator Nenner. V_eq and V_0 give the single-oscillator curves
 * to compare against. VergroesserungMaxima scans the Frequenzverhaeltnisse grid to find each
 * variant's peaks.
 */
#include "Daempfer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oszilla {

namespace {
constexpr long double kPi = std::numbers::pi_v<long double>;

// Common denominator of the two-mass magnifications (main system undamped, absorber damped).
long double Nenner(long double eta, long double mu, long double kappa, long double zeta) {
  const long double k2 = kappa * kappa, e2 = eta * eta;
  // Real and imaginary parts of the complex denominator polynomial; the magnitude is the
  // hypotenuse of the two.
  const long double re = e2 * e2 - e2 * (1.0L + k2 + mu * k2) + k2;
  const long double im = 2.0L * zeta * kappa * eta * (1.0L - e2 - mu * e2);
  return std::sqrt(re * re + im * im);
}
}  // namespace

std::array<Daempfervariante, 11> Daempfervarianten(long double m, long double k, long double f,
                                                    long double mu_unten, long double mu_oben) {
  (void)k;  // the main system enters through m and f = √(k/m)/(2π)
  std::array<Daempfervariante, 11> v{};
  for (int r = 0; r <= 10; ++r) {
    Daempfervariante& d = v[static_cast<std::size_t>(r)];
    // Linear spacing in r, e.g. bounds 0.04 and 0.08 with r = 5 give μ = 0.06.
    d.mu = mu_unten + (static_cast<long double>(r) / 10.0L) * (mu_oben - mu_unten);
    d.mD = d.mu * m;
    // Den Hartog's optimum tuning and damping of the absorber.
    d.kappa = 1.0L / (1.0L + d.mu);
    d.fD = d.kappa * f;
    const long double omegaD = 2.0L * kPi * d.fD;
    d.kD = omegaD * omegaD * d.mD;
    // Example: μ = 0.06 gives κ = 1/1.06 ≈ 0.943 and ζ = √(0.18/9.528) ≈ 0.137.
    d.zeta = std::sqrt(3.0L * d.mu / (8.0L * (1.0L + d.mu) * (1.0L + d.mu) * (1.0L + d.mu)));
    d.cD = 2.0L * d.mD * omegaD * d.zeta;
    // Natural frequencies of the undamped two-mass system: roots of η⁴ − B·η² + κ² = 0.
    const long double B = (1.0L + d.mu) * d.kappa * d.kappa + 1.0L;
    // Discriminant of the quadratic in η²; it is positive for μ > 0, so f1 < f2.
    const long double w = std::sqrt(B * B - 4.0L * d.kappa * d.kappa);
    d.f1 = f * std::sqrt((B - w) / 2.0L);
    d.f2 = f * std::sqrt((B + w) / 2.0L);
    // For μ = 0.06 this is π/√34.33 ≈ 0.536.
    d.delta_eq = kPi / std::sqrt(2.0L / d.mu + 1.0L);
  }
  return v;
}

bool GrenzenGueltig(std::optional<double> unten, std::optional<double> oben) {
  if (!unten || !oben || !std::isfinite(*unten) || !std::isfinite(*oben)) return false;
  return *oben > *unten && *unten > 0.0;
}

long double V_y(long double eta, long double mu, long double kappa, long double zeta) {
  const long double a = kappa * kappa - eta * eta, b = 2.0L * zeta * kappa * eta;
  return std::sqrt(a * a + b * b) / Nenner(eta, mu, kappa, zeta);
}

long double V_z(long double eta, long double mu, long double kappa, long double zeta) {
  return eta * eta / Nenner(eta, mu, kappa, zeta);
}

long double V_eq(long double eta, long double delta_eq) {
  // Damping ratio of the decrement: δ = 2πζ/√(1 − ζ²).
  const long double zeta = 1.0L / std::sqrt(4.0L * kPi * kPi / (delta_eq * delta_eq) + 1.0L);
  const long double a = 1.0L - eta * eta, b = 2.0L * zeta * eta;
  return 1.0L / std::sqrt(a * a + b * b);
}

long double V_0(long double eta) { return 1.0L / std::fabs(1.0L - eta * eta); }

std::vector<long double> Frequenzverhaeltnisse() {
  std::vector<long double> eta;
  eta.reserve(251);
  // The reserve covers 0 to 2.5 in steps of 0.01.
  for (long double e = 0.0L; e <= 2.5L; e += 0.01L) eta.push_back(e);
  return eta;
}

Vergroesserungsmaxima VergroesserungMaxima(const Daempfervariante& v) {
  // Both maxima start at 0; every sampled V_y and V_z is a non-negative quotient of magnitudes, so
  // the result is the true largest sample.
  Vergroesserungsmaxima m;
  for (const long double eta : Frequenzverhaeltnisse()) {
    m.y = std::max(m.y, V_y(eta, v.mu, v.kappa, v.zeta));
    m.z = std::max(m.z, V_z(eta, v.mu, v.kappa, v.zeta));
  }
  return m;
}

}  // namespace oszilla
