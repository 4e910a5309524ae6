#include "Schaftskizze.h"

#include "Zahlentext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace kraftbeiwerte {

namespace {

using wind::Farbe;
using wind::Linienart;
using wind::Maler;
using wind::Punkt;
namespace farben = wind::farben;

constexpr double kPi = 3.14159265358979323846;
// Origin of the sketch in picture pixels; the triangular shaft starts further left.
constexpr double kX0 = 50, kY0 = 10, kDreieckVersatz = 27;
// Clear gap between a face (or member) and an ancillary placed at it, in picture pixels.
constexpr double kAbstand = 4;
// Shown direction θ of the direction line, for illustration only.
constexpr double kTheta = 30 * kPi / 180;
// Cables drawn at most. The number is typed freely; hundreds of circles would draw a solid bar
// and cost time on every evaluation, while the computation uses the true number anyway.
constexpr int kKabelHoechstens = 60;

struct P {
  double x = 0, y = 0;
};

// A drawn element in picture pixels; the whole is fitted to the canvas before it is drawn.
struct Element {
  enum class Art { Linie, Polylinie, Polygon, Ellipse, Text };
  Art art = Art::Linie;
  std::vector<P> p;
  Farbe pinsel = farben::Weiss, stift = farben::Schwarz;
  Linienart linie = Linienart::durchgezogen;
  std::string text;
  int groesse = 8;
  // Text: where its top left corner lies from the anchor, in text widths and heights and in
  // canvas pixels (the labels keep their size when the sketch is reduced).
  double ax = 0, ay = 0, dx = 0, dy = 0;
};

class Skizze {
 public:
  void linie(P a, P b, Linienart l = Linienart::durchgezogen) {
    elemente_.push_back({Element::Art::Linie, {a, b}, farben::Weiss, farben::Schwarz, l, {}, 8, 0, 0, 0, 0});
  }
  void polylinie(std::vector<P> p) {
    elemente_.push_back({Element::Art::Polylinie, std::move(p), farben::Weiss, farben::Schwarz,
                         Linienart::durchgezogen, {}, 8, 0, 0, 0, 0});
  }
  void polygon(std::vector<P> p, Farbe pinsel, Farbe stift = farben::Schwarz) {
    elemente_.push_back({Element::Art::Polygon, std::move(p), pinsel, stift, Linienart::durchgezogen, {}, 8, 0, 0, 0, 0});
  }
  void rechteck(double l, double o, double r, double u, Farbe pinsel) { polygon({{l, o}, {r, o}, {r, u}, {l, u}}, pinsel); }
  void ellipse(double l, double o, double r, double u, Farbe pinsel) {
    elemente_.push_back({Element::Art::Ellipse, {{l, o}, {r, u}}, pinsel, farben::Schwarz, Linienart::durchgezogen,
                         {}, 8, 0, 0, 0, 0});
  }
  void text(P anker, std::string t, int groesse, double ax, double ay, double dx = 0, double dy = 0) {
    elemente_.push_back({Element::Art::Text, {anker}, farben::Weiss, farben::Schwarz, Linienart::durchgezogen,
                         std::move(t), groesse, ax, ay, dx, dy});
  }
  // A line with an open arrow head at `bis`.
  void pfeil(P von, P bis) {
    linie(von, bis);
    const double w = std::atan2(bis.y - von.y, bis.x - von.x);
    constexpr double kSpitze = 9, kOeffnung = 0.45;
    linie(bis, {bis.x - kSpitze * std::cos(w - kOeffnung), bis.y - kSpitze * std::sin(w - kOeffnung)});
    linie(bis, {bis.x - kSpitze * std::cos(w + kOeffnung), bis.y - kSpitze * std::sin(w + kOeffnung)});
  }

