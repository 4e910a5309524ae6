#include "Ergebnisbild.h"

#include "Boeendruck.h"
#include "Primitive.h"
#include "Zahlentext.h"
#include "Zonenschluessel.h"

#include <cmath>

namespace lastaro3d {

using wind::Maler;
using wind::Punkt;
using Ext = long double;

namespace {

float F(Ext v) { return wind::Single(v); }

constexpr float kDruck = 12.0f, kSog = 14.0f, kLila = 23.0f, kKoerper = 25.0f;
enum Dachzone { Fm, Fp, Gm, Gp, Hm, Hp, Im, Ip, Jm, Jp };

void leeren(Leinwand l, wind::Farbe farbe) {
  l.maler.Pinsel(farbe);
  l.maler.Flaeche(-10, -10, l.groesse.breite + 10, l.groesse.hoehe + 10);
}

// The wind arrow of view 1 from (120, 50) down to (50, 120), its head at the upper end
// (`kopfOben`) or the lower one; `ort` maps the points into the picture.
template <class Ort>
void windpfeil(Maler& m, bool kopfOben, Ort ort) {
  m.Pinsel(wind::farben::Schwarz);
  m.Stift(wind::farben::Schwarz);
  m.Polygon({ort(120, 50), ort(121, 51), ort(51, 121), ort(50, 120)});
  if (kopfOben) {
    m.Polylinie({ort(101, 51), ort(100, 50), ort(120, 50), ort(121, 51)});
    m.Polylinie({ort(121, 71), ort(120, 70), ort(120, 50), ort(121, 51)});
  } else {
    m.Polylinie({ort(50, 100), ort(51, 101), ort(51, 121), ort(50, 120)});
    m.Polylinie({ort(70, 120), ort(71, 121), ort(51, 121), ort(50, 120)});
  }
}

enum class Seite { Luv, Lee, Links, Rechts };

// The drawing of one view: its blocks through the primitives of that view.
class Sicht {
 public:
  Sicht(Ansichtszeichner& z, int nummer, const Richtungswerte& r, const Zonenlasten& zl)
      : z_(z), a_(z.werte()), r_(r), satteldach_(zl.eingaben.satteldach),
        alphaGrad_(zl.eingaben.alphaGrad), abstandsteiler_(z.werte().Abstandsteiler) {
    eins_ = nummer == 1;
    X0_ = eins_ ? a_.X0W1 : a_.X0W2;
    Y0_ = eins_ ? a_.Y0W1 : a_.Y0W2;
    abstand_ = eins_ ? a_.AbstandW1 : a_.AbstandW2;
    lastfaktor_ = eins_ ? a_.LastfaktorW1 : a_.LastfaktorW2;
    b_ = eins_ ? a_.BreiteW1 : a_.BreiteW2;
    d_ = eins_ ? a_.TiefeW1 : a_.TiefeW2;
    rueck_ = a_.Rueckansicht == 1.0f;
  }

  // Walls, the roof blocks that lie behind the body, the body: in the painter's order.
  void waende() {
    if (!rueck_) {
      seite(Seite::Lee, 0);
      for (int zone : {2, 1, 0}) seite(Seite::Links, zone);
      dachHinterKoerper();
      koerper();
      for (int zone : {2, 1, 0}) seite(Seite::Rechts, zone);
      seite(Seite::Luv, 0);
    } else {
      seite(Seite::Luv, 0);
      for (int zone : {0, 1, 2}) seite(Seite::Links, zone);
      dachHinterKoerper();
      koerper();
      for (int zone : {0, 1, 2}) seite(Seite::Rechts, zone);
      seite(Seite::Lee, 0);
    }
  }

  // The roof blocks drawn over all walls of both views.
  void dach() {
    if (!satteldach_) flachdach();
    else if (eins_) dachsatzW1(&Ansichtszeichner::QSDW1b);
    else dachW2(false);
  }

 private:
  float dicke(float w) const { return F(std::fabs((Ext)w * lastfaktor_)); }

