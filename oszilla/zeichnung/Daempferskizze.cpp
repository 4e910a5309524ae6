#include "Daempferskizze.h"

#include <algorithm>
#include <string>
#include <vector>

namespace oszilla {

namespace {

using wind::Maler;
using wind::Punkt;
namespace farben = wind::farben;

// A helical spring as a zigzag between yOben and yUnten at x, with straight ends.
void feder(Maler& m, int x, int yOben, int yUnten, int halbbreite) {
  const int laenge = yUnten - yOben, ende = std::max(1, laenge / 6);
  constexpr int kZacken = 6;
  std::vector<Punkt> p{{x, yUnten}, {x, yUnten - ende}};
  const int a = yUnten - ende, b = yOben + ende;
  for (int i = 1; i < kZacken; ++i) p.push_back({i % 2 != 0 ? x - halbbreite : x + halbbreite, a - (a - b) * i / kZacken});
  p.push_back({x, b});
  p.push_back({x, yOben});
  m.Stift(farben::Schwarz);
  m.Polylinie(p);
}

// A viscous dashpot: a cylinder open at the top on the lower rod, the piston on the upper rod.
void daempfer(Maler& m, int x, int yOben, int yUnten, int halbbreite) {
  const int laenge = yUnten - yOben;
  const int boden = yUnten - laenge / 4, rand = yOben + laenge * 3 / 8, kolben = yOben + laenge / 2;
  m.Stift(farben::Schwarz);
  m.Linie({x, yUnten}, {x, boden});
  m.Polylinie({{x - halbbreite, rand}, {x - halbbreite, boden}, {x + halbbreite, boden}, {x + halbbreite, rand}});
  const int k = std::max(1, halbbreite - 2);
  m.Linie({x - k, kolben}, {x + k, kolben});
  m.Linie({x, kolben}, {x, yOben});
}

// A rigid mass as a framed box with its name in the middle when it fits.
void kasten(Maler& m, int l, int o, int r, int u, const std::string& name, int groesse) {
  m.Pinsel(farben::Silber);
  m.Stift(farben::Schwarz);
  m.Polygon({{l, o}, {r, o}, {r, u}, {l, u}});
  m.Schriftgroesse(groesse);
  const int tb = m.Textbreite(name), th = m.Texthoehe(name);
  if (tb + 4 > r - l || th + 2 > u - o) return;
  m.Pinsel(farben::Silber);
  m.Text((l + r - tb) / 2, (o + u - th) / 2, name);
}

// A label left-aligned at x, vertically centred on y, when it fits into the canvas.
void beschriftung(Maler& m, int breite, int hoehe, int x, int y, const std::string& text, int groesse) {
  m.Schriftgroesse(groesse);
  const int tb = m.Textbreite(text), th = m.Texthoehe(text), oben = y - th / 2;
  if (x < 0 || x + tb > breite || oben < 0 || oben + th > hoehe) return;
  m.Pinsel(farben::Weiss);
  m.Stift(farben::Schwarz);
  m.Text(x, oben, text);
}

// A displacement arrow upward from y at x, with its name to the right.
void pfeil(Maler& m, int breite, int hoehe, int x, int y, int laenge, const std::string& name, int groesse) {
  const int spitze = std::max(2, laenge / 4);
  m.Stift(farben::Schwarz);
  m.Linie({x, y}, {x, y - laenge});
  m.Linie({x, y - laenge}, {x - spitze / 2, y - laenge + spitze});
  m.Linie({x, y - laenge}, {x + spitze / 2, y - laenge + spitze});
  beschriftung(m, breite, hoehe, x + 3, y - laenge / 2, name, groesse);
}

}  // namespace

void DaempferskizzeZeichnen(Maler& m, int breite, int hoehe) {
  if (breite < 40 || hoehe < 60) return;
  const int rand = std::max(2, std::min(breite, hoehe) / 20);
  const int h = hoehe - 2 * rand;
  const int groesse = std::clamp(h / 18, 6, 9);
  const int xm = breite / 2;

  // Heights from the base upward: ground, lower spring, main mass, upper spring, absorber.
  const int tiefe = std::max(2, h / 25);
  const int yBoden = hoehe - 1 - rand - tiefe;
  const int yMasseUnten = yBoden - h * 26 / 100;
  const int yMasseOben = yMasseUnten - h * 22 / 100;
  const int yTilgerUnten = yMasseOben - h * 24 / 100;
  const int yTilgerOben = std::max(rand, yTilgerUnten - h * 16 / 100);

  const int halbMasse = std::min(breite / 5, h / 3), halbTilger = halbMasse * 3 / 5;
  const int xFeder = xm - halbMasse / 2, xDaempfer = xm + halbMasse / 2;
  const int xFederD = xm - halbTilger / 2, xDaempferD = xm + halbTilger / 2;
  const int zacke = std::max(2, halbMasse / 6), topf = std::max(3, halbMasse / 7);

  // Base: ground line with hatch strokes below.
  m.Stift(farben::Schwarz);
  const int l = xm - halbMasse - tiefe, r = xm + halbMasse + tiefe;
  m.Linie({l, yBoden}, {r, yBoden});
  for (int x = l + tiefe; x <= r; x += std::max(3, tiefe / 2 + 2)) m.Linie({x, yBoden}, {x - tiefe, yBoden + tiefe});

  // Main system: spring k and dashpot c between base and main mass m.
  feder(m, xFeder, yMasseUnten, yBoden, zacke);
  daempfer(m, xDaempfer, yMasseUnten, yBoden, topf);
  kasten(m, xm - halbMasse, yMasseOben, xm + halbMasse, yMasseUnten, "m", groesse + 1);
  // Absorber: spring k_D and dashpot c_D between main mass and absorber mass m_D.
  feder(m, xFederD, yTilgerUnten, yMasseOben, zacke);
  daempfer(m, xDaempferD, yTilgerUnten, yMasseOben, topf);
  kasten(m, xm - halbTilger, yTilgerOben, xm + halbTilger, yTilgerUnten, "mD", groesse);

  // Names of springs and dashpots beside them; displacements y and z on the right.
  auto links = [&](int x, int y, const std::string& t) {
    m.Schriftgroesse(groesse);
    beschriftung(m, breite, hoehe, x - zacke - 3 - m.Textbreite(t), y, t, groesse);
  };
  links(xFeder, (yBoden + yMasseUnten) / 2, "k");
  links(xFederD, (yMasseOben + yTilgerUnten) / 2, "kD");
  beschriftung(m, breite, hoehe, xDaempfer + topf + 3, (yBoden + yMasseUnten) / 2, "c", groesse);
  beschriftung(m, breite, hoehe, xDaempferD + topf + 3, (yMasseOben + yTilgerUnten) / 2, "cD", groesse);
  const int xPfeil = xm + halbMasse + std::max(6, breite / 20), pfeillaenge = std::max(6, h / 10);
  if (xPfeil + 3 < breite) {
    pfeil(m, breite, hoehe, xPfeil, (yMasseOben + yMasseUnten) / 2 + pfeillaenge / 2, pfeillaenge, "y", groesse);
    pfeil(m, breite, hoehe, xPfeil, (yTilgerOben + yTilgerUnten) / 2 + pfeillaenge / 2, pfeillaenge, "z", groesse);
  }
}

}  // namespace oszilla