  // Reduces the sketch uniformly so that the frame and every drawn point fit into the canvas
  // with a small margin, centres it and draws it.
  void zeichnen(Maler& m, int breite, int hoehe, double rl, double ro, double rr, double ru) const {
    for (const Element& e : elemente_) {
      if (e.art == Element::Art::Text) continue;
      for (const P& q : e.p) {
        rl = std::min(rl, q.x);
        rr = std::max(rr, q.x);
        ro = std::min(ro, q.y);
        ru = std::max(ru, q.y);
      }
    }
    constexpr double kRand = 3;
    const double f = std::min((breite - 2 * kRand) / std::max(1.0, rr - rl), (hoehe - 2 * kRand) / std::max(1.0, ru - ro));
    const double ox = (breite - (rr - rl) * f) / 2 - rl * f, oy = (hoehe - (ru - ro) * f) / 2 - ro * f;
    const auto punkt = [&](P q) {
      return Punkt{static_cast<int>(std::lround(ox + q.x * f)), static_cast<int>(std::lround(oy + q.y * f))};
    };
    for (const Element& e : elemente_) {
      m.Pinsel(e.pinsel);
      m.Stift(e.stift);
      m.Linienstil(e.linie);
      switch (e.art) {
        case Element::Art::Linie: m.Linie(punkt(e.p[0]), punkt(e.p[1])); break;
        case Element::Art::Polylinie:
        case Element::Art::Polygon: {
          std::vector<Punkt> ecken;
          ecken.reserve(e.p.size());
          for (const P& q : e.p) ecken.push_back(punkt(q));
          if (e.art == Element::Art::Polygon)
            m.Polygon(ecken);
          else
            m.Polylinie(ecken);
          break;
        }
        case Element::Art::Ellipse: {
          const Punkt a = punkt(e.p[0]);
          Punkt b = punkt(e.p[1]);
          // At least two pixels across, so that a thin cable still shows as a dot.
          b.x = std::max(b.x, a.x + 2);
          b.y = std::max(b.y, a.y + 2);
          m.Ellipse(a.x, a.y, b.x, b.y);
          break;
        }
        case Element::Art::Text: {
          m.Schriftgroesse(e.groesse);
          const int tb = m.Textbreite(e.text), th = m.Texthoehe(e.text);
          const Punkt a = punkt(e.p[0]);
          const int x = static_cast<int>(std::lround(a.x + e.ax * tb + e.dx));
          const int y = static_cast<int>(std::lround(a.y + e.ay * th + e.dy));
          m.Text(std::clamp(x, 0, std::max(0, breite - tb)), std::clamp(y, 0, std::max(0, hoehe - th)), e.text);
          break;
        }
      }
    }
    m.Linienstil(Linienart::durchgezogen);
  }

 private:
  std::vector<Element> elemente_;
};

// A length of the sketch in picture pixels: metres times the scale, limited to `hoechstens`;
// a negative, zero or unreadable length is 0 (not drawn).
double laenge(float meter, double massstab, double hoechstens) {
  const double l = static_cast<double>(meter) * massstab;
  if (!std::isfinite(l) || l <= 0) return 0;
  return std::min(l, hoechstens);
}

// An I-profile of width s centred on c: two flanges and a web, each a fifth of s thick.
std::vector<P> iProfil(P c, double s) {
  const double h = s / 2, t = std::max(1.0, s / 5), w = std::max(1.0, s / 5) / 2;
  return {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y - h + t}, {c.x + w, c.y - h + t},
          {c.x + w, c.y + h - t}, {c.x + h, c.y + h - t}, {c.x + h, c.y + h}, {c.x - h, c.y + h},
          {c.x - h, c.y + h - t}, {c.x - w, c.y + h - t}, {c.x - w, c.y - h + t}, {c.x - h, c.y - h + t}};
}

// A rectangle with corners rounded by r (limited to half the shorter side), as a polygon.
std::vector<P> abgerundet(double l, double o, double r, double u, double radius) {
  radius = std::clamp(radius, 0.0, std::min(r - l, u - o) / 2);
  if (radius < 0.5) return {{l, o}, {r, o}, {r, u}, {l, u}};
  std::vector<P> p;
  constexpr int kSchritte = 6;
  const P mitten[] = {{r - radius, o + radius}, {r - radius, u - radius}, {l + radius, u - radius}, {l + radius, o + radius}};
  for (int ecke = 0; ecke < 4; ++ecke) {
    const double start = (-90.0 + 90.0 * ecke) * kPi / 180;
    for (int i = 0; i <= kSchritte; ++i) {
      const double w = start + (kPi / 2) * i / kSchritte;
      p.push_back({mitten[ecke].x + radius * std::cos(w), mitten[ecke].y + radius * std::sin(w)});
    }
  }
  return p;
}

