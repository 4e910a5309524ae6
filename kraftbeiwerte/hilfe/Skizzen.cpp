#include "Skizzen.h"

#include "Skizzentext.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace kraftbeiwerte {

namespace {

constexpr double kText = 8.0;   // labels, pt
constexpr double kLinie = 0.7;  // outlines, pt
constexpr double kFein = 0.35;  // axes and dimension lines

const QColor kStab(60, 70, 80);
const QColor kStiel(140, 152, 164);
const QColor kMass(0, 0, 140);
const QColor kWind(0, 90, 200);

// A label of the sketch (see wind::SkizzenText).
void text(QPainter& p, QPointF pos, const QString& s, int ausrichtung = Qt::AlignCenter, double pt = kText,
          const QColor& farbe = Qt::black, bool kursiv = false) {
  wind::SkizzenText(p, pos, s, ausrichtung, pt, farbe, kursiv);
}

void stift(QPainter& p, double breite, const QColor& farbe = Qt::black, Qt::PenStyle art = Qt::SolidLine) {
  p.setPen(QPen(farbe, breite, art, Qt::RoundCap, Qt::RoundJoin));
}

// An arrow from a to b with a filled head at b.
void pfeil(QPainter& p, QPointF a, QPointF b, double breite = kFein, const QColor& farbe = Qt::black,
           double kopf = 4.0) {
  stift(p, breite, farbe);
  p.drawLine(a, b);
  const QPointF d = b - a;
  const double l = std::hypot(d.x(), d.y());
  if (l <= 0.0) return;
  const QPointF e = d / l, n(-e.y(), e.x());
  p.setBrush(farbe);
  p.drawPolygon(QPolygonF{b, b - e * kopf + n * kopf * 0.4, b - e * kopf - n * kopf * 0.4});
  p.setBrush(Qt::NoBrush);
}

// A dimension line from a to b with ticks at both ends and its name beside the middle, on the
// side given by `seite` (a unit offset in points).
void mass(QPainter& p, QPointF a, QPointF b, const QString& name, QPointF seite) {
  stift(p, kFein, kMass);
  p.drawLine(a, b);
  const QPointF d = b - a;
  const double l = std::max(1e-9, std::hypot(d.x(), d.y()));
  const QPointF e = d / l, n(-e.y(), e.x());
  // Oblique ticks, as engineering drawings mark dimension ends.
  const QPointF schraeg = (e + n) * 2.0;
  p.drawLine(a - schraeg, a + schraeg);
  p.drawLine(b - schraeg, b + schraeg);
  text(p, (a + b) / 2.0 + seite, name, Qt::AlignCenter, kText, kMass, true);
}

// ---- Bracing types ------------------------------------------------------------------------

constexpr double kFeldB = 70.0, kFeldH = 132.0, kFeldAbstand = 22.0, kFeldRand = 16.0;
constexpr double kGefachtypenB = 5.0 * kFeldB + 4.0 * kFeldAbstand + 2.0 * kFeldRand, kGefachtypenH = kFeldH + 34.0;

// One face of the shaft over two panels: the legs, the horizontals unless the type has none,
// and the diagonals of the type (0 Z, 1 diamond, 2 star, 3 cross, 4 K lattice).
void gefach(QPainter& p, double x0, int typ) {
  const double l = x0, r = x0 + kFeldB, c = (l + r) / 2.0;
  const double o = 6.0, m = o + (kFeldH - 12.0) / 2.0, u = kFeldH - 6.0;
  const double m1 = (o + m) / 2.0, m2 = (m + u) / 2.0;
  using Linie = std::pair<QPointF, QPointF>;
  std::vector<Linie> staebe;
  switch (typ) {
    case 0:
      staebe = {{{l, m}, {r, o}}, {{l, u}, {r, m}}};
      break;
    case 1:
    case 2:
      for (const auto& [oben, mitte, unten] : {std::array{o, m1, m}, std::array{m, m2, u}}) {
        staebe.push_back({{c, oben}, {l, mitte}});
        staebe.push_back({{l, mitte}, {c, unten}});
        staebe.push_back({{c, oben}, {r, mitte}});
        staebe.push_back({{r, mitte}, {c, unten}});
      }
      break;
    case 3:
      staebe = {{{l, o}, {r, m}}, {{r, o}, {l, m}}, {{l, m}, {r, u}}, {{r, m}, {l, u}}};
      break;
    default:
      staebe = {{{l, m}, {c, o}}, {{r, m}, {c, o}}, {{l, u}, {c, m}}, {{r, u}, {c, m}}};
      break;
  }
  if (typ != 1)
    for (double y : {o, m, u}) staebe.push_back({{l, y}, {r, y}});
  stift(p, 1.6, kStab);
  for (const auto& [a, b] : staebe) p.drawLine(a, b);
  stift(p, kFein, kStab);
  p.setBrush(kStiel);
  for (double x : {l, r}) p.drawRect(QRectF(x - 2.8, 2.0, 5.6, kFeldH - 4.0));
  p.setBrush(Qt::NoBrush);
}

void gefachtypen(QPainter& p) {
  const QString namen[] = {QStringLiteral("Z-Fachwerk"), QStringLiteral("Rautenfachwerk"),
                           QStringLiteral("Sternfachwerk"), QStringLiteral("Kreuzfachwerk"),
                           QStringLiteral("K-Fachwerk")};
  for (int i = 0; i < 5; ++i) {
    const double x0 = kFeldRand + i * (kFeldB + kFeldAbstand);
    gefach(p, x0, i);
    text(p, {x0 + kFeldB / 2.0, kFeldH + 26.0}, namen[i], Qt::AlignHCenter | Qt::AlignBottom, 8.0);
  }
  // The outer dimension and the panel height at the first face.
  const double m = 6.0 + (kFeldH - 12.0) / 2.0;
  mass(p, {kFeldRand - 2.8, kFeldH + 6.0}, {kFeldRand + kFeldB + 2.8, kFeldH + 6.0}, QStringLiteral("b"), {0.0, 6.0});
  mass(p, {kFeldRand - 9.0, 6.0}, {kFeldRand - 9.0, m}, QStringLiteral("l"), {-5.0, 0.0});
}

// ---- Wind direction and forces --------------------------------------------------------------

constexpr double kRichtungB = 440.0, kRichtungH = 172.0;

// Unit vector of the flow for the direction θ (degrees): 0° flows from left to right, the
// angle grows towards the top of the page, from where 90° blows.
QPointF stroemung(double grad) {
  const double w = grad * std::numbers::pi / 180.0;
  return {std::cos(w), std::sin(w)};
}

// A shaft in plan about `mitte`: its corners, the corner members, the 0° axis, the wind at θ
// with the forces F_w and F_q, and the directions of DIN V 4131 marked at the outer circle.
void querschnitt(QPainter& p, QPointF mitte, const QPolygonF& ecken, const std::array<int, 3>& dinRichtungen,
                 const QString& titel) {
  constexpr double aussen = 78.0;
  // The 0° axis through the centre, dash-dotted as in the program's sketch.
  stift(p, kFein, Qt::black, Qt::DashDotLine);
  p.drawLine(mitte - QPointF(aussen - 16.0, 0.0), mitte + QPointF(aussen - 10.0, 0.0));
  // Faces and corner members.
  stift(p, 1.2, kStab);
  p.drawPolygon(ecken);
  stift(p, kFein, kStab);
  p.setBrush(kStiel);
  for (const QPointF& e : ecken) p.drawEllipse(e, 4.0, 4.0);
  p.setBrush(Qt::NoBrush);
  // The directions of DIN V 4131: short grey arrows towards the shaft with their angle.
  for (int grad : dinRichtungen) {
    const QPointF s = stroemung(grad);
    const QPointF von = mitte - s * aussen, bis = mitte - s * (aussen - 16.0);
    pfeil(p, von, bis, 0.8, QColor(0, 128, 0), 3.5);
    text(p, von - s * 9.0, QStringLiteral("%1°").arg(grad), Qt::AlignCenter, 7.5, QColor(0, 110, 0));
  }
  // The wind at θ = 25°, the angle from the 0° axis, and the forces on the shaft.
  constexpr double theta = 25.0;
  const QPointF s = stroemung(theta), quer(s.y(), -s.x());
  pfeil(p, mitte - s * (aussen - 4.0), mitte - s * 40.0, 1.1, kWind, 5.0);
  text(p, mitte - s * (aussen - 18.0) + QPointF(0.0, -7.0), QStringLiteral("Wind"), Qt::AlignCenter, 7.5, kWind);
  stift(p, kFein, Qt::black, Qt::DashLine);
  p.drawLine(mitte - s * 40.0, mitte);
  stift(p, kFein);
  const double bogen = 30.0;
  // Qt counts arc angles anticlockwise from 3 o'clock: from 9 o'clock up to the wind.
  p.drawArc(QRectF(mitte.x() - bogen, mitte.y() - bogen, 2.0 * bogen, 2.0 * bogen), 180 * 16,
            -static_cast<int>(theta * 16.0));
  text(p, mitte - stroemung(theta / 2.0) * (bogen + 7.0), QStringLiteral("θ"), Qt::AlignCenter, 8.5, Qt::black,
       true);
  pfeil(p, mitte, mitte + s * 44.0, 1.2, QColor(200, 0, 0), 5.0);
  text(p, mitte + s * 52.0, QStringLiteral("F_w"), Qt::AlignCenter, 8.5, QColor(200, 0, 0), true);
  pfeil(p, mitte, mitte + quer * 34.0, 1.2, QColor(200, 0, 0), 5.0);
  text(p, mitte + quer * 42.0, QStringLiteral("F_q"), Qt::AlignCenter, 8.5, QColor(200, 0, 0), true);
  text(p, {mitte.x(), mitte.y() + 72.0}, titel, Qt::AlignHCenter | Qt::AlignBottom, 8.0);
}

void richtungen(QPainter& p) {
  constexpr double a = 56.0;  // face width in the sketch
  const QPointF q(kRichtungB * 0.27, 90.0), d(kRichtungB * 0.75, 90.0);
  const QPolygonF quadrat{q + QPointF(-a / 2, -a / 2), q + QPointF(a / 2, -a / 2), q + QPointF(a / 2, a / 2),
                          q + QPointF(-a / 2, a / 2)};
  // Equilateral triangle with its windward face for 0° on the left and a corner towards 180°.
  const double hoehe = a * std::sqrt(3.0) / 2.0;
  const QPolygonF dreieck{d + QPointF(-hoehe / 3.0, -a / 2), d + QPointF(2.0 * hoehe / 3.0, 0.0),
                          d + QPointF(-hoehe / 3.0, a / 2)};
  querschnitt(p, q, quadrat, {0, 45, 90}, QStringLiteral("quadratischer Schaft"));
  querschnitt(p, d, dreieck, {0, 90, 180}, QStringLiteral("dreieckiger Schaft"));
  mass(p, quadrat[3] + QPointF(0.0, 10.0), quadrat[2] + QPointF(0.0, 10.0), QStringLiteral("b"), {0.0, 6.0});
  text(p, q + QPointF(-a / 2 - 8.0, 10.0), QStringLiteral("0°-Achse"), Qt::AlignRight | Qt::AlignVCenter, 7.0);
}

// ---- Ladder and cable route -----------------------------------------------------------------

constexpr double kAnbauB = 420.0, kAnbauH = 150.0;

void anbauteile(QPainter& p) {
  // Ladder in elevation: two stiles of width s, rungs of width d at the spacing L.
  const double x0 = 70.0, breite = 84.0, s = 9.0, d = 6.0, teilung = 34.0, oben = 8.0, unten = 118.0;
  stift(p, kFein, kStab);
  p.setBrush(kStiel);
  p.drawRect(QRectF(x0, oben, s, unten - oben));
  p.drawRect(QRectF(x0 + breite - s, oben, s, unten - oben));
  for (double y = oben + 16.0; y + d < unten; y += teilung) p.drawRect(QRectF(x0 + s, y, breite - 2.0 * s, d));
  p.setBrush(Qt::NoBrush);
  mass(p, {x0, unten + 8.0}, {x0 + breite, unten + 8.0}, QStringLiteral("B"), {0.0, 7.0});
  mass(p, {x0 + breite + 10.0, oben + 16.0 + d / 2.0}, {x0 + breite + 10.0, oben + 16.0 + teilung + d / 2.0},
       QStringLiteral("L"), {7.0, 0.0});
  mass(p, {x0, oben - 3.0}, {x0 + s, oben - 3.0}, QStringLiteral("s"), {-10.0, 0.0});
  mass(p, {x0 - 8.0, oben + 16.0 + teilung}, {x0 - 8.0, oben + 16.0 + teilung + d}, QStringLiteral("d"),
       {-7.0, 0.0});
  text(p, {x0 + breite / 2.0, kAnbauH - 2.0}, QStringLiteral("Steigleiter"), Qt::AlignHCenter | Qt::AlignBottom);

  // Cable route in section: n cables of diameter dk with the clear gap a.
  const double k0 = 236.0, dk = 16.0, luecke = 7.0, y = 70.0;
  constexpr int n = 6;
  stift(p, kLinie, kStab);
  p.setBrush(kStiel);
  for (int i = 0; i < n; ++i) p.drawEllipse(QPointF(k0 + dk / 2.0 + i * (dk + luecke), y), dk / 2.0, dk / 2.0);
  p.setBrush(Qt::NoBrush);
  const double ende = k0 + n * dk + (n - 1) * luecke;
  mass(p, {k0, y + 22.0}, {ende, y + 22.0}, QStringLiteral("B"), {0.0, 7.0});
  mass(p, {k0, y - 14.0}, {k0 + dk, y - 14.0}, QStringLiteral("d_k"), {0.0, -7.0});
  mass(p, {k0 + dk, y - 14.0}, {k0 + dk + luecke, y - 14.0}, QStringLiteral("a"), {5.0, -7.0});
  text(p, {ende + 8.0, y}, QStringLiteral("n Kabel"), Qt::AlignLeft | Qt::AlignVCenter, 7.5);
  // Orientation "quer": the wind from 0° meets the full width of the route.
  pfeil(p, {(k0 + ende) / 2.0, 10.0}, {(k0 + ende) / 2.0, y - 26.0}, 1.1, kWind, 5.0);
  text(p, {(k0 + ende) / 2.0 + 6.0, 16.0}, QStringLiteral("Wind aus 0° bei „quer“"), Qt::AlignLeft | Qt::AlignVCenter,
       7.5, kWind);
  text(p, {(k0 + ende) / 2.0, kAnbauH - 2.0}, QStringLiteral("Kabeltrasse"), Qt::AlignHCenter | Qt::AlignBottom);
}

}  // namespace

wind::Skizzen HilfeSkizzen() {
  wind::Skizzen alle;
  alle[QStringLiteral("gefachtypen")] = {QSizeF(kGefachtypenB, kGefachtypenH), gefachtypen};
  alle[QStringLiteral("richtungen")] = {QSizeF(kRichtungB, kRichtungH), richtungen};
  alle[QStringLiteral("anbauteile")] = {QSizeF(kAnbauB, kAnbauH), anbauteile};
  return alle;
}

}  // namespace kraftbeiwerte
