#include "Dachskizze.h"

#include <cmath>
#include <string>
#include <vector>

namespace lastaro3d {

namespace {

using wind::Farbe;
using wind::Maler;
using wind::Punkt;

constexpr Farbe kVorne = Farbe::Rgb(214, 214, 214);
constexpr Farbe kSeite = Farbe::Rgb(176, 176, 176);
constexpr Farbe kDach = Farbe::Rgb(236, 236, 236);
constexpr Farbe kMass = Farbe::Rgb(0, 0, 128);

// Sketch proportions in metres; depth recedes up and to the right at half length, as in the
// result views.
constexpr double kB = 20.0, kL = 30.0, kH = 12.0, kHT = 7.0, kS = 4.0;
constexpr int kX0 = 58, kY0 = 128;

Punkt P(double x, double h, double z = 0.0) {
  return {static_cast<int>(std::lround(kX0 + (x + z / 2.0) * kS)),
          static_cast<int>(std::lround(kY0 - (h + z / 2.0) * kS))};
}

void pfeilspitze(Maler& m, Punkt spitze, double dx, double dy) {
  const double l = std::hypot(dx, dy);
  const double ux = dx / l, uy = dy / l;
  auto ecke = [&](double seite) {
    return Punkt{static_cast<int>(std::lround(spitze.x - 6 * ux + seite * 2.5 * uy)),
                 static_cast<int>(std::lround(spitze.y - 6 * uy - seite * 2.5 * ux))};
  };
  m.Polygon({spitze, ecke(1.0), ecke(-1.0)});
}

// A dimension line with arrowheads at both ends.
void masslinie(Maler& m, Punkt a, Punkt b) {
  m.Stift(kMass);
  m.Pinsel(kMass);
  m.Linie(a, b);
  pfeilspitze(m, b, b.x - a.x, b.y - a.y);
  pfeilspitze(m, a, a.x - b.x, a.y - b.y);
}

// A dimension's name centred on (x, y), with an optional index set lower and smaller.
void name(Maler& m, int x, int y, const std::string& gross, const std::string& index = {}) {
  m.Stift(kMass);
  m.Pinsel(wind::farben::Weiss);
  m.Schriftgroesse(10);
  const int wg = m.Textbreite(gross), hg = m.Texthoehe(gross);
  m.Schriftgroesse(7);
  const int wi = index.empty() ? 0 : m.Textbreite(index);
  const int links = x - (wg + wi) / 2, oben = y - hg / 2;
  m.Schriftgroesse(10);
  m.Text(links, oben, gross);
  if (!index.empty()) {
    m.Schriftgroesse(7);
    m.Text(links + wg, oben + hg / 2, index);
  }
}

void flaeche(Maler& m, Farbe f, const std::vector<Punkt>& ecken) {
  m.Stift(wind::farben::Schwarz);
  m.Pinsel(f);
  m.Polygon(ecken);
}

void hilfslinie(Maler& m, Punkt a, Punkt b) {
  m.Stift(Farbe::Rgb(110, 110, 110));
  m.Linie(a, b);
}

// Width along the front bottom edge and length along the receding bottom edge.
void grundmasse(Maler& m) {
  const Punkt vl = P(0, 0), vr = P(kB, 0), hr = P(kB, 0, kL);
  masslinie(m, {vl.x, vl.y + 12}, {vr.x, vr.y + 12});
  hilfslinie(m, {vl.x, vl.y + 2}, {vl.x, vl.y + 16});
  hilfslinie(m, {vr.x, vr.y + 2}, {vr.x, vr.y + 16});
  name(m, (vl.x + vr.x) / 2, vl.y + 23, "B");
  const Punkt a{vr.x + 9, vr.y + 7}, b{hr.x + 9, hr.y + 7};
  hilfslinie(m, {vr.x + 2, vr.y + 2}, {a.x + 3, a.y + 2});
  hilfslinie(m, {hr.x + 2, hr.y + 2}, {b.x + 3, b.y + 2});
  masslinie(m, a, b);
  name(m, (a.x + b.x) / 2 + 10, (a.y + b.y) / 2 + 8, "L");
}

// A height at the left of the front face, from the ground to the point `oben`.
void hoehe(Maler& m, int abstand, Punkt oben, const std::string& gross, const std::string& index) {
  const Punkt unten = P(0, 0);
  const int x = unten.x - abstand;
  hilfslinie(m, {oben.x - 3, oben.y}, {x - 4, oben.y});
  hilfslinie(m, {unten.x - 3, unten.y}, {x - 4, unten.y});
  masslinie(m, {x, unten.y}, {x, oben.y});
  name(m, x - (index.empty() ? 9 : 11), (unten.y + oben.y) / 2, gross, index);
}

void flachdachZeichnen(Maler& m) {
  flaeche(m, kSeite, {P(kB, 0), P(kB, 0, kL), P(kB, kH, kL), P(kB, kH)});
  flaeche(m, kDach, {P(0, kH), P(kB, kH), P(kB, kH, kL), P(0, kH, kL)});
  flaeche(m, kVorne, {P(0, 0), P(kB, 0), P(kB, kH), P(0, kH)});
  grundmasse(m);
  hoehe(m, 12, P(0, kH), "H", "");
}

void satteldachZeichnen(Maler& m) {
  const double mitte = kB / 2;
  // Eaves wall, far and near slope (ridge along the length L), then the gable wall.
  flaeche(m, kSeite, {P(kB, 0), P(kB, 0, kL), P(kB, kHT, kL), P(kB, kHT)});
  flaeche(m, kDach, {P(0, kHT), P(mitte, kH), P(mitte, kH, kL), P(0, kHT, kL)});
  flaeche(m, kDach, {P(mitte, kH), P(kB, kHT), P(kB, kHT, kL), P(mitte, kH, kL)});
  flaeche(m, kVorne, {P(0, 0), P(kB, 0), P(kB, kHT), P(mitte, kH), P(0, kHT)});
  grundmasse(m);
  // Ridge height outside the eaves height, each name left of its line.
  hoehe(m, 36, P(mitte, kH), "H", "F");
  hoehe(m, 12, P(0, kHT), "H", "T");
  // Pitch: arc at the left eaves between the horizontal and the slope.
  const Punkt traufe = P(0, kHT);
  const double neigung = std::atan2(kH - kHT, mitte);
  std::vector<Punkt> bogen;
  for (int i = 0; i <= 8; ++i) {
    const double w = neigung * i / 8;
    bogen.push_back({static_cast<int>(std::lround(traufe.x + 20 * std::cos(w))),
                     static_cast<int>(std::lround(traufe.y - 20 * std::sin(w)))});
  }
  hilfslinie(m, traufe, {traufe.x + 25, traufe.y});
  m.Stift(kMass);
  m.Polylinie(bogen);
  m.Pinsel(kVorne);
  m.Schriftgroesse(9);
  m.Text(traufe.x + 23, traufe.y - 13, "α");
}

}  // namespace

void Dachskizze_zeichnen(Maler& m, bool satteldach) {
  m.Pinsel(wind::farben::Weiss);
  m.Flaeche(0, 0, kDachskizzeBreite, kDachskizzeHoehe);
  if (satteldach)
    satteldachZeichnen(m);
  else
    flachdachZeichnen(m);
}

}  // namespace lastaro3d