// A rectangle of size w × h placed at a face of the shaft: `innen` against its inner side,
// otherwise against its outer side; `entlang` is the centre along the face.
enum class Seite { oben, unten, links, rechts };
struct Rechteck {
  double l = 0, o = 0, r = 0, u = 0;
};

struct Schaft {
  double X0 = 0, Y0 = 0, B = 0, S = 0, H = 0;  // origin, face width, member width, extent in x
  bool dreieck = false;
  P mitte;  // centre of the section (centroid of the triangle)

  Rechteck an(Seite seite, bool innen, double entlang, double w, double h) const {
    const double innenAbstand = S + kAbstand;
    Rechteck q;
    switch (seite) {
      case Seite::oben:
        q.o = innen ? Y0 + innenAbstand : Y0 - kAbstand - h;
        q.l = entlang - w / 2;
        break;
      case Seite::unten:
        q.o = innen ? Y0 + B - innenAbstand - h : Y0 + B + kAbstand;
        q.l = entlang - w / 2;
        break;
      case Seite::links:
        q.l = innen ? X0 + innenAbstand : X0 - kAbstand - w;
        q.o = entlang - h / 2;
        break;
      case Seite::rechts:
        q.l = innen ? X0 + H - innenAbstand - w : X0 + H + kAbstand;
        q.o = entlang - h / 2;
        break;
    }
    q.r = q.l + w;
    q.u = q.o + h;
    return q;
  }
};

void leiter(Skizze& z, const Schaft& s, const Skizzeneingaben& e, double m) {
  const double gesamt = laenge(e.g.Leiter_B, m, s.B), stiel = std::max(4.0, laenge(e.Leiter_Stielbreite, m, gesamt / 2));
  if (gesamt <= 0) return;
  const bool quer = e.g.leiterQuer, innen = e.g.leiterInnen;
  const double w = quer ? stiel : gesamt, h = quer ? gesamt : stiel;
  const Rechteck q = s.dreieck ? s.an(Seite::links, innen, s.Y0 + 0.55 * s.B, w, h)
                               : s.an(Seite::oben, innen, s.X0 + 0.25 * s.B, w, h);
  // The rungs as a line between the two stiles.
  if (quer) {
    z.linie({(q.l + q.r) / 2, q.o}, {(q.l + q.r) / 2, q.u});
    z.rechteck(q.l, q.o, q.r, q.o + stiel, skizzenfarben::kLeiter);
    z.rechteck(q.l, q.u - stiel, q.r, q.u, skizzenfarben::kLeiter);
  } else {
    z.linie({q.l, (q.o + q.u) / 2}, {q.r, (q.o + q.u) / 2});
    z.rechteck(q.l, q.o, q.l + stiel, q.u, skizzenfarben::kLeiter);
    z.rechteck(q.r - stiel, q.o, q.r, q.u, skizzenfarben::kLeiter);
  }
}

// The lift shaft's centre: the centre of the section; in the triangle at least clear of the
// column of ancillaries along its left face.
P fahrstuhlMitte(const Schaft& s, const Skizzeneingaben& e, double m) {
  const double b = laenge(e.g.Fahrstuhl_b, m, s.B);
  if (!s.dreieck) return s.mitte;
  double spalte = 0;
  if (e.h.kabelschacht) spalte = std::max(laenge(e.g.b1, m, s.B), e.g.zweiterKabelschacht ? laenge(e.g.d2, m, s.B) : 0);
  if (e.h.leiter && e.g.leiterInnen)
    spalte = std::max(spalte, e.g.leiterQuer ? std::max(4.0, laenge(e.Leiter_Stielbreite, m, s.B)) : laenge(e.g.Leiter_B, m, s.B));
  return {std::max(s.mitte.x, s.X0 + s.S + 2 * kAbstand + spalte + b / 2), s.mitte.y};
}

void fahrstuhl(Skizze& z, const Schaft& s, const Skizzeneingaben& e, double m) {
  const double b = laenge(e.g.Fahrstuhl_b, m, s.B), r = laenge(e.Fahrstuhl_Radius, m, b / 2);
  if (b <= 0) return;
  const P c = fahrstuhlMitte(s, e, m);
  z.polygon(abgerundet(c.x - b / 2, c.y - b / 2, c.x + b / 2, c.y + b / 2, r), skizzenfarben::kFahrstuhl);
}

