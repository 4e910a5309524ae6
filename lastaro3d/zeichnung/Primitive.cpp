/*
 * Draws the blocks of the two building views through a painter. Each primitive builds its block's
 * model corners and projects them into view 1 or view 2 through a Sicht, which holds the painter,
 * the view values, a view flag and the depth. It fills the visible outline, traces the edges in
 * black, then calls beschriftungVorbereiten and writes the label chosen by Ort. A Sicht refers to
 * the drawer's own copy of the view values, so it is usable only while its Ansichtszeichner lives.
 * Model y shrinks upward: a box's top lies at y − QHoehe.
 */
#include "Primitive.h"

#include "Zahlentext.h"

#include <cmath>
#include <numbers>

namespace lastaro3d {

using wind::Maler;
using wind::Punkt;
using Ext = long double;

namespace {

// Narrows the long double intermediates back to the Single precision of the model.
float F(Ext v) { return wind::Single(v); }
// The sum is taken in long double, so large coordinates cannot overflow and a half pixel is kept;
// for example 3 and 6 give 4.5.
Ext mitte(int a, int b) { return ((Ext)a + b) / 2; }

// Text with its centre at (px, py); `breite` is the width used for the horizontal centring.
void zentriert(Maler& m, Ext px, Ext py, const std::string& text, Ext breite) {
  // The vertical centring uses the height of the text itself, while the horizontal one uses
  // `breite`, so a caller can centre a compound label as if it were wider or narrower.
  m.Text(Runden(px - breite / 2), Runden(py - (Ext)m.Texthoehe(text) / 2), text);
}
void zentriert(Maler& m, Ext px, Ext py, const std::string& text) { zentriert(m, px, py, text, m.Textbreite(text)); }

// A dimension: the number in layout 4:1 and the separate text " m", centred as a pair over
// the run dx from x0, at the top y.
void mass(Maler& m, int x0, int dx, int y, float wert) {
  const std::string zahl = wind::Format(wert, 4, 1);
  // wm is the width of "m" alone, not of " m", so the pair is centred as number plus "m".
  const int wn = m.Textbreite(zahl), wm = m.Textbreite("m");
  // With dx = 100, wn = 20 and wm = 8, the number starts at x0 + 36 and " m" at x0 + 56, directly
  // where the number ends.
  m.Text(x0 + Runden(((Ext)dx - wn - wm) / 2), y, zahl);
  m.Text(x0 + Runden(((Ext)dx + wn - wm) / 2), y, " m");
}

// A dimension along the edge P–Q, vertically centred on the edge.
void massEntlang(Maler& m, Punkt P, Punkt Q, float wert) {
  const int hA = m.Texthoehe("A");
  // The top is the edge's midpoint y less half the height of "A", which centres one text line on
  // the edge.
  mass(m, P.x, Q.x - P.x, P.y + Runden(((Ext)Q.y - P.y) / 2) - Runden((Ext)hA / 2), wert);
}

// A height beside the vertical edge from the top point O to the bottom point U.
void massSenkrecht(Maler& m, Punkt O, Punkt U, float wert) {
  const std::string zahl = wind::Format(wert, 4, 1);
  const int wn = m.Textbreite(zahl), wm = m.Textbreite("m"), hA = m.Texthoehe("A");
  // The text is centred vertically between O and U.
  const int y = O.y + Runden(((Ext)U.y - O.y - hA) / 2);
  // The number starts 2 px before " m" does (the offsets differ by wn + 2), and the pair sits 4 px
  // right of the edge's centre; with wn = 20 and wm = 8 the number is at O.x − 10 and " m" at O.x
  // + 12.
  m.Text(O.x - Runden(((Ext)wn + wm) / 2) + 4, y, zahl);
  m.Text(O.x - Runden(((Ext)wm - wn) / 2) + 6, y, " m");
}

// Each primitive calls this after its outline and before any label, so labels are black at size 6
// whatever pen the outline used.
void beschriftungVorbereiten(Maler& m) {
  m.Stift(wind::farben::Schwarz);
  m.Schriftgroesse(6);
}

constexpr Ext kViertelPi = std::numbers::pi_v<Ext> / 4;
// Below this fall of a far slope in view 2 its block is seen from above its outer face.
constexpr Ext kGrenzeFallendeFlaeche = -27.16L / 180 * std::numbers::pi_v<Ext>;

}  // namespace

std::optional<wind::Farbe> Farbcode(float code) {
  using namespace wind::farben;
  static constexpr wind::Farbe kFarben[16] = {Schwarz,  Weiss, Rot,    Gelb,    Hervorhebung, Hellgruen, Kastanie, Oliv,
                                              Marine, Gruen, Aqua, Petrol, Fuchsie, Lila,         Silber,    Grau};
  // Only exact whole codes match; for example 12.5 or 26 give no colour.
  for (int c = 10; c <= 25; ++c)
    if (code == static_cast<float>(c)) return kFarben[c - 10];
  return std::nullopt;
}

namespace {
// The primitives of gables and slopes know only pressure, suction and the body.
void einfacherFarbcode(Maler& m, float code) {
  // Every other code leaves the brush as the previous drawing set it. The dereference cannot be
  // empty because these three codes lie in 10…25.
  if (code == 12.0f || code == 14.0f || code == 25.0f) m.Pinsel(*Farbcode(code));
}
}  // namespace

std::string Werttext(float wert, bool plus) {
  const std::string t = wind::Format(wert, 3, 2);
  // The sign is added only for values strictly above zero, so 0 and negative values stay as
  // formatted.
  return plus && wert > 0 ? "+" + t : t;
}

// One view: its painter, projection and building depth.
struct Ansichtszeichner::Sicht {
  Maler& m;
  const Ansichtswerte& a;
  bool ansicht1;
  float tiefe;

