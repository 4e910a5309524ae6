#pragma once
// Time integration of the single-degree-of-freedom oscillator m·ü + c·u̇ + k·u = P(t) with
// Houbolt's implicit four-point backward-difference method.

#include <array>
#include <span>
#include <vector>

namespace oszilla {

// The oscillator: mass [kg], stiffness [N/m], eigenfrequency f [Hz], logarithmic decrement δ,
// initial values u(0) [m], v(0) [m/s], a(0) [m/s²], and the time step Δt [s].
struct Schwinger {
  long double m = 0, k = 0, f = 0;
  float delta = 0;
  std::array<long double, 3> anfang{};
  double deltaT = 1e-4;
};

// The Houbolt recurrence; resizes u, v, a to P.size(). The damping is c = 2·δ·f·m (δ = 0 → c = 0).
// u[0], v[0], a[0] are u(0), v(0), a(0) as entered (a(0) need not match the load); the two start
// steps use them. A history of fewer than three entries is integrated as far as it reaches
// (none, the initial values only, or the first step). False and nothing computed (the arrays
// untouched) when m ≤ 0, k ≤ 0, Δt ≤ 0 or any of them not finite.
bool HouboltIntegrieren(const Schwinger& s, std::span<const double> P, std::vector<double>& u,
                        std::vector<double>& v, std::vector<double>& a);

}  // namespace oszilla