void kabelschaechte(Skizze& z, const Schaft& s, const Skizzeneingaben& e, double m) {
  // The first shaft turns its depth d1 across the 0° wind, the second its width b2.
  const double b1 = laenge(e.g.b1, m, s.B), d1 = laenge(e.g.d1, m, s.B);
  if (b1 > 0 && d1 > 0) {
    // In the triangle along the left face above the axis, in the square at the leeward face.
    const Rechteck q = s.dreieck ? s.an(Seite::links, true, s.Y0 + 0.3 * s.B, b1, d1)
                                 : s.an(Seite::rechts, true, s.mitte.y, b1, d1);
    z.rechteck(q.l, q.o, q.r, q.u, skizzenfarben::kKabelschacht);
  }
  const double b2 = laenge(e.g.b2, m, s.B), d2 = laenge(e.g.d2, m, s.B);
  if (e.g.zweiterKabelschacht && b2 > 0 && d2 > 0) {
    const Rechteck q = s.an(Seite::links, true, s.Y0 + (s.dreieck ? 0.78 : 0.75) * s.B, d2, b2);
    z.rechteck(q.l, q.o, q.r, q.u, skizzenfarben::kKabelschacht);
  }
}

void kabeltrasse(Skizze& z, const Schaft& s, const Skizzeneingaben& e, double m) {
  const int n = std::clamp(e.Kabel_Anzahl, 0, kKabelHoechstens);
  const double d = laenge(e.g.Kabel_d, m, s.B / 4), a = laenge(e.Kabel_Abstand, m, s.B / 4);
  if (n <= 0 || d <= 0) return;
  const double gesamt = n * d + (n - 1) * a;
  const bool quer = e.g.kabelQuer, innen = e.g.kabelInnen;
  const double w = quer ? d : gesamt, h = quer ? gesamt : d;
  // In the triangle inside on the axis behind the lift shaft or outside its left face; in the
  // square at the lower face.
  Rechteck q;
  if (!s.dreieck) {
    q = s.an(Seite::unten, innen, s.X0 + 0.5 * s.B, w, h);
  } else if (innen) {
    const double hinter = e.h.fahrstuhl ? fahrstuhlMitte(s, e, m).x + laenge(e.g.Fahrstuhl_b, m, s.B) / 2 : s.mitte.x;
    q = {hinter + kAbstand, s.mitte.y - h / 2, hinter + kAbstand + w, s.mitte.y + h / 2};
  } else {
    q = s.an(Seite::links, false, s.Y0 + 0.2 * s.B, w, h);
  }
  for (int i = 0; i < n; ++i) {
    const double v = i * (d + a);
    if (quer)
      z.ellipse(q.l, q.o + v, q.r, q.o + v + d, skizzenfarben::kKabel);
    else
      z.ellipse(q.l + v, q.o, q.l + v + d, q.u, skizzenfarben::kKabel);
  }
}

void einzelantenne(Skizze& z, const Schaft& s, const Skizzeneingaben& e, double m) {
  const double b = laenge(e.g.Antenne_b, m, 2 * s.B), t = std::max(2.0, laenge(e.g.Antenne_t, m, s.B));
  if (b <= 0) return;
  double exz = static_cast<double>(e.g.Antenne_e) * m;
  if (!std::isfinite(exz)) exz = 0;
  exz = std::clamp(exz, -1.5 * s.B, 1.5 * s.B);
  // Across the 0° wind ("quer") the width stands across the axis; the eccentricity moves the
  // antenna across the axis, away from the shaft's centre.
  const double w = e.g.antenneQuer ? t : b, h = e.g.antenneQuer ? b : t;
  const Rechteck q = s.an(Seite::rechts, false, s.mitte.y - exz, w, h);
  if (e.g.antenneKreis)
    z.ellipse(q.l, q.o, q.r, q.u, skizzenfarben::kAntenne);
  else
    z.rechteck(q.l, q.o, q.r, q.u, skizzenfarben::kAntenne);
  if (std::abs(exz) >= 1) {
    const double x = q.r + kAbstand;
    z.linie({x, s.mitte.y}, {x, s.mitte.y - exz});
    z.linie({x - 3, s.mitte.y - exz}, {x + 3, s.mitte.y - exz});
    z.text({x, s.mitte.y - exz / 2}, "e", 8, 0, -0.5, 2, 0);
  }
}

