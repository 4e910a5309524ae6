#include "Skizzen.h"

#include "Dachskizze.h"
#include "QtMaler.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace lastaro3d {

namespace {

// Line widths in points.
constexpr double kUmriss = 0.8;  // outline of the building
constexpr double kLinie = 0.5;   // zone boundaries
constexpr double kFein = 0.3;    // dimension and extension lines

// Zone shades, darker where the suction is larger.
const QColor kDunkel(188, 188, 188);
const QColor kMittel(212, 212, 212);
const QColor kHell(234, 234, 234);

constexpr double kText = 8.0;      // dimension texts, pt
constexpr double kZone = 8.5;      // zone letters
constexpr double kTitel = 8.5;     // panel titles

// Fonts are set ten times larger on a painter scaled by 1/10, so that sizes need not be
// whole points.
QFont schrift(double pt, bool fett) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pt * 10.0))));
  f.setBold(fett);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// A text with subscripts: "z_e" or "c_{pe,10}".
struct Teil {
  QString text;
  bool tief = false;
};

QList<Teil> zerlegen(const QString& s) {
  QList<Teil> teile;
  QString normal;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == u'_' && i + 1 < s.size()) {
      if (!normal.isEmpty()) teile.append({normal, false});
      normal.clear();
      QString index;
      if (s[i + 1] == u'{') {
        const qsizetype ende = s.indexOf(u'}', i + 2);
        const qsizetype bis = ende < 0 ? s.size() : ende;
        index = s.mid(i + 2, bis - i - 2);
        i = bis;
      } else {
        index = s.mid(i + 1, 1);
        ++i;
      }
      teile.append({index, true});
    } else {
      normal += s[i];
    }
  }
  if (!normal.isEmpty()) teile.append({normal, false});
  return teile;
}

// Writes `s` aligned about `pos`: horizontally left, centred or right, vertically by the
// capital height (centre), its top, or its baseline (bottom).
void text(QPainter& p, QPointF pos, const QString& s, double pt = kText, int ausrichtung = Qt::AlignCenter,
          bool fett = false) {
  const QList<Teil> teile = zerlegen(s);
  const QFont gross = schrift(pt, fett), klein = schrift(pt * 0.72, fett);
  const QFontMetricsF mg(gross), mk(klein);
  double breite = 0.0;
  for (const Teil& t : teile) breite += (t.tief ? mk : mg).horizontalAdvance(t.text);
  breite /= 10.0;
  const double versal = mg.capHeight() / 10.0;
  double x = pos.x(), y = pos.y();
  if (ausrichtung & Qt::AlignHCenter) x -= breite / 2.0;
  else if (ausrichtung & Qt::AlignRight) x -= breite;
  if (ausrichtung & Qt::AlignVCenter) y += versal / 2.0;
  else if (ausrichtung & Qt::AlignTop) y += versal;
  p.save();
  p.setPen(Qt::black);
  p.translate(x, y);
  p.scale(0.1, 0.1);
  double cx = 0.0;
  for (const Teil& t : teile) {
    p.setFont(t.tief ? klein : gross);
    p.drawText(QPointF(cx, t.tief ? pt * 10.0 * 0.25 : 0.0), t.text);
    cx += (t.tief ? mk : mg).horizontalAdvance(t.text);
  }
  p.restore();
}

void stift(QPainter& p, double breite, Qt::PenStyle stil = Qt::SolidLine) {
  QPen s(Qt::black, breite, stil, Qt::FlatCap, Qt::MiterJoin);
  if (stil == Qt::CustomDashLine) s.setDashPattern({12.0, 3.0, 2.0, 3.0});
  p.setPen(s);
}

void linie(QPainter& p, QPointF a, QPointF b, double breite = kLinie, Qt::PenStyle stil = Qt::SolidLine) {
  stift(p, breite, stil);
  p.drawLine(a, b);
}

// A zone: shaded rectangle with its letter.
void zone(QPainter& p, const QRectF& r, const QColor& farbe, const QString& buchstabe) {
  stift(p, kLinie);
  p.setBrush(farbe);
  p.drawRect(r);
  if (!buchstabe.isEmpty()) text(p, r.center(), buchstabe, kZone, Qt::AlignCenter, true);
}