  // A gable face carries the gable of a duo-pitch roof: the faces of width b in view 1, the
  // side faces in view 2; the others are eaves walls.
  bool giebel(Seite s) const {
    const bool quer = s == Seite::Luv || s == Seite::Lee;
    return satteldach_ && (eins_ ? quer : !quer);
  }

  // Every strip of one face (one zone of a side face): 1, the middle strips, the top strip 2.
  void seite(Seite s, int zone) {
    const int streifen = r_.Streifen;
    for (int k = 1; k <= streifen; ++k) {
      if (k == 2) continue;
      block(s, zone, k);
    }
    if (streifen >= 2) block(s, zone, 2);
  }

  void block(Seite s, int zone, int k) {
    const bool seitlich = s == Seite::Links || s == Seite::Rechts;
    const int wz = seitlich ? zone : (s == Seite::Luv ? 3 : 4);
    const float laenge[3] = {r_.LaengeA, r_.LaengeB, r_.LaengeC};
    if (seitlich && laenge[zone] == 0.0f) return;
    const float w = r_.w[wz][k - 1], h = r_.hStr[k - 1];
    const float unten = F((Ext)r_.ze[k - 1] - h);
    const float t = dicke(w);
    float x = X0_, z = 0.0f, breite = b_, tiefe = t, farbe = kSog, ort = 4.0f;
    switch (s) {
      case Seite::Luv:
        z = F(-(Ext)t - abstand_), farbe = kDruck, ort = rueck_ ? 5.0f : 1.0f;
        break;
      case Seite::Lee:
        z = F((Ext)d_ + abstand_), ort = rueck_ ? 1.0f : 5.0f;
        break;
      case Seite::Links:
      case Seite::Rechts:
        x = s == Seite::Links ? F((Ext)X0_ - t - abstand_) : F((Ext)X0_ + b_ + abstand_);
        z = zone == 0 ? 0.0f : zone == 1 ? r_.LaengeA : F((Ext)r_.LaengeA + r_.LaengeB);
        breite = t, tiefe = laenge[zone], ort = s == Seite::Links ? 4.0f : 2.0f;
        break;
    }
    const float y = F((Ext)Y0_ - unten);
    const bool mitte = k >= 3;
    if (!satteldach_) {
      quader(x, y, z, breite, tiefe, h, farbe, w, ort);
    } else if (giebel(s)) {
      if (eins_) {
        if (mitte || (k == 1 && h <= a_.Hoehe2)) z_.Quader(x, y, z, breite, tiefe, h, farbe, w, ort);
        else if (k == 1) z_.DrFrUW1(x, y, z, breite, tiefe, h, farbe, w, ort);
        else z_.DrFrOW1(F((Ext)a_.X0W1 + a_.BreiteW1 / 2), F((Ext)a_.Y0W1 - a_.Hoehe1), z, breite, tiefe, h, farbe, w, ort);
      } else {
        if (mitte) z_.Quader2(x, y, z, breite, tiefe, h, farbe, w, ort);
        else z_.SeiteW2(x, y, z, breite, tiefe, h, farbe, w, ort);
      }
    } else {
      // Eaves walls end at the eaves.
      float hoehe = h;
      if (k == 1) {
        hoehe = h < a_.Hoehe2 ? h : a_.Hoehe2;
      } else if (k == 2) {
        if (!(unten < a_.Hoehe2)) return;
        hoehe = F((Ext)a_.Hoehe2 - unten);
      }
      quader(x, y, z, breite, tiefe, hoehe, farbe, w, ort);
    }
  }

  void quader(float x, float y, float z, float b, float l, float h, float farbe, float w, float ort) {
    if (eins_) z_.Quader(x, y, z, b, l, h, farbe, w, ort);
    else z_.Quader2(x, y, z, b, l, h, farbe, w, ort);
  }

