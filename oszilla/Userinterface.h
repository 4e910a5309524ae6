#pragma once
// Oszilla's main window: the input model of the single-degree-of-freedom oscillator and the
// four pages "System", "Belastung", "Ergebnisse" and "Dämpfer", worked through from left to
// right, with the tool panel below them.

#include "Daempfer.h"
#include "Projektdatei.h"
#include "Spektrum.h"
#include "Systeme.h"

#include <QJsonObject>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QCustomPlot;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

class TFormSystemwahl;
class TFormDaempfung;
class TFormZeitintervall;

class TFormUserinterface : public QWidget {
  Q_OBJECT
 public:
  explicit TFormUserinterface(QWidget* eltern = nullptr);
  ~TFormUserinterface() override;

  const oszilla::Eingabemodell& modell() const { return m_; }
  oszilla::Eingabemodell& modell() { return m_; }
  TFormSystemwahl* systemwahl() const { return Systemwahl_; }
  TFormDaempfung* daempfung() const { return Daempfung_; }
  TFormZeitintervall* zeitintervall() const { return Zeitintervall_; }

  // The inputs as project steps that reproduce this state from the start-up state.
  QList<wind::Schritt> Projektschritte() const;
  // The model values that --calc reports (SI units, unrounded).
  QJsonObject Ergebnisse() const;
  // What the user does when going on: the pages "System", "Belastung", "Ergebnisse" and
  // "Dämpfer" shown in turn.
  void SeitenDurchgehen();

  // Handlers.
  void EditChange();
  void SeiteSystemAktualisieren();
  void ComboBoxEigenformChange();
  void EigenformenZeichnen();
  void Uebernehmen(int modus);  // 0 mode 1, 1 mode 2, 2 mode n
  void BtnSystemClick();
  void BtnDaempfungClick();
  void BtnZeitintervallClick();
  void BtnKurzhilfeClick();
  void BtnDruckenClick();
  // A dialog of the main window opened: the main window is disabled while it is shown.
  void DialogGeoeffnet(QWidget* dialog);
  // A dialog closed (its OK or its frame): the main window is enabled and active again, and
  // refreshes the page in front when that is "System" or "Belastung".
  void DialogGeschlossen();

  // "Belastung".
  void FormWaehlen(int form);  // 1 … 5
  void BtnHinzufuegenClick();
  void BtnLoeschenClick();
  void BtnEinlesenClick();
  void BtnDatenformatClick();
  void Edit18Change();
  void Edit18Enter();
  void Edit18Uebernehmen();
  void SeiteBelastungAktualisieren();
  void BelastungZeichnen();
  // The time-step dialog took a time step (see TFormZeitintervall::uebernommen).
  void ZeitschrittUebernommen(const QString& text, bool geaendert);

  // "Ergebnisse".
  void SchwingerfeldChange(QLineEdit* feld);
  void AnfangsbedingungenChange();
  void SeiteErgebnisseAktualisieren();
  void BtnBerechnenClick();
  void BtnAchtungClick();
  void ComboBox1Change();
  // Whether the oscillator fields or the initial conditions hold an entry that was refused.
  bool schwingerFehler() const { return schwingerFehler_; }
  bool anfangFehler() const { return anfangFehler_; }
  const oszilla::Spektrum& spektrumBelastung() const { return spektrumBelastung_; }
  const oszilla::Spektrum& spektrumAntwort() const { return spektrumAntwort_; }

  // Where the n-th mode samples in `EigenformN` come from: the system and mode number of the
  // last drawing of the n-th mode.
  struct Herkunft {
    int systemtyp = 1;
    int n = 3;
  };
  Herkunft EigenformNHerkunft() const { return herkunftN_; }

  // "Dämpfer".
  void SeiteDaempferAktualisieren();
  // Edit4 and Edit7: valid bounds show the groups and recompute, invalid ones hide them.
  void GrenzenChange();
  // The eleven variants into the grid and the two chart scales.
  void VariantenBerechnen();
  // The magnification chart of the ticked variant (radio buttons, tick boxes and the list).
  void VergroesserungZeichnen();
  void RChart6Doppelklick();
  const std::array<oszilla::Daempfervariante, 11>& daempfervarianten() const { return varianten_; }
  // Largest V_y and V_z over all eleven variants (the chart scales).
  long double skalaY() const { return skalaY_; }
  long double skalaZ() const { return skalaZ_; }

