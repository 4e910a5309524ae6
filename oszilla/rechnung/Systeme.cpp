#include "Systeme.h"

#include "Zahlentext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace oszilla {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// φ(ξ) = [(cosh βξ − cos βξ)·A + (sin βξ − sinh βξ)]/D: the Euler–Bernoulli beam mode with
// the coefficient A chosen for the supports, scaled by D.
struct Balkenform {
  long double beta, A, D;
};

long double balkenform(const Balkenform& b, long double xi) {
  const long double bx = b.beta * xi;
  return ((std::cosh(bx) - std::cos(bx)) * b.A + (std::sin(bx) - std::sinh(bx))) / b.D;
}

// Constants of the first two modes (βL, A, D).
constexpr Balkenform kKragarm[2] = {{1.875104L, 1.36222L, 2.72444L}, {4.694091L, 0.981868L, 1.96371L}};
constexpr Balkenform kEingespanntGelenkig[2] = {{3.926602L, 0.999223L, 1.50805L},
                                                 {7.068582L, 0.999999L, 1.5124L}};
constexpr Balkenform kBeidseitigEingespannt[2] = {{4.730041L, 1.017809L, 1.61643L},
                                                   {7.853205L, 0.999233L, 1.50744L}};

// The n-th mode: βL approximated by the asymptotic roots of the frequency equations,
// cantilever cos βL·cosh βL = −1 → (n − ½)π, fixed-pinned tan βL = tanh βL → (n + ¼)π,
// fixed-fixed cos βL·cosh βL = 1 → (n + ½)π; A from the boundary conditions at ξ = 1.
Balkenform nteForm(int systemtyp, int n) {
  const auto nn = static_cast<long double>(n);
  if (systemtyp == 1) {
    const long double b = (nn - 0.5L) * kPi;
    return {b, (std::sinh(b) + std::sin(b)) / (std::cosh(b) + std::cos(b)), 1.0L};
  }
  const long double b = (systemtyp == 4 ? nn + 0.25L : nn + 0.5L) * kPi;
  return {b, (std::sinh(b) - std::sin(b)) / (std::cosh(b) - std::cos(b)), 1.0L};
}

long double eigenform(int systemtyp, int modus, int n, long double xi) {
  if (modus < 1 || modus > 3) return 0.0L;
  switch (systemtyp) {
    case 1:
    case 2:
      if (modus == 3) return systemtyp == 1 ? balkenform(nteForm(1, n), xi) : 0.0L;
      return balkenform(kKragarm[modus - 1], xi);
    case 3: {
      const long double k = modus == 3 ? static_cast<long double>(n) : static_cast<long double>(modus);
      return std::sin(k * kPi * xi);
    }
    case 4:
      return balkenform(modus == 3 ? nteForm(4, n) : kEingespanntGelenkig[modus - 1], xi);
    case 5:
      return balkenform(modus == 3 ? nteForm(5, n) : kBeidseitigEingespannt[modus - 1], xi);
    default:
      return 0.0L;
  }
}

bool darstellbar(long double x) {
  return std::isfinite(x) && std::fabs(x) <= static_cast<long double>(std::numeric_limits<double>::max());
}

// Generalised masses and stiffnesses of the first two modes as multiples of μL and EI/L³,
// and the frequency factors c in f = c·r/L² (systems 1, 3, 4, 5).
struct Modalkonstanten {
  long double f, M, K;
};
constexpr long double kPi4 = kPi * kPi * kPi * kPi;
constexpr Modalkonstanten kKonstanten[6][2] = {
    {{0.5595L, 0.25L, 3.09059L}, {3.5069L, 0.250005L, 121.382L}},       // 1
    {{0, 0, 0}, {0, 0, 0}},                                              // 2: see below
    {{kPi / 2, 0.5L, kPi4 / 2}, {2 * kPi, 0.5L, 8 * kPi4}},              // 3
    {{2.4532L, 0.439027L, 104.367L}, {7.9522L, 0.437109L, 1091.61L}},    // 4
    {{3.5608L, 0.396477L, 198.462L}, {9.8155L, 0.43831L, 1667.13L}},     // 5
    {{0, 0, 0}, {0, 0, 0}},                                              // 6: two-mass oscillator
};

// Frequency factor of the n-th mode: (βL)²/(2π) with the βL of nteForm.
long double nteFrequenzfaktor(int systemtyp, int n) {
  const auto nn = static_cast<long double>(n);
  long double k = nn;  // system 3: βL = nπ
  if (systemtyp == 1) k = nn - 0.5L;
  if (systemtyp == 4) k = nn + 0.25L;
  if (systemtyp == 5) k = nn + 0.5L;
  return k * k * kPi / 2;
}

