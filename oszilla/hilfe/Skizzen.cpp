/*
 * Builds the sketches of the help document as a map from a name to a size in points and a drawing
 * function. The system overview and the time-step sketch reuse the program's own drawing routines
 * through malerbild, which scales their pixel drawing to points. The load shapes, the absorber
 * model and the magnification chart are drawn directly with QPainter helpers. HilfeSkizzen
 * registers all five, each with a size that matches the scale its function draws at.
 */
#include "Skizzen.h"

#include "Skizzentext.h"

#include "QtMaler.h"
#include "Systemskizzen.h"
#include "Zeitschrittskizze.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace oszilla {

namespace {

constexpr double kText = 8.0;   // labels, pt
constexpr double kLinie = 0.6;  // outlines, pt
constexpr double kFein = 0.35;  // axes and hatching

// A label of the sketch (see wind::SkizzenText).
void text(QPainter& p, QPointF pos, const QString& s, int ausrichtung = Qt::AlignCenter, double pt = kText,
          const QColor& farbe = Qt::black) {
  wind::SkizzenText(p, pos, s, ausrichtung, pt, farbe);
}

void stift(QPainter& p, double breite, const QColor& farbe = Qt::black) {
  p.setPen(QPen(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// An arrow from a to b with a filled head at b.
void pfeil(QPainter& p, QPointF a, QPointF b, double breite = kFein, double kopf = 4.0) {
  stift(p, breite);
  p.drawLine(a, b);
  const QPointF d = b - a;
  const double l = std::hypot(d.x(), d.y());
  // A zero-length arrow has no direction for its head, so only the line is drawn and the division
  // by l is avoided.
  if (l <= 0.0) return;
  // e is the unit vector along the arrow and n is its normal, so the head is kopf long and
  // 0.8·kopf wide; the default of 4 gives 4 by 1.6.
  const QPointF e = d / l, n(-e.y(), e.x());
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF{b, b - e * kopf + n * kopf * 0.4, b - e * kopf - n * kopf * 0.4});
  // Resetting the brush keeps later outlines unfilled.
  p.setBrush(Qt::NoBrush);
}

// A picture of the program (drawn through the suite's painter in px of a 96 dpi canvas)
// scaled to points.
template <typename F>
void malerbild(QPainter& p, double skala, F zeichnen) {
  // save/restore keeps the scale and font from leaking into the caller's later drawing.
  p.save();
  p.scale(skala, skala);
  p.setFont(QFont(QStringLiteral("Liberation Sans")));
  wind::QtMaler maler(p, QGuiApplication::palette(), 1.0);
  zeichnen(maler);
  p.restore();
}

// ---- Systems --------------------------------------------------------------------------

constexpr int kUebersichtB = 600, kUebersichtH = 170;
constexpr double kUebersichtSkala = 0.75;

void systeme(QPainter& p) {
  // The registered size, 600·0.75 by 170·0.75 = 450 by 127.5 pt, matches this scale.
  malerbild(p, kUebersichtSkala,
            [](wind::Maler& m) { SystemuebersichtZeichnen(m, kUebersichtB, kUebersichtH); });
}

// ---- Load shapes -------------------------------------------------------------------------

constexpr double kFormB = 84.0, kFormH = 62.0, kFormAbstand = 8.0;

// The five shapes of a load piece between T1 and T2, each in a small panel of its own.
void lastformen(QPainter& p) {
  const QString titel[] = {QStringLiteral("1 konstant"), QStringLiteral("2 Dreieck"), QStringLiteral("3 Halbsinus"),
                           QStringLiteral("4 Sinus, Periode T"), QStringLiteral("5 Rampe P → P₂")};
  for (int i = 0; i < 5; ++i) {
    // Panels are 92 pt apart: for i = 2, x0 = 190, t1 = 200 and t2 = 260.
    const double x0 = i * (kFormB + kFormAbstand) + 6.0, yAchse = 38.0, t1 = x0 + 10.0, t2 = x0 + kFormB - 14.0;
    const double hoch = 22.0;
    pfeil(p, {x0, yAchse}, {x0 + kFormB - 4.0, yAchse});
    pfeil(p, {x0, yAchse + 4.0}, {x0, 6.0});
    QPainterPath weg;
    weg.moveTo(x0, yAchse);
    weg.lineTo(t1, yAchse);
    constexpr int n = 48;
    for (int j = 0; j <= n; ++j) {
      const double s = static_cast<double>(j) / n, x = t1 + s * (t2 - t1);
      double y = 0.0;
      switch (i) {
        case 0: y = 1.0; break;
        // The triangle rises to 1 at s = 0.5 and falls back to 0 at s = 1.
        case 1: y = s <= 0.5 ? 2.0 * s : 2.0 - 2.0 * s; break;
        case 2: y = std::sin(std::numbers::pi * s); break;
        // sin(4πs) draws two full periods between T1 and T2; the halving below keeps it within ±11
        // pt of the axis.
        case 3: y = std::sin(2.0 * std::numbers::pi * s * 2.0); break;
        // The ramp runs from 0.35 at T1 to 1 at T2, so both P and P₂ are visible.
        default: y = 0.35 + 0.65 * s; break;
      }
      weg.lineTo(x, yAchse - hoch * (i == 3 ? 0.5 * y : y));
    }
    // The path drops back to the axis at T2 and then runs on to the panel's right end.
    weg.lineTo(t2, yAchse);
    weg.lineTo(x0 + kFormB - 8.0, yAchse);
    stift(p, 0.9, QColor(0, 0, 200));
    p.setBrush(Qt::NoBrush);
    p.drawPath(weg);
    text(p, {t1, yAchse + 8.0}, QStringLiteral("T₁"), Qt::AlignCenter, 7.0);
    text(p, {t2, yAchse + 8.0}, QStringLiteral("T₂"), Qt::AlignCenter, 7.0);
    text(p, {x0 + kFormB / 2.0, kFormH - 3.0}, titel[i], Qt::AlignHCenter | Qt::AlignBottom, 7.5);
  }
}

// ---- Time step ---------------------------------------------------------------------------

constexpr int kZeitschrittB = 372, kZeitschrittH = 120;

void zeitschritt(QPainter& p) {
  // The scale 0.9 matches the registered size of 334.8 by 108 pt.
  malerbild(p, 0.9, [](wind::Maler& m) { ZeitschrittskizzeZeichnen(m, kZeitschrittB, kZeitschrittH); });
}

// ---- Absorber ----------------------------------------------------------------------------

// A spring drawn as a zigzag from a to b (vertical).
void feder(QPainter& p, QPointF a, QPointF b, double breite = 6.0) {
  QPolygonF z;
  z << a;
  // l is negative when b lies above a, as for the springs in modell, so the zigzag climbs upward.
  const double l = b.y() - a.y();
  z << QPointF(a.x(), a.y() + 0.15 * l);
  constexpr int zacken = 6;
  for (int i = 0; i < zacken; ++i)
    z << QPointF(a.x() + ((i % 2 == 0) ? breite : -breite), a.y() + l * (0.15 + 0.7 * (i + 0.5) / zacken));
  z << QPointF(a.x(), a.y() + 0.85 * l) << b;
  stift(p, kLinie);
  p.drawPolyline(z);
}

// A dashpot between a and b (vertical): a cylinder open at the top and a piston.
void daempfer(QPainter& p, QPointF a, QPointF b) {
  const double l = b.y() - a.y(), m = a.y() + 0.5 * l;
  stift(p, kLinie);
  p.drawLine(a, QPointF(a.x(), m - 2.0));
  p.drawLine(QPointF(a.x() - 4.0, m - 2.0), QPointF(a.x() + 4.0, m - 2.0));
  // The cylinder spans m − 7 to m + 4 with its top open; the piston plate at m − 2 sits inside it.
  p.drawPolyline(QPolygonF{{a.x() - 6.0, m - 7.0}, {a.x() - 6.0, m + 4.0}, {a.x() + 6.0, m + 4.0}, {a.x() + 6.0, m - 7.0}});
  p.drawLine(QPointF(a.x(), m + 4.0), b);
}

constexpr double kModellB = 220.0, kModellH = 190.0;

// The main mass on its spring (the generalised system) and the absorber on top.
void modell(QPainter& p) {
  const double xm = 80.0;
  // Ground.
  stift(p, kLinie);
  p.drawLine(QPointF(xm - 40.0, 178.0), QPointF(xm + 40.0, 178.0));
  stift(p, kFein);
  // Hatching strokes 6 pt apart slant down-left under the ground line.
  for (double x = xm - 36.0; x <= xm + 40.0; x += 6.0) p.drawLine(QPointF(x, 178.0), QPointF(x - 5.0, 185.0));
  // Main mass with its spring k.
  feder(p, {xm, 178.0}, {xm, 130.0});
  p.setBrush(QColor(215, 215, 215));
  stift(p, kLinie);
  p.drawRect(QRectF(xm - 34.0, 102.0, 68.0, 28.0));
  p.setBrush(Qt::NoBrush);
  text(p, {xm, 116.0}, QStringLiteral("m"));
  text(p, {xm + 10.0, 154.0}, QStringLiteral("k"), Qt::AlignLeft | Qt::AlignVCenter);
  // Absorber: spring k_D and dashpot c_D side by side.
  feder(p, {xm - 16.0, 102.0}, {xm - 16.0, 58.0}, 5.0);
  daempfer(p, {xm + 16.0, 58.0}, {xm + 16.0, 102.0});
  p.setBrush(QColor(240, 240, 240));
  stift(p, kLinie);
  p.drawRect(QRectF(xm - 26.0, 36.0, 52.0, 22.0));
  p.setBrush(Qt::NoBrush);
  text(p, {xm, 47.0}, QStringLiteral("m_D"));
  text(p, {xm - 26.0, 80.0}, QStringLiteral("k_D"), Qt::AlignRight | Qt::AlignVCenter);
  text(p, {xm + 26.0, 80.0}, QStringLiteral("c_D"), Qt::AlignLeft | Qt::AlignVCenter);
  // Force and displacements.
  pfeil(p, {xm - 70.0, 116.0}, {xm - 36.0, 116.0}, kLinie);
  text(p, {xm - 70.0, 108.0}, QStringLiteral("P(t)"), Qt::AlignLeft | Qt::AlignBottom);
  pfeil(p, {xm + 48.0, 126.0}, {xm + 48.0, 104.0}, kFein);
  text(p, {xm + 53.0, 115.0}, QStringLiteral("y"), Qt::AlignLeft | Qt::AlignVCenter);
  pfeil(p, {xm + 40.0, 58.0}, {xm + 40.0, 38.0}, kFein);
  text(p, {xm + 45.0, 48.0}, QStringLiteral("y + z"), Qt::AlignLeft | Qt::AlignVCenter);
}

// ---- Magnification chart -------------------------------------------------------------------

constexpr double kKurveB = 400.0, kKurveH = 230.0;

// The three curves of the "Dämpfer" page for a mass ratio of 0.04, optimally tuned: the main
// mass with the absorber, the equivalent damped oscillator and the undamped oscillator.
void vergroesserung(QPainter& p) {
  // kappa and zeta are the optimal tuning ratio and absorber damping for mass ratio mu: with mu =
  // 0.04, kappa ≈ 0.962 and zeta ≈ 0.115.
  constexpr double mu = 0.04;
  const double kappa = 1.0 / (1.0 + mu);
  const double zeta = std::sqrt(3.0 * mu / (8.0 * std::pow(1.0 + mu, 3)));
  // The equivalent logarithmic decrement is converted to a damping ratio: for mu = 0.04, deltaEq =
  // π/√51 ≈ 0.440 and zetaEq ≈ 0.070.
  const double deltaEq = std::numbers::pi / std::sqrt(2.0 / mu + 1.0);
  const double zetaEq = 1.0 / std::sqrt(4.0 * std::numbers::pi * std::numbers::pi / (deltaEq * deltaEq) + 1.0);
  const double k2 = kappa * kappa;
  auto nenner = [&](double e) {
    const double e2 = e * e;
    // a and b are the real and imaginary parts of the two-mass system's characteristic term at
    // excitation ratio e; nenner is its magnitude.
    const double a = e2 * e2 - e2 * (1.0 + k2 + mu * k2) + k2, b = 2.0 * zeta * kappa * e * (1.0 - e2 - mu * e2);
    return std::sqrt(a * a + b * b);
  };
  auto vy = [&](double e) { return std::hypot(k2 - e * e, 2.0 * zeta * kappa * e) / nenner(e); };
  auto veq = [&](double e) { return 1.0 / std::hypot(1.0 - e * e, 2.0 * zetaEq * e); };
  auto v0 = [](double e) { return 1.0 / std::abs(1.0 - e * e); };
  double vmax = 0.0;
  // vy is sampled at the same 251 points as the curves, from 0 to 2.5, and yMax leaves 60 %
  // headroom above its peak.
  for (int i = 0; i <= 250; ++i) vmax = std::max(vmax, vy(i * 0.01));
  const double yMax = 1.6 * vmax;

  const QRectF f(34.0, 8.0, kKurveB - 44.0, kKurveH - 36.0);
  auto punkt = [&](double e, double v) {
    // e from 0 to 2.5 spans the frame's width. Values above yMax, such as v0's unbounded value
    // near e = 1, are capped at the top edge.
    return QPointF(f.left() + f.width() * e / 2.5, f.bottom() - f.height() * std::min(v, yMax) / yMax);
  };
  // Frame, grid and scales.
  stift(p, kFein, QColor(200, 200, 200));
  for (double e = 0.5; e < 2.5; e += 0.5) p.drawLine(punkt(e, 0.0), punkt(e, yMax));
  // Above a scale of 10 the grid and labels step by 2 instead of 1, so fewer labels crowd the
  // axis.
  const double teilung = yMax > 10.0 ? 2.0 : 1.0;
  for (double v = teilung; v < yMax; v += teilung) p.drawLine(punkt(0.0, v), punkt(2.5, v));
  stift(p, kFein);
  p.drawRect(f);
  // The bound 2.5001 absorbs rounding in the repeated additions, so the 2.5 label is still drawn.
  for (double e = 0.0; e <= 2.5001; e += 0.5)
    text(p, punkt(e, 0.0) + QPointF(0.0, 9.0), QString::number(e, 'f', 1), Qt::AlignCenter, 7.0);
  for (double v = 0.0; v < yMax; v += teilung)
    text(p, punkt(0.0, v) - QPointF(4.0, 0.0), QString::number(v, 'f', 0), Qt::AlignRight | Qt::AlignVCenter, 7.0);
  text(p, {f.center().x(), f.bottom() + 22.0}, QStringLiteral("η = Erregerfrequenz / f"), Qt::AlignCenter, 7.5);
  // Curves, sampled as the page samples them.
  auto zeichnen = [&](const QColor& farbe, auto&& v) {
    QPainterPath weg;
    weg.moveTo(punkt(0.0, v(0.0)));
    for (int i = 1; i <= 250; ++i) weg.lineTo(punkt(i * 0.01, v(i * 0.01)));
    stift(p, 0.9, farbe);
    p.save();
    // The clip keeps capped and steep segments inside the frame.
    p.setClipRect(f);
    p.drawPath(weg);
    p.restore();
  };
  // The undamped curve is drawn first and the absorber curve last, so the absorber curve lies on
  // top.
  zeichnen(QColor(0, 160, 0), v0);
  zeichnen(QColor(220, 0, 0), veq);
  zeichnen(QColor(0, 0, 230), vy);
  // Key.
  const QPointF l(f.right() - 150.0, f.top() + 12.0);
  const QColor farben[] = {QColor(0, 0, 230), QColor(220, 0, 0), QColor(0, 160, 0)};
  const QString namen[] = {QStringLiteral("Reaktion mit Schwingungsdämpfer"),
                           QStringLiteral("mit äquival. log. Dämpfungsdekrement"), QStringLiteral("ohne Dämpfung")};
  // The white box behind the key hides the grid and curves beneath the labels.
  p.setBrush(Qt::white);
  stift(p, kFein);
  p.drawRect(QRectF(l.x() - 6.0, l.y() - 8.0, 152.0, 40.0));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    stift(p, 0.9, farben[i]);
    p.drawLine(l + QPointF(0.0, i * 12.0), l + QPointF(14.0, i * 12.0));
    text(p, l + QPointF(18.0, i * 12.0), namen[i], Qt::AlignLeft | Qt::AlignVCenter, 7.0);
  }
  text(p, {f.left() + 6.0, f.top() + 10.0}, QStringLiteral("y/y.stat"), Qt::AlignLeft | Qt::AlignVCenter, 7.5);
}

}  // namespace

wind::Skizzen HilfeSkizzen() {
  wind::Skizzen alle;
  // Each size is in points: the picture's pixel size times the scale its function applies, so the
  // placed sketch fits its drawing.
  alle[QStringLiteral("systeme")] = {QSizeF(kUebersichtB * kUebersichtSkala, kUebersichtH * kUebersichtSkala),
                                     systeme};
  // Five panels of 84 pt plus 8 pt spacing give a width of 460 pt.
  alle[QStringLiteral("lastformen")] = {QSizeF(5.0 * (kFormB + kFormAbstand), kFormH), lastformen};
  alle[QStringLiteral("zeitschritt")] = {QSizeF(kZeitschrittB * 0.9, kZeitschrittH * 0.9), zeitschritt};
  alle[QStringLiteral("daempfermodell")] = {QSizeF(kModellB, kModellH), modell};
  alle[QStringLiteral("vergroesserung")] = {QSizeF(kKurveB, kKurveH), vergroesserung};
  return alle;
}

}  // namespace oszilla
