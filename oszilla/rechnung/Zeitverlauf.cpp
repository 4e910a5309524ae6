#include "Zeitverlauf.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace oszilla {

std::optional<std::size_t> Belastungslaenge(double tmax, double deltaT) {
  if (!std::isfinite(tmax) || !std::isfinite(deltaT) || deltaT <= 0 || tmax < 0) {
    return std::nullopt;
  }
  const double q = tmax / deltaT;
  if (!std::isfinite(q)) {
    return std::nullopt;
  }
  // nearbyint rounds half to even in the default rounding mode.
  const double r = std::nearbyint(q);
  if (r + 1 > static_cast<double>(kHoechsteWerteanzahl)) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(r) + 1;
}

bool LastgliedHinzufuegen(std::vector<double>& belastung, double deltaT, double tmax, const Lastglied& g) {
  const double P = g.P * 1000.0;
  const bool sinus = g.form == Lastform::Sinus;
  const bool rampe = g.form == Lastform::Rampe;
  const double zweiter = rampe ? g.T_oder_P2 * 1000.0 : g.T_oder_P2;
  if (!std::isfinite(deltaT) || deltaT <= 0 || !std::isfinite(tmax) || !std::isfinite(P) ||
      !std::isfinite(g.T1) || !std::isfinite(g.T2) || ((sinus || rampe) && !std::isfinite(zweiter))) {
    return false;
  }
  if (!(g.T1 >= 0 && g.T2 > g.T1 && g.T2 <= tmax) || (sinus && zweiter <= 0)) {
    return false;
  }
  const double d1 = std::nearbyint(g.T1 / deltaT);
  const double d2 = std::nearbyint(g.T2 / deltaT);
  // Both indices inside the history, and at least two samples (the shapes divide by i2 − i1).
  if (!(d2 < static_cast<double>(belastung.size())) || d1 >= d2) {
    return false;
  }
  const auto i1 = static_cast<std::size_t>(d1);
  const auto i2 = static_cast<std::size_t>(d2);
  const double laenge = d2 - d1;
  double* ziel = belastung.data();
  // Every shape stays within max(|P|, |P2|): when that added to the largest value there is
  // finite, every sum is (no infinity or NaN reaches the history).
  double bisher = 0;
  for (std::size_t j = i1; j <= i2; ++j) bisher = std::max(bisher, std::fabs(ziel[j]));
  if (!std::isfinite(bisher + std::max(std::fabs(P), rampe ? std::fabs(zweiter) : 0.0))) {
    return false;
  }
  switch (g.form) {
    case Lastform::Konstant:
      for (std::size_t j = i1; j <= i2; ++j) ziel[j] += P;
      break;
    case Lastform::Dreieck: {
      const auto m = static_cast<std::size_t>(std::nearbyint((d1 + d2) / 2));
      if (m == i1) {
        // Two samples with the middle on the first: no rising edge; added as the constant P.
        for (std::size_t j = i1; j <= i2; ++j) ziel[j] += P;
        break;
      }
      const double steigend = static_cast<double>(m - i1);
      const double fallend = static_cast<double>(i2 - m);
      for (std::size_t j = i1; j <= m; ++j) ziel[j] += P * static_cast<double>(j - i1) / steigend;
      for (std::size_t j = m + 1; j <= i2; ++j) ziel[j] += P - P * static_cast<double>(j - m) / fallend;
      break;
    }
    case Lastform::Halbsinus:
      for (std::size_t j = i1; j <= i2; ++j) {
        ziel[j] += P * std::sin(std::numbers::pi * static_cast<double>(j - i1) / laenge);
      }
      break;
    case Lastform::Sinus:
      for (std::size_t j = i1; j <= i2; ++j) {
        ziel[j] += P * std::sin(2 * std::numbers::pi * static_cast<double>(j - i1) * deltaT / zweiter);
      }
      break;
    case Lastform::Rampe:
      for (std::size_t j = i1; j <= i2; ++j) ziel[j] += P + (zweiter - P) * static_cast<double>(j - i1) / laenge;
      break;
    default:
      return false;
  }
  return true;
}

