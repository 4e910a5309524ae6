#include "Systemskizzen.h"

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

// A drawing area inside the canvas.
struct Feld {
  int x0, y0, b, h;
};

int gerundet(double v) { return static_cast<int>(std::lround(v)); }

// A member as a filled bar of thickness `dicke` between the heights yOben and yUnten.
void stab(Maler& m, int xm, int yOben, int yUnten, int dicke) {
  const int l = xm - dicke / 2, r = l + std::max(dicke, 1) - 1;
  m.Pinsel(farben::Schwarz);
  m.Stift(farben::Schwarz);
  m.Polygon({{l, yOben}, {r, yOben}, {r, yUnten}, {l, yUnten}});
}

// Ground line from xl to xr at height y with short oblique hatch strokes on the side away
// from the member (richtung +1 below, −1 above), `tiefe` px deep.
void schraffur(Maler& m, int xl, int xr, int y, int tiefe, int richtung) {
  m.Stift(farben::Schwarz);
  m.Linie({xl, y}, {xr, y});
  const int abstand = std::max(3, tiefe / 2 + 1);
  for (int x = xl + tiefe; x <= xr; x += abstand) m.Linie({x, y}, {x - tiefe, y + richtung * tiefe});
}

// Depth of the ground hatching and height of a pin's triangle for a support half width a.
int dreieckhoehe(int a) { return std::max(3, (a * 4) / 5); }
int schraffurtiefe(int a) { return std::max(2, a / 2); }

// Fixed support (clamped end): a hatched ground line across the member's end.
void einspannung(Maler& m, int xm, int y, int a, int richtung) {
  schraffur(m, xm - a, xm + a, y, schraffurtiefe(a), richtung);
}

// Pinned support: a triangle with its apex at the member's end, on a hatched ground line.
void gelenklager(Maler& m, int xm, int y, int a, int richtung) {
  const int hoehe = dreieckhoehe(a), halb = std::max(2, (a * 3) / 5);
  m.Pinsel(farben::Weiss);
  m.Stift(farben::Schwarz);
  m.Polygon({{xm, y}, {xm - halb, y + richtung * hoehe}, {xm + halb, y + richtung * hoehe}});
  schraffur(m, xm - a, xm + a, y + richtung * hoehe, schraffurtiefe(a), richtung);
}

// A point mass as a filled dot.
void masse(Maler& m, int xm, int ym, int radius) {
  constexpr int kEcken = 16;
  std::vector<Punkt> ecken;
  for (int i = 0; i < kEcken; ++i) {
    const double w = 2.0 * std::numbers::pi * i / kEcken;
    ecken.push_back({xm + gerundet(radius * std::cos(w)), ym + gerundet(radius * std::sin(w))});
  }
  m.Pinsel(farben::Schwarz);
  m.Stift(farben::Schwarz);
  m.Polygon(ecken);
}

// A label left-aligned at x, vertically centred on y, when it fits into the area.
void beschriftung(Maler& m, const Feld& f, int x, int y, const std::string& text) {
  m.Schriftgroesse(std::clamp(f.h / 16, 6, 9));
  const int tb = m.Textbreite(text), th = m.Texthoehe(text);
  const int oben = y - th / 2;
  if (x + tb > f.x0 + f.b || oben < f.y0 || oben + th > f.y0 + f.h) return;
  m.Pinsel(farben::Weiss);
  m.Stift(farben::Schwarz);
  m.Text(x, oben, text);
}

enum class Lager { frei, eingespannt, gelenkig };

int lagerhoehe(Lager l, int a) {
  switch (l) {
    case Lager::eingespannt: return schraffurtiefe(a);
    case Lager::gelenkig: return dreieckhoehe(a) + schraffurtiefe(a);
    default: return 0;
  }
}

void lager(Maler& m, Lager l, int xm, int y, int a, int richtung) {
  if (l == Lager::eingespannt) einspannung(m, xm, y, a, richtung);
  if (l == Lager::gelenkig) gelenklager(m, xm, y, a, richtung);
}

