#pragma once
// Structural systems, mode shapes and the generalised single-degree-of-freedom system.
//
// Systems (`Systemtyp`): 1 uniform cantilever, 2 cantilever of two halves (index 1 the lower,
// fixed half), 3 beam pinned at both ends, 4 beam fixed at one end and pinned at the other,
// 5 beam fixed at both ends, 6 two-mass oscillator (a stepped cantilever carrying the point
// mass M1 at the top of its lower segment and M2 at the top). Units are SI (N, m, kg, s).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace oszilla {

inline constexpr int kAnzahlSysteme = 6;
// Samples of the n-th mode shape at x/L = i/50, i = 0 … 50.
inline constexpr std::size_t kStuetzstellen = 51;
// Curve points of a mode shape: x/L = i/50, i = 1 … 50.
inline constexpr std::size_t kKurvenpunkte = 50;
// Table values of a mode shape: x/L = 0.0, 0.1, … 1.0.
inline constexpr std::size_t kTabellenwerte = 11;
// Length of the load and response histories at start (Tmax / DeltaT + 1).
inline constexpr std::size_t kZeitschritteStart = 100001;
inline constexpr int kEigenformnummerMin = 3, kEigenformnummerMax = 9;

// Simpson weights of the 51 samples: 1, 4, 2, 4, …, 2, 4, 1.
std::array<double, kStuetzstellen> SimpsongewichteBilden();

// The input model of the main window with its start-up values. Scalars are extended
// precision, arrays 64-bit, the damping decrement single precision.
struct Eingabemodell {
  int Systemtyp = 1;
  long double Laenge1 = 5.0L;
  long double Laenge2 = 5.0L;
  long double Biegesteifigkeit1 = 52857000.0L;  // N·m² (entered in kNm²)
  long double Biegesteifigkeit2 = 52857000.0L;
  long double Masse1 = 117.0L;  // kg/m; for system 6 the point mass M1 in kg
  long double Masse2 = 117.0L;
  int Eigenformnummer = 3;
  std::array<long double, 3> Eigenfrequenz{};      // mode 1, mode 2, mode n [Hz]
  std::array<long double, 3> Ersatzmasse{};        // [kg]
  std::array<long double, 3> Ersatzsteifigkeit{};  // [N/m]
  std::array<double, kStuetzstellen> EigenformN{};
  std::array<double, kStuetzstellen> Simpsongewichte = SimpsongewichteBilden();
  std::array<long double, 4> Zweimassen_Z{};  // z11, z12, z21, z22
  long double EMS_Masse = 10.0L;
  long double EMS_Steifigkeit = 10000.0L;  // N/m
  long double EMS_Eigenfrequenz;           // √(k/m)/(2π), set by the constructor
  float Daempfungsdekrement = 0.0F;
  std::array<long double, 3> Anfangsbedingungen{};  // u(0), v(0), a(0)
  double DeltaT = 1.0e-4;
  double Tmax = 10.0;
  std::vector<double> Belastung = std::vector<double>(kZeitschritteStart, 0.0);  // [N]
  std::vector<double> Antwort_u = std::vector<double>(kZeitschritteStart, 0.0);
  std::vector<double> Antwort_v = std::vector<double>(kZeitschritteStart, 0.0);
  std::vector<double> Antwort_a = std::vector<double>(kZeitschritteStart, 0.0);
  int Daempfervariante = 0;
  long double Massenverhaeltnis_unten = 0.04L;
  long double Massenverhaeltnis_oben = 0.08L;

  Eingabemodell();
};

// The section data of a system, SI units (stiffnesses in N·m²).
struct Systemeingaben {
  int Systemtyp = 1;
  long double L1 = 0, L2 = 0, EI1 = 0, EI2 = 0, m1 = 0, m2 = 0;
};

// Reads the six system fields in the order Edit1 (L), Edit20 (L2), Edit2 (EI, kNm²),
// Edit3 (μ or M1), Edit5 (EI2, kNm²), Edit6 (μ2 or M2). Every text must convert as a whole
// (a comma does not); the stiffnesses are multiplied by 1000. Accepted when L > 0, EI > 0,
// μ > 0, L2 > 0, EI2 ≥ 0 and μ2 > 0, and for the two-mass oscillator also EI2 > 0 (its upper
// segment's flexibility divides by EI2). Nothing when the input is not accepted.
std::optional<Systemeingaben> SystemeingabenLesen(int systemtyp, const std::array<std::string, 6>& texte);

// The model's current system data, and writing accepted data back into the model.
Systemeingaben SystemeingabenAusModell(const Eingabemodell& m);
void SystemeingabenEintragen(Eingabemodell& m, const Systemeingaben& e);

// Mode shape φ(ξ) of systems 1 to 5, ξ = x/L. `modus` 1 and 2 are the first two modes with
// their tabulated constants (system 2 takes the uniform cantilever's); `modus` 3 is the n-th
// mode (n = 3 … 9), not normalised. 0 for the n-th mode of system 2, for system 6 and for any
// other mode number.
double Eigenform(int systemtyp, int modus, int n, double xi);

// The mode shapes of the "System" page for systems 1 to 5.
struct Eigenformtabelle {
  // Curve points at ξ = i/50, i = 1 … 50, per mode (1, 2, n); the n-th normalised.
  std::array<std::array<double, kKurvenpunkte>, 3> kurven{};
  // Table values at ξ = 0.0 … 1.0 per mode; the n-th divided by the same largest magnitude.
  std::array<std::array<double, kTabellenwerte>, 3> werte{};
  // The normalised n-th mode at ξ = i/50, index 0 = 0: the new `EigenformN`.
  std::array<double, kStuetzstellen> eigenformN{};
  // False where the n-th mode is not defined (systems 2 and 6, n outside 3 … 9): then
  // kurven[2], werte[2] and eigenformN are zeros and must not replace the model's samples.
  bool nDefiniert = false;
};
Eigenformtabelle EigenformenBerechnen(int systemtyp, int n);

// The generalised system: frequencies [Hz], generalised masses [kg] and stiffnesses [N/m]
// for mode 1, mode 2 and mode n, and the two-mass mode vectors z11, z12, z21, z22 (zeros
// unless system 6).
struct Generalisiert {
  std::array<long double, 3> f{}, M{}, K{};
  std::array<long double, 4> Z{};
};

// Computes the generalised system. The n-th mode's mass integrates `eigenformN`, the samples
// as last stored (they stay unchanged while the n-th mode is not drawn). Nothing when a
// result is not a finite 64-bit number (only for extreme inputs such as L = 1e-300); the
// caller treats that like input that is not accepted.
std::optional<Generalisiert> GeneralisiertesSystem(const Systemeingaben& e, int n,
                                                   const std::array<double, kStuetzstellen>& eigenformN);

// Writes a generalised system into `Eigenfrequenz`, `Ersatzmasse`, `Ersatzsteifigkeit` and
// `Zweimassen_Z` of the model.
void GeneralisiertesSystemEintragen(Eingabemodell& m, const Generalisiert& g);

}  // namespace oszilla
