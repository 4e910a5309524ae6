#include "Houbolt.h"

#include <cmath>

namespace oszilla {

namespace {
// The value as the 64-bit history keeps it.
long double gespeichert(long double x) { return static_cast<double>(x); }
}  // namespace

bool HouboltIntegrieren(const Schwinger& s, std::span<const double> P, std::vector<double>& u,
                        std::vector<double>& v, std::vector<double>& a) {
  using LD = long double;
  const LD m = s.m;
  const LD k = s.k;
  const LD h = s.deltaT;
  if (!(m > 0) || !(k > 0) || !std::isfinite(m) || !std::isfinite(k) || !(h > 0) || !std::isfinite(h)) {
    return false;
  }
  // Viscous damping from the logarithmic decrement: ζ = δ/(2π), c = 2ζ·ω·m = 2·δ·f·m.
  const LD c = 2.0L * static_cast<LD>(s.delta) * s.f * m;
  const std::size_t anzahl = P.size();
  u.resize(anzahl);
  v.resize(anzahl);
  a.resize(anzahl);
  if (anzahl == 0) return true;
  const LD h2 = h * h;
  const LD u0 = gespeichert(s.anfang[0]);
  const LD v0 = gespeichert(s.anfang[1]);
  const LD a0 = gespeichert(s.anfang[2]);
  u[0] = static_cast<double>(u0);
  v[0] = static_cast<double>(v0);
  a[0] = static_cast<double>(a0);
  if (anzahl < 2) return true;

  // First step: a cubic start from u(0), v(0), a(0) as entered.
  // Each displacement is stored first; velocity, acceleration and later steps use the stored value.
  const LD u1 = gespeichert(((6 * m + 3 * c * h) * u0 + h * (6 * m + 2 * c * h) * v0 +
                             h2 * (2 * m + 0.5L * c * h) * a0 + h2 * static_cast<LD>(P[1])) /
                            (6 * m + 3 * c * h + k * h2));
  u[1] = static_cast<double>(u1);
  v[1] = static_cast<double>((2 * u1 - 2 * u0 + h2 * a0) / (2 * h));
  a[1] = static_cast<double>((6 * u1 - 6 * u0 - 2 * h2 * a0 - 6 * h * v0) / h2);
  if (anzahl < 3) return true;

  // Second step.
  const LD nenner = 2 * m + (11.0L / 6.0L) * c * h + k * h2;
  const LD u2 = gespeichert(((4 * m + (8.0L / 3.0L) * c * h) * u1 - (2 * m + (5.0L / 6.0L) * c * h) * u0 +
                             h2 * (m + (c / 3) * h) * a0 + h2 * static_cast<LD>(P[2])) /
                            nenner);
  u[2] = static_cast<double>(u2);
  v[2] = static_cast<double>((3 * u2 - 4 * u1 + u0) / (2 * h));
  a[2] = static_cast<double>((2 * u2 - 4 * u1 + 2 * u0 - h2 * a0) / h2);

  // Houbolt's recurrence: the backward-difference velocity and acceleration of the last four
  // displacements put into the equation of motion at t = i·h. The coefficients are divided
  // once, so the loop is one pass of multiplications and additions.
  const LD k1 = (5 * m + 3 * c * h) / nenner;
  const LD k2 = (4 * m + 1.5L * c * h) / nenner;
  const LD k3 = (m + (c / 3) * h) / nenner;
  const LD kP = h2 / nenner;
  // Velocity and acceleration from the differences d = u[i] − u[i−1] of the stored values:
  // 11u[i] − 18u[i−1] + 9u[i−2] − 2u[i−3] = 11d[i] − 7d[i−1] + 2d[i−2] and
  // 2u[i] − 5u[i−1] + 4u[i−2] − u[i−3] = 2d[i] − 3d[i−1] + d[i−2]. The differences of neighbouring
  // doubles are (nearly) exact, so these run in double and leave the x87 registers to the
  // displacement recurrence.
  const auto v0_ = static_cast<double>(11 / (6 * h)), v1_ = static_cast<double>(7 / (6 * h)),
             v2_ = static_cast<double>(2 / (6 * h));
  const auto a0_ = static_cast<double>(2 / h2), a1_ = static_cast<double>(3 / h2),
             a2_ = static_cast<double>(1 / h2);
  double* const pu = u.data();
  double* const pv = v.data();
  double* const pa = a.data();
  const double* const pP = P.data();
  LD um3 = pu[0];
  LD um2 = pu[1];
  LD um1 = pu[2];
  double dm1 = pu[2] - pu[1];
  double dm2 = pu[1] - pu[0];
  for (std::size_t i = 3; i < anzahl; ++i) {
    // The part without u[i−1] first: the chain from one step to the next stays short.
    const LD rest = k3 * um3 - k2 * um2 + kP * static_cast<LD>(pP[i]);
    const auto neu = static_cast<double>(k1 * um1 + rest);
    const double d = neu - pu[i - 1];
    pu[i] = neu;
    pv[i] = v0_ * d - v1_ * dm1 + v2_ * dm2;
    pa[i] = a0_ * d - a1_ * dm1 + a2_ * dm2;
    um3 = um2;
    um2 = um1;
    um1 = neu;
    dm2 = dm1;
    dm1 = d;
  }
  return true;
}

}  // namespace oszilla
