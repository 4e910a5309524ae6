#pragma once
// The time-step dialog of the "Belastung" page.

#include "Nebenfenster.h"
#include "Systeme.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFormZeitintervall : public Nebenfenster {
  Q_OBJECT
 public:
  TFormZeitintervall(oszilla::Eingabemodell& modell, QWidget* hauptfenster);

  // Handlers.
  void FormActivate();
  void BtnOKClick();

  // Whether the field was edited since the dialog was opened.
  bool geaendert() const { return geaendert_; }

 signals:
  // OK took the time step: `text` is the field's text, `geaendert` whether it was edited (the
  // history was then cleared). Sent before the dialog closes.
  void uebernommen(const QString& text, bool geaendert);

 public:

  // Controls, named as in the designer.
  QGroupBox* GroupZeitintervall = nullptr;
  QLineEdit* EditDeltaT = nullptr;
  QLabel* ImageZeitschritt = nullptr;  // a sampled load history with Δt marked
  QPlainTextEdit* MemoHinweis = nullptr;
  QPushButton* BtnOK = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  oszilla::Eingabemodell& m_;
  bool geaendert_ = false;
};
