#pragma once
// Tuned vibration absorber on a single-degree-of-freedom oscillator (Den Hartog's optimum):
// the eleven design variants between two mass-ratio bounds and the magnification functions.
// All quantities in SI units, extended precision.

#include <array>
#include <optional>
#include <vector>

namespace oszilla {

// One design variant r = 0 … 10.
struct Daempfervariante {
  long double mu = 0;        // mass ratio m_D / m
  long double mD = 0;        // absorber mass [kg]
  long double kappa = 0;     // tuning ratio f_D / f
  long double fD = 0;        // absorber frequency [Hz]
  long double kD = 0;        // absorber spring [N/m]
  long double zeta = 0;      // absorber damping ratio
  long double cD = 0;        // absorber dashpot [N·s/m]
  long double f1 = 0;        // first natural frequency of the coupled system [Hz]
  long double f2 = 0;        // second natural frequency [Hz]
  long double delta_eq = 0;  // equivalent logarithmic decrement
};

// The eleven variants μ = μ_unten + (r/10)·(μ_oben − μ_unten) for the main system m, k, f.
std::array<Daempfervariante, 11> Daempfervarianten(long double m, long double k, long double f,
                                                    long double mu_unten, long double mu_oben);

// Both bounds converted and oben > unten > 0.
bool GrenzenGueltig(std::optional<double> unten, std::optional<double> oben);

// Magnification of the main mass with the absorber at frequency ratio η.
long double V_y(long double eta, long double mu, long double kappa, long double zeta);
// Relative amplitude of the absorber against the main mass, referred to y_stat.
long double V_z(long double eta, long double mu, long double kappa, long double zeta);
// Magnification of the equivalent damped single oscillator (decrement δ_eq).
long double V_eq(long double eta, long double delta_eq);
// Magnification of the undamped oscillator, 1/|1 − η²|.
long double V_0(long double eta);

// η = 0, 0.01, … while η ≤ 2.5, grown by repeated addition of 0.01 (so η never hits 1 exactly).
std::vector<long double> Frequenzverhaeltnisse();

// Largest values of V_y and V_z over the sampled frequency ratios for one variant.
struct Vergroesserungsmaxima {
  long double y = 0, z = 0;
};
Vergroesserungsmaxima VergroesserungMaxima(const Daempfervariante& v);

}  // namespace oszilla