  // Controls, named as in the designer.
  QTabWidget* PageControl1 = nullptr;
  // Tool panel.
  QGroupBox* Werkzeugleiste = nullptr;
  QPushButton *BtnVerlassen = nullptr, *BtnKurzhilfe = nullptr, *BtnDrucken = nullptr,
              *BtnProjektOeffnen = nullptr, *BtnProjektSpeichern = nullptr;
  // "System".
  QGroupBox* GroupSystemparameter = nullptr;
  QLabel *LabelL = nullptr, *LabelL2 = nullptr, *LabelEI = nullptr, *LabelEI2 = nullptr, *LabelM = nullptr,
         *LabelM2 = nullptr;
  QLabel *LabelIndexL1 = nullptr, *LabelIndexL2 = nullptr, *LabelIndexEI1 = nullptr, *LabelIndexEI2 = nullptr,
         *LabelIndexM1 = nullptr, *LabelIndexM2 = nullptr;
  QLabel *LabelEinheitL2 = nullptr, *LabelEinheitEI2 = nullptr, *LabelEinheitM = nullptr,
         *LabelEinheitM2 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit20 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit5 = nullptr,
            *Edit6 = nullptr;
  QPlainTextEdit* MemoDaempfung = nullptr;
  QPushButton* BtnDaempfung = nullptr;
  QGroupBox* GroupSystemskizze = nullptr;
  QLabel* ImageSystem = nullptr;
  QPushButton* BtnSystem = nullptr;
  QGroupBox* GroupEigenformen = nullptr;
  QComboBox* ComboBoxEigenform = nullptr;
  QCheckBox *CheckBoxEigenform1 = nullptr, *CheckBoxEigenform2 = nullptr, *CheckBoxEigenformN = nullptr;
  QTableWidget* StringGridEigenform = nullptr;
  QCustomPlot* ChartEigenform = nullptr;
  QGroupBox* GroupZweimassen = nullptr;
  QLineEdit *EditZ11 = nullptr, *EditZ12 = nullptr, *EditZ21 = nullptr, *EditZ22 = nullptr;
  QGroupBox* GroupGeneralisiert = nullptr;
  QLabel* LabelEigenformN = nullptr;
  QLineEdit *EditF1 = nullptr, *EditF2 = nullptr, *EditFN = nullptr, *EditM1 = nullptr, *EditM2 = nullptr,
            *EditMN = nullptr, *EditK1 = nullptr, *EditK2 = nullptr, *EditKN = nullptr;
  QPushButton *BtnUebernehmen1 = nullptr, *BtnUebernehmen2 = nullptr, *BtnUebernehmenN = nullptr;
  // "Belastung".
  QGroupBox *GroupBelastungHinzufuegen = nullptr, *GroupGrundeinstellungen = nullptr, *GroupBelastung = nullptr;
  QLineEdit *Edit8 = nullptr, *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr;
  QLabel *LabelEdit17 = nullptr, *LabelIndexEdit17 = nullptr, *LabelEinheitEdit17 = nullptr, *LabelDeltaT = nullptr, *LabelEnter = nullptr;
  QLabel* ImageLastformen = nullptr;
  QRadioButton *RB_Form1 = nullptr, *RB_Form2 = nullptr, *RB_Form3 = nullptr, *RB_Form4 = nullptr,
               *RB_Form5 = nullptr;
  QPushButton *BtnHinzufuegen = nullptr, *BtnLoeschen = nullptr, *BtnEinlesen = nullptr,
              *BtnDatenformat = nullptr, *BtnZeitintervall = nullptr;
  QCustomPlot* RChart1 = nullptr;
  // "Ergebnisse".
  QGroupBox *GroupEinmassenschwinger = nullptr, *GroupAnfangsbedingungen = nullptr,
            *GroupErgebnisse = nullptr, *GroupBelastungErgebnisse = nullptr;
  QLineEdit *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit19 = nullptr, *Edit12 = nullptr,
            *Edit13 = nullptr, *Edit14 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QCustomPlot *RChart2 = nullptr, *RChart3 = nullptr, *RChart4 = nullptr, *RChart5 = nullptr;
  QPushButton *BtnBerechnen = nullptr, *BtnAchtung = nullptr;
  // "Dämpfer".
  QGroupBox *GroupDaempferSystem = nullptr, *GroupMassenverhaeltnis = nullptr, *GroupVarianten = nullptr,
            *GroupVergroesserung = nullptr;
  QLineEdit *EditDaempferM = nullptr, *EditDaempferK = nullptr, *EditDaempferF = nullptr, *Edit4 = nullptr,
            *Edit7 = nullptr;
  QTableWidget* StringGridVarianten = nullptr;
  std::array<QRadioButton*, 11> RB_Variante{};
  QCheckBox *CheckBoxVy = nullptr, *CheckBoxVeq = nullptr, *CheckBoxV0 = nullptr;
  QComboBox* ComboBoxVergroesserung = nullptr;
  QCustomPlot* RChart6 = nullptr;
  QLabel* ImageDaempfer = nullptr;

