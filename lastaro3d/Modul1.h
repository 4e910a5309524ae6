#pragma once
// Lastaro3D's main window: the input page (method, site, building, load area) and the
// result page with the two building views.

#include "Ansicht.h"
#include "Beiwerte.h"
#include "Boeendruck.h"
#include "Eingabeplan.h"
#include "Eingabemodell.h"
#include "Ergebnisblatt.h"
#include "Ergebnisjson.h"
#include "Projektdatei.h"
#include "Zonenlasten.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace wind {
class Radiogruppe;
}

class TAttika;
class TBlattkopf;
class TWindZKarte;

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* eltern = nullptr);
  ~TForm1() override;

  const lastaro3d::Eingabemodell& modell() const { return m_; }
  lastaro3d::Eingabemodell& modell() { return m_; }
  TAttika* attika() const { return Attika_; }
  TWindZKarte* karte() const { return WindZKarte_; }
  TBlattkopf* blattkopf() const { return Blattkopf_; }

  // What the input controls hold now, for the plan of project steps.
  lastaro3d::Eingabestand Eingabestand() const;
  // The inputs as project steps that reproduce this state from the start-up defaults.
  QList<wind::Schritt> Projektschritte() const;
  // The values that --calc reports.
  QJsonObject Ergebnisse() const;
  // What happens when the user goes on to the result page.
  void ErgebnisseiteZeigen();

  // Handlers.
  void Programmstart();
  void PruefungNULL(QLineEdit* feld);
  void BitBtn1Click();
  void BitBtn2Click();
  void Referenzgeschwindigkeit();
  void Berechnung_qref();
  void VeraenderungGK();
  void GK_BoxWechsel();
  void Bestimmung_von_ct();
  void Berechnung_Erhoeungsfaktor();
  void LinkWZKClick();
  void Solari();
  void Anpassung_Eingabemaske();
  void Dachneigung2(QLineEdit* feld);
  void Attika_Formular_Aufrufen();
  void Eingabe_Oeffnungen();
  void Flaeche_waehlen(QRadioButton* knopf);
  void Skalierung_Reset();
  void Faktor_skalieren();
  void Ansicht_wechseln();
  // "Drucken…": the header of the sheet (title, position, author), whose print button prints.
  void Drucken();
  // The result sheet on a printer chosen in the print dialog (or as PDF).
  void Blatt_drucken();
  // The result sheet as a PDF file; false with the reason when it cannot be written.
  bool Ergebnisblatt_speichern(const QString& pdf, QString* fehler = nullptr);
  // The pictures of the result page as Image1.png, Image2.png, Image6.png, Image8.png and
  // Image9.png in `ordner` (created when missing).
  bool Bilder_speichern(const QString& ordner, QString* fehler = nullptr) const;
  // Reads the inputs, corrects them as announced, calculates the zone loads of both wind
  // directions and the internal pressure, fits the two building views to their pictures and
  // shows the results on the result page.
  // A correction is announced once per state of the inputs: a redraw of the same inputs (page
  // re-selected, view switched) corrects silently.
  void Berechnen_und_Zeichnen();
  // The corrections announced for the inputs as they stand (kept across redraws); empty before
  // the first calculation.
  const lastaro3d::Korrekturen& LetzteKorrekturen() const { return korrekturen_; }

  // Peak velocity pressure q_p(z) [kN/m²] by the chosen method with the site of the model;
  // the Solari method takes the crosswind width of `richtung`, the building height and the
  // roof's decay factor from the fields.
  lastaro3d::Boeendruck Ber_q(float z, lastaro3d::Richtung richtung = lastaro3d::Richtung::W1) const;
  float Sol(float QBreite, float QHoehe) const;
  // Pressure coefficients for the current load area, eaves and roof type, wind from `richtung`.
  static float Interpol(float x, float x1, float x2, float y1, float y2);
  float C_Wand(const QString& Bereich, float hzud, lastaro3d::Richtung richtung = lastaro3d::Richtung::W1) const;
  float C_Dach(const QString& Bereich, float Zusatz, lastaro3d::Richtung richtung = lastaro3d::Richtung::W1) const;
  static float Innendruck(float Luv, float Alle, lastaro3d::Vorzeichen vorz);
  // The inputs of the calculation as the form holds them now.
  lastaro3d::Lasteingaben Eingaben() const;
  // The last calculation; valid once the result page has been shown.
  const lastaro3d::Zonenlasten& Zonenlasten() const { return zonenlasten_; }
  bool gerechnet() const { return gerechnet_; }
  // The view values of the last drawing pass (scale, origins, gap, block length factor).
  const lastaro3d::Ansichtswerte& Ansicht() const { return ansicht_; }
  // The view the user chose: rear view and zoom step.
  const lastaro3d::Ansichtszustand& Ansichtszustand() const { return ansichtszustand_; }
  // Screen position of a model point in Image1 (…W1) or Image2 (…W2).
  int TransXW1(float x, float z) const;
  int TransYW1(float y, float z) const;
  int TransXW2(float x, float z) const;
  int TransYW2(float y, float z) const;

 protected:
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void seite1Anlegen(QWidget* seite);
  void gruppeVerfahren(QWidget* seite);
  void gruppeStandort(QWidget* seite);
  void gruppeGeometrie(QWidget* seite);
  void gruppeFlaeche(QWidget* seite);
  void seite2Anlegen(QWidget* seite);
  void leisteAnlegen();
  void verbinden();
  QComboBox* sichtbareGelaendeliste() const;
  QComboBox* vereinfachteListeDerZone() const;
  void Dachneigung_schreiben(double hoehe1, double hoehe2, double breite);
  void Attika_uebernehmen(const std::optional<std::string>& gesamthoehe, bool keineTraufe);
  lastaro3d::Profilwahl profilwahl() const;
  lastaro3d::Beiwertlage beiwertlage(lastaro3d::Richtung richtung) const;
  lastaro3d::Attikawerte Attikawerte() const;
  void Bilder_zeichnen();
  // Shows the caveats that depend only on the inputs, or hides their line when none applies.
  void Eingabehinweise_zeigen();
  // Image1, Image2, Image6, Image7, Image8, Image9: the result pictures in drawing order.
  std::array<QLabel*, lastaro3d::kErgebnisbilder> Ergebnisbildfelder() const;
  lastaro3d::Ergebnisgroessen Bildgroessen() const;
  lastaro3d::Ergebnisblattinhalt Ergebnisblatt() const;

  lastaro3d::Eingabemodell m_;
  lastaro3d::Zonenlasten zonenlasten_;
  lastaro3d::Ansichtswerte ansicht_;
  lastaro3d::Ansichtszustand ansichtszustand_;
  bool neigungGerechnet_ = false;  // the pitch field holds a computed pitch, not its start-up text
  std::array<QPixmap, lastaro3d::kErgebnisbilder> bilder_;  // the result pictures as drawn
  static constexpr int kBild2 = 1;  // index of Image2 among them
  bool gerechnet_ = false;
  // The inputs as the form held them after the last calculation, its corrections made; a
  // calculation of the same inputs announces nothing.
  std::optional<lastaro3d::Lasteingaben> angekuendigt_;
  lastaro3d::Korrekturen korrekturen_;

 public:
  // Controls, named as in the designer.
  QTabWidget* TabbedNotebook1 = nullptr;
  // Method.
  QGroupBox* BerechnungsV = nullptr;
  QRadioButton *BV_AV = nullptr, *BV_VV = nullptr, *BV_K1 = nullptr;
  QLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
  QLineEdit *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr;
  // Site.
  QGroupBox* Standort = nullptr;
  QComboBox* Auswahl_WZ = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QLineEdit *Feld_Vref = nullptr, *Feld_qref = nullptr, *Feld_roh = nullptr;
  QComboBox *Auswahl_GK_AV = nullptr, *Auswahl_GK_VV_WZ1 = nullptr, *Auswahl_GK_VV_WZ23 = nullptr,
            *Auswahl_GK_VV_WZ4 = nullptr;
  QLabel* BedeutungGK = nullptr;
  wind::Radiogruppe* ExpLageBox = nullptr;
  QLineEdit* Feld_ct = nullptr;
  QRadioButton *u800m = nullptr, *o800m = nullptr;
  QLineEdit* Feld_HMS = nullptr;
  QLabel* ErhoehungsF = nullptr;
  QLineEdit* Feld_ErhF = nullptr;
  // Caveats of the site as entered, under the group in a warning colour (no message box).
  QLabel* L_Eingabehinweise = nullptr;
  // Building.
  QGroupBox* Gebaeudegeometrie = nullptr;
  wind::Radiogruppe* Auswahl_Dach = nullptr;
  QLabel *BildFlachdach = nullptr, *BildSatteldach = nullptr, *Abmessungen = nullptr;
  QLabel *L_Breite = nullptr, *L_Laenge = nullptr, *L_Hoehe1 = nullptr, *L_H1index = nullptr;
  QLabel *L_Hoehe2 = nullptr, *L_H2gleich = nullptr, *L_H2index = nullptr;
  QLabel *L_Winkel = nullptr, *L_alpha = nullptr, *L_alphagleich = nullptr, *L_alphaEinheit = nullptr;
  QLineEdit *Feld_Breite = nullptr, *Feld_Laenge = nullptr, *Feld_Hoehe1 = nullptr,
            *Feld_Hoehe2 = nullptr, *Feld_alpha = nullptr;
  QCheckBox* Check_Attika = nullptr;
  QLabel* M_Attika = nullptr;
  QLabel* L_Oeffnung = nullptr;
  QRadioButton *RB_kOeffnungen = nullptr, *RB_Oeffnungen = nullptr;
  QLabel *L_Giebelwand1 = nullptr, *L_Giebelwand2 = nullptr, *L_Traufwand1 = nullptr,
         *L_Traufwand2 = nullptr;
  QLineEdit *Feld_OefGw1 = nullptr, *Feld_OefGw2 = nullptr, *Feld_OefTw1 = nullptr,
            *Feld_OefTw2 = nullptr;
  // Load area.
  QGroupBox* GB_Area = nullptr;
  QRadioButton *RB_Area1 = nullptr, *RB_Area2 = nullptr, *RB_Area3 = nullptr;
  QLabel* L_Area = nullptr;
  QLineEdit* E_Area = nullptr;
  // Result page.
  QLabel *Image1 = nullptr, *Image2 = nullptr, *Image6 = nullptr, *Image7 = nullptr,
         *Image8 = nullptr, *Image9 = nullptr;
  QLabel *L_Rot_Druck = nullptr, *L_Druck = nullptr, *L_Blau_Sog = nullptr, *L_Sog = nullptr,
         *L_Lila_DS = nullptr, *L_DS = nullptr;
  QPushButton* Bit_Ansicht = nullptr;
  QScrollBar* Skalierung = nullptr;
  QPushButton* B_Drucken = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr,
            *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr;
  // Bottom bar.
  QGroupBox* GroupBox1 = nullptr;
  QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *B_Projekt_oeffnen = nullptr,
              *B_Projekt_speichern = nullptr;

 private:
  TAttika* Attika_ = nullptr;
  TWindZKarte* WindZKarte_ = nullptr;
  TBlattkopf* Blattkopf_ = nullptr;
};

// The main window with its secondary windows, in the start-up state.
std::unique_ptr<TForm1> ErstelleLastaro3D();
