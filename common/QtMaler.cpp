/*
 * Implements the Maler drawing interface on a QPainter. Colour, pen width, line style and font
 * size are held as fields and turned into the painter's pen and font. Each pen setter rebuilds the
 * whole pen through stiftSetzen. A font size change refreshes the cached metrics and empties the
 * text-width cache that Text and Textbreite share. MalerBild wraps this for a white pixmap and
 * ends the painter before returning the pixmap.
 */
#include "QtMaler.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace wind {

namespace {

// Copies the points one by one into a QPolygon, reserving the size first.
QPolygon polygon(const std::vector<Punkt>& punkte) {
  QPolygon p;
  p.reserve(static_cast<qsizetype>(punkte.size()));
  for (const Punkt& q : punkte) p << QPoint(q.x, q.y);
  return p;
}

}  // namespace

QtMaler::QtMaler(QPainter& maler, const QPalette& palette, double strich)
    : p_(maler), palette_(palette), strich_(strich), metrik_(maler.font()) {
  // Installs the default pen (black, width 1, solid) before anything is drawn.
  p_.setRenderHint(QPainter::Antialiasing, false);
  Stift(stift_);
  // schriftGesetzt_ is still false here, so the early return in Schriftgroesse cannot skip the
  // first font setup: 8 pt becomes lround(10.67) = 11 px.
  Schriftgroesse(groesse_);
}

// The two system colours come from the palette's active group; an rgb colour uses its own
// components.
QColor QtMaler::farbe(Farbe f) const {
  switch (f.art) {
    case Farbe::Art::Hervorhebung: return palette_.color(QPalette::Active, QPalette::Highlight);
    case Farbe::Art::Schaltflaeche: return palette_.color(QPalette::Active, QPalette::Button);
    case Farbe::Art::rgb: break;
  }
  return QColor(f.r, f.g, f.b);
}

void QtMaler::Stift(Farbe f) {
  stift_ = f;
  stiftSetzen();
}

void QtMaler::Stiftbreite(int pixel) {
  // A width of 0 or less becomes 1.
  breite_ = std::max(1, pixel);
  stiftSetzen();
}

void QtMaler::Linienstil(Linienart art) {
  linienart_ = art;
  stiftSetzen();
}

void QtMaler::stiftSetzen() {
  QPen stift(farbe(stift_));
  // With strich_ set, the width is in painter units and scales with the transform: strich 0.5 and
  // width 3 give 1.5 units. Otherwise the pen is cosmetic, a whole number of device pixels.
  if (strich_ > 0) {
    stift.setWidthF(strich_ * breite_);
    stift.setCosmetic(false);
    stift.setJoinStyle(Qt::MiterJoin);
  } else {
    stift.setWidth(breite_);
    stift.setCosmetic(true);
  }
  // Round caps only above width 1.
  if (breite_ > 1) stift.setCapStyle(Qt::RoundCap);
  // Dash lengths in pen widths, long enough to be told apart on a small picture.
  switch (linienart_) {
    case Linienart::gestrichelt: stift.setDashPattern({5, 3}); break;
    case Linienart::Strichpunkt: stift.setDashPattern({9, 3, 2, 3}); break;
    case Linienart::durchgezogen: break;
  }
  p_.setPen(stift);
}

void QtMaler::Schriftgroesse(int punkte) {
  // After the first call, an unchanged size changes nothing.
  if (punkte == groesse_ && schriftGesetzt_) return;
  schriftGesetzt_ = true;
  groesse_ = punkte;
  QFont schrift = p_.font();
  // The pictures are 96 dpi canvases: 1 pt = 4/3 px.
  schrift.setPixelSize(std::max(1, static_cast<int>(std::lround(punkte * 4.0 / 3.0))));
  p_.setFont(schrift);
  // Metrics are read after setFont, and the width cache is emptied because its widths were
  // measured at the old size.
  metrik_ = p_.fontMetrics();
  breiten_.clear();
}

int QtMaler::breite(const QString& text) const {
  auto it = breiten_.constFind(text);
  // Measures only on a miss. The cache is mutable, so this const method can fill it.
  if (it == breiten_.cend()) it = breiten_.insert(text, metrik_.horizontalAdvance(text));
  return *it;
}

void QtMaler::Polygon(const std::vector<Punkt>& ecken) {
  if (ecken.empty()) return;
  // The brush is set again on every call because Linie leaves it set to the pen colour.
  p_.setBrush(farbe(pinsel_));
  p_.drawPolygon(polygon(ecken));
}

void QtMaler::Polylinie(const std::vector<Punkt>& punkte) {
  // A polyline needs at least two points; fewer draw nothing.
  if (punkte.size() < 2) return;
  p_.drawPolyline(polygon(punkte));
}

void QtMaler::Linie(Punkt von, Punkt bis) {
  if (von == bis && breite_ > 1) {
    // A dot as wide as the pen: a zero-length line is not drawn by every paint engine.
    const double r = (strich_ > 0 ? strich_ * breite_ : breite_) / 2.0;
    const QPen stift = p_.pen();
    p_.setPen(Qt::NoPen);
    p_.setBrush(farbe(stift_));
    p_.drawEllipse(QPointF(von.x, von.y), r, r);
    p_.setPen(stift);
    return;
  }
  p_.drawLine(von.x, von.y, bis.x, bis.y);
}

void QtMaler::Ellipse(int links, int oben, int rechts, int unten) {
  p_.setBrush(farbe(pinsel_));
  // The width is rechts − links: (10, 10, 20, 30) gives a 10 × 20 rectangle.
  p_.drawEllipse(QRect(links, oben, rechts - links, unten - oben));
}

void QtMaler::Flaeche(int links, int oben, int rechts, int unten) {
  // An empty or inverted rectangle draws nothing.
  if (rechts <= links || unten <= oben) return;
  if (weissDurchsichtig_ && pinsel_ == farben::Weiss) {
    const QPainter::CompositionMode modus = p_.compositionMode();
    // Source mode writes the transparent pixels over what is there; normal blending of a
    // transparent colour would leave the area unchanged. The previous mode is restored afterwards.
    p_.setCompositionMode(QPainter::CompositionMode_Source);
    p_.fillRect(links, oben, rechts - links, unten - oben, Qt::transparent);
    p_.setCompositionMode(modus);
    return;
  }
  p_.fillRect(links, oben, rechts - links, unten - oben, farbe(pinsel_));
}

void QtMaler::Text(int x, int y, const std::string& text) {
  const QString t = QString::fromStdString(text);
  // The text sits on a box in the brush colour, as wide as the text and as high as the font.
  // Adding the ascent makes y the top of the text, not its baseline.
  p_.fillRect(x, y, breite(t), metrik_.height(), farbe(pinsel_));
  p_.drawText(x, y + metrik_.ascent(), t);
}

int QtMaler::Textbreite(const std::string& text) const {
  return breite(QString::fromStdString(text));
}

// The height depends only on the font, not on the text.
int QtMaler::Texthoehe(const std::string&) const { return metrik_.height(); }

QPixmap MalerBild(const QSize& groesse, const QPalette& palette,
                  const std::function<void(Maler& maler, int breite, int hoehe)>& zeichnen) {
  QPixmap bild(groesse);
  bild.fill(Qt::white);
  {
    QPainter p(&bild);
    QtMaler maler(p, palette);
    zeichnen(maler, bild.width(), bild.height());
  }
  return bild;
}

}  // namespace wind