// Antenna panels: a plate outside the middle of every face.
void flaechenantennen(Skizze& z, const std::vector<P>& umriss) {
  for (size_t i = 0; i < umriss.size(); ++i) {
    const P a = umriss[i], b = umriss[(i + 1) % umriss.size()];
    const double lx = b.x - a.x, ly = b.y - a.y, l = std::hypot(lx, ly);
    if (l < 1) continue;
    const double ux = lx / l, uy = ly / l;
    // The outline runs clockwise on the screen (y downward): the outer normal is (uy, −ux).
    const double nx = uy, ny = -ux;
    const P mitte{(a.x + b.x) / 2 + nx * kAbstand, (a.y + b.y) / 2 + ny * kAbstand};
    const double halb = l / 6, dicke = 5;
    z.polygon({{mitte.x - ux * halb, mitte.y - uy * halb},
               {mitte.x + ux * halb, mitte.y + uy * halb},
               {mitte.x + ux * halb + nx * dicke, mitte.y + uy * halb + ny * dicke},
               {mitte.x - ux * halb + nx * dicke, mitte.y - uy * halb + ny * dicke}},
              skizzenfarben::kAntenne);
  }
}

}  // namespace

float Skizzenmassstab(const Skizzeneingaben& e, int breite) {
  const double summe = static_cast<double>(e.Aussenmass) + static_cast<double>(e.Stielbreite);
  if (!std::isfinite(summe) || summe <= 0) return 0;
  const float m = wind::Single(breite / summe - 4.0);
  if (std::isfinite(m) && m > 0) return m;
  // A shaft wider than a quarter of the canvas in metres: the formula turns negative, but the
  // sketch is fitted to the canvas anyway.
  const float ohne = wind::Single(breite / summe);
  return std::isfinite(ohne) && ohne > 0 ? ohne : 0;
}