  void koerper() {
    if (!satteldach_) quader(X0_, Y0_, 0.0f, b_, d_, a_.Hoehe1, kKoerper, 0.0f, 0.0f);
    else if (eins_) z_.DrFrUW1(X0_, Y0_, 0.0f, b_, d_, a_.Hoehe1, kKoerper, 0.0f, 0.0f);
    else z_.SeiteW2(X0_, Y0_, 0.0f, b_, d_, a_.Hoehe1, kKoerper, 0.0f, 0.0f);
  }

  void dachHinterKoerper() {
    if (!satteldach_) return;
    if (eins_ && alphaGrad_ > 45.0f) dachsatzW1(&Ansichtszeichner::QSDW1);
    if (!eins_ && alphaGrad_ > 27.0f) dachW2(true);
  }

  // Flat roof: bands I, H and F/G/F, all on the roof moved up by the gap, as thick as their suction.
  void flachdach() {
    const Ext e = r_.e, b = b_, d = d_;
    const float y = F((Ext)Y0_ - a_.Hoehe1 - abstand_);
    const float tiefeFG = F(e / 10 < d ? e / 10 : d);
    const float ortFG = rueck_ ? 6.0f : 1.0f;
    const auto& w = r_.wDach;
    auto band = [&](int minus, float x, float z, float breite, float tiefe, float farbe, float ort) {
      quader(x, y, z, breite, tiefe, dicke(w[minus]), farbe, w[minus], ort);
    };
    auto I = [&] {
      if (!(e / 2 <= d)) return;
      band(Im, X0_, F(e / 2), b_, F(d - e / 2), kLila, 8.0f);
      quader(X0_, y, F(e / 2), b_, F(d - e / 2), dicke(w[Im]), kLila, w[Ip], 20.0f);
    };
    auto H = [&] {
      if (e / 2 <= d) band(Hm, X0_, F(e / 10), b_, F(e / 2 - e / 10), kSog, 3.0f);
      else if (e / 10 < d) band(Hm, X0_, F(e / 10), b_, F(d - e / 10), kSog, 3.0f);
    };
    auto rand = [&] {
      band(Fm, X0_, 0.0f, F(e / 4), tiefeFG, kSog, ortFG);
      band(Gm, F((Ext)X0_ + e / 4), 0.0f, F(b - e / 2), tiefeFG, kSog, ortFG);
      band(Fm, F((Ext)X0_ + b - e / 4), 0.0f, F(e / 4), tiefeFG, kSog, ortFG);
    };
    if (!rueck_) I(), H(), rand();
    else rand(), H(), I();
  }

  using Dachblock = void (Ansichtszeichner::*)(float, float, float, float, float, float, float, float, float);

  // View 1, duo-pitch roof: the six blocks along the depth from the left eaves, moved off the
  // slope by a quarter of the gap; `art` decides which slopes are drawn.
  void dachsatzW1(Dachblock art) {
    const Ext e = r_.e, b = b_, d = d_, alpha = a_.alpha;
    const Ext g = F((Ext)abstand_ / abstandsteiler_);
    const float xL = F((Ext)a_.X0W1 - std::sin(alpha) * g);
    const float yL = F((Ext)a_.Y0W1 - a_.Hoehe2 - std::cos(alpha) * g);
    const float tiefeFG = F(e / 10 < d ? e / 10 : d);
    const auto& w = r_.wDach;
    auto blk = [&](float x, float y, float z, float breite, float tiefe, int minus, float ort) {
      (z_.*art)(x, y, z, breite, tiefe, a_.alpha, w[minus], w[minus + 1], ort);
    };
    auto I = [&] {
      if (e / 2 <= d) blk(xL, yL, F(e / 2), F(b / 2), F(d - e / 2), Im, 5.0f);
    };
    auto H = [&] {
      if (e / 2 <= d) blk(xL, yL, F(e / 10), F(b / 2), F(e / 2 - e / 10), Hm, 4.0f);
      else if (e / 10 < d) blk(xL, yL, F(e / 10), F(b / 2), F(d - e / 10), Hm, 4.0f);
    };
    auto rand = [&] {
      blk(xL, yL, 0.0f, F(e / 4), tiefeFG, Fm, 1.0f);
      blk(F((Ext)xL + e / 4), F((Ext)yL - std::tan(alpha) * e / 4), 0.0f, F(b / 2 - e / 4), tiefeFG, Gm, 3.0f);
      blk(xL, yL, 0.0f, F(e / 4), tiefeFG, Fm, 2.0f);
    };
    if (!rueck_) I(), H(), rand();
    else rand(), H(), I();
  }

