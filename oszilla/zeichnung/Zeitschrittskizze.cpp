#include "Zeitschrittskizze.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace oszilla {

namespace {

using wind::Maler;
using wind::Punkt;
namespace farben = wind::farben;

constexpr wind::Farbe kVerlauf = wind::Farbe::Rgb(150, 150, 150);  // the continuous load
constexpr wind::Farbe kProbe = wind::Farbe::Rgb(0, 0, 255);         // the samples

int gerundet(double v) { return static_cast<int>(std::lround(v)); }

// A made-up load history over s = 0 … 1: a gust with a little ripple, always ≥ 0.
double last(double s) {
  return 0.15 + 0.75 * std::sin(std::numbers::pi * s) + 0.12 * std::sin(5.0 * std::numbers::pi * s);
}

// An arrow head at `spitze`, pointing right (richtung 0) or up (1).
void pfeilspitze(Maler& m, Punkt spitze, int richtung, int g) {
  m.Pinsel(farben::Schwarz);
  m.Stift(farben::Schwarz);
  if (richtung == 0)
    m.Polygon({spitze, {spitze.x - 2 * g, spitze.y - g}, {spitze.x - 2 * g, spitze.y + g}});
  else
    m.Polygon({spitze, {spitze.x - g, spitze.y + 2 * g}, {spitze.x + g, spitze.y + 2 * g}});
}

}  // namespace

void ZeitschrittskizzeZeichnen(Maler& m, int breite, int hoehe) {
  if (breite < 160 || hoehe < 80) return;
  m.Schriftgroesse(8);
  const int zeile = m.Texthoehe("Δt");
  const int g = std::max(3, hoehe / 40);  // arrow head half width
  // Axes: origin bottom left, room for the labels and the dimension line below.
  const int x0 = 8 + m.Textbreite("P") + 4;
  const int xEnde = breite - 4 - m.Textbreite("t") - 4;
  const int yOben = 2 + zeile / 2;
  const int y0 = hoehe - 4 - zeile - 2 * g - 6;
  if (xEnde - x0 < 60 || y0 - yOben < 30) return;

  // Samples i = 0 … n−1 at x0 + (i + 1)·schritt, leaving room before the arrow.
  const double schritt = (xEnde - x0 - 4.0 * g) / kZeitschrittProben;
  const double skala = (y0 - yOben - 2.0 * g - 4.0);
  auto xVon = [&](double s) { return gerundet(x0 + schritt * (1.0 + s * (kZeitschrittProben - 1))); };
  auto yVon = [&](double s) { return gerundet(y0 - skala * last(s)); };

  // The continuous history, thin and grey.
  std::vector<Punkt> linie;
  const int stuetz = 8 * kZeitschrittProben;
  for (int j = 0; j <= stuetz; ++j) {
    const double s = static_cast<double>(j) / stuetz;
    linie.push_back({xVon(s), yVon(s)});
  }
  m.Stift(kVerlauf);
  m.Polylinie(linie);

  // The samples: a stem from the axis and a dot at the value.
  const int r = std::max(2, g - 1);
  for (int i = 0; i < kZeitschrittProben; ++i) {
    const double s = static_cast<double>(i) / (kZeitschrittProben - 1);
    const Punkt p{xVon(s), yVon(s)};
    m.Stift(kProbe);
    m.Linie({p.x, y0}, p);
    m.Pinsel(kProbe);
    m.Polygon({{p.x - r, p.y}, {p.x, p.y - r}, {p.x + r, p.y}, {p.x, p.y + r}});
  }

  // Axes with arrows and their letters.
  m.Stift(farben::Schwarz);
  m.Linie({x0, y0}, {xEnde, y0});
  m.Linie({x0, y0}, {x0, yOben});
  pfeilspitze(m, {xEnde, y0}, 0, g);
  pfeilspitze(m, {x0, yOben}, 1, g);
  m.Pinsel(farben::Weiss);
  m.Stift(farben::Schwarz);
  m.Text(xEnde + 4, y0 - zeile / 2, "t");
  m.Text(x0 - 4 - m.Textbreite("P"), yOben, "P");

  // One step dimensioned below the axis, between two samples past the middle.
  const int i = kZeitschrittProben / 2 + 2;
  const int xa = xVon(static_cast<double>(i) / (kZeitschrittProben - 1));
  const int xb = xVon(static_cast<double>(i + 1) / (kZeitschrittProben - 1));
  const int yMass = y0 + 2 * g + 2;
  m.Stift(farben::Schwarz);
  m.Linie({xa, y0 + 2}, {xa, yMass + g});
  m.Linie({xb, y0 + 2}, {xb, yMass + g});
  m.Linie({xa, yMass}, {xb, yMass});
  m.Linie({xa - g, yMass + g}, {xa + g, yMass - g});
  m.Linie({xb - g, yMass + g}, {xb + g, yMass - g});
  const std::string dt = "Δt";
  m.Pinsel(farben::Weiss);
  m.Text(xb + g + 3, yMass - zeile / 2, dt);
}

}  // namespace oszilla
