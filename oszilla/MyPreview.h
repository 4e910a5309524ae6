#pragma once
// The print preview of Oszilla's report: one page of the rendered report at a time in a
// scroll box, page buttons and zoom below, and at the right the choice of the pages to print.
// The window sees the keys before its controls: Esc or x closes, E/N/P go to the last, next
// and previous page, the page keys scroll and turn the page at the top or bottom edge, and
// characters other than those of the page and zoom fields are discarded.

#include "Blatt.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;

class TFormMyPreview : public QWidget {
  Q_OBJECT
 public:
  // A window of `eltern` (deleted when closed) showing `bericht` from its first page at 50 %.
  TFormMyPreview(const wind::Blatt& bericht, QWidget* eltern = nullptr);
  ~TFormMyPreview() override;

  int seite() const { return seite_; }  // 1-based
  int seiten() const { return seiten_; }
  int zoom() const { return zoom_; }     // percent
  // The ticked pages, 0-based, in page order.
  QList<int> Druckauswahl() const;

  void BtnErsteClick();
  void BtnVorherigeClick();
  void BtnNaechsteClick();
  void BtnLetzteClick();
  void BtnZoomPlusClick();
  void BtnZoomMinusClick();
  void BtnDruckenClick();
  void BtnAbbrechenClick();
  void SeiteZeigen(int seite);  // 1-based, clamped
  void ZoomSetzen(int prozent);

  QStatusBar* StatusBar1 = nullptr;
  QWidget* PanelUnten = nullptr;
  QPushButton *BtnErste = nullptr, *BtnVorherige = nullptr, *BtnNaechste = nullptr, *BtnLetzte = nullptr;
  QLineEdit *EditSeite = nullptr, *EditZoom = nullptr;
  QPushButton *BtnZoomPlus = nullptr, *BtnZoomMinus = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  QLabel* ImageSeite = nullptr;
  QGroupBox* GroupDruckauswahl = nullptr;
  QPushButton *BtnDrucken = nullptr, *BtnAbbrechen = nullptr;
  QCheckBox *CheckBoxSystem = nullptr, *CheckBoxBelastung = nullptr, *CheckBoxErgebnisse = nullptr,
            *CheckBoxDaempfer = nullptr;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  // A key as the window sees it first; true when it is used up here.
  bool Taste(QKeyEvent* e);
  void Blaettern(bool vor, int schritt);
  void neuMalen();

  wind::Blatt bericht_;
  int seiten_ = 1;
  int seite_ = 1;
  int zoom_ = 50;
};
