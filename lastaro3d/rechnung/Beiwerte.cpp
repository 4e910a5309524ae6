#include "Beiwerte.h"

#include "Zahlentext.h"

#include <cmath>
#include <cstddef>

namespace lastaro3d {

namespace {

using Ext = long double;

// c_pe,10 and c_pe,1 of one zone.
struct Paar {
  float c10 = 0.0f, c1 = 0.0f;
};

// Columns of a table: abscissae as exact decimals (the argument is compared with them), the
// values as Single. Outside the columns the nearest column holds.
template <std::size_t N>
float spalten(float x, const double (&xs)[N], const float (&ys)[N]) {
  if (x <= xs[0]) return ys[0];
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (x <= xs[i + 1])
      return Interpol(x, static_cast<float>(xs[i]), static_cast<float>(xs[i + 1]), ys[i], ys[i + 1]);
  return ys[N - 1];
}

template <std::size_t N>
Paar spalten(float x, const double (&xs)[N], const float (&c10)[N], const float (&c1)[N]) {
  return {spalten(x, xs, c10), spalten(x, xs, c1)};
}

// Piecewise line over the pitches of a duo-pitch table: below the first column the first
// segment continues; above the last column there is no value (0).
template <std::size_t N>
float neigung(float a, const double (&xs)[N], const float (&ys)[N]) {
  if (a > xs[N - 1]) return 0.0f;
  std::size_t i = 0;
  while (i + 2 < N && a > xs[i + 1]) ++i;
  return Interpol(a, static_cast<float>(xs[i]), static_cast<float>(xs[i + 1]), ys[i], ys[i + 1]);
}

template <std::size_t N>
Paar neigung(float a, const double (&xs)[N], const float (&c10)[N], const float (&c1)[N]) {
  return {neigung(a, xs, c10), neigung(a, xs, c1)};
}

Paar gleich(float c) { return {c, c}; }

// Zone name split into its letter and variant.
struct Zone {
  char buchstabe = 0;
  char variante = 0;  // '-', '+' or 0 for a wall zone
};

Zone zerlegen(std::string_view name) {
  if (name.size() == 1) return {name[0], 0};
  if (name.size() == 2 && (name[1] == '-' || name[1] == '+')) return {name[0], name[1]};
  return {};
}

// Walls, DIN 1055-4 Tab. 3, over h/d.
Paar wand(char zone, float hd) {
  static constexpr double k1bis5[] = {1.0, 5.0};
  static constexpr double kViertelBis1[] = {0.25, 1.0};
  switch (zone) {
    case 'A': return spalten(hd, k1bis5, {-1.2f, -1.4f}, {-1.4f, -1.7f});
    case 'B': return {-0.8f, -1.1f};
    case 'C': return {-0.5f, spalten(hd, k1bis5, {-0.5f, -0.7f})};
    case 'D': return {spalten(hd, kViertelBis1, {0.7f, 0.8f}), 1.0f};
    case 'E': return {spalten(hd, kViertelBis1, {-0.3f, -0.5f}), spalten(hd, k1bis5, {-0.5f, -0.7f})};
    default: return {};
  }
}

// Flat roofs, DIN 1055-4 Tab. 4: suction of F, G, H and both values of I. Each eaves kind has
// its columns; the first column of parapet and rounded eaves is the sharp edge.
Paar flachdach(Zone z, Traufart attika, float zusatz) {
  if (z.buchstabe == 'I') {
    if (z.variante == '+') return gleich(0.2f);
    if (z.variante != '-') return {};
    return gleich(attika == Traufart::scharfkantig || attika == Traufart::Attika ? -0.6f : -0.2f);
  }
  if (z.variante != '-') return {};
  const int spalte = z.buchstabe == 'F' ? 0 : z.buchstabe == 'G' ? 1 : z.buchstabe == 'H' ? 2 : -1;
  if (spalte < 0) return {};
  static constexpr Paar kScharf[3] = {{-1.8f, -2.5f}, {-1.2f, -2.0f}, {-0.7f, -1.2f}};
  if (attika == Traufart::scharfkantig) return kScharf[spalte];
  if (attika == Traufart::Attika) {
    static constexpr double hp[] = {0.0, 0.025, 0.05, 0.10};
    static constexpr float c10[3][4] = {{-1.8f, -1.6f, -1.4f, -1.2f}, {-1.2f, -1.1f, -0.9f, -0.8f}, {-0.7f, -0.7f, -0.7f, -0.7f}};
    static constexpr float c1[3][4] = {{-2.5f, -2.2f, -2.0f, -1.8f}, {-2.0f, -1.8f, -1.6f, -1.4f}, {-1.2f, -1.2f, -1.2f, -1.2f}};
    return spalten(zusatz, hp, c10[spalte], c1[spalte]);
  }
  if (attika == Traufart::abgerundet) {
    static constexpr double rh[] = {0.0, 0.05, 0.10, 0.20};
    static constexpr float c10[3][4] = {{-1.8f, -1.0f, -0.7f, -0.5f}, {-1.2f, -1.2f, -0.8f, -0.5f}, {-0.7f, -0.4f, -0.3f, -0.3f}};
    static constexpr float c1[3][4] = {{-2.5f, -1.5f, -1.2f, -0.8f}, {-2.0f, -1.8f, -1.4f, -0.8f}, {-0.7f, -0.4f, -0.3f, -0.3f}};
    return spalten(zusatz, rh, c10[spalte], c1[spalte]);
  }
  if (attika == Traufart::abgeschraegt) {
    static constexpr double winkel[] = {30.0, 45.0, 60.0, 90.0};
    static constexpr float c10[3][4] = {{-1.0f, -1.2f, -1.3f, -1.8f}, {-1.0f, -1.3f, -1.3f, -1.2f}, {-0.3f, -0.4f, -0.5f, -0.7f}};
    static constexpr float c1[3][4] = {{-1.5f, -1.8f, -1.9f, -2.5f}, {-1.5f, -1.9f, -1.9f, -2.0f}, {-0.3f, -0.4f, -0.5f, -1.2f}};
    return spalten(zusatz, winkel, c10[spalte], c1[spalte]);
  }
  return {};
}

constexpr double kNeigungen[] = {5.0, 10.0, 15.0, 30.0, 45.0, 60.0, 75.0};

// Duo-pitch roof, wind onto the gable wall (parallel to the ridge), DIN 1055-4 Tab. 6.
Paar giebelanstroemung(Zone z, float a) {
  if (a > 75.0) return {};
  if (z.variante == '+') {
    if (z.buchstabe != 'I') return {};
    if (a <= 10.0) return gleich(0.2f);
    return gleich(a < 15.0 ? Interpol(a, 10.0f, 15.0f, 0.2f, 0.0f) : 0.0f);
  }
  if (z.variante != '-') return {};
  switch (z.buchstabe) {
    case 'F': return neigung(a, kNeigungen, {-1.6f, -1.4f, -1.3f, -1.1f, -1.1f, -1.1f, -1.1f},
                             {-2.2f, -2.1f, -2.0f, -1.5f, -1.5f, -1.5f, -1.5f});
    case 'G': return {neigung(a, kNeigungen, {-1.3f, -1.3f, -1.3f, -1.4f, -1.4f, -1.2f, -1.2f}), -2.0f};
    case 'H': return {neigung(a, kNeigungen, {-0.6f, -0.6f, -0.6f, -0.8f, -0.9f, -0.8f, -0.8f}), a <= 60.0 ? -1.2f : -1.0f};
    case 'I': return gleich(a <= 60.0 ? -0.6f : -0.5f);
    default: return {};
  }
}

// Duo-pitch roof, wind onto the eaves wall (across the ridge), DIN 1055-4 Tab. 6: F, G, H on
// the windward slope, I, J on the leeward slope.
Paar traufanstroemung(Zone z, float a) {
  if (a > 75.0) return {};
  static constexpr double bis30[] = {5.0, 10.0, 15.0, 30.0};
  static constexpr double k5bis10[] = {5.0, 10.0};
  // Suction of F, G, H: DIN 1055-4 Tab. 6 gives -0.0 at 45°; between 30° and 45° both
  // columns run linearly from their 30° values to 0, from 45° on there is no suction.
  const auto bis45 = [a](Paar bei30) {
    if (a >= 45.0) return Paar{};
    return Paar{Interpol(a, 30.0f, 45.0f, bei30.c10, 0.0f), Interpol(a, 30.0f, 45.0f, bei30.c1, 0.0f)};
  };
  if (z.variante == '-') {
    switch (z.buchstabe) {
      case 'F': return a > 30.0 ? bis45({-0.5f, -1.5f}) : neigung(a, bis30, {-1.7f, -1.3f, -0.9f, -0.5f}, {-2.5f, -2.2f, -2.0f, -1.5f});
      case 'G': return a > 30.0 ? bis45({-0.5f, -1.5f}) : neigung(a, bis30, {-1.2f, -1.0f, -0.8f, -0.5f}, {-2.0f, -1.7f, -1.5f, -1.5f});
      case 'H':
        if (a > 30.0) return bis45(gleich(-0.2f));
        // The 5°–10° line ends at -0.3, the next segment starts at -0.4 (a jump above 10°).
        if (a <= 10.0) return neigung(a, k5bis10, {-0.6f, -0.3f}, {-1.2f, -0.3f});
        if (a <= 15.0) return gleich(Interpol(a, 10.0f, 15.0f, -0.4f, -0.3f));
        return gleich(Interpol(a, 15.0f, 30.0f, -0.3f, -0.2f));
      case 'I': return a > 30.0 ? gleich(-0.4f) : gleich(neigung(a, bis30, {-0.6f, -0.5f, -0.4f, -0.4f}));
      case 'J': return a > 30.0 ? gleich(-0.5f) : neigung(a, bis30, {-0.6f, -0.8f, -1.0f, -0.5f}, {-0.6f, -0.8f, -1.5f, -0.5f});
      default: return {};
    }
  }
  if (z.variante != '+') return {};
  static constexpr double ab15[] = {15.0, 30.0, 45.0, 60.0, 75.0};
  switch (z.buchstabe) {
    case 'F':
    case 'G':
    case 'H':
      // Defined from 10° on, on the line from 0 at 5° to +0.2 at 15°.
      if (a < 10.0) return {};
      if (a <= 15.0) return gleich(Interpol(a, 5.0f, 15.0f, 0.0f, 0.2f));
      return gleich(z.buchstabe == 'H' ? neigung(a, ab15, {0.2f, 0.4f, 0.6f, 0.7f, 0.8f})
                                       : neigung(a, ab15, {0.2f, 0.7f, 0.7f, 0.7f, 0.8f}));
    case 'I':
    case 'J': return gleich(a <= 10.0 ? 0.2f : 0.0f);
    default: return {};
  }
}

// Load-area rule: c_pe,1 up to 1 m², logarithmic to c_pe,10 at 10 m², c_pe,10 above, except
// wall zone A and flat-roof zone F where the value keeps falling in magnitude up to 20 m².
float flaechenregel(Paar c, float area, Ext grenzAnstieg = 0.0L, Ext grenzStart = 0.0L) {
  if (area < 10.0f) {
    if (area <= 1.0f) return c.c1;
    return wind::Single(c.c1 + (static_cast<Ext>(c.c10) - c.c1) * std::log10(static_cast<Ext>(area)));
  }
  if (area == 10.0f || grenzAnstieg == 0.0L) return c.c10;
  const Ext a = area < 20.0f ? static_cast<Ext>(area) : 20.0L;
  const float grenz = wind::Single(grenzAnstieg * std::log10(a / 10.0L) + grenzStart);
  return grenz > c.c10 ? grenz : c.c10;
}

}  // namespace

float Interpol(float x, float x1, float x2, float y1, float y2) {
  return wind::Single(y1 + (static_cast<Ext>(x) - x1) / (static_cast<Ext>(x2) - x1) * (static_cast<Ext>(y2) - y1));
}

float C_Wand(std::string_view Bereich, float hzud, const Beiwertlage& lage) {
  const Zone z = zerlegen(Bereich);
  if (z.variante != 0) return 0.0f;
  const Paar c = wand(z.buchstabe, hzud);
  if (z.buchstabe == 'A') return flaechenregel(c, lage.Area, 0.31L, -1.4L);
  return flaechenregel(c, lage.Area);
}

float C_Dach(std::string_view Bereich, float Zusatz, const Beiwertlage& lage) {
  const Zone z = zerlegen(Bereich);
  if (z.variante == 0) return 0.0f;
  if (!lage.satteldach) {
    const Paar c = flachdach(z, lage.Attika, Zusatz);
    if (z.buchstabe == 'F' && z.variante == '-') return flaechenregel(c, lage.Area, 0.66L, -1.8L);
    return flaechenregel(c, lage.Area);
  }
  const Paar c = lage.richtung == Richtung::W1 ? giebelanstroemung(z, Zusatz) : traufanstroemung(z, Zusatz);
  return flaechenregel(c, lage.Area);
}

float Innendruck(float Luv, float Alle, Vorzeichen vorz) {
  if (!(Alle > 0.0f)) return 0.0f;
  const float mu = wind::Single((static_cast<Ext>(Alle) - Luv) / Alle);
  if (vorz == Vorzeichen::plus) {
    if (mu <= 0.1) return 0.8f;
    if (mu < 0.47) return Interpol(mu, 0.1f, 0.47f, 0.8f, 0.2f);
    if (mu <= 0.78) return 0.2f;
    return 0.0f;
  }
  if (mu < 0.47) return 0.0f;
  if (mu <= 0.78) return -0.3f;
  if (mu < 0.9) return Interpol(mu, 0.78f, 0.9f, -0.3f, -0.5f);
  return -0.5f;
}

}  // namespace lastaro3d
