// The main window's pictures: the cross-section sketch (Image7) and the chart legend (Image6).
#include "QtMaler.h"
#include "Steuerelemente.h"
#include "Unit1.h"
#include "Unit4.h"
#include "Zahlentext.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace {

// The number of cables as a whole number: a text that is not one (also "2.5", or a number
// beyond the range of int) reads 0, and the sketch then shows no cables; the computation of
// the cable route reads the same field as a decimal number.
int Ganzzahl(const QLineEdit* feld) {
  bool ok = false;
  const int n = feld->text().toInt(&ok);
  return ok ? n : 0;
}

float Single(const QLineEdit* feld) { return wind::Single(wind::lies(feld)); }

// Draws on a white picture the size of `bild` and shows it there.
template <class Zeichnung>
void Bild(QLabel* bild, const QPalette& palette, Zeichnung zeichnen) {
  QPixmap p(bild->size());
  p.fill(Qt::white);
  {
    QPainter maler(&p);
    wind::QtMaler m(maler, palette);
    zeichnen(m, p.width(), p.height());
  }
  bild->setPixmap(p);
}

}  // namespace

kraftbeiwerte::Skizzeneingaben TForm1::Skizzeneingaben() const {
  kraftbeiwerte::Skizzeneingaben e;
  e.Aussenmass = Single(Edit9);
  e.Stielbreite = Single(Edit2);
  e.dreieck = rg2->itemIndex() == 0;
  e.kreis = rg3->itemIndex() == 1;
  e.h = Hauptwerte();
  e.g = Form4_->Geometrie();
  e.Fahrstuhl_Radius = Single(Form4_->Edit7);
  e.Kabel_Anzahl = Ganzzahl(Form4_->Edit15);
  e.Leiter_Stielbreite = Single(Form4_->Edit5);
  e.Kabel_Abstand = Single(Form4_->Edit17);
  return e;
}

void TForm1::Skizze_zeichnen() {
  const kraftbeiwerte::Skizzeneingaben e = Skizzeneingaben();
  Bild(Image7, palette(), [&e](wind::Maler& m, int breite, int hoehe) {
    kraftbeiwerte::SchaftskizzeZeichnen(m, e, breite, hoehe);
  });
}

void TForm1::Legende_zeichnen() {
  const bool din = cb1->isChecked(), en = cb2->isChecked(), esdu = cb3->isChecked();
  Bild(Image6, palette(), [=](wind::Maler& m, int breite, int hoehe) {
    kraftbeiwerte::LegendeZeichnen(m, din, en, esdu, breite, hoehe);
  });
}