namespace {

bool istLeer(char c) { return c == ' ' || c == '\t'; }

// One line as a number: blanks around it allowed, a comma read as a point, nothing else.
// Long lines with a comma go through `lang`, a buffer reused for the whole file.
bool zahlLesen(const char* anfang, const char* ende, std::string& lang, double& wert) {
  while (anfang < ende && istLeer(*anfang)) ++anfang;
  while (ende > anfang && istLeer(ende[-1])) --ende;
  if (anfang < ende && *anfang == '+') {
    ++anfang;
    if (anfang < ende && (*anfang == '-' || *anfang == '+')) return false;
  }
  if (anfang == ende) return false;
  const auto laenge = static_cast<std::size_t>(ende - anfang);
  std::array<char, 128> kurz{};
  if (std::memchr(anfang, ',', laenge) != nullptr) {
    char* kopie = nullptr;
    if (laenge <= kurz.size()) {
      kopie = kurz.data();
    } else {
      lang.assign(anfang, laenge);
      kopie = lang.data();
    }
    std::memcpy(kopie, anfang, laenge);
    std::replace(kopie, kopie + laenge, ',', '.');
    anfang = kopie;
    ende = kopie + laenge;
  }
  const auto [rest, fehler] = std::from_chars(anfang, ende, wert, std::chars_format::general);
  return fehler == std::errc{} && rest == ende && std::isfinite(wert);
}

// 10^0 … 10^22: every one exact in a double.
constexpr std::array<double, 23> kZehnerpotenzen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The common line [blanks][sign]digits[(.|,)digits][(e|E)[sign]digits][blanks][\r] followed by
// '\n' or the end, read without a library call: with at most 15 significant digits and a decimal
// exponent of at most 22 the mantissa and the power of ten are both exact, so one multiplication
// or division rounds correctly (Clinger's fast path) and gives the same double as from_chars.
// False for anything else (`pos` unchanged): the line then goes through zahlLesen.
bool schnellLesen(const char*& pos, const char* ende, double& wert) {
  const char* p = pos;
  while (p < ende && istLeer(*p)) ++p;
  bool negativ = false;
  if (p < ende && (*p == '-' || *p == '+')) negativ = *p++ == '-';
  std::uint64_t mantisse = 0;
  std::ptrdiff_t ziffern = 0;    // digits read
  int bedeutend = 0;             // significant digits (after the leading zeros)
  std::ptrdiff_t nachkomma = 0;  // of them after the decimal point
  auto ziffernLesen = [&](bool bruch) {
    while (p < ende && static_cast<unsigned char>(*p - '0') < 10) {
      const auto z = static_cast<unsigned>(*p - '0');
      if (bedeutend > 0 || z != 0) ++bedeutend;
      mantisse = mantisse * 10 + z;
      ++ziffern;
      nachkomma += bruch ? 1 : 0;
      ++p;
      if (bedeutend > 15) return false;
    }
    return true;
  };
  if (!ziffernLesen(false)) return false;
  if (p < ende && (*p == '.' || *p == ',')) {
    ++p;
    if (!ziffernLesen(true)) return false;
  }
  if (ziffern == 0) return false;
  std::ptrdiff_t exponent = 0;
  if (p < ende && (*p == 'e' || *p == 'E')) {
    ++p;
    bool expNegativ = false;
    if (p < ende && (*p == '-' || *p == '+')) expNegativ = *p++ == '-';
    int expZiffern = 0;  // at most 4: longer exponents go the slow way
    while (p < ende && static_cast<unsigned char>(*p - '0') < 10) {
      if (++expZiffern > 4) return false;
      exponent = exponent * 10 + (*p++ - '0');
    }
    if (expZiffern == 0) return false;
    if (expNegativ) exponent = -exponent;
  }
  while (p < ende && istLeer(*p)) ++p;
  if (p < ende && *p == '\r') ++p;
  if (p < ende && *p != '\n') return false;
  exponent -= nachkomma;
  double w = 0;
  if (mantisse != 0) {
    if (exponent < -22 || exponent > 22) return false;
    const auto m = static_cast<double>(mantisse);
    w = exponent >= 0 ? m * kZehnerpotenzen[static_cast<std::size_t>(exponent)]
                      : m / kZehnerpotenzen[static_cast<std::size_t>(-exponent)];
  }
  wert = negativ ? -w : w;
  pos = p < ende ? p + 1 : ende;
  return true;
}

// Line breaks in one block of fixed size: the constant trip count lets the compiler vectorise.
constexpr std::size_t kBlock = 4096;
std::size_t umbruecheImBlock(const char* p) {
  unsigned anzahl = 0;
  for (std::size_t j = 0; j < kBlock; ++j) anzahl += p[j] == '\n' ? 1U : 0U;
  return anzahl;
}

// Lines of [anfang, ende): a final line break does not start another line. Counting stops once
// it passes `grenze`.
std::size_t zeilenZaehlen(const char* anfang, const char* ende, std::size_t grenze) {
  std::size_t umbrueche = 0;
  const char* p = anfang;
  for (; static_cast<std::size_t>(ende - p) >= kBlock; p += kBlock) {
    umbrueche += umbruecheImBlock(p);
    if (umbrueche > grenze) return umbrueche;
  }
  for (; p < ende; ++p) umbrueche += *p == '\n' ? 1U : 0U;
  return umbrueche + (anfang < ende && ende[-1] != '\n' ? 1 : 0);
}

}  // namespace

