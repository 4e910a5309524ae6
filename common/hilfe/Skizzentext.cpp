/*
 * Draws sketch labels at fractional point sizes: each font is built at ten times the size in
 * pixels and drawn through a painter scaled by 1/10. A label is split at its first underscore into
 * a base and a subscript at 0.72 of the size, and both are measured together for the alignment.
 */
#include "Skizzentext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace wind {

QFont SkizzenSchrift(double pt, bool kursiv) {
  QFont f(QStringLiteral("Liberation Sans"));
  // Rounded pixel size of at least 1. For example, 8 pt gives 80 px, which is drawn at 8 after the
  // scaling.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pt * 10.0))));
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setItalic(kursiv);
  return f;
}

void SkizzenText(QPainter& p, QPointF pos, const QString& s, int ausrichtung, double pt, const QColor& farbe,
                 bool kursiv) {
  const qsizetype strich = s.indexOf(u'_');
  const QString basis = strich < 0 ? s : s.left(strich), index = strich < 0 ? QString() : s.mid(strich + 1);
  const QFont f = SkizzenSchrift(pt, kursiv), k = SkizzenSchrift(pt * 0.72, kursiv);
  const QFontMetricsF mf(f), mk(k);
  const double bBasis = mf.horizontalAdvance(basis), breite = (bBasis + mk.horizontalAdvance(index)) / 10.0;
  double x = pos.x(), y = pos.y();
  if (ausrichtung & Qt::AlignHCenter) x -= breite / 2.0;
  else if (ausrichtung & Qt::AlignRight) x -= breite;
  // The cap height is measured in the tenfold font, so dividing by 20 gives half of it in points.
  if (ausrichtung & Qt::AlignVCenter) y += mf.capHeight() / 20.0;
  p.save();
  p.setPen(farbe);
  p.translate(x, y);
  p.scale(0.1, 0.1);
  p.setFont(f);
  p.drawText(QPointF(0.0, 0.0), basis);
  if (!index.isEmpty()) {
    p.setFont(k);
    p.drawText(QPointF(bBasis, pt * 10.0 * 0.25), index);
  }
  p.restore();
}

}  // namespace wind