void umriss(QPainter& p, const QRectF& r) {
  stift(p, kUmriss);
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
}

// Oblique tick of a dimension line.
void strich(QPainter& p, QPointF m) { linie(p, m + QPointF(-2.2, 2.2), m + QPointF(2.2, -2.2), 0.7); }

// Horizontal dimension chain at height y through the marks xs; texts above (oben) or below
// the segments. Extension lines run from the measured edge at height `kante`.
void massH(QPainter& p, double y, const std::vector<double>& xs, const QStringList& texte, bool oben,
           double kante) {
  linie(p, {xs.front() - 3.0, y}, {xs.back() + 3.0, y}, kFein);
  const double richtung = y < kante ? -1.0 : 1.0;
  for (double x : xs) {
    linie(p, {x, kante + richtung * 2.0}, {x, y + richtung * 3.0}, kFein);
    strich(p, {x, y});
  }
  for (std::size_t i = 0; i + 1 < xs.size() && i < static_cast<std::size_t>(texte.size()); ++i) {
    const double mitte = (xs[i] + xs[i + 1]) / 2.0;
    if (oben) text(p, {mitte, y - 2.5}, texte[static_cast<qsizetype>(i)], kText, Qt::AlignHCenter | Qt::AlignBottom);
    else text(p, {mitte, y + 2.5}, texte[static_cast<qsizetype>(i)], kText, Qt::AlignHCenter | Qt::AlignTop);
  }
}

// Vertical dimension chain at x through the marks ys; texts to the left or right.
void massV(QPainter& p, double x, const std::vector<double>& ys, const QStringList& texte, bool links,
           double kante) {
  linie(p, {x, ys.front() - 3.0}, {x, ys.back() + 3.0}, kFein);
  const double richtung = x < kante ? -1.0 : 1.0;
  for (double y : ys) {
    linie(p, {kante + richtung * 2.0, y}, {x + richtung * 3.0, y}, kFein);
    strich(p, {x, y});
  }
  for (std::size_t i = 0; i + 1 < ys.size() && i < static_cast<std::size_t>(texte.size()); ++i) {
    const double mitte = (ys[i] + ys[i + 1]) / 2.0;
    if (links) text(p, {x - 3.5, mitte}, texte[static_cast<qsizetype>(i)], kText, Qt::AlignRight | Qt::AlignVCenter);
    else text(p, {x + 3.5, mitte}, texte[static_cast<qsizetype>(i)], kText, Qt::AlignLeft | Qt::AlignVCenter);
  }
}

// Wind arrow from `von` to the tip `nach`, horizontal, labelled above.
void windpfeil(QPainter& p, QPointF von, QPointF nach) {
  const double richtung = nach.x() > von.x() ? 1.0 : -1.0;
  const QPointF fuss = nach - QPointF(richtung * 7.0, 0.0);
  linie(p, von, fuss, 1.4);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawPolygon(QPolygonF({nach, fuss + QPointF(0.0, -3.5), fuss + QPointF(0.0, 3.5)}));
  text(p, {(von.x() + nach.x()) / 2.0, von.y() - 4.0}, QStringLiteral("Wind"), kText,
       Qt::AlignHCenter | Qt::AlignBottom);
}

// Ridge line (dash-dot) over the zone boundary it replaces, running a little beyond the roof.
void first(QPainter& p, QPointF a, QPointF b) {
  const QPointF r = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  QPen weiss(Qt::white, 1.2, Qt::SolidLine, Qt::FlatCap);
  p.setPen(weiss);
  p.drawLine(a + r * 0.5, b - r * 0.5);
  linie(p, a - r * 8.0, b + r * 8.0, 0.7, Qt::CustomDashLine);
}

// ---- Wall zones in plan ---------------------------------------------------------------