  // View 2, duo-pitch roof: the windward slope (F, G, F, H) from the eaves to the ridge and the
  // leeward slope (J, I) beyond it. The slope behind the ridge is drawn with the negative
  // pitch; `hinten` draws only that slope, otherwise it is drawn here unless it already lies
  // behind the body, then the near slope.
  void dachW2(bool hinten) {
    const Ext e = r_.e, b = b_, d = d_, alpha = a_.alpha;
    const Ext g = F((Ext)abstand_ / abstandsteiler_);
    const Ext sinG = std::sin(alpha) * g, cosG = std::cos(alpha) * g, tanA = std::tan(alpha);
    const float halb = F(d / 2);
    const float tiefeRand = F(e / 10 < d / 2 ? e / 10 : d / 2);
    const auto& w = r_.wDach;
    auto blk = [&](float x, float y, float z, float breite, float tiefe, float winkel, int minus, float ort) {
      z_.QSDW2(x, y, z, breite, tiefe, winkel, w[minus], w[minus + 1], ort);
    };
    // Seen from the front the ridge band H lies behind the eaves bands, from the rear in front.
    auto luv = [&](float winkel, bool hZuerst) {
      auto H = [&] {
        if (e / 10 < d / 2)
          blk(a_.X0W2, F((Ext)a_.Y0W2 - a_.Hoehe2 - tanA * e / 10 - cosG), F(e / 10 - sinG), b_, F(d / 2 - e / 10),
              winkel, Hm, 4.0f);
      };
      const float y = F((Ext)a_.Y0W2 - a_.Hoehe2 - cosG), z = F(-sinG);
      if (hZuerst) H();
      blk(a_.X0W2, y, z, F(e / 4), tiefeRand, winkel, Fm, 3.0f);
      blk(F((Ext)a_.X0W2 + e / 4), y, z, F(b - e / 2), tiefeRand, winkel, Gm, 2.0f);
      blk(F((Ext)a_.X0W2 + b - e / 4), y, z, F(e / 4), tiefeRand, winkel, Fm, 1.0f);
      if (!hZuerst) H();
    };
    auto lee = [&](float winkel, bool iZuerst) {
      auto j = [&] { blk(a_.X0W2, F((Ext)a_.Y0W2 - a_.Hoehe1 - cosG), F((Ext)halb + sinG), b_, tiefeRand, winkel, Jm, 5.0f); };
      auto i = [&] {
        if (e / 10 < d / 2)
          blk(a_.X0W2, F((Ext)a_.Y0W2 - a_.Hoehe1 + tanA * e / 10 - cosG), F((Ext)halb + e / 10 + sinG), b_,
              F(d / 2 - e / 10), winkel, Im, 6.0f);
      };
      if (iZuerst) i(), j();
      else j(), i();
    };
    const float plus = a_.alpha, minus = -a_.alpha;
    const bool fernVorKoerper = alphaGrad_ > 27.0f;
    if (hinten) {
      if (!rueck_) lee(minus, true);
      else luv(minus, false);
      return;
    }
    if (!rueck_) {
      if (!fernVorKoerper) lee(minus, true);
      luv(plus, true);
    } else {
      if (!fernVorKoerper) luv(minus, false);
      lee(plus, false);
    }
  }

