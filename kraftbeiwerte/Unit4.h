#pragma once
// The ancillaries window "Ein- und Anbauten": inputs of ladder, lift shaft, cable shafts,
// cable route and antenna, their areas, and the five computations that write the
// ancillaries' force coefficients. Created once with the main window and only shown and
// hidden; the main window governs which groups are visible and supplies its values.

#include "Anbauten.h"
#include "En1993.h"

#include <QWidget>
#include <QSet>
#include <QString>
#include <functional>

class QComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm4 : public QWidget {
  Q_OBJECT
 public:
  // A top-level window owned by the main window.
  explicit TForm4(QWidget* hauptfenster);

  // How the computations read the main window's values; until set, its start-up values.
  void setHauptwerte(std::function<kraftbeiwerte::Hauptwerte()> lesen);

  // The five computations: each reads its group's fields and the main window's values,
  // writes its read-only fields and the ticked results.
  void leiter();
  void fahrstuhl();
  void kabelschacht();
  void kabel();
  void antenne();

  const kraftbeiwerte::Anbauwerte& Werte() const { return werte_; }
  // The dimensions, orientations and areas the directional methods read, as the fields show them.
  kraftbeiwerte::AnbauGeometrie Geometrie() const;

  // A change runs the computations several times (its own handler, then once per ticked
  // method in the evaluation that follows). Within one round a computation's message is shown
  // once; the main window ends the round after its evaluation.
  void MeldungsrundeBeenden() { gezeigt_.clear(); }

  // Shows or hides GroupBox1 … GroupBox4 (ladder, lift shaft, cable shafts, cable route).
  void GruppeZeigen(int gruppe, bool sichtbar);
  // The main window's antenna choice: 0 single antenna, 1 antenna panels, 2 none.
  void Antennenwahl(int wahl);

  // Controls, named as in the designer.
  QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr, *GroupBox4 = nullptr,
            *GroupBox5 = nullptr, *GroupBox6 = nullptr;
  QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
            *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
            *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr,
            *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr,
            *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr, *Edit24 = nullptr, *Edit25 = nullptr,
            *Edit26 = nullptr, *Edit27 = nullptr, *Edit28 = nullptr, *Edit29 = nullptr, *Edit30 = nullptr,
            *Edit31 = nullptr, *Edit32 = nullptr;
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
            *ComboBox5 = nullptr, *ComboBox7 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QPushButton* BitBtn1 = nullptr;

 signals:
  // The main window is to be repainted (it re-evaluates once per batch of requests).
  void neuBewerten();

 private:
  kraftbeiwerte::Hauptwerte hauptwerte() const;
  void CheckBox1Click();
  void pruefen(QLineEdit* feld, QLineEdit* bezug = nullptr);
  void melden(const std::vector<std::string>& meldungen);

  std::function<kraftbeiwerte::Hauptwerte()> lesen_;
  kraftbeiwerte::Anbauwerte werte_;
  QList<QWidget*> zweiterSchacht_;  // labels and fields of the second cable shaft
  QList<QWidget*> einzelantenne_;   // controls shown for a single antenna only
  QSet<QString> gezeigt_;           // computation messages shown in the current round
};
