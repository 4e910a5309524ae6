#pragma once
// Kraftbeiwerte's main window: method choice, shaft parameters, slenderness, Reynolds number,
// ancillaries, the coefficient charts and the result grids.

#include "Anbauten.h"
#include "Din4131.h"
#include "Eingaben.h"
#include "En1993.h"
#include "Esdu.h"
#include "Projektdatei.h"
#include "Schaft.h"
#include "Schaftskizze.h"

#include <QJsonObject>
#include <QString>
#include <QMap>
#include <QVariant>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QCustomPlot;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TBlattkopf;
class TForm4;

namespace wind {
class Radiogruppe;
}

namespace kraftbeiwerte {
// What one evaluation read and computed: the geometry as read from the fields (the
// horizontals' width as used), the panel's areas, the Reynolds numbers, the ancillaries' values
// after the last method that ran, and what DIN V 4131 stored. A method that did not run keeps
// the values of its last run (at start 0, no directions).
struct Auswertung {
  float Aussenmass = 0, Gefachhoehe = 0, Stielbreite = 0, Diagonalenbreite = 0, Horizontalenbreite = 0;
  SchaftFlaechen flaechen;
  Reynoldswerte reynolds;
  Anbauwerte anbauten;
  float Schlankheit_lambda = 0, Abminderung_psi = 0, Voelligkeit_gesamt = 0;
  // Directions and values of the last valid DIN V 4131 result; empty until there is one.
  std::vector<float> Richtungen_DIN4131, Beiwerte_DIN4131;
  // Values per direction 0° … 360° of the last run of DIN EN 1993-3-1 and of the last valid
  // ESDU 81028 result; empty until there is one.
  std::vector<float> Beiwerte_EN1993, Beiwerte_ESDU_W, Beiwerte_ESDU_Q;
  // Drag coefficient of the circular members of the last valid ESDU result (0 for angular).
  float Cd_Kreis = 0;
  // The range messages of the methods in this evaluation, in the order shown.
  std::vector<QString> Meldungen;
};
}  // namespace kraftbeiwerte

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* eltern = nullptr);
  ~TForm1() override;

  TForm4* form4() const { return Form4_; }

  // The values TForm4 reads from this window.
  kraftbeiwerte::Hauptwerte Hauptwerte() const;

  // Asks for one evaluation after the running handler has returned; requests made before it
  // runs are served by that one evaluation.
  void Neuberechnung_anfordern();
  // One evaluation now (a pending request is served by it): the geometry, then every ticked
  // method in the order DIN V 4131, DIN EN 1993-3-1, ESDU 81028; the fields and cells it
  // changes repaint themselves.
  void Auswerten();
  // Runs the evaluation an input asked for that still waits behind the running handler (a
  // project's steps follow each other without the event loop), so that what is exported or
  // printed is what the window shows; nothing when none waits.
  void Auswertung_nachholen();
  const kraftbeiwerte::Auswertung& Ergebnis() const { return ergebnis_; }

  // The inputs as project steps that reproduce this state from the start-up defaults.
  QList<wind::Schritt> Projektschritte() const;
  // The values that --calc reports.
  QJsonObject Ergebnisse() const;

  // Handlers.
  void FormCreate();
  // The ancillaries' five computations on the current inputs, then a repaint.
  void FormShow();
  void cb1Click();
  void cb2Click();
  void cb3Click();
  void rg3Click();
  void CheckBoxAnbauClick(int gruppe);
  void CheckBox5Click();
  void RadioGroup2Click();
  void BitBtn1Click();
  void Edit7Exit();
  void Edit8Exit();
  // The validation of a checked number field (kraftbeiwerte::kFeldgrenzen) on leaving it.
  void Pruefen(QLineEdit* feld);
  void BitBtn4Click();
  void BitBtn2Click();
  // Spreadsheet export of StringGrid2: an .xlsx the user names, opened by the desktop.
  void BitBtn3Click();
  // Text export of StringGrid2 into "Ergebnisse.txt" in the working directory.
  void BitBtn5Click();
  // "Drucken…": the header of the result sheet, then the print dialog.
  void Drucken();
  // The result sheet with the header as it stands, through the print dialog.
  void Blatt_drucken();
  // Writes the result sheet as PDF (--calc --pdf); the reason when it cannot.
  std::optional<QString> Ergebnisblatt_speichern(const QString& pdf);

  // What the cross-section sketch shows, read from both windows.
  kraftbeiwerte::Skizzeneingaben Skizzeneingaben() const;
  // Draws one series on `chart`; x and y have equal length.
  void Widerstandsbeiwerte_Zeichnen(QCustomPlot* chart, std::span<const float> x, std::span<const float> y,
                                    const QString& name);

  // Input model of the module.
  float Aussenmass = kraftbeiwerte::start::kAussenmass;
  float Gefachhoehe = kraftbeiwerte::start::kGefachhoehe;
  float Stielbreite = kraftbeiwerte::start::kStielbreite;
  float Diagonalenbreite = kraftbeiwerte::start::kDiagonalenbreite;
  float Horizontalenbreite = kraftbeiwerte::start::kHorizontalenbreite;
  float Tragwerkslaenge = kraftbeiwerte::start::kTragwerkslaenge;
  std::array<float, kraftbeiwerte::kRichtungen> Windrichtungen{};
  float Eingabewert = 0;

 protected:
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void gruppeVerfahren();
  void gruppeSkizze();
  void gruppeTragwerk();
  void gruppeSchaft(QWidget* eltern);
  void gruppeSchlankheit(QWidget* eltern);
  void gruppeReynolds(QWidget* eltern);
  void gruppeAnbauten(QWidget* eltern);
  void gruppeErgebnisse();
  void gruppeKnoepfe();
  void verbinden();
  // Areas and solidity of one panel from the shaft fields and the panel antennas; switches the
  // bracing picture and the horizontals' field.
  void Flaeche_Voelligkeit_Schaft();
  // Reynolds numbers of the corner members and of the narrowest member.
  void Reynoldszahlen_berechnen();
  // The ancillaries' five computations, as every method runs them before it uses their values.
  void Anbauten_berechnen();
  void din4131();
  void en1993();
  void esdu();
  // The sketch on Image7, the legend on Image6, the series of the ticked methods on both charts.
  void Skizze_zeichnen();
  void Legende_zeichnen();
  void Diagramme_zeichnen();
  // Clears the value rows of StringGrid1 and writes their directions without degree signs.
  void Gitter1_leeren();
  void Gitter2_Spalte_leeren(int spalte);
  // One method's column over all directions: StringGrid2 rows 2 … 362 and StringGrid1's rows
  // 0° … 90°.
  void Richtungsspalte_schreiben(int spalte, const kraftbeiwerte::Richtungswerte& werte);
  void sichtbarkeitReynolds(bool auchOhneVerfahren);
  // What each input control holds, by object name, to tell the steps of a project from the
  // start-up state.
  QMap<QString, QVariant> eingabestand() const;

  kraftbeiwerte::Auswertung ergebnis_;
  bool angefordert_ = false;
  QMap<QString, QVariant> startstand_;
  TForm4* Form4_ = nullptr;

 public:
  // Controls, named as in the designer.
  QGroupBox *GroupBox5 = nullptr, *gb1 = nullptr;
  QCheckBox *cb1 = nullptr, *cb2 = nullptr, *cb3 = nullptr;
  QLabel* Label22 = nullptr;
  wind::Radiogruppe* RadioGroup1 = nullptr;
  QGroupBox* GroupBox7 = nullptr;
  QLabel* Image7 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  wind::Radiogruppe *rg2 = nullptr, *rg3 = nullptr;
  QLabel *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QLineEdit *Edit9 = nullptr, *Edit10 = nullptr, *Edit2 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr,
            *Edit7 = nullptr, *Edit8 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr, *Edit1 = nullptr,
            *Edit18 = nullptr, *Edit17 = nullptr;
  QLabel *Label20 = nullptr, *Label32 = nullptr;
  QGroupBox* GroupBox9 = nullptr;
  QCheckBox* CheckBox5 = nullptr;
  QLineEdit *Edit3 = nullptr, *Edit22 = nullptr, *Edit4 = nullptr, *Edit21 = nullptr, *Edit14 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QLineEdit *Edit13 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit19 = nullptr, *Edit20 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr;
  wind::Radiogruppe* RadioGroup2 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QGroupBox* GroupBox6 = nullptr;
  QLabel* Image6 = nullptr;
  QCustomPlot *RChart1 = nullptr, *RChart2 = nullptr;
  QTableWidget *StringGrid1 = nullptr, *StringGrid2 = nullptr;
  QGroupBox* GroupBox8 = nullptr;
  QPushButton *BitBtn3 = nullptr, *BitBtn5 = nullptr, *B_Drucken = nullptr, *BitBtn4 = nullptr, *BitBtn2 = nullptr,
              *B_Projekt_oeffnen = nullptr, *B_Projekt_speichern = nullptr;
  // The header of the result sheet (title, position, author), a window of its own.
  TBlattkopf* Blattkopf = nullptr;

 private:
  QList<QWidget*> schlankheitsfelder_;  // everything of GroupBox9 below CheckBox5
  QList<QWidget*> beschriftungBH_;      // the caption and unit of Edit6
};

// The main window with the ancillaries window, in the start-up state.
std::unique_ptr<TForm1> ErstelleKraftbeiwerte();