std::variant<Belastungsdatei, Ladefehler> BelastungstextLesen(std::string_view inhalt) {
  const char* const anfang = inhalt.data();
  const char* const ende = anfang + inhalt.size();
  // Pass 1: count the lines c; a final line break does not start another line. More than
  // kHoechsteWerteanzahl values (c − 1) are refused without reading further.
  const std::size_t c = zeilenZaehlen(anfang, ende, kHoechsteWerteanzahl + 1);
  if (c > kHoechsteWerteanzahl + 1) return Ladefehler::ZuViele;
  // A single line holds Δt only: no history of Tmax/Δt + 1 ≥ 1 entries can follow from it.
  if (c < 2) return Ladefehler::Inhalt;

  // Pass 2: Δt, then c − 1 values in kN.
  std::string lang;
  const char* pos = anfang;
  auto naechste = [&](double& wert) {
    if (schnellLesen(pos, ende, wert)) return true;
    const char* zeile = pos;
    const auto* umbruch = static_cast<const char*>(std::memchr(pos, '\n', static_cast<std::size_t>(ende - pos)));
    const char* zeilenende = umbruch != nullptr ? umbruch : ende;
    pos = umbruch != nullptr ? umbruch + 1 : ende;
    if (zeilenende > zeile && zeilenende[-1] == '\r') --zeilenende;
    return zahlLesen(zeile, zeilenende, lang, wert);
  };
  Belastungsdatei d;
  if (!naechste(d.DeltaT) || d.DeltaT <= 0) return Ladefehler::Inhalt;
  d.Tmax = static_cast<double>(c - 2) * d.DeltaT;
  // The history must keep Tmax/Δt + 1 entries (an overflowing or degenerate Δt breaks it).
  if (Belastungslaenge(d.Tmax, d.DeltaT) != c - 1) return Ladefehler::Inhalt;
  d.Belastung.assign(c - 1, 0.0);
  for (double& p : d.Belastung) {
    if (!naechste(p)) return Ladefehler::Inhalt;
    p *= 1000.0;
    if (!std::isfinite(p)) return Ladefehler::Inhalt;
  }
  return d;
}

std::variant<Belastungsdatei, Ladefehler> BelastungsdateiLesen(const std::filesystem::path& pfad) {
  // The file is mapped, not copied: counting stops early on huge files without reading them.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Ladefehler::NichtLesbar;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Ladefehler::NichtLesbar;
  }
  const auto groesse = static_cast<std::size_t>(info.st_size);
  if (groesse == 0) {
    ::close(fd);
    return BelastungstextLesen({});
  }
  void* karte = ::mmap(nullptr, groesse, PROT_READ, MAP_PRIVATE, fd, 0);
  ::close(fd);
  if (karte == MAP_FAILED) return Ladefehler::NichtLesbar;
  ::madvise(karte, groesse, MADV_SEQUENTIAL);
  auto ergebnis = BelastungstextLesen({static_cast<const char*>(karte), groesse});
  ::munmap(karte, groesse);
  return ergebnis;
}

}  // namespace oszilla
