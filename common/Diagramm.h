#pragma once
// The suite's charts: QCustomPlot used directly, with one helper for the common look (white
// background, dotted grid, axis titles, legend when asked), the automatic range with a margin,
// and drawing a plot at a given size into an image or into a rectangle of a painter (sheets,
// reports, PDF). qcustomplot.h is included only by the .cpp files that use it.

#include <QString>
#include <span>

class QColor;
class QCPGraph;
class QCustomPlot;
class QImage;
class QPainter;
class QRectF;
class QSize;

namespace wind {

// Gives `plot` the suite's look: white background; a frame of four axes (top and right
// without labels, their ranges following bottom and left); a dotted grey grid without sub
// grid; the titles `xTitel` and `yTitel`; fonts in Liberation Sans with sizes in pixels, so
// that a plot drawn on a printer or PDF keeps its proportions; the legend (top right, white,
// thin frame) only when `legende`.
void DiagrammEinrichten(QCustomPlot& plot, const QString& xTitel, const QString& yTitel,
                        bool legende = false);

// Adds a graph of the points (x[i], y[i]) (the shorter length counts) as a solid line of
// `farbe`, `breite` pixels wide, named `name` in the legend. The plot owns the graph.
QCPGraph* KurveHinzufuegen(QCustomPlot& plot, const QString& name, std::span<const double> x,
                           std::span<const double> y, const QColor& farbe, double breite = 1.5);

// Sets the axes of all visible plottables to the extent of their finite data, widened by
// `rand` times the span on each side (BereichMitRand: safe for no data, a single value and
// NaN). Does not replot.
void BereichAnpassen(QCustomPlot& plot, double rand = 0.05);

// The plot laid out and drawn at `groesse` pixels on white, whatever the size of its widget
// (a plot on a hidden tab has none). An empty size gives a null image.
QImage DiagrammAlsBild(QCustomPlot& plot, const QSize& groesse);

// Draws the plot into `rechteck` (painter coordinates) as vectors: laid out as on a 96-dpi
// screen at the rectangle's physical size on the device, then scaled into it, so labels keep
// their size on a high-resolution printer or PDF. The painter's state is restored.
void DiagrammZeichnen(QCustomPlot& plot, QPainter& p, const QRectF& rechteck);

}  // namespace wind