// One plan: wind from the left onto face D, side walls with the zone lengths `zonen` (A, B,
// and C if present) from the windward edge.
void waendeFall(QPainter& p, double x0, double tiefe, const std::vector<double>& zonen, const QStringList& texte,
                const QString& titel, const QString& zusatz) {
  constexpr double y0 = 42.0, b = 90.0, t = 11.0;
  static const QString kNamen[3] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  static const QColor kFarben[3] = {kDunkel, kMittel, kHell};
  zone(p, {x0 - t, y0, t, b}, Qt::white, QStringLiteral("D"));
  zone(p, {x0 + tiefe, y0, t, b}, kHell, QStringLiteral("E"));
  std::vector<double> xs{x0};
  for (std::size_t i = 0; i < zonen.size(); ++i) {
    const double x = xs.back();
    zone(p, {x, y0 - t, zonen[i], t}, kFarben[i], kNamen[i]);
    zone(p, {x, y0 + b, zonen[i], t}, kFarben[i], kNamen[i]);
    xs.push_back(x + zonen[i]);
  }
  p.setBrush(Qt::white);
  umriss(p, {x0, y0, tiefe, b});
  text(p, {x0 + tiefe / 2.0, y0 + b / 2.0}, QStringLiteral("Grundriss"), 7.5);
  windpfeil(p, {x0 - t - 46.0, y0 + b / 2.0}, {x0 - t - 6.0, y0 + b / 2.0});
  massH(p, y0 - t - 12.0, xs, texte, true, y0 - t);
  massH(p, y0 + b + t + 12.0, {x0, x0 + tiefe}, {QStringLiteral("d")}, false, y0 + b + t);
  massV(p, x0 + tiefe + t + 12.0, {y0, y0 + b}, {QStringLiteral("b")}, false, x0 + tiefe + t);
  text(p, {x0 + tiefe / 2.0, y0 + b + t + 40.0}, titel, kTitel, Qt::AlignCenter, true);
  if (!zusatz.isEmpty()) text(p, {x0 + tiefe / 2.0, y0 + b + t + 52.0}, zusatz, 7.5);
}

void waende(QPainter& p) {
  waendeFall(p, 66.0, 170.0, {18.0, 72.0, 80.0},
             {QStringLiteral("e/5"), QStringLiteral("4e/5"), QStringLiteral("d − e")},
             QStringLiteral("a)  e < d"), QString());
  waendeFall(p, 342.0, 54.0, {18.0, 36.0}, {QStringLiteral("e/5"), QStringLiteral("d − e/5")},
             QStringLiteral("b)  d ≤ e < 5d"), QStringLiteral("(e ≥ 5d: nur A, Länge d)"));
}

// ---- Flat roof ------------------------------------------------------------------------

// Outline of a roof plan with the dimensions every plan shows: e/4 at the corners of the
// windward edge, the depth d below and the width b on the right.
void dachplan(QPainter& p, double x0, double y0, double d, double b, double e4) {
  umriss(p, {x0, y0, d, b});
  massV(p, x0 - 12.0, {y0, y0 + e4, y0 + b - e4, y0 + b},
        {QStringLiteral("e/4"), QString(), QStringLiteral("e/4")}, true, x0);
  massH(p, y0 + b + 12.0, {x0, x0 + d}, {QStringLiteral("d")}, false, y0 + b);
  massV(p, x0 + d + 12.0, {y0, y0 + b}, {QStringLiteral("b")}, false, x0 + d);
}

void flachdach(QPainter& p) {
  constexpr double x0 = 78.0, y0 = 46.0, b = 140.0, d = 230.0;
  constexpr double e10 = 20.0, e2 = 75.0, e4 = 35.0;  // not to scale
  zone(p, {x0, y0, e10, e4}, kDunkel, QStringLiteral("F"));
  zone(p, {x0, y0 + e4, e10, b - 2.0 * e4}, kMittel, QStringLiteral("G"));
  zone(p, {x0, y0 + b - e4, e10, e4}, kDunkel, QStringLiteral("F"));
  zone(p, {x0 + e10, y0, e2 - e10, b}, kHell, QStringLiteral("H"));
  zone(p, {x0 + e2, y0, d - e2, b}, Qt::white, QStringLiteral("I"));
  dachplan(p, x0, y0, d, b, e4);
  windpfeil(p, {6.0, y0 + b / 2.0}, {x0 - 30.0, y0 + b / 2.0});
  massH(p, y0 - 12.0, {x0, x0 + e10}, {QStringLiteral("e/10")}, true, y0);
  massH(p, y0 - 30.0, {x0, x0 + e2}, {QStringLiteral("e/2")}, true, y0);
}

