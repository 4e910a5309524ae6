#pragma once
// The system dialog: one of the six structural systems of the "System" page.

#include "Nebenfenster.h"
#include "Systeme.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TFormSystemwahl : public Nebenfenster {
  Q_OBJECT
 public:
  TFormSystemwahl(oszilla::Eingabemodell& modell, QWidget* hauptfenster);

  // Handlers.
  void FormActivate();
  void RadioClick(int systemtyp);
  void BtnOKClick();

  // Controls, named as in the designer.
  QGroupBox* GroupSystem = nullptr;
  QLabel* ImageSysteme = nullptr;
  std::array<QRadioButton*, oszilla::kAnzahlSysteme> RB_System{};  // RB_System1 … RB_System6
  QPushButton* BtnOK = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  oszilla::Eingabemodell& m_;
};