 protected:
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void seiteSystemAnlegen(QWidget* seite);
  void seiteBelastungAnlegen(QWidget* seite);
  void seiteErgebnisseAnlegen(QWidget* seite);
  void seiteDaempferAnlegen(QWidget* seite);
  void leisteAnlegen();
  void verbinden();
  void FormCreate();
  void seiteGezeigt(int index);
  void labelsNachSystem();
  void ergebnisseZeigen(const oszilla::Generalisiert& g);
  void ergebnisseLeeren();
  void systemskizzeZeichnen();
  void daempferskizzeZeichnen();
  void DaempfungZeigen();
  void BelastungsdateiAnzeigen();
  void tmaxAnwenden(bool enter, bool hinweisWar);
  int lastform() const;
  void Integrieren();
  void LastZeichnen();
  void LastspektrumZeichnen();
  void AntwortZeichnen();
  void AntwortspektrumZeichnen();
  void AchtungPruefen();
  const std::vector<double>& antwort() const;
  void BelastungsschritteAnhaengen(QList<wind::Schritt>& s) const;
  void DaempferschritteAnhaengen(QList<wind::Schritt>& s) const;
  // A field's text and the model value behind it.
  struct Feldstand {
    QString text;
    long double wert = 0;
  };
  void SchwingerschritteAnhaengen(QList<wind::Schritt>& s, std::array<Feldstand, 3> vorher, bool verborgen) const;

  // What changed the load history since start-up, in order, so that project steps can
  // reproduce it: pieces with their field texts, clearing, file loads, Tmax entries and
  // time-step changes.
  struct Lastvorgang {
    enum class Art { Glied, Loeschen, Datei, Tmax, Zeitschritt };
    Art art = Art::Glied;
    int form = 1;
    QStringList texte;  // Glied: Edit8, Edit15, Edit16, Edit17; Datei: path; Tmax, Zeitschritt: the text
    bool enter = false;  // Tmax applied by Enter
  };
  std::vector<Lastvorgang> lastvorgaenge_;
  QString tmaxText_ = QStringLiteral("10");  // Edit18 as the last logged operation left it
  bool schwingerFehler_ = false, anfangFehler_ = false;
  QLineEdit* letztesSchwingerfeld_ = nullptr;
  oszilla::Spektrum spektrumBelastung_, spektrumAntwort_;

  oszilla::Eingabemodell m_;
  std::array<oszilla::Daempfervariante, 11> varianten_{};
  long double skalaY_ = 0, skalaZ_ = 0;
  std::array<QLabel*, 3> farbfelder_{};  // the curve colours beside the tick boxes
  // Edit4 and Edit7 as they were at the last valid pair of bounds (the model's bounds).
  std::array<QString, 2> grenzenTexte_{QStringLiteral("0.04"), QStringLiteral("0.08")};
  Herkunft herkunftN_;
  bool eingabenGueltig_ = true;
  TFormSystemwahl* Systemwahl_ = nullptr;
  TFormDaempfung* Daempfung_ = nullptr;
  TFormZeitintervall* Zeitintervall_ = nullptr;
};

// The main window with its dialogs, in the start-up state.
std::unique_ptr<TFormUserinterface> ErstelleOszilla();