// ---- Eaves of a flat roof (sections) --------------------------------------------------

void traufen(QPainter& p) {
  constexpr double breite = 117.0, boden = 96.0, dach = 38.0, wand = 30.0, ende = 108.0;
  for (int fall = 0; fall < 4; ++fall) {
    p.save();
    p.translate(fall * breite, 0.0);
    QPainterPath koerper;
    koerper.moveTo(wand, boden);
    switch (fall) {
      case 0:  // sharp
        koerper.lineTo(wand, dach);
        break;
      case 1:  // parapet
        koerper.lineTo(wand, 18.0);
        koerper.lineTo(wand + 7.0, 18.0);
        koerper.lineTo(wand + 7.0, dach);
        break;
      case 2:  // rounded
        koerper.lineTo(wand, dach + 24.0);
        koerper.arcTo(QRectF(wand, dach, 48.0, 48.0), 180.0, -90.0);
        break;
      default:  // bevelled
        koerper.lineTo(wand, dach + 20.0);
        koerper.lineTo(wand + 24.0, dach);
        break;
    }
    koerper.lineTo(ende, dach);
    koerper.lineTo(ende, boden);
    stift(p, kUmriss);
    p.setBrush(kHell);
    p.drawPath(koerper);
    linie(p, {wand - 14.0, boden}, {ende + 4.0, boden}, kUmriss);
    switch (fall) {
      case 0: text(p, {66.0, 112.0}, QStringLiteral("scharfkantig"), kTitel, Qt::AlignCenter, true); break;
      case 1:
        massV(p, 16.0, {18.0, dach, boden}, {QStringLiteral("h_p"), QStringLiteral("h")}, true, wand);
        text(p, {66.0, 112.0}, QStringLiteral("Attika: h_p/h"), kTitel, Qt::AlignCenter, true);
        break;
      case 2: {
        const QPointF mitte(wand + 24.0, dach + 24.0);
        const QPointF bogen = mitte + QPointF(-24.0, -24.0) / std::sqrt(2.0);
        linie(p, mitte, bogen, kFein);
        strich(p, bogen);
        text(p, mitte + QPointF(-4.0, -12.0), QStringLiteral("r"), kText, Qt::AlignCenter);
        text(p, {66.0, 112.0}, QStringLiteral("abgerundet: r/h"), kTitel, Qt::AlignCenter, true);
        break;
      }
      default: {
        // Angle between the bevel and the horizontal, at the foot of the bevel.
        const QPointF fuss(wand, dach + 20.0);
        linie(p, fuss, fuss + QPointF(30.0, 0.0), kFein, Qt::DashLine);
        stift(p, kFein);
        p.setBrush(Qt::NoBrush);
        const double winkel = std::atan2(20.0, 24.0) * 180.0 / std::numbers::pi;
        p.drawArc(QRectF(fuss.x() - 18.0, fuss.y() - 18.0, 36.0, 36.0), 0, static_cast<int>(winkel * 16.0));
        text(p, fuss + QPointF(22.0, -5.0), QStringLiteral("α"), kText, Qt::AlignLeft | Qt::AlignVCenter);
        text(p, {66.0, 112.0}, QStringLiteral("abgeschrägt: α"), kTitel, Qt::AlignCenter, true);
        break;
      }
    }
    p.restore();
  }
}

// ---- Duo-pitch roof -------------------------------------------------------------------

