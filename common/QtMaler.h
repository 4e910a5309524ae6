#pragma once
// The painter of the suite on a QPainter: pictures of the forms (QPixmap, QImage) as well as
// printers and PDF files. System colours come from the palette given.

#include "Maler.h"

#include <QColor>
#include <QFontMetrics>
#include <QHash>
#include <QPalette>
#include <QPixmap>
#include <QSize>
#include <functional>

class QPainter;

namespace wind {

class QtMaler final : public Maler {
 public:
  // Paints with `maler`, whose font gives the face name; sizes are set in points of a 96 dpi
  // canvas (pixels of the painter's coordinates). Polygons and lines are not antialiased.
  // `strich` 0 draws lines one device pixel wide; otherwise that wide in the painter's
  // coordinates, for pictures that are scaled onto paper.
  QtMaler(QPainter& maler, const QPalette& palette, double strich = 0.0);

  QColor farbe(Farbe f) const;
  // Filling an area with white makes it transparent instead (a picture laid over another).
  void WeissDurchsichtig(bool an) { weissDurchsichtig_ = an; }

  void Pinsel(Farbe f) override { pinsel_ = f; }
  Farbe Pinsel() const override { return pinsel_; }
  void Stift(Farbe f) override;
  Farbe Stift() const override { return stift_; }
  void Schriftgroesse(int punkte) override;
  int Schriftgroesse() const override { return groesse_; }
  void Stiftbreite(int pixel) override;
  int Stiftbreite() const override { return breite_; }
  void Linienstil(Linienart art) override;
  Linienart Linienstil() const override { return linienart_; }

  void Polygon(const std::vector<Punkt>& ecken) override;
  void Polylinie(const std::vector<Punkt>& punkte) override;
  void Linie(Punkt von, Punkt bis) override;
  void Flaeche(int links, int oben, int rechts, int unten) override;
  void Text(int x, int y, const std::string& text) override;
  void Ellipse(int links, int oben, int rechts, int unten) override;
  int Textbreite(const std::string& text) const override;
  int Texthoehe(const std::string& text) const override;

 private:
  QPainter& p_;
  QPalette palette_;
  double strich_ = 0.0;
  bool weissDurchsichtig_ = false;
  bool schriftGesetzt_ = false;
  QFontMetrics metrik_;
  // Widths of the texts measured at the current font size: labels are measured to be
  // placed, then written.
  mutable QHash<QString, int> breiten_;
  int breite(const QString& text) const;
  // Sets the painter's pen from colour, width and style.
  void stiftSetzen();
  Farbe pinsel_ = farben::Weiss, stift_ = farben::Schwarz;
  int groesse_ = 8;
  int breite_ = 1;
  Linienart linienart_ = Linienart::durchgezogen;
};

// A white picture of `groesse` pixels drawn by `zeichnen` through a QtMaler with `palette`
// (the pictures of the forms: sketches, legends).
QPixmap MalerBild(const QSize& groesse, const QPalette& palette,
                  const std::function<void(Maler& maler, int breite, int hoehe)>& zeichnen);

}  // namespace wind
