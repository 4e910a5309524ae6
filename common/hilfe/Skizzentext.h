#pragma once
// Labels of the help documents' vector sketches: Liberation Sans at any size in points, with
// "F_w" set as F with the subscript w.

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

class QPainter;

namespace wind {

// The sketches' font, set ten times larger for a painter scaled by 1/10, so that sizes need
// not be whole points.
QFont SkizzenSchrift(double pt, bool kursiv = false);

// Writes `s` about `pos` (painter unit one point): horizontally left, centred or right;
// vertically centred on the capital height, or with its baseline at pos (AlignBottom). The
// part after an underscore is a subscript. The painter's state is restored.
void SkizzenText(QPainter& p, QPointF pos, const QString& s, int ausrichtung = Qt::AlignCenter, double pt = 8.0,
                 const QColor& farbe = Qt::black, bool kursiv = false);

}  // namespace wind