void satteldach(QPainter& p) {
  constexpr double y0 = 46.0, e10 = 20.0, e4 = 37.5;
  {  // wind onto the gable wall: ridge along the wind
    constexpr double x0 = 64.0, d = 140.0, b = 150.0, e2 = 60.0, halb = b / 2.0;
    for (int seite = 0; seite < 2; ++seite) {
      const double oben = y0 + seite * halb;
      const double f = seite == 0 ? oben : y0 + b - e4;
      const double g = seite == 0 ? oben + e4 : oben;
      zone(p, {x0, f, e10, e4}, kDunkel, QStringLiteral("F"));
      zone(p, {x0, g, e10, halb - e4}, kMittel, QStringLiteral("G"));
      zone(p, {x0 + e10, oben, e2 - e10, halb}, kHell, QStringLiteral("H"));
      zone(p, {x0 + e2, oben, d - e2, halb}, Qt::white, QStringLiteral("I"));
    }
    dachplan(p, x0, y0, d, b, e4);
    first(p, {x0, y0 + halb}, {x0 + d, y0 + halb});
    windpfeil(p, {4.0, y0 + halb}, {40.0, y0 + halb});
    massH(p, y0 - 12.0, {x0, x0 + e10}, {QStringLiteral("e/10")}, true, y0);
    massH(p, y0 - 30.0, {x0, x0 + e2}, {QStringLiteral("e/2")}, true, y0);
    text(p, {x0 + d / 2.0, y0 + b + 40.0}, QStringLiteral("a)  Wind auf die Giebelwand (Windrichtung 1)"), kTitel,
         Qt::AlignCenter, true);
    text(p, {x0 + d / 2.0, y0 + b + 52.0}, QStringLiteral("b = B,  d = L"), 7.5);
  }
  {  // wind onto the eaves wall: ridge across the wind
    constexpr double x0 = 306.0, d = 130.0, b = 150.0, halb = d / 2.0;
    zone(p, {x0, y0, e10, e4}, kDunkel, QStringLiteral("F"));
    zone(p, {x0, y0 + e4, e10, b - 2.0 * e4}, kMittel, QStringLiteral("G"));
    zone(p, {x0, y0 + b - e4, e10, e4}, kDunkel, QStringLiteral("F"));
    zone(p, {x0 + e10, y0, halb - e10, b}, kHell, QStringLiteral("H"));
    zone(p, {x0 + halb, y0, e10, b}, kHell, QStringLiteral("J"));
    zone(p, {x0 + halb + e10, y0, d - halb - e10, b}, Qt::white, QStringLiteral("I"));
    dachplan(p, x0, y0, d, b, e4);
    first(p, {x0 + halb, y0}, {x0 + halb, y0 + b});
    windpfeil(p, {x0 - 62.0, y0 + b / 2.0}, {x0 - 26.0, y0 + b / 2.0});
    massH(p, y0 - 12.0, {x0, x0 + e10, x0 + halb, x0 + halb + e10},
          {QStringLiteral("e/10"), QString(), QStringLiteral("e/10")}, true, y0);
    massH(p, y0 - 30.0, {x0, x0 + halb}, {QStringLiteral("d/2")}, true, y0);
    text(p, {x0 + d / 2.0, y0 + b + 40.0}, QStringLiteral("b)  Wind auf die Traufwand (Windrichtung 2)"), kTitel,
         Qt::AlignCenter, true);
    text(p, {x0 + d / 2.0, y0 + b + 52.0}, QStringLiteral("b = L,  d = B"), 7.5);
  }
}

// ---- Height strips --------------------------------------------------------------------

// Windward face of width `b` with strips of the heights `hoehen` (bottom to top); the
// reference height z_e of each strip is marked at its top edge.
void streifenFall(QPainter& p, double x0, double b, const std::vector<double>& hoehen, const QStringList& hoehentexte,
                  const QStringList& zetexte, const QString& titel, const QString& zusatz) {
  constexpr double boden = 214.0;
  std::vector<double> ys{boden};
  for (double h : hoehen) ys.push_back(ys.back() - h);
  const std::size_t n = hoehen.size();
  p.setPen(Qt::NoPen);
  for (std::size_t i = 0; i < n; ++i) {
    p.setBrush(i % 2 == 0 ? kHell : QColor(Qt::white));
    p.drawRect(QRectF(x0, ys[i + 1], b, hoehen[i]));
  }
  // Boundaries: solid above the lowest and below the top strip, dashed between middle strips.
  for (std::size_t i = 1; i < n; ++i)
    linie(p, {x0, ys[i]}, {x0 + b, ys[i]}, kLinie, i == 1 || i == n - 1 ? Qt::SolidLine : Qt::DashLine);
  umriss(p, {x0, ys.back(), b, boden - ys.back()});
  linie(p, {x0 - 18.0, boden}, {x0 + b + 18.0, boden}, kUmriss);
  for (std::size_t i = 0; i < hoehen.size(); ++i) {
    const double y = ys[i + 1];
    linie(p, {x0 + b, y}, {x0 + b + 6.0, y}, kFein);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({{x0 + b + 6.0, y}, {x0 + b + 9.5, y - 3.0}, {x0 + b + 2.5, y - 3.0}}));
    text(p, {x0 + b + 11.0, y}, zetexte[static_cast<qsizetype>(i)], kText, Qt::AlignLeft | Qt::AlignVCenter);
  }
  std::vector<double> marken(ys.rbegin(), ys.rend());
  QStringList texte(hoehentexte.rbegin(), hoehentexte.rend());
  massV(p, x0 - 12.0, marken, texte, true, x0);
  massH(p, boden + 10.0, {x0, x0 + b}, {QStringLiteral("b")}, false, boden);
  text(p, {x0 + b / 2.0, boden + 34.0}, titel, kTitel, Qt::AlignCenter, true);
  if (!zusatz.isEmpty()) text(p, {x0 + b / 2.0, boden + 46.0}, zusatz, 7.5);
}