// Two-mass oscillator: the stepped cantilever's flexibilities, the stiffness matrix as their
// inverse and the eigenproblem det(K − ω²·diag(M1, M2)) = 0.
void zweimassen(const Systemeingaben& e, Generalisiert& g) {
  const long double L1 = e.L1, L2 = e.L2, EI1 = e.EI1, EI2 = e.EI2, M1 = e.m1, M2 = e.m2;
  const long double d11 = L1 * L1 * L1 / (3 * EI1);
  const long double d12 = d11 + L2 * L1 * L1 / (2 * EI1);
  const long double d22 = d11 + L2 * L1 * L1 / EI1 + L2 * L2 * L1 / EI1 + L2 * L2 * L2 / (3 * EI2);
  // d11·d22 − d12² written out, so no cancellation: L1⁴L2²/(12 EI1²) + L1³L2³/(9 EI1 EI2).
  const long double det = L1 * L1 * L1 * L1 * L2 * L2 / (12 * EI1 * EI1) + L1 * L1 * L1 * L2 * L2 * L2 / (9 * EI1 * EI2);
  const long double k11 = d22 / det, k12 = -d12 / det, k22 = d11 / det;
  // M1·M2·λ² − (k11·M2 + k22·M1)·λ + (k11·k22 − k12²) = 0, λ = ω²; the discriminant as a sum
  // of squares and the smaller root from the product of the roots, both free of cancellation.
  const long double b = k11 * M2 + k22 * M1;
  const long double wurzel = std::sqrt((k11 * M2 - k22 * M1) * (k11 * M2 - k22 * M1) + 4 * M1 * M2 * k12 * k12);
  const long double lambda2 = (b + wurzel) / (2 * M1 * M2);
  const long double lambda1 = (1 / det) / (M1 * M2 * lambda2);
  const long double lambda[2] = {lambda1, lambda2};
  for (int i = 0; i < 2; ++i) {
    // Lower-mass amplitude with the upper mass at 1, from the row of (K − ω²M)·z = 0 with the
    // larger diagonal entry: z1 = −k12/(k11 − ω²M1) = (ω²M2 − k22)/k12. Near a mode in which
    // one mass hardly moves the other row's entry vanishes by cancellation.
    const long double zeile1 = k11 - lambda[i] * M1, zeile2 = k22 - lambda[i] * M2;
    const long double z1 = std::fabs(zeile1) >= std::fabs(zeile2) ? -k12 / zeile1 : -zeile2 / k12;
    g.Z[static_cast<std::size_t>(i)] = z1;
    g.f[static_cast<std::size_t>(i)] = std::sqrt(lambda[i]) / (2 * kPi);
    g.M[static_cast<std::size_t>(i)] = M1 * z1 * z1 + M2;
    g.K[static_cast<std::size_t>(i)] = lambda[i] * g.M[static_cast<std::size_t>(i)];
  }
  g.Z[2] = g.Z[3] = 1.0L;
}

}  // namespace

std::array<double, kStuetzstellen> SimpsongewichteBilden() {
  std::array<double, kStuetzstellen> w{};
  for (std::size_t i = 0; i < kStuetzstellen; ++i) w[i] = (i == 0 || i + 1 == kStuetzstellen) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
  return w;
}

Eingabemodell::Eingabemodell() : EMS_Eigenfrequenz(std::sqrt(1000.0L) / (2 * kPi)) {}

std::optional<Systemeingaben> SystemeingabenLesen(int systemtyp, const std::array<std::string, 6>& texte) {
  std::array<long double, 6> w{};
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const auto z = wind::ZahlLesenStreng(texte[i]);
    if (!z) return std::nullopt;
    w[i] = static_cast<long double>(*z);
  }
  Systemeingaben e;
  e.Systemtyp = systemtyp;
  e.L1 = w[0];
  e.L2 = w[1];
  e.EI1 = w[2] * 1000;
  e.m1 = w[3];
  e.EI2 = w[4] * 1000;
  e.m2 = w[5];
  const bool gueltig = e.L1 > 0 && e.EI1 > 0 && e.m1 > 0 && e.L2 > 0 && e.EI2 >= 0 && e.m2 > 0 &&
                       (systemtyp != 6 || e.EI2 > 0);
  if (!gueltig) return std::nullopt;
  return e;
}

Systemeingaben SystemeingabenAusModell(const Eingabemodell& m) {
  return {m.Systemtyp, m.Laenge1, m.Laenge2, m.Biegesteifigkeit1, m.Biegesteifigkeit2, m.Masse1, m.Masse2};
}

