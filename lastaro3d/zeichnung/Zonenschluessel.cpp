#include "Zonenschluessel.h"

#include "Zahlentext.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace lastaro3d {

using wind::Maler;
using wind::Punkt;
using Ext = long double;

namespace {

constexpr int kSchriftSkizze = 10;  // headings and zone letters
constexpr int kSchriftZahl = 6;     // dimensions
constexpr int kTafelbreite = 404, kTafelhoehe = 205;  // the sketches fill a panel this large

void strich(Maler& m, int x1, int y1, int x2, int y2) { m.Linie({x1, y1}, {x2, y2}); }

void rechteck(Maler& m, int links, int oben, int rechts, int unten) {
  m.Polylinie({{links, oben}, {rechts, oben}, {rechts, unten}, {links, unten}, {links, oben}});
}

// Horizontal dimension line at y with 4 px ticks at the x positions.
void massWaagerecht(Maler& m, int y, int von, int bis, std::initializer_list<int> marken) {
  strich(m, von, y, bis, y);
  for (int x : marken) strich(m, x, y - 2, x, y + 2);
}

// Vertical dimension line at x with 4 px ticks at the y positions.
void massSenkrecht(Maler& m, int x, int von, int bis, std::initializer_list<int> marken) {
  strich(m, x, von, x, bis);
  for (int y : marken) strich(m, x - 2, y, x + 2, y);
}

void text(Maler& m, int x, int y, const char* t) { m.Text(x, y, t); }

// `t` with its left edge at x minus half the width of `vorlage`, top at y.
void zentriert(Maler& m, int x, int y, const std::string& t, const char* vorlage = "x,xx") {
  m.Text(x - Runden(m.Textbreite(vorlage) / 2.0L), y, t);
}

std::string zahl(Ext wert) { return wind::Format(static_cast<double>(wert), 3, 2); }

// Roof plan of Image6: wind onto the face of width b, the bands run across the plan.
void dachskizze6(Maler& m, bool satteldach) {
  text(m, 30, 8, "Dachflächen");
  rechteck(m, 30, 30, 150, 180);
  strich(m, 30, 80, 150, 80);
  strich(m, 30, 160, 150, 160);
  strich(m, 60, 160, 60, 180);
  strich(m, 120, 160, 120, 180);
  if (satteldach) {
    strich(m, 90, 30, 90, 180);
    strich(m, 90, 196, 90, 200);
    text(m, 60, 50, "I");
    text(m, 120, 50, "I");
    text(m, 56, 115, "H");
    text(m, 116, 115, "H");
    text(m, 70, 162, "G");
    text(m, 100, 162, "G");
  } else {
    text(m, 90, 50, "I");
    text(m, 86, 115, "H");
    text(m, 86, 162, "G");
  }
  text(m, 41, 162, "F");
  text(m, 131, 162, "F");
  massWaagerecht(m, 198, 28, 152, {30, 60, 120, 150});
  massSenkrecht(m, 170, 28, 182, {30, 80, 160, 180});
}

// Roof plan of Image8: a duo-pitch roof has its ridge across the plan, zone J on the far slope.
void dachskizze8(Maler& m, bool satteldach) {
  text(m, 2, 28, "Dachflächen");
  rechteck(m, 2, 60, 150, 180);
  strich(m, 2, 100, 150, 100);
  strich(m, 2, 160, 150, 160);
  strich(m, 39, 160, 39, 180);
  strich(m, 113, 160, 113, 180);
  if (satteldach) {
    strich(m, 2, 120, 150, 120);
    strich(m, 168, 120, 172, 120);
    text(m, 76, 75, "I");
    text(m, 72, 102, "J");
    text(m, 72, 135, "H");
    text(m, 72, 162, "G");
  } else {
    text(m, 76, 75, "I");
    text(m, 72, 125, "H");
    text(m, 72, 162, "G");
  }
  text(m, 19, 162, "F");
  text(m, 127, 162, "F");
  massWaagerecht(m, 198, 2, 152, {2, 39, 113, 150});
  massSenkrecht(m, 170, 58, 182, {60, 100, 160, 180});
}

// Side wall with zones A, B, C from the windward edge (bottom) up; `oben` is the far end,
// `grenze` the B/C boundary.
void wandskizze(Maler& m, int ueberschrift, int oben, int grenze, Punkt C, Punkt B) {
  text(m, 200, ueberschrift, "Wände");
  massSenkrecht(m, 260, oben - 2, 182, {oben, grenze, 150, 180});
  m.Polylinie({{240, oben}, {240, 180}, {200, 180}, {200, 150}, {240, 150}});
  m.Polylinie({{215, 150}, {215, grenze}, {240, grenze}});
  m.Polylinie({{225, grenze}, {225, oben}, {240, oben}});
  text(m, C.x, C.y, "C");
  text(m, B.x, B.y, "B");
  text(m, 215, 160, "A");
}

// Height strips: strip 1 at the bottom, the top strip, the middle strips broken between. The
// heading is centred over the sketch by its measured width, held left of `rechts`.
void streifenskizze(Maler& m, int rechts) {
  const char* kopf = "Höhenstaffelung";
  const int breite = m.Textbreite(kopf);
  text(m, std::min(342 - breite / 2, rechts - breite), 28, kopf);
  m.Polylinie({{320, 60}, {320, 180}, {350, 180}, {350, 140}, {320, 140}});
  m.Polylinie({{320, 60}, {365, 60}, {365, 100}, {320, 100}});
  m.Polylinie({{355, 140}, {358, 140}, {358, 135}});
  strich(m, 358, 125, 358, 115);
  strich(m, 358, 105, 358, 100);
  massSenkrecht(m, 300, 58, 182, {60, 180});
  massSenkrecht(m, 385, 58, 182, {60, 100, 140, 180});
}

// Depths of the roof bands I, J, H and F/G. The labels show the bands as drawn in the
// building views: none of zero or negative depth, F/G (or J) cut at the roof edge.
struct Baender {
  Ext I = 0, J = 0, H = 0, FG = 0;
};

Baender baender(const Richtungswerte& r, bool zweiHaenge) {
  const Ext e = r.e, d = r.Tiefe, e10 = e / 10;
  Baender t;
  if (zweiHaenge) {  // one slope is d/2 deep
    const Ext s = d / 2;
    t.J = t.FG = std::min(e10, s);
    t.I = t.H = std::max(s - e10, Ext{0});
  } else if (e / 2 < d) {
    t.I = d - e / 2;
    t.H = e / 2 - e10;
    t.FG = e10;
  } else {
    t.H = std::max(d - e10, Ext{0});
    t.FG = std::min(e10, d);
  }
  return t;
}

}  // namespace