void hoehen(QPainter& p) {
  streifenFall(p, 44.0, 70.0, {56.0}, {QStringLiteral("h")}, {QStringLiteral("z_e = h")}, QStringLiteral("h ≤ b"),
               QStringLiteral("1 Streifen"));
  streifenFall(p, 200.0, 56.0, {56.0, 44.0}, {QStringLiteral("b"), QStringLiteral("h − b")},
               {QStringLiteral("z_e = b"), QStringLiteral("z_e = h")}, QStringLiteral("b < h ≤ 2b"),
               QStringLiteral("2 Streifen"));
  streifenFall(p, 356.0, 40.0, {40.0, 32.0, 32.0, 32.0, 40.0},
               {QStringLiteral("b"), QStringLiteral("m"), QStringLiteral("m"), QStringLiteral("m"),
                QStringLiteral("b")},
               {QStringLiteral("z_e = b"), QStringLiteral("z_e = b + m"), QStringLiteral("z_e = b + 2m"),
                QStringLiteral("z_e = b + 3m"), QStringLiteral("z_e = h")},
               QStringLiteral("h > 2b"), QStringLiteral("n Mittelstreifen, m = (h − 2b)/n"));
}

// ---- Roof sketches of the main window -------------------------------------------------

void dachformen(QPainter& p) {
  constexpr double skala = 0.85, abstand = 30.0;
  const double breite = kDachskizzeBreite * skala;
  for (int i = 0; i < 2; ++i) {
    p.save();
    p.translate(i * (breite + abstand), 0.0);
    p.scale(skala, skala);
    p.setFont(QFont(QStringLiteral("Liberation Sans")));
    wind::QtMaler maler(p, QGuiApplication::palette(), 1.0);
    Dachskizze_zeichnen(maler, i == 1);
    p.restore();
    text(p, {i * (breite + abstand) + breite / 2.0, kDachskizzeHoehe * skala + 10.0},
         i == 0 ? QStringLiteral("Flachdach") : QStringLiteral("Satteldach"), kTitel, Qt::AlignCenter, true);
  }
}

struct Eintrag {
  const char* name;
  QSizeF groesse;  // points
  void (*zeichnen)(QPainter&);
};

const Eintrag kSkizzen[] = {
    {"dachformen", {kDachskizzeBreite * 0.85 * 2.0 + 30.0, kDachskizzeHoehe * 0.85 + 16.0}, dachformen},
    {"traufen", {4.0 * 117.0, 120.0}, traufen},
    {"waende", {468.0, 212.0}, waende},
    {"flachdach", {340.0, 212.0}, flachdach},
    {"satteldach", {468.0, 256.0}, satteldach},
    {"hoehen", {468.0, 264.0}, hoehen},
};

}  // namespace

wind::Skizzen Skizzen() {
  wind::Skizzen alle;
  for (const Eintrag& s : kSkizzen) alle[QString::fromLatin1(s.name)] = {s.groesse, s.zeichnen};
  return alle;
}

}  // namespace lastaro3d
