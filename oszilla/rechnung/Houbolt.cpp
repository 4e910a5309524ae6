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
  // displacements put into the equation of motion at t = i·h. Coefficients once, one pass.
  const LD k1 = 5 * m + 3 * c * h;
  const LD k2 = 4 * m + 1.5L * c * h;
  const LD k3 = m + (c / 3) * h;
  const LD sechsH = 6 * h;
  double* const pu = u.data();
  double* const pv = v.data();
  double* const pa = a.data();
  const double* const pP = P.data();
  LD um3 = pu[0];
  LD um2 = pu[1];
  LD um1 = pu[2];
  for (std::size_t i = 3; i < anzahl; ++i) {
    const auto neu = static_cast<double>((k1 * um1 - k2 * um2 + k3 * um3 + h2 * static_cast<LD>(pP[i])) / nenner);
    const LD ui = neu;
    pu[i] = neu;
    pv[i] = static_cast<double>((11 * ui - 18 * um1 + 9 * um2 - 2 * um3) / sechsH);
    pa[i] = static_cast<double>((2 * ui - 5 * um1 + 4 * um2 - um3) / h2);
    um3 = um2;
    um2 = um1;
    um1 = ui;
  }
  return true;
}

}  // namespace oszilla