  Ansichtszeichner& z_;
  const Ansichtswerte& a_;
  const Richtungswerte& r_;
  bool satteldach_;
  float alphaGrad_, abstandsteiler_;
  bool eins_ = true, rueck_ = false;
  float X0_ = 0, Y0_ = 0, abstand_ = 0, lastfaktor_ = 0, b_ = 0, d_ = 0;
};

}  // namespace

float Boeendruck_Gebaeudehoehe(const Zonenlasten& z) {
  const Eingabemodell& m = z.modell;
  if (z.eingaben.wahl.verfahren == Verfahren::keins) return m.qp;
  // Wind onto the eaves wall with the roof's decay factor, as for the roof's own loads.
  return Ber_q(z.eingaben.wahl, m.qref, m.GK, m.Hoehe1, {m.Laenge, m.Hoehe1, z.eingaben.C_AbklDach}).qp;
}

void Ansichten_zeichnen(const Zonenlasten& z, const Ansichtswerte& a, Leinwand bild1, Leinwand bild2) {
  Ansichtszeichner zeichner(a, bild1.maler, bild2.maler);
  Ansichten_zeichnen(zeichner, z, bild1, bild2);
}

void Ansichten_zeichnen(Ansichtszeichner& zeichner, const Zonenlasten& z, Leinwand bild1, Leinwand bild2) {
  const Ansichtswerte& a = zeichner.werte();
  const bool rueck = a.Rueckansicht == 1.0f;

  Maler& m1 = bild1.maler;
  leeren(bild1, wind::farben::Weiss);
  m1.Stift(wind::farben::Schwarz);
  m1.Schriftgroesse(15);
  m1.Text(55, 70, "W");
  windpfeil(m1, !rueck, [](int x, int y) { return Punkt{x, y}; });
  Sicht sicht1(zeichner, 1, z.W1, z);
  sicht1.waende();

  // View 2's arrow is view 1's turned half round about a point near the lower right corner.
  Maler& m2 = bild2.maler;
  leeren(bild2, wind::farben::Weiss);
  m2.Stift(wind::farben::Schwarz);
  m2.Pinsel(wind::farben::Schaltflaeche);
  m2.Text(0, 30, "q(H=" + wind::Format(a.Hoehe1, 4, 1) + "m) = " + wind::Format(Boeendruck_Gebaeudehoehe(z), 3, 2) +
                     " kN/m²");
  m2.Schriftgroesse(15);
  const int E = bild2.groesse.breite + 15, D = bild2.groesse.hoehe - 50;
  m2.Pinsel(wind::farben::Weiss);
  m2.Text(E - 80, D - 85, "W");
  windpfeil(m2, rueck, [E, D](int x, int y) { return Punkt{E - x, D - y}; });
  Sicht sicht2(zeichner, 2, z.W2, z);
  sicht2.waende();

  sicht1.dach();
  sicht2.dach();
}

void Innendruck_zeichnen(const Zonenlasten& z, Leinwand bild9) {
  Maler& m = bild9.maler;
  leeren(bild9, wind::farben::Schaltflaeche);
  m.Stift(wind::farben::Schwarz);
  m.Schriftgroesse(9);
  static constexpr Punkt kOrt[4] = {{70, 4}, {70, 19}, {215, 4}, {215, 19}};
  for (int wand = 0; wand < 4; ++wand) m.Text(kOrt[wand].x, kOrt[wand].y, Innendrucktext(z.Innendruck[wand]));
}

void Ergebnis_zeichnen(const Zonenlasten& z, const Ansichtswerte& a, const Ergebnisleinwaende& l) {
  Ansichten_zeichnen(z, a, l.bild1, l.bild2);
  Trennlinie_zeichnen(l.bild7.maler);
  const bool satteldach = z.eingaben.satteldach;
  Zonenschluessel_zeichnen(l.bild6.maler, l.bild6.groesse, 1, z.W1, satteldach, a.Hoehe1);
  Zonenschluessel_zeichnen(l.bild8.maler, l.bild8.groesse, 2, z.W2, satteldach, a.Hoehe1);
  Innendruck_zeichnen(z, l.bild9);
}

}  // namespace lastaro3d
