// The main window's pictures: the cross-section sketch (Image7) and the chart legend (Image6).
#include "QtMaler.h"
#include "Steuerelemente.h"
#include "Unit1.h"
#include "Unit4.h"
#include "Zahlentext.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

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
  Image7->setPixmap(wind::MalerBild(Image7->size(), palette(), [&e](wind::Maler& m, int breite, int hoehe) {
    kraftbeiwerte::SchaftskizzeZeichnen(m, e, breite, hoehe);
  }));
}

void TForm1::Legende_zeichnen() {
  const bool din = cb1->isChecked(), en = cb2->isChecked(), esdu = cb3->isChecked();
  Image6->setPixmap(wind::MalerBild(Image6->size(), palette(), [=](wind::Maler& m, int breite, int hoehe) {
    kraftbeiwerte::LegendeZeichnen(m, din, en, esdu, breite, hoehe);
  }));
}