  // Selects the projection of view 1 or view 2; x and y pass through unchanged, only depth affects
  // the offset.
  Punkt p(float x, float y, float z) const {
    return ansicht1 ? Punkt{lastaro3d::TransXW1(a, x, z), lastaro3d::TransYW1(a, y, z)}
                    : Punkt{lastaro3d::TransXW2(a, x, z), lastaro3d::TransYW2(a, y, z)};
  }
  // In the rear view the block's depth is mirrored: z becomes T − l − z.
  float z(float Qp1z, float QLaenge) const {
    // For example, with depth 10, length 2 and z = 1, the block's span [1, 3] becomes [7, 9]. The
    // comparison is exact, so any value other than 1 keeps the front view.
    return a.Rueckansicht == 1.0f ? F((Ext)tiefe - QLaenge - Qp1z) : Qp1z;
  }
};

// The view values are stored as a copy, while both painters are held by reference and must outlive
// the drawer.
Ansichtszeichner::Ansichtszeichner(const Ansichtswerte& a, Maler& bild1, Maler& bild2)
    : a_(a), bild1_(bild1), bild2_(bild2) {}

Ansichtszeichner::Sicht Ansichtszeichner::sicht1() const { return {bild1_, a_, true, a_.TiefeW1}; }
Ansichtszeichner::Sicht Ansichtszeichner::sicht2() const { return {bild2_, a_, false, a_.TiefeW2}; }

void Ansichtszeichner::Quader(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float QHoehe,
                              float QFarbe, float Wert, float Ort) {
  quader(sicht1(), Qp1x, Qp1y, Qp1z, QBreite, QLaenge, QHoehe, QFarbe, Wert, Ort);
}

void Ansichtszeichner::Quader2(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float QHoehe,
                               float QFarbe, float Wert, float Ort) {
  quader(sicht2(), Qp1x, Qp1y, Qp1z, QBreite, QLaenge, QHoehe, QFarbe, Wert, Ort);
}

void Ansichtszeichner::quader(const Sicht& s, float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge,
                              float QHoehe, float QFarbe, float Wert, float Ort) {
  Maler& m = s.m;
  const float x = Qp1x, y = Qp1y, z = s.z(Qp1z, QLaenge);
  // Top is y − QHoehe because model y shrinks upward.
  const float xb = F((Ext)x + QBreite), yh = F((Ext)y - QHoehe), zl = F((Ext)z + QLaenge);
  // Front face O A U T; back corners A' T' U' (the back bottom left one is hidden).
  const Punkt O = s.p(x, y, z), A = s.p(xb, y, z), T = s.p(x, yh, z), U = s.p(xb, yh, z);
  const Punkt A_ = s.p(xb, y, zl), T_ = s.p(x, yh, zl), U_ = s.p(xb, yh, zl);

  // An unknown colour code keeps the previous brush.
  if (const auto f = Farbcode(QFarbe)) m.Pinsel(*f);
  m.Stift(wind::farben::Schwarz);
  // Codes 20 and above draw no box, only their label, so two calls at one place can combine into a
  // single label.
  if (Ort < 20) {
    m.Polygon({A, O, T, T_, U_, A_});
    m.Polylinie({T, U, A, O, T, T_, U_, A_, A});
    m.Linie(U, U_);
  }
  beschriftungVorbereiten(m);
  const std::string V = Werttext(Wert, true);
  const int ht = m.Texthoehe(V);
  const Ext obenX = mitte(U.x, T_.x), obenY = mitte(U.y, T_.y);  // centre of the top face
  if (Ort == 0) {
    massEntlang(m, T, U, QBreite);
    massEntlang(m, U, U_, QLaenge);
    massSenkrecht(m, U, A, QHoehe);
  } else if (Ort == 1) {
    zentriert(m, mitte(A.x, T.x), mitte(A.y, T.y), V);
  } else if (Ort == 2) {
    zentriert(m, mitte(U.x, A_.x), mitte(U.y, A_.y), V);
  } else if (Ort == 3) {
    zentriert(m, obenX, obenY, V);
  } else if (Ort == 5) {
    m.Pinsel(wind::farben::Weiss);
    m.Text(U_.x, U_.y - ht, V);
  } else if (Ort == 6) {
    m.Pinsel(wind::farben::Weiss);
    m.Text(Runden(mitte(T_.x, A.x) - (Ext)m.Textbreite(V) / 2), T_.y - ht, V);
  } else if (Ort == 8) {
    // The text "value / " starts width(V) + 8 left of the top centre, and code 20 starts its value
    // 2 px right of it, so the pair reads "a / b" around that centre.
    const std::string text = V + " / ";
    m.Text(Runden(obenX - m.Textbreite(V) - 8), Runden(obenY - (Ext)m.Texthoehe(text) / 2), text);
  } else if (Ort == 20) {
    m.Text(Runden(obenX + 2), Runden(obenY - (Ext)ht / 2), V);
  }
}

void Ansichtszeichner::DrFrUW1(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float QHoehe,
                               float QFarbe, float Wert, float Ort) {
  const Sicht s = sicht1();
  Maler& m = s.m;
  const float x = Qp1x, y = Qp1y, z = s.z(Qp1z, QLaenge);
  const Ext b = QBreite, h = QHoehe, H1 = a_.Hoehe1, H2 = a_.Hoehe2;
  // Width of the block's top where it cuts the gable, and its inset from either side; a block
  // not above the eaves is a plain box.
  float w = 0.0f;
  // When QHoehe reaches the ridge, w stays 0 and the top is a single ridge line. For example, with
  // b = 10, ridge 8, eaves 4 and h = 6, w = 2·10/4 = 5, so the top runs from x + 2.5 to x + 7.5.
  if (h < H1) w = h <= H2 || !(H1 > H2) ? QBreite : F((H1 - h) * b / (H1 - H2));
  const float i = F((b - w) / 2);
  // The vertical sides rise to the eaves or to h, whichever is lower. For a plain box, B equals C
  // and D equals E.
  const Ext traufe = h < H2 ? h : H2;
  const float xb = F(x + b), xi = F((Ext)x + i), xiw = F((Ext)x + i + w);
  const float yT = F(y - traufe), yh = F(y - h), zl = F((Ext)z + QLaenge);
  const Punkt O = s.p(x, y, z), A = s.p(xb, y, z), B = s.p(x, yT, z), C = s.p(xi, yh, z), D = s.p(xiw, yh, z),
              E = s.p(xb, yT, z);
  const Punkt F_ = s.p(x, y, zl), G = s.p(xb, y, zl), H = s.p(x, yT, zl), I = s.p(xi, yh, zl), J = s.p(xiw, yh, zl),
              K = s.p(xb, yT, zl);

  einfacherFarbcode(m, QFarbe);
  m.Stift(wind::farben::Schwarz);
  m.Polygon({B, C, I, H});  // left slope of the top
  m.Polylinie({B, C, I, H});
  // The silhouette is filled after the separate left slope, and the edges of both are traced
  // afterwards.
  m.Polygon({O, B, C, I, J, K, G, A});
  m.Polylinie({E, A, O, B, C, D, J, K, G});
  m.Polylinie({K, E, D});

  beschriftungVorbereiten(m);
  const std::string V = Werttext(Wert, true);
  const int ht = m.Texthoehe(V);
  if (Ort == 0) {
    massEntlang(m, B, E, QBreite);
    const int hA = m.Texthoehe("A");
    mass(m, E.x, K.x - E.x, K.y + Runden(((Ext)E.y - K.y) / 2) - Runden((Ext)hA / 2), QLaenge);
    // The height written is the eaves height Hoehe2, not QHoehe.
    massSenkrecht(m, E, A, a_.Hoehe2);
  } else if (Ort == 1) {
    zentriert(m, mitte(A.x, B.x), mitte(A.y, B.y), V);
  } else if (Ort == 5) {
    m.Pinsel(wind::farben::Weiss);
    m.Text(G.x, G.y - ht, V);
  } else if (Ort == 6) {
    m.Pinsel(wind::farben::Weiss);
    m.Text(Runden(mitte(F_.x, A.x) - (Ext)m.Textbreite(V) / 2), F_.y - ht, V);
  }
}

void Ansichtszeichner::DrFrOW1(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float QHoehe,
                               float QFarbe, float Wert, float Ort) {
  const Sicht s = sicht1();
  Maler& m = s.m;
  const float x = Qp1x, y = Qp1y, z = s.z(Qp1z, QLaenge);
  const Ext b = QBreite, h = QHoehe, g = (Ext)a_.Hoehe1 - a_.Hoehe2;  // gable height
  float xl, xr, yA, yC;
  // With a flat gable (g ≤ 0), the first branch places the eaves at the ridge point's own height.
  if (h > g || !(g > 0)) {
    // Reaches below the eaves: the sides continue vertically from the eaves.
    xl = F(x - b / 2), xr = F(x + b / 2), yA = F(y + g), yC = F(y + h);
  } else {
    // The width grows linearly down the gable; for example, b = 10, g = 4 and h = 2 give a width
    // of 5 at 2 below the ridge, with A = C and B = D.
    const float w = F(b * h / g);
    xl = F(x - (Ext)w / 2), xr = F(x + (Ext)w / 2), yA = yC = F(y + h);
  }
  const float zl = F((Ext)z + QLaenge);
  const Punkt O = s.p(x, y, z), A = s.p(xl, yA, z), B = s.p(xr, yA, z), C = s.p(xl, yC, z), D = s.p(xr, yC, z);
  const Punkt E = s.p(x, y, zl), F_ = s.p(xl, yA, zl), G = s.p(xr, yA, zl), I = s.p(xr, yC, zl);

  einfacherFarbcode(m, QFarbe);
  m.Stift(wind::farben::Schwarz);
  m.Polygon({A, O, E, F_});  // left slope
  m.Polylinie({A, O, E, F_});
  m.Polygon({C, A, O, E, G, I, D});
  m.Polylinie({D, C, A, O, E, G, I, D, B});
  m.Polylinie({O, B, G});

  beschriftungVorbereiten(m);
  // The label is centred across the block's width and halfway down its full height.
  if (Ort == 1) zentriert(m, mitte(A.x, B.x), mitte(O.y, C.y), Werttext(Wert, true));
}

void Ansichtszeichner::SeiteW2(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float QHoehe,
                               float QFarbe, float Wert, float Ort) {
  const Sicht s = sicht2();
  Maler& m = s.m;
  const float x = Qp1x, y = Qp1y, z = s.z(Qp1z, QLaenge);
  const Ext d = a_.TiefeW2, h = QHoehe, tanA = std::tan((Ext)a_.alpha);
  const Ext p = (Ext)a_.Hoehe2 - ((Ext)a_.Y0W2 - y);  // eaves height above the block's base
  // This is the roof height above the block's base at depth zeta, rising to the ridge at d/2 and
  // falling symmetrically behind it. For example, with p = 4, d = 10 and tan α = 0.5, it is 6.5 at
  // zeta = 5 and 5 at zeta = 8.
  auto dach = [&](Ext zeta) { return zeta <= d / 2 ? p + zeta * tanA : p + (d - zeta) * tanA; };
  auto oben = [&](Ext zeta) { return h <= dach(zeta) ? h : dach(zeta); };  // cut by the roof
  const float zl = F((Ext)z + QLaenge), xb = F((Ext)x + QBreite);
  // Front and back tops are the block's height, cut down to the roof at z and at zl.
  const float yVorn = F(y - oben(z)), yHinten = F(y - oben(zl));
  const Punkt O = s.p(x, y, z), A = s.p(xb, y, z), B = s.p(x, yVorn, z), C = s.p(xb, yVorn, z);
  const Punkt F_ = s.p(x, yHinten, zl), G = s.p(xb, yHinten, zl), I = s.p(xb, y, zl);
  // Ridge corner: where the block spans the ridge, its top there (unless above the ridge).
  Punkt D, E;
  if (z <= d / 2 && d / 2 < zl) {
    // The block's top at y − h is not above the ridge line Y0W2 − Hoehe1, since a larger y is
    // lower.
    if ((Ext)y - h >= (Ext)a_.Y0W2 - a_.Hoehe1) {
      const float yD = F(y - h), zD = F(d / 2);
      D = s.p(x, yD, zD), E = s.p(xb, yD, zD);
    } else {
      D = F_, E = G;
    }
  } else if (zl <= d / 2) {
    D = F_, E = G;
  } else {
    // The block lies wholly behind the ridge, so the roof falls from its front and the front top
    // corners are the highest.
    D = B, E = C;
  }

  einfacherFarbcode(m, QFarbe);
  m.Stift(wind::farben::Schwarz);
  m.Polygon({D, E, G, F_});
  m.Polylinie({D, E, G, F_});
  m.Polygon({A, O, B, D, E, G, I});
  m.Polylinie({C, A, O, B, C, E, G, I, A});
  m.Polylinie({B, D, E});

  beschriftungVorbereiten(m);
  if (Ort == 0) {
    massEntlang(m, B, C, QBreite);
    massEntlang(m, C, I, QLaenge);
    massSenkrecht(m, C, A, a_.Hoehe2);
  } else if (Ort == 2) {
    // The value is written without "+" and centred on the right face's diagonal C–I.
    zentriert(m, mitte(C.x, I.x), mitte(C.y, I.y), Werttext(Wert, false));
  }
}

void Ansichtszeichner::QSDW1(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float Winkel,
                             float Wert1, float Wert2, float Ort) {
  dachblockW1(Qp1x, Qp1y, Qp1z, QBreite, QLaenge, Winkel, Wert1, Wert2, Ort, true);
}

void Ansichtszeichner::QSDW1b(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float Winkel,
                              float Wert1, float Wert2, float Ort) {
  dachblockW1(Qp1x, Qp1y, Qp1z, QBreite, QLaenge, Winkel, Wert1, Wert2, Ort, false);
}

void Ansichtszeichner::dachblockW1(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float Winkel,
                                   float Wert1, float Wert2, float Ort, bool nurLinksSteil) {
  const Sicht s = sicht1();
  Maler& m = s.m;
  const float x = Qp1x, y = Qp1y, z = s.z(Qp1z, QLaenge);
  const Ext a = Winkel, sinA = std::sin(a), cosA = std::cos(a), tanA = std::tan(a);
  // The thickness takes no sign from Wert1, so pressure and suction of equal size look alike.
  const Ext t = std::fabs((Ext)a_.LastfaktorW1 * Wert1);  // thickness normal to the slope
  const Ext b = QBreite;
  // O on the slope, A its upper end, B and C moved out along the slope's normal; D…G behind.
  struct Modellpunkt {
    float x, y;
  };
  // The normal (−sin, −cos) points up and outward from the slope. For example, with a = 30°, b = 4
  // and t = 1: A = (x + 4, y − 2.31), B = (x − 0.5, y − 0.87) and C = (x + 3.5, y − 3.18).
  Modellpunkt o{x, y}, pa{F(x + b), F(y - b * tanA)}, pb{F(x - t * sinA), F(y - t * cosA)},
      pc{F(x + b - t * sinA), F(y - b * tanA - t * cosA)};
  const float zl = F((Ext)z + QLaenge);
  struct Ecken {
    Punkt A, B, C, D, E, F, G;
  };
  // The lambda reads the model points by reference, so calling it again after mirroring yields the
  // right slope's corners.
  auto ecken = [&] {
    return Ecken{s.p(pa.x, pa.y, z),  s.p(pb.x, pb.y, z),  s.p(pc.x, pc.y, z), s.p(o.x, o.y, zl),
                 s.p(pa.x, pa.y, zl), s.p(pb.x, pb.y, zl), s.p(pc.x, pc.y, zl)};
  };
  const Punkt O = s.p(x, y, z);
  Ecken k = ecken();
  // The bindings refer into k, so reassigning k later also changes A…G, including for the labels
  // below.
  auto& [A, B, C, D, E, F_, G] = k;

  // QFarbe is not taken as a parameter; only the sign of Wert2 chooses the colour.
  m.Pinsel(Wert2 > 0 ? wind::farben::Lila : wind::farben::Hervorhebung);
  m.Stift(wind::farben::Schwarz);
  const bool steil = a > kViertelPi;
  // QSDW1 ignores Ort when drawing and draws nothing at 45° or less.
  if (nurLinksSteil) {
    if (steil) {
      m.Polygon({O, B, C, G, E, D});
      m.Polylinie({E, G, C, B, O, D, E, A, O});
      m.Linie(A, C);
    }
  } else {
    const bool links = Ort == 1 || Ort == 3 || Ort == 4 || Ort == 5;
    const bool rechts = Ort == 2 || Ort == 3 || Ort == 4 || Ort == 5;
    if (links && !steil) {
      m.Polygon({O, A, E, G, F_, B});
      m.Polylinie({G, F_, B, O, A, E, G, C, B});
      m.Linie(A, C);
    }
    if (rechts) {
      // The right slope: the block mirrored about the ridge of view 1.
      const float spiegel2 = F(2 * ((Ext)a_.BreiteW1 / 2 + a_.X0W1));
      auto spiegeln = [&](Modellpunkt& q) { q.x = F((Ext)spiegel2 - q.x); };
      spiegeln(o), spiegeln(pa), spiegeln(pb), spiegeln(pc);
      // O is not in Ecken, so the mirrored slope point is projected separately.
      const Punkt O_ = s.p(o.x, o.y, z);
      k = ecken();
      if (!steil) {
        m.Polygon({O_, A, C, G, F_, D});
        m.Polylinie({C, B, F_, G, C, A, O_, D, F_});
        m.Linie(O_, B);
      } else {
        m.Polygon({O_, A, E, G, F_, B});
        m.Polylinie({B, O_, A, E, G, F_, B, C, G});
        m.Linie(A, C);
      }
    }
  }

  beschriftungVorbereiten(m);
  const std::string V1 = wind::Format(Wert1, 3, 2), V2 = wind::Format(Wert2, 3, 2);
  const int w1 = m.Textbreite(V1);
  const bool seitlich = Ort == 2 || Ort == 3;
  // The branches run in order: in the front view Ort 2 and 3 take the first one, and in the rear
  // view they reach the last. Ort 5 with a negative Wert2 writes nothing.
  if (a_.Rueckansicht == 0.0f && seitlich) {
    zentriert(m, mitte(A.x, B.x), mitte(A.y, B.y), V1);
  } else if (Ort == 4) {
    zentriert(m, mitte(B.x, G.x), mitte(B.y, G.y), V1);
  } else if (Ort == 5) {
    // The compound label is centred as if it were twice the width of V1.
    if (Wert2 == 0) zentriert(m, mitte(B.x, G.x), mitte(B.y, G.y), V1);
    else if (Wert2 > 0) zentriert(m, mitte(B.x, G.x), mitte(B.y, G.y), V1 + " / +" + V2, 2 * (Ext)w1);
  } else if (a_.Rueckansicht == 1.0f && seitlich) {
    m.Pinsel(wind::farben::Schaltflaeche);
    m.Text(Runden(G.x + (Ext)w1 / 2), G.y - m.Texthoehe(V1), V1);
  }
}

void Ansichtszeichner::QSDW2(float Qp1x, float Qp1y, float Qp1z, float QBreite, float QLaenge, float Winkel,
                             float Wert1, float Wert2, float /*Ort*/) {
  const Sicht s = sicht2();
  Maler& m = s.m;
  const Ext a = Winkel, sinA = std::sin(a), cosA = std::cos(a), tanA = std::tan(a);
  const Ext l = QLaenge;
  float x = Qp1x, y = Qp1y, z = Qp1z;
  // Ort is ignored by this primitive.
  if (a_.Rueckansicht == 1.0f) {
    // Seen from the other side the strip starts at its other end.
    z = s.z(Qp1z, QLaenge);
    // With l = 4 and tan α = 0.5, the start is moved 2 lower.
    y = F(y + l * tanA);
  }
  // When Wert1 is 0 the thickness comes from Wert2.
  const Ext t = std::fabs((Ext)a_.LastfaktorW2 * (Wert1 == 0 ? Wert2 : Wert1));
  const float xb = F((Ext)x + QBreite);
  // B is O moved along the slope's normal in the y–z plane; D is the strip's far end, l deeper and
  // l·tan α higher; F_ is D moved along the same normal.
  const float yB = F(y - t * cosA), zB = F(z - t * sinA);
  const float yD = F(y - l * tanA), zD = F(z + l);
  const float yF = F(yD - t * cosA), zF = F(z + l - t * sinA);
  const Punkt O = s.p(x, y, z), A = s.p(xb, y, z), B = s.p(x, yB, zB), C = s.p(xb, yB, zB);
  const Punkt D = s.p(x, yD, zD), E = s.p(xb, yD, zD), F_ = s.p(x, yF, zF), G = s.p(xb, yF, zF);

  // Red needs Wert1 ≥ 0 and Wert2 > 0; purple needs a negative Wert1 with a positive Wert2.
  if (Wert2 > 0) m.Pinsel(Wert1 >= 0 ? wind::farben::Rot : wind::farben::Lila);
  else m.Pinsel(wind::farben::Hervorhebung);
  m.Stift(wind::farben::Schwarz);
  // At or above the limit angle the face B–C–G–F_ is outlined. Steeper falling strips show the
  // face O–D–E–A instead.
  if (a >= kGrenzeFallendeFlaeche) {
    m.Polygon({O, A, E, G, F_, B});
    m.Polylinie({G, F_, B, O, A, E, G, C, B});
    m.Linie(A, C);
  } else {
    m.Polygon({O, D, E, G, C, B});
    m.Polylinie({O, B, C, A, O, D, E, G, C, A, E});
  }

  beschriftungVorbereiten(m);
  const std::string V1 = wind::Format(Wert1, 3, 2), V2 = wind::Format(Wert2, 3, 2);
  const Ext mx = mitte(B.x, G.x), my = mitte(B.y, G.y);
  const Ext w1 = m.Textbreite(V1);
  // The "+V2" label is centred with the width of V1. Cases not listed here, such as a positive
  // Wert1 or both values negative, get no label.
  if (Wert2 > 0 && Wert1 < 0) zentriert(m, mx, my, V1 + " / +" + V2, 2 * w1);
  else if (Wert2 > 0 && Wert1 == 0) zentriert(m, mx, my, "+" + V2, w1);
  else if (Wert1 < 0 && Wert2 == 0) zentriert(m, mx, my, V1);
}

}  // namespace lastaro3d