void SystemeingabenEintragen(Eingabemodell& m, const Systemeingaben& e) {
  m.Laenge1 = e.L1;
  m.Laenge2 = e.L2;
  m.Biegesteifigkeit1 = e.EI1;
  m.Biegesteifigkeit2 = e.EI2;
  m.Masse1 = e.m1;
  m.Masse2 = e.m2;
}

double Eigenform(int systemtyp, int modus, int n, double xi) {
  return static_cast<double>(eigenform(systemtyp, modus, n, static_cast<long double>(xi)));
}

Eigenformtabelle EigenformenBerechnen(int systemtyp, int n) {
  Eigenformtabelle t;
  if (systemtyp < 1 || systemtyp > 5) return t;
  t.nDefiniert = systemtyp != 2 && n >= kEigenformnummerMin && n <= kEigenformnummerMax;
  const int moden = t.nDefiniert ? 3 : 2;
  for (int modus = 1; modus <= moden; ++modus) {
    const auto j = static_cast<std::size_t>(modus - 1);
    for (std::size_t i = 0; i < kKurvenpunkte; ++i)
      t.kurven[j][i] = Eigenform(systemtyp, modus, n, static_cast<double>(i + 1) / 50.0);
    for (std::size_t i = 0; i < kTabellenwerte; ++i)
      t.werte[j][i] = Eigenform(systemtyp, modus, n, static_cast<double>(i) / 10.0);
  }
  if (t.nDefiniert) {
    double groesster = 0.0;
    for (double v : t.kurven[2]) groesster = std::max(groesster, std::fabs(v));
    for (double& v : t.kurven[2]) v /= groesster;
    for (double& v : t.werte[2]) v /= groesster;
    for (std::size_t i = 0; i < kKurvenpunkte; ++i) t.eigenformN[i + 1] = t.kurven[2][i];
  }
  return t;
}

std::optional<Generalisiert> GeneralisiertesSystem(const Systemeingaben& e, int n,
                                                   const std::array<double, kStuetzstellen>& eigenformN) {
  Generalisiert g;
  const long double L = e.L1, EI = e.EI1, mu = e.m1;
  const long double L3 = L * L * L;
  const long double zweiPi = 2 * kPi;
  switch (e.Systemtyp) {
    case 2: {
      // Cantilever of two halves: constants of the first two modes for the lower (1) and
      // upper (2) half, f = √(K*/M*)/(2π); no n-th mode.
      g.M[0] = (0.04837L * e.m1 + 0.20164L * e.m2) * L;
      g.K[0] = (2.4927L * e.EI1 + 0.5979L * e.EI2) / L3;
      g.M[1] = (0.1015L * e.m1 + 0.1485L * e.m2) * L;
      g.K[1] = (72.12L * e.EI1 + 49.26L * e.EI2) / L3;
      for (std::size_t i = 0; i < 2; ++i) g.f[i] = std::sqrt(g.K[i] / g.M[i]) / zweiPi;
      break;
    }
    case 6:
      zweimassen(e, g);
      break;
    case 1:
    case 3:
    case 4:
    case 5: {
      const long double r = std::sqrt(EI / mu);
      const auto& k = kKonstanten[e.Systemtyp - 1];
      for (std::size_t i = 0; i < 2; ++i) {
        g.f[i] = k[i].f * r / (L * L);
        g.M[i] = k[i].M * mu * L;
        g.K[i] = k[i].K * EI / L3;
      }
      // n-th mode: Simpson's rule over the normalised samples, Mn* = μL/(3·50)·Σ wᵢ·φᵢ²,
      // and Kn* = Mn*·(2π·fn)².
      g.f[2] = nteFrequenzfaktor(e.Systemtyp, n) * r / (L * L);
      const auto w = SimpsongewichteBilden();
      long double summe = 0.0L;
      for (std::size_t i = 0; i < kStuetzstellen; ++i) {
        const auto phi = static_cast<long double>(eigenformN[i]);
        summe += static_cast<long double>(w[i]) * phi * phi;
      }
      g.M[2] = mu * L / 50 / 3 * summe;
      g.K[2] = g.M[2] * zweiPi * zweiPi * g.f[2] * g.f[2];
      break;
    }
    default:
      return std::nullopt;
  }
  for (const auto* feld : {&g.f, &g.M, &g.K})
    for (long double v : *feld)
      if (!darstellbar(v)) return std::nullopt;
  for (long double v : g.Z)
    if (!darstellbar(v)) return std::nullopt;
  return g;
}

void GeneralisiertesSystemEintragen(Eingabemodell& m, const Generalisiert& g) {
  m.Eigenfrequenz = g.f;
  m.Ersatzmasse = g.M;
  m.Ersatzsteifigkeit = g.K;
  m.Zweimassen_Z = g.Z;
}

}  // namespace oszilla
