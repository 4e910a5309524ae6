#pragma once
// Amplitude spectra of sampled histories with FFTW 3.

#include <cstddef>
#include <span>
#include <vector>

namespace oszilla {

// Smallest power of two above n (n = last index of the history), integer arithmetic.
std::size_t Spektrumgroesse(std::size_t n);

// N/2 + 1 lines: frequency f [Hz] and amplitude A of each.
struct Spektrum {
  std::size_t N = 0;
  double df = 0;
  std::vector<double> f, A;
};

// Amplitude spectrum of x[0..n] (zero padding to N): A[0] = |X0|/N, A[ix] = |X_ix + conj(X_(N−ix))|/N,
// f[ix] = ix/(N·Δt). An empty history (or one beyond 2^30 entries) gives an empty spectrum. Reuses the buffers of `aus` and cached FFTW plans (not thread-safe: UI thread).
void SpektrumBerechnen(std::span<const double> x, double deltaT, Spektrum& aus);

struct Spitze {
  double f = 0, A = 0;
};
// Largest amplitude above 0 Hz (first on ties; line 1 when all are equal); zero without such a line.
Spitze GroessteLinie(const Spektrum& s);

}  // namespace oszilla