void SchaftskizzeZeichnen(Maler& m, const Skizzeneingaben& e, int breite, int hoehe) {
  m.Pinsel(farben::Weiss);
  m.Flaeche(0, 0, breite, hoehe);
  const double massstab = Skizzenmassstab(e, breite);
  const double B = laenge(e.Aussenmass, massstab, std::numeric_limits<double>::max());
  if (breite < 20 || hoehe < 20 || B < 1) return;

  Schaft s;
  s.dreieck = e.dreieck;
  s.X0 = kX0 - (e.dreieck ? kDreieckVersatz : 0);
  s.Y0 = kY0;
  s.B = B;
  // Members wider than a third of the face would swallow it.
  s.S = laenge(e.Stielbreite, massstab, B / 3);
  // The triangle stands on its left face, across the 0° wind; its height is b·√3/2.
  s.H = e.dreieck ? B * std::sqrt(3.0) / 2 : B;
  s.mitte = {s.X0 + (e.dreieck ? s.H / 3 : B / 2), s.Y0 + B / 2};

  // The outer outline (clockwise on the screen) and the members' centres, which lie inside
  // its corners so that the outer dimension is b.
  std::vector<P> umriss, stiele;
  if (e.dreieck) {
    umriss = {{s.X0, s.Y0}, {s.X0 + s.H, s.Y0 + B / 2}, {s.X0, s.Y0 + B}};
    // A member of width b_S in a 60° corner touches both faces with its centre b_S from the corner.
    for (const P& ecke : umriss) {
      const double dx = s.mitte.x - ecke.x, dy = s.mitte.y - ecke.y, l = std::hypot(dx, dy);
      stiele.push_back({ecke.x + dx / l * s.S, ecke.y + dy / l * s.S});
    }
  } else {
    umriss = {{s.X0, s.Y0}, {s.X0 + B, s.Y0}, {s.X0 + B, s.Y0 + B}, {s.X0, s.Y0 + B}};
    const double h = s.S / 2;
    stiele = {{s.X0 + h, s.Y0 + h}, {s.X0 + B - h, s.Y0 + h}, {s.X0 + B - h, s.Y0 + B - h}, {s.X0 + h, s.Y0 + B - h}};
  }

  Skizze z;
  // The faces as the lines between the members' centres.
  z.polygon(stiele, farben::Weiss, farben::Grau);
  if (e.h.fahrstuhl) fahrstuhl(z, s, e, massstab);
  if (e.h.kabelschacht) kabelschaechte(z, s, e, massstab);
  if (e.h.leiter) leiter(z, s, e, massstab);
  if (e.h.kabeltrasse) kabeltrasse(z, s, e, massstab);
  if (e.h.antennenwahl == 0) einzelantenne(z, s, e, massstab);
  if (e.h.antennenwahl == 1) flaechenantennen(z, umriss);
  for (const P& c : stiele) {
    const double h = std::max(1.0, s.S / 2);
    if (e.kreis)
      z.ellipse(c.x - h, c.y - h, c.x + h, c.y + h, skizzenfarben::kStiel);
    else
      z.polygon(iProfil(c, 2 * h), skizzenfarben::kStiel);
  }

  // The 0° wind axis through the centre, the direction θ and the forces along and across it.
  const double yAchse = s.mitte.y, xEnde = 1.05 * (kX0 + B);
  z.linie({kX0 - 40, yAchse}, {xEnde, yAchse}, Linienart::Strichpunkt);
  z.pfeil({xEnde - 12, yAchse}, {xEnde, yAchse});
  z.text({kX0 - 40, yAchse}, "0°", 8, 0, -1, 0, -2);
  const P c = s.mitte;
  const double rRichtung = 0.4 * B, cs = std::cos(kTheta), sn = std::sin(kTheta);
  z.linie({c.x - rRichtung * cs, c.y + rRichtung * sn}, {c.x + rRichtung * cs, c.y - rRichtung * sn},
          Linienart::gestrichelt);
  const double rBogen = 0.3 * B;
  std::vector<P> bogen;
  for (int i = 0; i <= 8; ++i) {
    const double w = kTheta * i / 8;
    bogen.push_back({c.x + rBogen * std::cos(w), c.y - rBogen * std::sin(w)});
  }
  z.polylinie(bogen);
  z.text({c.x + rBogen * std::cos(kTheta / 2), c.y - rBogen * std::sin(kTheta / 2)}, "θ", 10, 0, -0.5, 2, 0);
  const P fw{c.x + 0.42 * B * cs, c.y - 0.42 * B * sn};
  z.pfeil(c, fw);
  z.text(fw, " Fw", 8, 0, -1, 0, 0);
  const P fq{c.x - 0.3 * B * sn, c.y - 0.3 * B * cs};
  z.pfeil(c, fq);
  z.text(fq, "Fq", 8, 0, -1, 2, 0);

  // The face width b as a dimension line along the left face.
  const double xMass = s.X0 - 8;
  z.linie({xMass, s.Y0}, {xMass, s.Y0 + B});
  z.linie({xMass - 3, s.Y0}, {xMass + 3, s.Y0});
  z.linie({xMass - 3, s.Y0 + B}, {xMass + 3, s.Y0 + B});
  z.text({xMass, s.Y0 + 0.25 * B}, "b", 8, -1, -0.5, -2, 0);

  // The frame of a square shaft with ancillaries reaching out 15 % of b (a quarter on the
  // leeward side, where the antenna hangs), and of the triangle 27 pixels further left: within it
  // the reduction is the same for both shapes.
  z.zeichnen(m, breite, hoehe, kX0 - kDreieckVersatz - 18, s.Y0 - 0.15 * B, std::max(xEnde, kX0 + 1.25 * B),
             s.Y0 + 1.15 * B);
}

void LegendeZeichnen(Maler& m, bool din4131, bool en1993, bool esdu, int breite, int hoehe) {
  m.Pinsel(farben::Weiss);
  m.Flaeche(0, 0, breite, hoehe);
  m.Schriftgroesse(8);
  const auto text = [&m](int x, const char* t) {
    m.Pinsel(farben::Weiss);
    m.Stift(farben::Schwarz);
    m.Text(x, 7, t);
  };
  if (din4131) {
    // A dot as the chart shows the three values of DIN V 4131: a zero-length line in a wide pen.
    m.Stift(farben::Gruen);
    m.Stiftbreite(6);
    m.Linie({17, 13}, {17, 13});
    m.Stiftbreite(1);
    text(22, " DIN V 4131");
  }
  if (en1993) {
    m.Stift(farben::Rot);
    m.Linie({97, 13}, {127, 13});
    text(132, "DIN EN 1993");
  }
  if (esdu) {
    m.Stift(skizzenfarben::kBlau);
    m.Linie({217, 13}, {247, 13});
    text(252, "ESDU 81028");
  }
}

}  // namespace kraftbeiwerte