void skizze(Maler& m, int systemtyp, const Feld& f) {
  const int kurz = std::min(f.b, f.h);
  const int rand = std::max(2, kurz / 20);
  // Support half width a, bar thickness, mass radius: proportional, within the area.
  const int a = std::max(3, std::min({f.h / 6, f.b / 2 - rand - 1, 24}));
  const int dicke = std::max(2, kurz / 40);
  const int radius = std::max(3, std::min(a / 2, 8));
  const int xm = f.x0 + f.b / 2;

  Lager unten = Lager::eingespannt, oben = Lager::frei;
  if (systemtyp == 3) unten = oben = Lager::gelenkig;
  if (systemtyp == 4) oben = Lager::gelenkig;
  if (systemtyp == 5) oben = Lager::eingespannt;
  const bool massen = systemtyp == 6;

  const int yUnten = f.y0 + f.h - 1 - rand - lagerhoehe(unten, a);
  const int yOben = f.y0 + rand + std::max(lagerhoehe(oben, a), massen ? radius : 0);
  if (yUnten <= yOben) return;
  const int yMitte = (yOben + yUnten) / 2;
  const int xText = xm + std::max(a / 2, radius) + 3;

  switch (systemtyp) {
    case 2:
      // Two halves: the lower one stiffer, drawn thicker.
      stab(m, xm, yMitte, yUnten, 2 * dicke);
      stab(m, xm, yOben, yMitte, dicke);
      beschriftung(m, f, xText, (yMitte + yUnten) / 2, "EI1");
      beschriftung(m, f, xText, (yOben + yMitte) / 2, "EI2");
      break;
    case 6:
      stab(m, xm, yOben, yUnten, dicke);
      masse(m, xm, yMitte, radius);
      masse(m, xm, yOben, radius);
      beschriftung(m, f, xText, yMitte, "M1");
      beschriftung(m, f, xText, yOben, "M2");
      break;
    default:
      stab(m, xm, yOben, yUnten, dicke);
      break;
  }
  lager(m, unten, xm, yUnten, a, 1);
  lager(m, oben, xm, yOben, a, -1);
}

}  // namespace

void SystemskizzeZeichnen(wind::Maler& m, int systemtyp, int breite, int hoehe) {
  if (systemtyp < 1 || systemtyp > 6 || breite <= 0 || hoehe <= 0) return;
  m.Pinsel(farben::Weiss);
  m.Flaeche(0, 0, breite, hoehe);
  skizze(m, systemtyp, {0, 0, breite, hoehe});
}

void SystemuebersichtZeichnen(wind::Maler& m, int breite, int hoehe) {
  if (breite <= 0 || hoehe <= 0) return;
  m.Pinsel(farben::Weiss);
  m.Flaeche(0, 0, breite, hoehe);
  const int spalten = breite >= 2 * hoehe ? 6 : 3;
  const int zeilen = 6 / spalten;
  const int zb = breite / spalten, zh = hoehe / zeilen;
  for (int i = 0; i < 6; ++i) {
    const Feld zelle{(i % spalten) * zb, (i / spalten) * zh, zb, zh};
    const std::string nummer = std::to_string(i + 1);
    m.Schriftgroesse(std::clamp(zh / 12, 6, 10));
    const int tb = m.Textbreite(nummer), th = m.Texthoehe(nummer);
    const int oben = zelle.y0 + 2;
    if (tb <= zb && th + 4 < zh) {
      m.Pinsel(farben::Weiss);
      m.Stift(farben::Schwarz);
      m.Text(zelle.x0 + (zb - tb) / 2, oben, nummer);
    }
    const int kopf = std::min(th + 2, zh / 2);
    skizze(m, i + 1, {zelle.x0, zelle.y0 + kopf, zb, zh - kopf});
  }
}

}  // namespace oszilla
