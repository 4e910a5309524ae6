#pragma once
// The damping dialog: the logarithmic decrement δ = δ1 + δ2 + δ3 from a catalogue of mean
// values per part, or a free value per part.

#include "Nebenfenster.h"
#include "Systeme.h"

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TFormDaempfung : public Nebenfenster {
  Q_OBJECT
 public:
  TFormDaempfung(oszilla::Eingabemodell& modell, QWidget* hauptfenster);

  // Handlers.
  void FormActivate();
  // The parts of the three pages and their sum into `Daempfungsdekrement`. A free value
  // that does not convert (yet) counts as 0; its text stays as typed.
  void Neuberechnen();
  // Leaving a free-value field: a text that does not convert is emptied.
  void FreiwertVerlassen(int seite);
  void BtnOKClick();

  // The part δ1, δ2 or δ3 that page `seite` (0 … 2) gives now.
  float Teil(int seite) const;

  // Controls, named as in the designer; the catalogue entries are addressed by their captions.
  QTabWidget* PageControlDaempfung = nullptr;
  std::array<QGroupBox*, 3> GroupDaempfung{};
  std::array<std::vector<QRadioButton*>, 3> Katalog;
  std::array<QRadioButton*, 3> RB_Frei{};    // RB_Frei1 … RB_Frei3
  std::array<QLineEdit*, 3> EditFrei{};      // EditFrei1 … EditFrei3
  QLabel* LabelSumme = nullptr;
  QPushButton* BtnOK = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  void seiteGewaehlt(int seite);

  oszilla::Eingabemodell& m_;
};
