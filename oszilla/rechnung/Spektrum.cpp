#include "Spektrum.h"

#include <fftw3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace oszilla {

std::size_t Spektrumgroesse(std::size_t n) {
  // The spectrum size N = 2^b with b = ⌊log2 n⌋ + 1, so N > n (n = 0 gives 1).
  if (n >= std::size_t{1} << (std::numeric_limits<std::size_t>::digits - 1)) return 0;
  return std::bit_ceil(n + 1);
}

namespace {

// FFTW takes the size as int.
constexpr std::size_t kGroessterPlan = std::size_t{1} << 30;

// One FFTW plan with its in-place buffer (N + 2 doubles: the N/2 + 1 complex lines fit), kept
// for the last size: the load and the response spectrum share N.
class Plan {
 public:
  Plan() = default;
  Plan(const Plan&) = delete;
  Plan& operator=(const Plan&) = delete;
  ~Plan() { freigeben(); }

  double* fuer(std::size_t N) {
    if (N != groesse_) {
      freigeben();
      puffer_ = fftw_alloc_real(N + 2);
      // FFTW_ESTIMATE: planning costs next to nothing and leaves the buffer alone; measuring
      // would pay only after many spectra of one size.
      plan_ = fftw_plan_dft_r2c_1d(static_cast<int>(N), puffer_, reinterpret_cast<fftw_complex*>(puffer_),
                                   FFTW_ESTIMATE);
      groesse_ = N;
    }
    return puffer_;
  }
  void ausfuehren() { fftw_execute(plan_); }

 private:
  void freigeben() {
    if (plan_ != nullptr) fftw_destroy_plan(plan_);
    if (puffer_ != nullptr) fftw_free(puffer_);
    plan_ = nullptr;
    puffer_ = nullptr;
    groesse_ = 0;
  }
  std::size_t groesse_ = 0;
  double* puffer_ = nullptr;
  fftw_plan plan_ = nullptr;
};

Plan& plan() {
  static Plan p;
  return p;
}

}  // namespace

void SpektrumBerechnen(std::span<const double> x, double deltaT, Spektrum& aus) {
  if (x.empty()) {
    aus.N = 0;
    aus.df = 0;
    aus.f.clear();
    aus.A.clear();
    return;
  }
  const std::size_t N = Spektrumgroesse(x.size() - 1);
  if (N == 0 || N > kGroessterPlan) {
    aus = Spektrum{};
    return;
  }
  const std::size_t linien = N / 2 + 1;
  double* puffer = plan().fuer(N);
  std::memcpy(puffer, x.data(), x.size() * sizeof(double));
  std::fill(puffer + x.size(), puffer + N + 2, 0.0);
  plan().ausfuehren();

  const double Nd = static_cast<double>(N);
  const double df = deltaT > 0 && std::isfinite(deltaT) ? 1.0 / (Nd * deltaT) : 0.0;
  // The frequencies depend on N and Δt only: kept from the last call when both are the same.
  if (aus.N != N || aus.df != df || aus.f.size() != linien) {
    aus.f.resize(linien);
    for (std::size_t ix = 0; ix < linien; ++ix) aus.f[ix] = static_cast<double>(ix) * df;
  }
  aus.N = N;
  aus.df = df;
  aus.A.resize(linien);
  // Line ix holds X_ix; for real data X_(N−ix) = conj(X_ix), so |X_ix + conj(X_(N−ix))| = 2·|X_ix|
  // (at ix = N/2 the line is real and the sum is 2·|Re X|).
  const double* X = puffer;
  double* A = aus.A.data();
  const double doppelt = 2.0 / Nd;
  A[0] = std::abs(X[0]) / Nd;
  for (std::size_t ix = 1; ix < linien; ++ix) {
    const double re = X[2 * ix];
    const double im = X[2 * ix + 1];
    A[ix] = std::sqrt(re * re + im * im) * doppelt;
  }
}

Spitze GroessteLinie(const Spektrum& s) {
  const std::size_t anzahl = std::min(s.f.size(), s.A.size());
  if (anzahl < 2) return {};
  Spitze spitze{s.f[1], s.A[1]};
  for (std::size_t ix = 2; ix < anzahl; ++ix) {
    if (s.A[ix] > spitze.A) spitze = {s.f[ix], s.A[ix]};
  }
  return spitze;
}

}  // namespace oszilla