void Trennlinie_zeichnen(Maler& m) { m.Linie({0, 0}, {905, 0}); }

void Zonenschluessel_zeichnen(Maler& m, Bildgroesse groesse, int richtung, const Richtungswerte& r,
                              bool satteldach, float Hoehe1) {
  const bool bild6 = richtung == 1;

  // The button face stays the brush: the background of every label.
  m.Pinsel(wind::farben::Schaltflaeche);
  m.Flaeche(-10, -10, groesse.breite + 10, groesse.hoehe + 10);

  m.Stift(wind::farben::Schwarz);
  m.Schriftgroesse(kSchriftSkizze);
  if (bild6) {
    dachskizze6(m, satteldach);
    wandskizze(m, 8, 30, 70, {228, 45}, {223, 105});
  } else {
    dachskizze8(m, satteldach);
    wandskizze(m, 28, 60, 90, {228, 67}, {223, 115});
  }
  // Nothing beyond the panel's right edge, where the next panel or the legend begins.
  const int rechts = std::min(groesse.breite, kTafelbreite) - 2;
  streifenskizze(m, rechts);
  // The wind direction the panel belongs to, as its caption at the bottom right, below the
  // wall and strip sketches.
  const char* richtungstext = bild6 ? "Windrichtung 1" : "Windrichtung 2";
  const int unten = std::min(groesse.hoehe, kTafelhoehe) - 1;
  text(m, rechts - m.Textbreite(richtungstext), unten - m.Texthoehe(richtungstext), richtungstext);

  m.Schriftgroesse(kSchriftZahl);
  const Ext e = r.e, b = r.Breite;
  const Ext F = e / 4, G = b - e / 2;
  if (bild6) {
    zentriert(m, 45, 185, zahl(F));
    zentriert(m, 135, 185, zahl(F));
    if (satteldach) {
      zentriert(m, 75, 185, zahl(G / 2));
      zentriert(m, 105, 185, zahl(G / 2));
    } else {
      zentriert(m, 90, 185, zahl(G));
    }
  } else {
    zentriert(m, 21, 185, zahl(F));
    zentriert(m, 131, 185, zahl(F));
    zentriert(m, 76, 185, zahl(G));
  }

  const bool zweiHaenge = !bild6 && satteldach;
  const Baender t = baender(r, zweiHaenge);
  zentriert(m, 170, bild6 ? 50 : 75, zahl(t.I));
  if (zweiHaenge) zentriert(m, 170, 102, zahl(t.J));
  zentriert(m, 170, bild6 ? 117 : zweiHaenge ? 135 : 125, zahl(t.H));
  zentriert(m, 170, 165, zahl(t.FG));

  // Side-wall zones as the calculation laid them out, so the key names the zones the views draw.
  zentriert(m, 260, bild6 ? 43 : 67, zahl(r.LaengeC));
  zentriert(m, 260, bild6 ? 103 : 115, zahl(r.LaengeB));
  zentriert(m, 260, 158, zahl(r.LaengeA));

  zentriert(m, 385, 74, zahl(r.Streifen > 1 ? r.hStr[1] : 0.0f));
  zentriert(m, 385, 114, zahl(0));
  if (r.Streifen > 2)
    zentriert(m, 385, 114, std::to_string(r.Streifen - 2) + " x " + zahl(r.hStr[2]), "xxxxx");
  zentriert(m, 385, 154, zahl(r.hStr[0]));
  zentriert(m, 300, 114, zahl(Hoehe1), "xx,xx");
}

}  // namespace lastaro3d
