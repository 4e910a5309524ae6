#include "Ansicht.h"

#include "Zahlentext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lastaro3d {

namespace {

using Ext = long double;

int Trans(float S, float Null, float D, float wert, float z, int vorzeichen) {
  return Runden(((Ext)wert + vorzeichen * ((Ext)z / D)) * S - ((Ext)S - 1) * Null);
}

}  // namespace

float Zoomfaktor(int stufe) {
  static constexpr float kZoom[kZoomStufen] = {0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f};
  return kZoom[std::clamp(stufe, 0, kZoomStufen - 1)];
}

int Runden(long double wert) {
  if (std::isnan(wert)) return 0;
  constexpr Ext grenze = 1073741824.0L;  // 2^30
  if (wert > grenze) wert = grenze;
  if (wert < -grenze) wert = -grenze;
  return static_cast<int>(std::nearbyint(wert));  // default rounding mode: halves to even
}

int TransXW1(const Ansichtswerte& a, float x, float z) { return Trans(a.MassstabW1, a.X0W1, a.Tiefenteiler, x, z, +1); }
int TransYW1(const Ansichtswerte& a, float y, float z) { return Trans(a.MassstabW1, a.Y0W1, a.Tiefenteiler, y, z, -1); }
int TransXW2(const Ansichtswerte& a, float x, float z) { return Trans(a.MassstabW2, a.X0W2, a.Tiefenteiler, x, z, +1); }
int TransYW2(const Ansichtswerte& a, float y, float z) { return Trans(a.MassstabW2, a.Y0W2, a.Tiefenteiler, y, z, -1); }

float Bezugsdruck(const Richtungswerte& W1) {
  const float s1 = W1.w[0][0], s2 = W1.w[0][1];
  return std::fabs(s1) > std::fabs(s2) ? s1 : s2;
}

void Ansicht_einrichten(Ansichtswerte& a, Bildgroesse bild1, Bildgroesse bild2, float pRef, float ct) {
  const Ext H = a.Hoehe1;
  const Ext W1 = bild1.breite, H1 = bild1.hoehe, W2 = bild2.breite, H2 = bild2.hoehe;
  // Each view is fitted by the dimension that governs: the height (with half the depth) over the
  // picture height, or the width (with half the depth) over the picture width; 65 % filled.
  auto passung = [&](Ext breite, Ext tiefe, Ext bildBreite, Ext bildHoehe) {
    if ((tiefe / 2 + H) / bildHoehe > (tiefe / 2 + breite) / bildBreite) return wind::Single(0.65L * bildHoehe / (tiefe / 2 + H));
    return wind::Single(0.65L * bildBreite / (tiefe / 2 + breite));
  };
  a.PassW1 = passung(a.BreiteW1, a.TiefeW1, W1, H1);
  a.PassW2 = passung(a.BreiteW2, a.TiefeW2, W2, H2);
  a.MassstabW1 = wind::Single((Ext)a.Skalierungsfaktor * (a.PassW2 < a.PassW1 ? a.PassW2 : a.PassW1));
  a.MassstabW2 = a.MassstabW1;
  const Ext S = a.MassstabW1;
  a.X0W1 = wind::Single(W1 / 2 - 1.05L * S * ((Ext)a.TiefeW1 / 2 + a.BreiteW1) / 2);
  a.Y0W1 = wind::Single(H1 / 2 + 0.9L * S * ((Ext)a.TiefeW1 / 2 + H) / 2);
  a.AbstandW1 = wind::Single(30.0L / S);
  a.AbstandW2 = a.AbstandW1;
  const Ext ct4 = (Ext)ct * ct * ct * ct;
  a.LastfaktorW1 = wind::Single(std::fabs(30.0L * pRef / S) / std::pow(H, 0.25L) / ct4);
  a.LastfaktorW2 = a.LastfaktorW1;
  a.X0W2 = wind::Single(W2 / 2 - 0.95L * S * ((Ext)a.TiefeW2 / 2 + a.BreiteW2) / 2);
  a.Y0W2 = wind::Single(H2 / 2 + 0.9L * S * ((Ext)a.TiefeW2 / 2 + H) / 2);
}

Ansichtswerte Ansicht_einrichten(const Zonenlasten& z, Bildgroesse bild1, Bildgroesse bild2, Ansichtszustand zustand) {
  Ansichtswerte a;
  a.BreiteW1 = z.W1.Breite;
  a.TiefeW1 = z.W1.Tiefe;
  a.BreiteW2 = z.W2.Breite;
  a.TiefeW2 = z.W2.Tiefe;
  a.Hoehe1 = z.modell.Hoehe1;
  a.Hoehe2 = z.modell.Hoehe2;
  a.alpha = z.modell.alpha;
  // Above 75° the roof's coefficients are those of 75° (DIN 1055-4, Tab. 6 ends there), but the
  // body stands at its real pitch: the slope blocks lie on that roof. The pitch field holds two
  // decimals, so a pitch that shows as 75.00 was not capped.
  if (z.eingaben.satteldach && z.eingaben.alphaGrad == 75.0f && a.BreiteW1 > 0.0f) {
    const Ext echt = std::atan(((Ext)a.Hoehe1 - a.Hoehe2) / ((Ext)a.BreiteW1 / 2));
    if (echt * 180.0L / std::numbers::pi_v<Ext> > 75.005L) a.alpha = wind::Single(echt);
  }
  a.Rueckansicht = zustand.rueckansicht ? 1.0f : 0.0f;
  a.Skalierungsfaktor = Zoomfaktor(zustand.zoomstufe);
  Ansicht_einrichten(a, bild1, bild2, Bezugsdruck(z.W1), z.modell.ct);
  return a;
}

}  // namespace lastaro3d
