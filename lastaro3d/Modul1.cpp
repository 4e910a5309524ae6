/*
 * Builds and runs the main window of the wind load program: an input page for method, site,
 * building geometry and load area, and a result page with six pictures, a legend, view and zoom
 * controls and a print button. Inputs flow from the fields into the site model m_ as they change
 * (v_ref, q_ref, altitude factor, terrain code), and into Lasteingaben when results are drawn.
 * Berechnen_und_Zeichnen corrects the form, calculates zonenlasten_, fits ansicht_ and paints the
 * pixmaps. The eaves dialog, zone map and sheet header are created after the pages, so start-up
 * handlers must not rely on them. The same state feeds the printed sheet, the JSON results, the
 * saved pictures and the project steps.
 */
#include "Modul1.h"

#include "Dachskizze.h"
#include "Dialoge.h"
#include "Eingabepruefung.h"
#include "Blatteingaben.h"
#include "Blattkopf.h"
#include "Dateien.h"
#include "Ergebnisblatt.h"
#include "Hinweise.h"
#include "Lastaro3D.h"
#include "Gebaeude.h"
#include "Hilfe.h"
#include "Meldungen.h"
#include "QtMaler.h"
#include "Standort.h"
#include "Steuerelemente.h"
#include "Traufbereich_neu7.h"
#include "WZKarte.h"
#include "Zahlentext.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <array>
#include <cmath>
#include <optional>

using wind::benannt;
using wind::beschriftung;
using wind::farbfeld;
using wind::feld;
using wind::Format;
using wind::lies;
using wind::option;
using wind::schreibe;
using wind::text;
namespace start = lastaro3d::start;

namespace {

const QString kTitel =
    QStringLiteral("Borella     Lastaro-3D (Windlasten auf nicht schwingungsanfällige Bauwerke) - Version 1.0");
// Shown by PruefungNULL when a field holds no positive finite value.
const QString kNullText = QStringLiteral("Es muss ein Wert größer als Null eingeben werden.");
const QString kHilfeFehler = QStringLiteral(
    "Beim Öffnen der Hilfedatei ist ein Fehler aufgetreten. Möglicherweise befindet sich die "
    "Hilfedatei nicht im Installationsordner.");
// Shown from both sides: choosing the simplified method while the site is exposed, and marking the
// site exposed while that method is chosen.
const QString kExponiertVV = QStringLiteral(
    "Für exponierte Standorte ist das vereinfachte Verfahren nicht zugelassen. Bitte wählen Sie "
    "ein anderes Berechnungsverfahren.");
// GK_BoxWechsel shows it when the above-800 option is checked; Berechnung_Erhoeungsfaktor shows it
// only when the altitude typed exceeds 800.
const QString kHoeheVV = QStringLiteral(
    "Für Standorte mit einer Höhe > 800 müNN ist das vereinfachte Verfahren nicht zugelassen. "
    "Bitte wählen Sie ein anderes Berechnungsverfahren.");
// Shown by Dachneigung2 on a duopitch roof when the ridge height is not at least the eaves height.
const QString kFirstText =
    QStringLiteral("Die Firsthöhe muss größer sein als die Traufhöhe. Bitte Werte anpassen.");
// Shown when the third area option is chosen; the area field is shown for both the second and the
// third option.
const QString kFlaecheText = QStringLiteral(
    "Lasteinzugsflächen > 10m² sind nach DIN 1055-4 nicht zulässig! Informationen hierzu "
    "erhalten Sie in der Kurzhilfe.");

// The six terrain entries of the general method. The lists of the simplified method reuse entries
// 4 and 5, so their texts match.
const QStringList kGelaendeAV = {
    QStringLiteral("Geländekategorie I"),   QStringLiteral("Geländekategorie II"),
    QStringLiteral("Geländekategorie III"), QStringLiteral("Geländekategorie IV"),
    QStringLiteral("Mischprofil Binnenland"), QStringLiteral("Mischprofil Küste")};

// A start-up text.
QString l(const char* t) { return QString::fromLatin1(t); }

// The roof sketch beside the roof-type choice, drawn by the sketch of the drawing layer.
QPixmap dachskizze(bool satteldach, const QPalette& palette) {
  // The callback ignores its size arguments; the sketch draws at the fixed size given here.
  return wind::MalerBild({lastaro3d::kDachskizzeBreite, lastaro3d::kDachskizzeHoehe}, palette,
                         [satteldach](wind::Maler& maler, int, int) { lastaro3d::Dachskizze_zeichnen(maler, satteldach); });
}

}  // namespace

// The pages are built and wired, and the start state set, before the three secondary windows
// exist. The connections to those windows follow their creation.
TForm1::TForm1(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("TForm1"));
  wind::Fensterschrift(this);
  setFixedSize(931, 831);

  TabbedNotebook1 = benannt(new QTabWidget(this), "TabbedNotebook1");
  TabbedNotebook1->setGeometry(1, 0, 929, 769);
  auto* seite1 = new QWidget;
  auto* seite2 = new QWidget;
  TabbedNotebook1->addTab(seite1, QStringLiteral("  Parametereingabe  "));
  TabbedNotebook1->addTab(seite2, QStringLiteral("  Windbelastung des Bauwerks  "));
  seite1Anlegen(seite1);
  seite2Anlegen(seite2);
  leisteAnlegen();
  verbinden();
  // Programmstart clicks buttons, so the handlers wired in verbinden already run for the start
  // values; Eingabehinweise_zeigen returns early because the eaves dialog does not exist yet.
  Programmstart();

  Attika_ = new TAttika(this);
  WindZKarte_ = new TWindZKarte(this);
  Blattkopf_ = new TBlattkopf(this);
  // The header's print button ends in Blatt_drucken, which prints the sheet or writes it as a PDF.
  connect(Blattkopf_, &TBlattkopf::Drucken, this, &TForm1::Blatt_drucken);
  // An accepted eaves dialog may put a parapet total into the height field and clear the check box
  // when there are no eaves.
  connect(Attika_, &TAttika::Uebernommen, this,
          [this](const TAttika::Uebernahme& w) { Attika_uebernehmen(w.gesamthoehe, w.keineTraufe); });
  // The zone found by the municipality search is chosen as the user would choose it.
  connect(WindZKarte_, &TWindZKarte::WindzoneUebernehmen, this,
          [this](int zonenIndex) { wind::waehleEintrag(Auswahl_WZ, zonenIndex); });
  setWindowIcon(wind::Symbol(QStringLiteral(":/lastaro3d/symbole/lastaro3d.svg")));
}

TForm1::~TForm1() = default;

void TForm1::seite1Anlegen(QWidget* seite) {
  gruppeVerfahren(seite);
  gruppeStandort(seite);
  gruppeGeometrie(seite);
  gruppeFlaeche(seite);
}

// The four decay factor fields and their captions start hidden; Solari shows them only while the
// Solari option is checked.
void TForm1::gruppeVerfahren(QWidget* seite) {
  BerechnungsV = benannt(new QGroupBox(QStringLiteral("Berechnungsverfahren"), seite), "BerechnungsV");
  BerechnungsV->setGeometry(8, 6, 450, 146);
  auto* g = BerechnungsV;
  BV_AV = option(g, "BV_AV", QStringLiteral("Allgemeines Verfahren nach DIN 1055-4"), 12, 22);
  BV_VV = option(g, "BV_VV", QStringLiteral("Vereinfachtes Verfahren nach DIN 1055-4 (h <= 25m)"), 12, 44);
  BV_K1 = option(g, "BV_K1", QStringLiteral("Verfahren nach Solari"), 12, 66);
  Label7 = text(g, QStringLiteral("Abklingfaktor C ="), 30, 94, "Label7");
  Label6 = text(g, QStringLiteral("Vorne"), 30, 118, "Label6");
  Edit8 = feld(g, "Edit8", l(start::kAbkling), 68, 115, 42);
  Label9 = text(g, QStringLiteral("Hinten"), 130, 118, "Label9");
  Edit9 = feld(g, "Edit9", l(start::kAbkling), 172, 115, 42);
  Label8 = text(g, QStringLiteral("Seite"), 234, 118, "Label8");
  Edit10 = feld(g, "Edit10", l(start::kAbkling), 268, 115, 42);
  Label10 = text(g, QStringLiteral("Dach"), 330, 118, "Label10");
  Edit11 = feld(g, "Edit11", l(start::kAbkling), 364, 115, 42);
  for (QWidget* w : std::initializer_list<QWidget*>{Label6, Label7, Label8, Label9, Label10, Edit8, Edit9, Edit10, Edit11})
    w->hide();
}

// v_ref and q_ref are shown but locked: v_ref follows the zone, and Berechnung_qref computes q_ref
// from the other fields.
void TForm1::gruppeStandort(QWidget* seite) {
  Standort = benannt(new QGroupBox(QStringLiteral("Standortparameter"), seite), "Standort");
  Standort->setGeometry(8, 158, 450, 414);
  auto* g = Standort;

  text(g, QStringLiteral("Windzone:"), 12, 27);
  Auswahl_WZ = benannt(new QComboBox(g), "Auswahl_WZ");
  Auswahl_WZ->addItems(lastaro3d::Windzonen());
  Auswahl_WZ->setGeometry(120, 22, 150, 24);
  BitBtn3 = benannt(new QPushButton(QStringLiteral("  Windzonenkarte"), g), "BitBtn3");
  BitBtn3->setIcon(wind::Symbol(QStringLiteral(":/lastaro3d/symbole/windzonenkarte.svg")));
  BitBtn3->setGeometry(290, 19, 148, 30);

  // One row at height y: caption, symbol (rich text for subscripts), field and unit. Returns the
  // field.
  auto zeile = [&](int y, const QString& beschr, const QString& symbol, const char* name,
                   const QString& wert, const QString& einheit) {
    text(g, beschr, 12, y + 3);
    auto* s = text(g, symbol, 236, y + 3);
    s->setTextFormat(Qt::RichText);
    auto* f = feld(g, name, wert, 290, y, 60);
    text(g, einheit, 360, y + 3);
    return f;
  };
  Feld_Vref = zeile(60, QStringLiteral("Referenzgeschwindigkeit:"), QStringLiteral("V<sub>ref</sub> ="),
                    "Feld_Vref", l(start::kVref), QStringLiteral("[m/s]"));
  Feld_qref = zeile(88, QStringLiteral("Referenzgeschwindigkeitsdruck:"), QStringLiteral("q<sub>ref</sub> ="),
                    "Feld_qref", l(start::kQref), QStringLiteral("[KN/m²]"));
  Feld_roh = zeile(116, QStringLiteral("Luftdichte:"), QStringLiteral("\u03C1 ="), "Feld_roh",
                   l(start::kRoh), QStringLiteral("[kg/m³]"));
  wind::setzeFeldAktiv(Feld_Vref, false);
  wind::setzeFeldAktiv(Feld_qref, false);

  text(g, QStringLiteral("Geländekategorie:"), 12, 156);
  // All four terrain lists share one position; GK_BoxWechsel keeps exactly one of them visible.
  auto liste = [&](const char* name, const QStringList& eintraege) {
    auto* l = benannt(new QComboBox(g), name);
    l->addItems(eintraege);
    l->setGeometry(140, 151, 220, 24);
    return l;
  };
  Auswahl_GK_AV = liste("Auswahl_GK_AV", kGelaendeAV);
  Auswahl_GK_AV->setCurrentIndex(start::kGelaende);
  // The simplified method's list depends on the zone: one entry for zone index 0, two for 1 and 2,
  // three for 3, as vereinfachteListeDerZone picks them.
  Auswahl_GK_VV_WZ1 = liste("Auswahl_GK_VV_WZ1", {kGelaendeAV[4]});
  Auswahl_GK_VV_WZ23 = liste("Auswahl_GK_VV_WZ23", {kGelaendeAV[4], kGelaendeAV[5]});
  Auswahl_GK_VV_WZ4 = liste("Auswahl_GK_VV_WZ4", {kGelaendeAV[4], kGelaendeAV[5], QStringLiteral("Inseln der Nordsee")});
  Auswahl_GK_VV_WZ1->hide();
  Auswahl_GK_VV_WZ23->hide();
  Auswahl_GK_VV_WZ4->hide();

  // The meaning for code 2 stands until VeraenderungGK sets it from the chosen list's code.
  BedeutungGK = benannt(new QLabel(QString::fromUtf8(lastaro3d::BedeutungGelaende(2).data()), g), "BedeutungGK");
  BedeutungGK->setGeometry(12, 182, 426, 36);
  BedeutungGK->setWordWrap(true);
  BedeutungGK->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  BedeutungGK->setTextInteractionFlags(Qt::TextSelectableByMouse);
  {
    QPalette p = BedeutungGK->palette();
    p.setColor(QPalette::WindowText, QColor(0x50, 0x50, 0x50));
    BedeutungGK->setPalette(p);
  }

  text(g, QStringLiteral("Standort in exponierter Lage?"), 12, 238);
  // Index 0 is "Nein" and 1 is "Ja", which is what Bestimmung_von_ct tests.
  ExpLageBox = benannt(new wind::Radiogruppe(QString(), {QStringLiteral("Nein"), QStringLiteral("Ja")}, 2, g), "ExpLageBox");
  ExpLageBox->setGeometry(236, 226, 160, 38);

  Feld_ct = zeile(276, QStringLiteral("Topographiebeiwert:"), QStringLiteral("c<sub>t</sub> ="), "Feld_ct",
                  l(start::kCt), QStringLiteral("[-]"));
  // c_t stays locked until the site is marked exposed.
  wind::setzeFeldAktiv(Feld_ct, false);

  text(g, QStringLiteral("Höhe über dem Meeresspiegel:"), 12, 312);
  u800m = option(g, "u800m", QStringLiteral("Standort liegt unterhalb von 800m"), 24, 332, 400);
  o800m = option(g, "o800m", QStringLiteral("Der Standort liegt in einer Höhe von:"), 24, 356, 260);
  Feld_HMS = feld(g, "Feld_HMS", l(start::kHMS), 290, 355, 60);
  text(g, QStringLiteral("[m]"), 360, 358);
  // The altitude field stays inactive, and out of the tab order, until the above-800 option is
  // chosen.
  wind::setzeFeldAktiv(Feld_HMS, false);
  wind::setzeTabstop(Feld_HMS, false);

  ErhoehungsF = text(g, QStringLiteral("Erhöhungsfaktor:                [-]"), 44, 386, "ErhoehungsF");
  // Only Berechnung_Erhoeungsfaktor writes this field; its text change feeds q_ref.
  Feld_ErhF = feld(g, "Feld_ErhF", l(start::kErhF), 150, 382, 44);
  Feld_ErhF->setReadOnly(true);
  wind::setzeTabstop(Feld_ErhF, false);
  ErhoehungsF->hide();
  Feld_ErhF->hide();

  // Exclusive groups for the altitude pair and for the three methods. The method buttons sit in
  // another group box, so the group needs that box as its parent.
  auto* hoehe = new QButtonGroup(g);
  hoehe->addButton(u800m);
  hoehe->addButton(o800m);
  auto* verfahren = new QButtonGroup(BerechnungsV);
  verfahren->addButton(BV_AV);
  verfahren->addButton(BV_VV);
  verfahren->addButton(BV_K1);
  BV_AV->setChecked(true);
  u800m->setChecked(true);

  // Red caveat label below the site group. Eingabehinweise_zeigen fills it and hides it while
  // there are no caveats.
  L_Eingabehinweise = text(seite, QString(), 12, 580, "L_Eingabehinweise");
  L_Eingabehinweise->setWordWrap(true);
  L_Eingabehinweise->setFixedWidth(442);
  L_Eingabehinweise->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette warnung = L_Eingabehinweise->palette();
  warnung.setColor(QPalette::WindowText, QColor(176, 0, 0));
  L_Eingabehinweise->setPalette(warnung);
  L_Eingabehinweise->hide();
}

// Index 0 of Auswahl_Dach is the flat roof and 1 the duopitch roof, which every itemIndex() == 1
// test relies on.
void TForm1::gruppeGeometrie(QWidget* seite) {
  Gebaeudegeometrie = benannt(new QGroupBox(QStringLiteral("Gebäudegeometrie"), seite), "Gebaeudegeometrie");
  Gebaeudegeometrie->setGeometry(466, 6, 452, 434);
  auto* g = Gebaeudegeometrie;
  Auswahl_Dach = benannt(new wind::Radiogruppe(QString(), {QStringLiteral("Flachdach"), QStringLiteral("Satteldach")}, 1, g), "Auswahl_Dach");
  Auswahl_Dach->setGeometry(12, 22, 150, 58);
  BildFlachdach = benannt(new QLabel(g), "BildFlachdach");
  BildFlachdach->setGeometry(210, 18, 230, 160);
  // Both sketches are drawn once, in the same place; Anpassung_Eingabemaske shows whichever one
  // fits the roof choice.
  BildFlachdach->setPixmap(dachskizze(false, palette()));
  BildSatteldach = benannt(new QLabel(g), "BildSatteldach");
  BildSatteldach->setGeometry(210, 18, 230, 160);
  BildSatteldach->setPixmap(dachskizze(true, palette()));
  BildSatteldach->hide();

  Abmessungen = text(g, QStringLiteral("Abmessungen [m]:"), 12, 96, "Abmessungen");
  // Returns the caption and the field as a pair, so std::tie below can assign both members.
  auto massZeile = [&](int y, const char* lname, const QString& ltext, const QString& symbol,
                       const char* fname, const QString& wert) {
    text(g, symbol, 96, y + 3);
    return std::pair{text(g, ltext, 12, y + 3, lname), feld(g, fname, wert, 130, y, 60)};
  };
  std::tie(L_Breite, Feld_Breite) =
      massZeile(118, "L_Breite", QStringLiteral("Breite"), QStringLiteral("B ="), "Feld_Breite", l(start::kBreite));
  std::tie(L_Laenge, Feld_Laenge) =
      massZeile(144, "L_Laenge", QStringLiteral("Länge"), QStringLiteral("L ="), "Feld_Laenge", l(start::kLaenge));
  L_Hoehe1 = text(g, QStringLiteral("Höhe"), 12, 173, "L_Hoehe1");
  text(g, QStringLiteral("H  ="), 96, 173);
  // The subscripts F and T, the eaves row and the pitch row below appear only for the duopitch
  // roof.
  L_H1index = text(g, QStringLiteral("F"), 106, 180, "L_H1index");
  Feld_Hoehe1 = feld(g, "Feld_Hoehe1", l(start::kHoehe1), 130, 170, 60);
  L_Hoehe2 = text(g, QStringLiteral("Traufhöhe"), 12, 199, "L_Hoehe2");
  L_H2gleich = text(g, QStringLiteral("H  ="), 96, 199, "L_H2gleich");
  L_H2index = text(g, QStringLiteral("T"), 106, 206, "L_H2index");
  Feld_Hoehe2 = feld(g, "Feld_Hoehe2", l(start::kHoehe2), 130, 196, 60);
  for (QWidget* w : std::initializer_list<QWidget*>{L_H1index, L_Hoehe2, L_H2gleich, L_H2index, Feld_Hoehe2})
    w->hide();
  // Wide enough for the duopitch captions ("Giebelwand", "Firsthöhe") that replace these.
  for (QLabel* l : {L_Breite, L_Laenge, L_Hoehe1, L_Hoehe2}) l->resize(82, l->height());
  for (QLabel* i : {L_H1index, L_H2index}) {
    QFont f = i->font();
    f.setPixelSize(10);
    i->setFont(f);
  }
  L_Winkel = text(g, QStringLiteral("Winkel:"), 12, 225, "L_Winkel");
  L_alpha = text(g, QStringLiteral("\u03B1"), 98, 225, "L_alpha");
  L_alphagleich = text(g, QStringLiteral("="), 110, 225, "L_alphagleich");
  // The pitch is computed, never typed; only Dachneigung_schreiben writes it.
  Feld_alpha = feld(g, "Feld_alpha", l(start::kAlpha), 130, 222, 60);
  Feld_alpha->setReadOnly(true);
  wind::setzeFeldAktiv(Feld_alpha, false);
  L_alphaEinheit = text(g, QStringLiteral("[°]"), 198, 225, "L_alphaEinheit");
  for (QWidget* w : std::initializer_list<QWidget*>{L_Winkel, L_alpha, L_alphagleich, Feld_alpha, L_alphaEinheit})
    w->hide();

  // Toggling the box opens the eaves dialog or unlocks the height field; the box is shown only for
  // flat roofs.
  Check_Attika = benannt(new QCheckBox(g), "Check_Attika");
  Check_Attika->setGeometry(230, 200, 20, 20);
  M_Attika = benannt(new QLabel(QStringLiteral("mit Attika, abgerundetem\noder abgeschrägtem\nTraufbereich"), g), "M_Attika");
  M_Attika->setGeometry(252, 196, 190, 48);
  M_Attika->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  M_Attika->setBuddy(Check_Attika);

  L_Oeffnung = text(g, QStringLiteral("Öffnungen:"), 12, 262, "L_Oeffnung");
  RB_kOeffnungen = option(g, "RB_kOeffnungen", QStringLiteral("Keine Öffnungen > 1% je Wandfläche vorhanden"), 12, 284);
  RB_Oeffnungen = option(g, "RB_Oeffnungen", QStringLiteral("Eingabe der Öffnungsflächen je Wandfläche  [m²]"), 12, 306);
  auto* oeffnungen = new QButtonGroup(g);
  oeffnungen->addButton(RB_kOeffnungen);
  oeffnungen->addButton(RB_Oeffnungen);
  // The four opening fields stay hidden until the second openings option is chosen.
  L_Giebelwand1 = text(g, QStringLiteral("Giebelwand (vorne):"), 30, 340, "L_Giebelwand1");
  Feld_OefGw1 = feld(g, "Feld_OefGw1", l(start::kOeffnung), 160, 337, 52);
  L_Giebelwand2 = text(g, QStringLiteral("Giebelwand (hinten):"), 30, 368, "L_Giebelwand2");
  Feld_OefGw2 = feld(g, "Feld_OefGw2", l(start::kOeffnung), 160, 365, 52);
  L_Traufwand1 = text(g, QStringLiteral("Traufwand (rechts):"), 236, 340, "L_Traufwand1");
  Feld_OefTw1 = feld(g, "Feld_OefTw1", l(start::kOeffnung), 370, 337, 52);
  L_Traufwand2 = text(g, QStringLiteral("Traufwand (links):"), 236, 368, "L_Traufwand2");
  Feld_OefTw2 = feld(g, "Feld_OefTw2", l(start::kOeffnung), 370, 365, 52);
  for (QWidget* w : std::initializer_list<QWidget*>{L_Giebelwand1, L_Giebelwand2, L_Traufwand1, L_Traufwand2,
                                                     Feld_OefGw1, Feld_OefGw2, Feld_OefTw1, Feld_OefTw2})
    w->hide();
}

// The first option uses the start area and hides the field; the other two show it.
void TForm1::gruppeFlaeche(QWidget* seite) {
  GB_Area = benannt(new QGroupBox(QStringLiteral("Lasteinzugsfläche zur Berechnung ..."), seite), "GB_Area");
  GB_Area->setGeometry(466, 446, 452, 126);
  auto* g = GB_Area;
  RB_Area1 = option(g, "RB_Area1", QStringLiteral("des Tragwerks nach DIN 1055-4 (A > 10m²)"), 12, 22);
  RB_Area2 = option(g, "RB_Area2", QStringLiteral("von Ankerkräften nach DIN 1055-4 (A < 10m²)"), 12, 44);
  RB_Area3 = option(g, "RB_Area3", QStringLiteral("des Tragwerks mit A > 10m²"), 12, 66);
  auto* flaechen = new QButtonGroup(g);
  for (auto* r : {RB_Area1, RB_Area2, RB_Area3}) flaechen->addButton(r);
  RB_Area1->setChecked(true);
  L_Area = text(g, QStringLiteral("A =                m²"), 36, 96, "L_Area");
  E_Area = feld(g, "E_Area", l(start::kArea), 60, 93, 48);
  L_Area->hide();
  E_Area->hide();
}

void TForm1::seite2Anlegen(QWidget* seite) {
  // The pictures are cleared with the button face; the page has the same colour.
  seite->setAutoFillBackground(true);
  // The page is filled with the button colour, which is also the ground Bilder_zeichnen gives the
  // pictures.
  QPalette grund = seite->palette();
  grund.setColor(QPalette::Window, grund.color(QPalette::Button));
  seite->setPalette(grund);
  auto bild = [&](const char* name, int x, int y, int b, int h) {
    auto* l = benannt(new QLabel(seite), name);
    l->setGeometry(x, y, b, h);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
  };
  // White under both views, where Image2 lets Image1 and the page show through.
  auto* bildgrund = new QWidget(seite);
  // Created before the labels, so as an earlier sibling it lies beneath them.
  bildgrund->setGeometry(0, 0, 927, 457);
  bildgrund->setAutoFillBackground(true);
  QPalette weiss = bildgrund->palette();
  weiss.setColor(QPalette::Window, Qt::white);
  bildgrund->setPalette(weiss);
  Image1 = bild("Image1", 0, 0, 505, 457);
  // Image2 starts at x 408, inside Image1's 505 px width. Being created later, it lies on top of
  // Image1, which is why its ground is transparent.
  Image2 = bild("Image2", 408, 0, 505, 457);
  // Below the views: the key panels of both directions (fixed sketches of about 400 × 205 px),
  // the internal pressures under them, and the legend and view controls on the right.
  Image7 = bild("Image7", 8, 460, 905, 2);
  Edit1 = beschriftung(seite, "Edit1", QStringLiteral("Abmessungen [m]"), 8, 466, 200);
  Image6 = bild("Image6", 4, 484, 404, 205);
  Image8 = bild("Image8", 410, 484, 404, 205);
  // Internal pressure: two rows of two walls, the captions left of the values that the
  // calculation writes into the picture at x 70 and 215.
  Edit3 = beschriftung(seite, "Edit3", QStringLiteral("Innendruck bei Windanströmung von:"), 8, 699, 240);
  // The captions at x 252 and 397 sit over the picture, which starts at x 250. Values drawn at 70
  // and 215 inside it land at 320 and 465 on the page, just right of the 60-pixel captions.
  Image9 = bild("Image9", 250, 696, 300, 40);
  Edit4 = beschriftung(seite, "Edit4", QStringLiteral("vorne"), 252, 699, 60, 16);
  Edit5 = beschriftung(seite, "Edit5", QStringLiteral("hinten"), 252, 714, 60, 16);
  Edit6 = beschriftung(seite, "Edit6", QStringLiteral("rechts"), 397, 699, 60, 16);
  Edit7 = beschriftung(seite, "Edit7", QStringLiteral("links"), 397, 714, 60, 16);
  QFont klein = seite->font();
  klein.setPixelSize(12);
  for (QWidget* w : std::initializer_list<QWidget*>{Edit4, Edit5, Edit6, Edit7}) w->setFont(klein);
  Edit2 = beschriftung(seite, "Edit2", QStringLiteral("Winddruck [kN/m²]"), 816, 466, 111);
  // Legend: red for pressure, the palette's highlight for suction, purple for pressure or suction.
  L_Rot_Druck = farbfeld(seite, "L_Rot_Druck", Qt::red, 820, 490);
  L_Druck = text(seite, QStringLiteral("Druck"), 840, 489, "L_Druck");
  L_Blau_Sog = farbfeld(seite, "L_Blau_Sog", seite->palette().color(QPalette::Highlight), 820, 512);
  L_Sog = text(seite, QStringLiteral("Sog"), 840, 511, "L_Sog");
  L_Lila_DS = farbfeld(seite, "L_Lila_DS", QColor(128, 0, 128), 820, 534);
  L_DS = text(seite, QStringLiteral("Druck / Sog"), 840, 533, "L_DS");
  Bit_Ansicht = benannt(new QPushButton(QStringLiteral("Rückansicht"), seite), "Bit_Ansicht");
  Bit_Ansicht->setGeometry(818, 570, 104, 28);
  Skalierung = benannt(new QScrollBar(Qt::Horizontal, seite), "Skalierung");
  // The zoom bar steps through the zoom levels; a page step of 1 means a click beside the handle
  // also moves one level.
  Skalierung->setRange(0, lastaro3d::kZoomStufen - 1);
  Skalierung->setPageStep(1);
  Skalierung->setValue(lastaro3d::kZoomStart);
  Skalierung->setGeometry(818, 608, 104, 18);
  B_Drucken = benannt(new QPushButton(QStringLiteral("Drucken…"), seite), "B_Drucken");
  B_Drucken->setIcon(wind::Standardsymbol(QStyle::SP_FileDialogDetailedView));
  // It opens the header of the sheet, whose print button asks for the printer (or a PDF).
  // Project files written before the header existed answer this button with the PDF itself.
  B_Drucken->setProperty(wind::kFragtEigenschaft, QString::fromLatin1(wind::kFragtDruck));
  B_Drucken->setGeometry(818, 650, 104, 28);
}

void TForm1::leisteAnlegen() {
  GroupBox1 = benannt(new QGroupBox(this), "GroupBox1");
  GroupBox1->setGeometry(0, 771, 931, 60);
  BitBtn1 = benannt(new QPushButton(QStringLiteral("  Kurzhilfe"), GroupBox1), "BitBtn1");
  BitBtn1->setIcon(wind::Symbol(QStringLiteral(":/lastaro3d/symbole/kurzhilfe.svg")));
  BitBtn1->setGeometry(10, 13, 130, 34);
  B_Projekt_oeffnen = benannt(new QPushButton(QStringLiteral("Projekt öffnen…"), GroupBox1), "B_Projekt_oeffnen");
  B_Projekt_oeffnen->setIcon(wind::Standardsymbol(QStyle::SP_DialogOpenButton));
  // These object names are the ones Programm() gives the frame for opening and saving projects.
  B_Projekt_oeffnen->setGeometry(300, 13, 160, 34);
  B_Projekt_speichern = benannt(new QPushButton(QStringLiteral("Projekt speichern…"), GroupBox1), "B_Projekt_speichern");
  B_Projekt_speichern->setIcon(wind::Standardsymbol(QStyle::SP_DialogSaveButton));
  B_Projekt_speichern->setGeometry(472, 13, 160, 34);
  BitBtn2 = benannt(new QPushButton(QStringLiteral("  Beenden"), GroupBox1), "BitBtn2");
  BitBtn2->setIcon(wind::Symbol(QStringLiteral(":/lastaro3d/symbole/beenden.svg")));
  BitBtn2->setGeometry(791, 13, 130, 34);
}

void TForm1::verbinden() {
  // Every numeric input gets the input check. Feld_Vref, Feld_qref and Feld_ErhF are left out
  // because the program writes them.
  for (QLineEdit* f : {Edit8, Edit9, Edit10, Edit11, Feld_roh, Feld_ct, Feld_HMS, Feld_Breite, Feld_Laenge,
                       Feld_Hoehe1, Feld_Hoehe2, Feld_alpha, Feld_OefGw1, Feld_OefGw2, Feld_OefTw1,
                       Feld_OefTw2, E_Area})
    wind::Eingabepruefung::installieren(f);
  // These must stay positive. When the field loses focus, a zero, negative or non-finite value is
  // replaced by 1.
  for (QLineEdit* f : {Feld_roh, Feld_ct, Feld_HMS, Feld_Laenge, Feld_alpha, Edit8, Edit9, Edit10, Edit11, E_Area})
    wind::BeimVerlassen(f, [this, f] { PruefungNULL(f); });
  // Width and both heights also drive the pitch, so Dachneigung2 runs the zero check itself and
  // then rewrites alpha.
  for (QLineEdit* f : {Feld_Breite, Feld_Hoehe1, Feld_Hoehe2})
    wind::BeimVerlassen(f, [this, f] { Dachneigung2(f); });
  // A change to any of these recomputes q_ref. The v_ref and factor fields change when the zone
  // handler or the altitude handler writes them.
  for (QLineEdit* f : {Feld_Vref, Feld_roh, Feld_ct, Feld_ErhF, Edit8, Edit9, Edit10, Edit11})
    connect(f, &QLineEdit::textChanged, this, &TForm1::Berechnung_qref);
  connect(Feld_HMS, &QLineEdit::textChanged, this, &TForm1::Berechnung_Erhoeungsfaktor);

  // The general and simplified methods swap the terrain lists. Solari only toggles its own widgets
  // and leaves the shown list as it was.
  connect(BV_AV, &QRadioButton::clicked, this, &TForm1::GK_BoxWechsel);
  connect(BV_VV, &QRadioButton::clicked, this, &TForm1::GK_BoxWechsel);
  connect(BV_K1, &QRadioButton::clicked, this, &TForm1::Solari);
  // A selection in the zone list fires its click, then its change.
  connect(Auswahl_WZ, &QComboBox::activated, this, [this] {
    GK_BoxWechsel();
    Referenzgeschwindigkeit();
  });
  // Any pick in a terrain list sets m_.GK and the meaning text.
  for (QComboBox* l : {Auswahl_GK_AV, Auswahl_GK_VV_WZ1, Auswahl_GK_VV_WZ23, Auswahl_GK_VV_WZ4})
    connect(l, &QComboBox::activated, this, &TForm1::VeraenderungGK);
  connect(BitBtn3, &QPushButton::clicked, this, &TForm1::LinkWZKClick);
  connect(ExpLageBox, &wind::Radiogruppe::geklickt, this, &TForm1::Bestimmung_von_ct);
  connect(u800m, &QRadioButton::clicked, this, &TForm1::Berechnung_Erhoeungsfaktor);
  connect(o800m, &QRadioButton::clicked, this, &TForm1::Berechnung_Erhoeungsfaktor);

  // After the handlers above: the caveats read the method, the zone, the terrain code, the
  // height and the altitude factor as those have just set them.
  for (QRadioButton* r : {BV_AV, BV_VV, BV_K1, u800m, o800m})
    connect(r, &QRadioButton::clicked, this, &TForm1::Eingabehinweise_zeigen);
  for (QComboBox* l : {Auswahl_WZ, Auswahl_GK_AV, Auswahl_GK_VV_WZ1, Auswahl_GK_VV_WZ23, Auswahl_GK_VV_WZ4})
    connect(l, &QComboBox::activated, this, &TForm1::Eingabehinweise_zeigen);
  for (QLineEdit* f : {Feld_Hoehe1, Feld_HMS, Feld_ErhF})
    connect(f, &QLineEdit::textChanged, this, &TForm1::Eingabehinweise_zeigen);

  connect(Auswahl_Dach, &wind::Radiogruppe::geklickt, this, &TForm1::Anpassung_Eingabemaske);
  // Runs also when the eaves dialog clears the box.
  connect(Check_Attika, &QCheckBox::toggled, this, &TForm1::Attika_Formular_Aufrufen);
  connect(RB_kOeffnungen, &QRadioButton::clicked, this, &TForm1::Eingabe_Oeffnungen);
  connect(RB_Oeffnungen, &QRadioButton::clicked, this, &TForm1::Eingabe_Oeffnungen);
  for (QRadioButton* r : {RB_Area1, RB_Area2, RB_Area3})
    connect(r, &QRadioButton::clicked, this, [this, r] { Flaeche_waehlen(r); });

  // Selecting the result page, or clicking its tab again, recomputes it.
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, &TForm1::Skalierung_Reset);
  connect(TabbedNotebook1, &QTabWidget::tabBarClicked, this, [this](int seite) {
    if (seite == TabbedNotebook1->currentIndex()) Skalierung_Reset();
  });
  // valueChanged also fires from project steps while the input page is shown; Faktor_skalieren
  // then only stores the zoom step.
  connect(Skalierung, &QScrollBar::valueChanged, this, &TForm1::Faktor_skalieren);
  connect(Bit_Ansicht, &QPushButton::clicked, this, &TForm1::Ansicht_wechseln);
  connect(B_Drucken, &QPushButton::clicked, this, &TForm1::Drucken);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
}

void TForm1::Programmstart() {
  // click() is used instead of setChecked so that the handlers connected in verbinden run as they
  // would for a user's click.
  TabbedNotebook1->setCurrentIndex(0);
  Auswahl_WZ->setCurrentIndex(start::kZone);
  Auswahl_GK_AV->setCurrentIndex(start::kGelaende);
  ExpLageBox->setzeItemIndex(0);
  // Runs Berechnung_Erhoeungsfaktor, which sets the factor to 1 and hides its field.
  u800m->click();
  // Runs GK_BoxWechsel, which sets the terrain code, shows the general list and, through Solari,
  // hides the decay fields.
  BV_AV->click();
  // m_.qref is taken from whatever the field shows now, so the model and the field agree at start.
  m_.qref = static_cast<float>(lies(Feld_qref));
  BedeutungGK->setText(QString::fromUtf8(lastaro3d::BedeutungGelaende(2).data()));
  Auswahl_Dach->setzeItemIndex(0);
  RB_kOeffnungen->click();
  ansichtszustand_ = {};
  // The area of the first area option; afterwards m_.Area comes from the model each calculation
  // returns.
  m_.Area = 10.0f;
  setWindowTitle(kTitel);
}

void TForm1::PruefungNULL(QLineEdit* feld) {
  // The value as it is stored (Single): one too small for Single is 0, one too large for it
  // is no number, and neither is a positive value.
  const float wert = wind::Single(lies(feld));
  // NaN fails wert > 0, so any value that is not positive and finite is replaced. For example,
  // 1e40 becomes infinite as a Single and 1e-50 becomes 0; both are replaced. Writing the 1 fires
  // the field's textChanged, so q_ref follows for the density and c_t.
  if (!(wert > 0.0f) || !std::isfinite(wert)) {
    feld->setText(QStringLiteral("1"));
    wind::Meldungsdienst::zeigen(this, kNullText);
  }
}

// The help document is looked for in the working directory and then, so that a program
// started from the desktop finds it, beside the executable and in the data folder of the
// installation (relative to the program first, so that an installation can be moved).
void TForm1::BitBtn1Click() {
  const QString programmordner = QCoreApplication::applicationDirPath();
  // The help PDF is searched for in the folders given, in the order given.
  wind::HilfeOeffnen(this, QStringLiteral("Lastaro3D.pdf"), kHilfeFehler,
                     {programmordner, programmordner + QStringLiteral("/../share/lastaro3d"),
                      QStringLiteral(LASTARO3D_DATENORDNER)});
}

// Goes through closeEvent like any other close.
void TForm1::BitBtn2Click() { close(); }

void TForm1::closeEvent(QCloseEvent* ereignis) {
  // Closing the main window ends the program, whatever secondary window is still open.
  if (Attika_) Attika_->hide();
  if (WindZKarte_) WindZKarte_->hide();
  if (Blattkopf_) Blattkopf_->hide();
  ereignis->accept();
}

void TForm1::Referenzgeschwindigkeit() {
  // Writing the field fires its textChanged, so q_ref is recomputed from the new v_ref.
  m_.vref = lastaro3d::Referenzgeschwindigkeit(Auswahl_WZ->currentIndex());
  schreibe(Feld_Vref, Format(m_.vref, 4, 1));
}

void TForm1::Berechnung_qref() {
  // All four inputs are read from their fields, not from m_, so a value typed but not yet checked
  // already counts. m_.qref keeps the computed value; the field shows it as Format renders it.
  m_.roh = wind::Single(lies(Feld_roh));
  m_.ct = wind::Single(lies(Feld_ct));
  m_.ErhF = wind::Single(lies(Feld_ErhF));
  m_.vref = wind::Single(lies(Feld_Vref));
  m_.qref = lastaro3d::Berechnung_qref(m_.vref, m_.roh, m_.ct, m_.ErhF);
  schreibe(Feld_qref, Format(m_.qref, 4, 2));
}

QComboBox* TForm1::vereinfachteListeDerZone() const {
  // Zone index 0 gives the one-entry list, 1 or 2 the two-entry list, 3 the three-entry list. Any
  // other index, including none selected, gives null, and both callers allow for that.
  switch (Auswahl_WZ->currentIndex()) {
    case 0: return Auswahl_GK_VV_WZ1;
    case 1:
    case 2: return Auswahl_GK_VV_WZ23;
    case 3: return Auswahl_GK_VV_WZ4;
    default: return nullptr;
  }
}

void TForm1::VeraenderungGK() {
  // Under the Solari method neither branch runs and m_.GK keeps its value, but the meaning text is
  // still rewritten from it.
  if (BV_AV->isChecked()) {
    if (Auswahl_GK_AV->currentIndex() >= 0)
      m_.GK = lastaro3d::GelaendecodeAllgemein(Auswahl_GK_AV->currentIndex());
  } else if (BV_VV->isChecked()) {
    const QComboBox* liste = vereinfachteListeDerZone();
    // When no code comes back (no list, or an index the mapping rejects), m_.GK is left unchanged.
    if (auto code = lastaro3d::GelaendecodeVereinfacht(Auswahl_WZ->currentIndex(),
                                                        liste ? liste->currentIndex() : -1))
      m_.GK = *code;
  }
  BedeutungGK->setText(QString::fromUtf8(lastaro3d::BedeutungGelaende(m_.GK).data()));
}

void TForm1::GK_BoxWechsel() {
  // The first call uses the list shown before the swap. The second, after the visible list has
  // been swapped and reset to entry 0, leaves m_.GK on that entry.
  VeraenderungGK();
  if (BV_AV->isChecked()) {
    Auswahl_GK_AV->show();
    for (QComboBox* l : {Auswahl_GK_VV_WZ1, Auswahl_GK_VV_WZ23, Auswahl_GK_VV_WZ4}) l->hide();
  } else if (BV_VV->isChecked()) {
    Auswahl_GK_AV->hide();
    QComboBox* liste = vereinfachteListeDerZone();
    for (QComboBox* l : {Auswahl_GK_VV_WZ1, Auswahl_GK_VV_WZ23, Auswahl_GK_VV_WZ4}) l->setVisible(l == liste);
    // Each switch to the simplified method, and each zone pick under it, restarts the list at its
    // first entry.
    if (liste) liste->setCurrentIndex(0);
    if (ExpLageBox->itemIndex() == 1) wind::Meldungsdienst::zeigen(this, kExponiertVV);
    if (o800m->isChecked()) wind::Meldungsdienst::zeigen(this, kHoeheVV);
  }
  VeraenderungGK();
  // Solari also runs after zone picks, so the decay and area widgets follow the method whatever
  // triggered the swap.
  Solari();
}

void TForm1::Bestimmung_von_ct() {
  // "Ja" only unlocks the field and keeps its value. "Nein" resets c_t to 1 and locks it, and
  // writing the field recomputes q_ref.
  if (ExpLageBox->itemIndex() == 1) {
    wind::setzeFeldAktiv(Feld_ct, true);
    if (BV_VV->isChecked()) wind::Meldungsdienst::zeigen(this, kExponiertVV);
  } else if (ExpLageBox->itemIndex() == 0) {
    m_.ct = 1.0f;
    schreibe(Feld_ct, Format(1.0, 4, 2));
    wind::setzeFeldAktiv(Feld_ct, false);
  }
}

void TForm1::Berechnung_Erhoeungsfaktor() {
  // Reached from both altitude options and from every text change of the altitude field.
  if (u800m->isChecked()) {
    wind::setzeFeldAktiv(Feld_HMS, false);
    m_.ErhF = 1.0f;
    Feld_ErhF->hide();
    ErhoehungsF->hide();
    schreibe(Feld_ErhF, Format(1.0, 4, 2));
  } else if (o800m->isChecked()) {
    wind::setzeFeldAktiv(Feld_HMS, true);
    wind::setzeTabstop(Feld_HMS, true);
    // While above 800 is chosen, each keystroke in the altitude field passes here, so the factor
    // follows the typed altitude.
    m_.HMS = wind::Single(lies(Feld_HMS));
    Feld_ErhF->show();
    ErhoehungsF->show();
    schreibe(Feld_ErhF, Format(lastaro3d::Erhoehungsfaktor(m_.HMS), 4, 2));
    // The factor as the field shows it, which q_ref reads.
    m_.ErhF = wind::Single(lies(Feld_ErhF));
    // Unlike GK_BoxWechsel, which warns on the option alone, this warning tests the altitude
    // actually typed.
    if (BV_VV->isChecked() && m_.HMS > 800.0f) wind::Meldungsdienst::zeigen(this, kHoeheVV);
  }
}

void TForm1::LinkWZKClick() {
  // The map window is created once in the constructor and only brought forward here.
  WindZKarte_->show();
  WindZKarte_->raise();
  WindZKarte_->activateWindow();
}

void TForm1::Solari() {
  const bool solari = BV_K1->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{Label6, Label7, Label8, Label9, Label10, Edit8, Edit9, Edit10, Edit11})
    w->setVisible(solari);
  // The three area options exist for every method except Solari.
  for (QWidget* w : std::initializer_list<QWidget*>{RB_Area1, RB_Area2, RB_Area3}) w->setVisible(!solari);
  // The area field belongs to the option that shows it: hidden with the options, and shown
  // again with them when that option is still chosen.
  const bool flaecheEingeben = !solari && (RB_Area2->isChecked() || RB_Area3->isChecked());
  L_Area->setVisible(flaecheEingeben);
  E_Area->setVisible(flaecheEingeben);
}

void TForm1::Dachneigung_schreiben(double hoehe1, double hoehe2, double breite) {
  // When Dachneigung gives no value, the field and the flag keep their state. Once the flag is
  // set, Dachneigung2 keeps the hidden pitch current on a flat roof.
  if (auto alpha = lastaro3d::Dachneigung(hoehe1, hoehe2, breite)) {
    schreibe(Feld_alpha, Format(*alpha, 4, 2));
    neigungGerechnet_ = true;
  }
}

void TForm1::Anpassung_Eingabemaske() {
  // Only the captions and visible rows change; the field values stay, so switching roofs back and
  // forth loses nothing typed.
  const bool sattel = Auswahl_Dach->itemIndex() == 1;
  BildFlachdach->setVisible(!sattel);
  BildSatteldach->setVisible(sattel);
  L_Breite->setText(sattel ? QStringLiteral("Giebelwand") : QStringLiteral("Breite"));
  L_Laenge->setText(sattel ? QStringLiteral("Traufwand") : QStringLiteral("Länge"));
  L_Hoehe1->setText(sattel ? QStringLiteral("Firsthöhe") : QStringLiteral("Höhe"));
  L_Hoehe2->setText(QStringLiteral("Traufhöhe"));
  for (QWidget* w : std::initializer_list<QWidget*>{L_H1index, L_H2index, L_Hoehe2, L_H2gleich, Feld_Hoehe2,
                                                     L_Winkel, L_alpha, L_alphagleich, Feld_alpha, L_alphaEinheit})
    w->setVisible(sattel);
  Check_Attika->setVisible(!sattel);
  M_Attika->setVisible(!sattel);
  if (!sattel) {
    if (!Check_Attika->isChecked()) {
      wind::setzeFeldAktiv(Feld_Hoehe1, true);
    } else if (Attika_ && lastaro3d::AttikaGibtHoehe(wind::ZahlLesen(Attika_->Gesamthoehe_Text))) {
      wind::setzeFeldAktiv(Feld_Hoehe1, false);
      Feld_Hoehe1->setText(QString::fromStdString(Attika_->Gesamthoehe_Text));
    }
    // Without a parapet total (rounded or bevelled eaves, nothing entered yet) the field
    // keeps the height the user gave; an empty total would wipe it.
  } else {
    wind::setzeFeldAktiv(Feld_Hoehe1, true);
    // Back on the duopitch roof, the pitch is written from the current fields at once.
    Dachneigung_schreiben(lies(Feld_Hoehe1), lies(Feld_Hoehe2), lies(Feld_Breite));
  }
}

void TForm1::Dachneigung2(QLineEdit* feld) {
  auto lesen = [this] {
    m_.Hoehe1 = wind::Single(lies(Feld_Hoehe1));
    m_.Hoehe2 = wind::Single(lies(Feld_Hoehe2));
    m_.Breite = wind::Single(lies(Feld_Breite));
  };
  lesen();
  // Judged before the zero check, so a ridge height the check replaces with 1 is judged as it was
  // typed. A NaN height makes the comparison false, so it counts as too low.
  const bool firstZuNiedrig = !(m_.Hoehe1 >= m_.Hoehe2);
  PruefungNULL(feld);
  // The pitch of the fields as they stand after the check (a replaced value counts), so that
  // it follows the inputs; once computed it follows them on a flat roof too, hidden.
  lesen();
  const bool sattel = Auswahl_Dach->itemIndex() == 1;
  if (sattel && firstZuNiedrig) wind::Meldungsdienst::zeigen(this, kFirstText);
  if (sattel || neigungGerechnet_) Dachneigung_schreiben(m_.Hoehe1, m_.Hoehe2, m_.Breite);
}

void TForm1::Attika_uebernehmen(const std::optional<std::string>& gesamthoehe, bool keineTraufe) {
  // A parapet's total of wall and parapet is the building height, not to be typed over.
  if (gesamthoehe) {
    schreibe(Feld_Hoehe1, *gesamthoehe);
    wind::setzeFeldAktiv(Feld_Hoehe1, false);
  }
  // Clearing the box fires toggled, so Attika_Formular_Aufrufen unlocks the height field again.
  if (keineTraufe) Check_Attika->setChecked(false);
}

void TForm1::Attika_Formular_Aufrufen() {
  if (Check_Attika->isChecked()) {
    // The dialog is centred on the main window only while it is hidden, so a dialog the user has
    // moved stays where it is.
    if (!Attika_->isVisible())
      Attika_->move(mapToGlobal(rect().center()) - QPoint(Attika_->width() / 2, Attika_->height() / 2));
    Attika_->show();
    Attika_->raise();
  } else {
    // Without a parapet the height is typed again; the value the dialog put there stays until it
    // is changed.
    wind::setzeFeldAktiv(Feld_Hoehe1, true);
  }
}

void TForm1::Eingabe_Oeffnungen() {
  const bool zeigen = RB_Oeffnungen->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{L_Giebelwand1, L_Giebelwand2, L_Traufwand1, L_Traufwand2,
                                                     Feld_OefGw1, Feld_OefGw2, Feld_OefTw1, Feld_OefTw2})
    w->setVisible(zeigen);
}

void TForm1::Flaeche_waehlen(QRadioButton* knopf) {
  if (knopf == RB_Area1) {
    L_Area->hide();
    E_Area->hide();
    // Back on the first option the area text returns to its start value. Eingaben reads the field
    // even when it is hidden, so no typed area carries over.
    E_Area->setText(l(start::kArea));
  } else {
    L_Area->show();
    E_Area->show();
    if (knopf == RB_Area3) wind::Meldungsdienst::zeigen(this, kFlaecheText);
  }
}

void TForm1::Skalierung_Reset() {
  // Each entry to the result page, and each view switch, restarts at zoom step 3 and recalculates.
  if (TabbedNotebook1->currentIndex() != 1) return;
  {
    // One calculation, not a second one from the bar's own change.
    const QSignalBlocker still(Skalierung);
    Skalierung->setValue(3);
  }
  ansichtszustand_.zoomstufe = Skalierung->value();
  Berechnen_und_Zeichnen();
}

void TForm1::Faktor_skalieren() {
  ansichtszustand_.zoomstufe = Skalierung->value();
  // The bar is on the result page; moved while that page is not shown (a project step), the
  // zoom is kept for when it is.
  if (TabbedNotebook1->currentIndex() != 1) return;
  // Before any calculation, zonenlasten_ holds no result to scale, so the first zoom change
  // calculates.
  if (!gerechnet_) {
    Berechnen_und_Zeichnen();
    return;
  }
  // A zoom step scales the drawing of the last calculation: no calculation, so no message box
  // opens while the bar repeats. Inputs changed meanwhile (the eaves dialog stays open) are
  // calculated, and their corrections announced, when the page or the view is chosen again.
  ansicht_ = lastaro3d::Ansicht_einrichten(zonenlasten_, {Image1->width(), Image1->height()},
                                           {Image2->width(), Image2->height()}, ansichtszustand_);
  Bilder_zeichnen();
}

void TForm1::Ansicht_wechseln() {
  ansichtszustand_.rueckansicht = !ansichtszustand_.rueckansicht;
  // The button names the view that a click would switch to.
  Bit_Ansicht->setText(ansichtszustand_.rueckansicht ? QStringLiteral("Vorderansicht") : QStringLiteral("Rückansicht"));
  Skalierung_Reset();
}

lastaro3d::Lasteingaben TForm1::Eingaben() const {
  // Every field is read as a Single at call time. The eaves values come from the dialog's members,
  // so Attika_ must already exist.
  auto zahl = [](const QLineEdit* f) { return wind::Single(lies(f)); };
  lastaro3d::Lasteingaben e;
  e.wahl = profilwahl();
  e.satteldach = Auswahl_Dach->itemIndex() == 1;
  e.attikaHaken = Check_Attika->isChecked();
  e.traufart = Attika_->Traufart;
  e.Wandhoehe = Attika_->Wandhoehe;
  e.Attikahoehe = Attika_->Attikahoehe;
  e.RT_Radius = Attika_->RT_Radius;
  e.ST_Winkel = Attika_->ST_Winkel;
  e.Breite = zahl(Feld_Breite);
  e.Laenge = zahl(Feld_Laenge);
  e.Hoehe1 = zahl(Feld_Hoehe1);
  e.Hoehe2 = zahl(Feld_Hoehe2);
  e.alphaGrad = zahl(Feld_alpha);
  e.oeffnungen = RB_Oeffnungen->isChecked();
  e.OefGw1 = zahl(Feld_OefGw1);
  e.OefGw2 = zahl(Feld_OefGw2);
  e.OefTw1 = zahl(Feld_OefTw1);
  e.OefTw2 = zahl(Feld_OefTw2);
  e.Area = zahl(E_Area);
  e.C_AbklVorne = zahl(Edit8);
  e.C_AbklHinten = zahl(Edit9);
  e.C_AbklSeite = zahl(Edit10);
  e.C_AbklDach = zahl(Edit11);
  return e;
}

void TForm1::Berechnen_und_Zeichnen() {
  // Each correction is made in the form and announced when the inputs differ from those of the
  // last calculation. After a switch to the flat roof the inputs are read again as the form
  // now shows them (eaves of the check box, a parapet total as the height), which may call for
  // the method's correction in turn.
  lastaro3d::Lasteingaben e = Eingaben();
  // False when the inputs equal those stored after the last calculation. A redraw of unchanged
  // inputs then shows no message boxes and keeps the corrections recorded at that time.
  const bool ankuendigen = !(angekuendigt_ && *angekuendigt_ == e);
  if (ankuendigen) korrekturen_ = {};
  // At most two passes. The loop repeats only after a switch to the flat roof, whose re-read
  // inputs may need the method's correction.
  for (int durchgang = 0; durchgang < 2; ++durchgang) {
    if (durchgang > 0) e = Eingaben();
    const lastaro3d::Korrekturen k = lastaro3d::Korrigieren(e);
    if (ankuendigen) {
      korrekturen_.allgemeinesVerfahren |= k.allgemeinesVerfahren;
      korrekturen_.flachdach |= k.flachdach;
      korrekturen_.neigungGekappt |= k.neigungGekappt;
      korrekturen_.meldungen.insert(korrekturen_.meldungen.end(), k.meldungen.begin(), k.meldungen.end());
    }
    std::size_t meldung = 0;
    // Messages are taken in the order method, flat roof, capped pitch, so Korrigieren's list must
    // follow that order. at() throws if a set flag has no message.
    auto zeigen = [&] {
      const std::string& text = k.meldungen.at(meldung++);
      if (ankuendigen) wind::Meldungsdienst::zeigen(this, QString::fromStdString(text));
    };
    if (k.allgemeinesVerfahren) {
      zeigen();
      // The click runs the method handlers, so the terrain list and decay fields follow as they
      // would for a user's click.
      BV_AV->click();
    }
    if (k.flachdach) {
      zeigen();
      Auswahl_Dach->setzeItemIndex(0);
    }
    if (k.neigungGekappt) zeigen();
    if (!k.flachdach) break;
  }

  // e is the input of the last pass. The model returned with the loads replaces m_, so values the
  // calculation settles, such as the area, flow back.
  zonenlasten_ = lastaro3d::Berechnen(e, m_);
  m_ = zonenlasten_.modell;
  gerechnet_ = true;
  ansicht_ = lastaro3d::Ansicht_einrichten(zonenlasten_, {Image1->width(), Image1->height()},
                                           {Image2->width(), Image2->height()}, ansichtszustand_);

  // Openings below 1 % switch the form to "no openings"; the calculation's own messages are shown
  // only for new inputs.
  if (zonenlasten_.oeffnungenUnter1Prozent) {
    RB_kOeffnungen->click();
    if (ankuendigen)
      for (const std::string& text : zonenlasten_.meldungen)
        wind::Meldungsdienst::zeigen(this, QString::fromStdString(text));
  }
  // Read after the corrections and the openings click, so the next call compares against the form
  // as it now stands and stays quiet.
  angekuendigt_ = Eingaben();
  Bilder_zeichnen();
}

void TForm1::Eingabehinweise_zeigen() {
  // One caveat per line. adjustSize lets the label grow downward with the number of lines.
  if (!Attika_) return;  // start-up, before the eaves dialog exists: the defaults need none
  const std::vector<std::string> hinweise = lastaro3d::EingabeHinweise(Eingaben(), m_);
  QStringList zeilen;
  for (const std::string& h : hinweise) zeilen << QString::fromStdString(h);
  L_Eingabehinweise->setText(zeilen.join(QLatin1Char('\n')));
  L_Eingabehinweise->adjustSize();
  L_Eingabehinweise->setVisible(!zeilen.isEmpty());
}

void TForm1::Bilder_zeichnen() {
  // The pictures are drawn over in place (every drawing clears its picture first); the labels
  // let go of them meanwhile so that nothing is copied.
  const auto bilder = Ergebnisbildfelder();
  lastaro3d::Ergebnisgeraete geraete;
  for (int i = 0; i < lastaro3d::kErgebnisbilder; ++i) {
    bilder[i]->clear();
    QPixmap& bild = bilder_[i];
    // A pixmap is created and grounded only on first use or when its label's size changed;
    // otherwise each drawing clears its own picture.
    if (bild.size() != bilder[i]->size()) {
      bild = QPixmap(bilder[i]->size());
      // Image2 gets a transparent ground and the others the button colour of the page.
      bild.fill(i == kBild2 ? QColor(Qt::transparent) : palette().color(QPalette::Button));
    }
    geraete[i] = &bild;
  }
  // Image2 lies over the right part of Image1: its white ground is transparent, so view 1's
  // right-hand blocks and labels stay visible.
  lastaro3d::ErgebnisbilderMalen(zonenlasten_, ansicht_, geraete, Bildgroessen(), palette(), font(), 0.0, kBild2);
  // The labels get their pixmaps back only after all six are drawn.
  for (int i = 0; i < lastaro3d::kErgebnisbilder; ++i) bilder[i]->setPixmap(bilder_[i]);
}

std::array<QLabel*, lastaro3d::kErgebnisbilder> TForm1::Ergebnisbildfelder() const {
  // The order must match the device index order of ErgebnisbilderMalen; kBild2 is used as Image2's
  // index in it.
  return {Image1, Image2, Image6, Image7, Image8, Image9};
}

lastaro3d::Ergebnisgroessen TForm1::Bildgroessen() const {
  lastaro3d::Ergebnisgroessen g;
  const auto bilder = Ergebnisbildfelder();
  for (int i = 0; i < lastaro3d::kErgebnisbilder; ++i) g[i] = {bilder[i]->width(), bilder[i]->height()};
  return g;
}

lastaro3d::Ergebnisblattinhalt TForm1::Ergebnisblatt() const {
  // A snapshot for the sheet: the last calculation and its view, the current header and today's
  // date.
  lastaro3d::Ergebnisblattinhalt b;
  b.zonenlasten = zonenlasten_;
  b.ansicht = ansicht_;
  b.groessen = Bildgroessen();
  // Only the file name is kept; an unsaved project gives an empty name.
  b.projektdatei = QFileInfo(property("projektdatei").toString()).fileName();
  b.datum = QDate::currentDate();
  b.palette = palette();
  b.schrift = font();
  b.version = lastaro3d::Programm().version;
  b.titel = Blattkopf_->Titel();
  b.position = Blattkopf_->Position();
  b.bearbeiter = Blattkopf_->Bearbeiter();
  // The caveats come from the inputs of the last calculation, the current model and the
  // corrections recorded for it.
  b.hinweise = lastaro3d::Hinweise(zonenlasten_.eingaben, m_, LetzteKorrekturen());
  const lastaro3d::Lasteingaben& e = zonenlasten_.eingaben;
  lastaro3d::Blattstand stand;
  // Falls back to BV_K1 when neither of the first two is checked.
  const QRadioButton* verfahren = BV_AV->isChecked() ? BV_AV : BV_VV->isChecked() ? BV_VV : BV_K1;
  stand.verfahren = verfahren->text().simplified();
  stand.windzone = Auswahl_WZ->currentText();
  // The terrain the calculation read: the Solari method always reads the six-item list, even
  // while a list of the simplified method is still shown.
  stand.gelaende = (e.wahl.verfahren == lastaro3d::Verfahren::Solari ? Auswahl_GK_AV : sichtbareGelaendeliste())
                       ->currentText();
  // The site values as the fields show them, not as m_ holds them.
  stand.vref = Feld_Vref->text();
  stand.roh = Feld_roh->text();
  stand.ct = Feld_ct->text();
  stand.qref = Feld_qref->text();
  stand.ueber800m = o800m->isChecked();
  stand.erhF = Feld_ErhF->text();
  stand.hms = Feld_HMS->text();
  b.eingaben = lastaro3d::Blatteingaben(stand, e);
  return b;
}

bool TForm1::Bilder_speichern(const QString& ordner, QString* fehler) const {
  // The folder is created with its parents; an existing folder passes.
  if (!QDir().mkpath(ordner)) {
    if (fehler) *fehler = QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(ordner);
    return false;
  }
  const auto felder = Ergebnisbildfelder();
  for (int i = 0; i < lastaro3d::kErgebnisbilder; ++i) {
    // Each picture becomes a PNG named after its label, for example Image1.png. The first failure
    // ends the loop and leaves the files already written.
    if (felder[i] == Image7) continue;  // the separator line is no result
    const QString pfad = QDir(ordner).filePath(felder[i]->objectName() + QStringLiteral(".png"));
    QImage bild = bilder_[i].toImage();
    // Image2 is composed on white so that the file shows what the screen shows over the white
    // ground, not a transparent picture.
    if (i == kBild2 && !bild.isNull()) {
      // As drawn: on white.
      QImage weiss(bild.size(), QImage::Format_RGB32);
      weiss.fill(Qt::white);
      QPainter p(&weiss);
      p.drawImage(0, 0, bild);
      p.end();
      bild = weiss;
    }
    // Encoded first, then written and closed with every write checked: a full disk is an error.
    QByteArray png;
    QBuffer puffer(&png);
    // A picture never drawn has a null image and is reported as a write error for its path.
    if (bild.isNull() || !puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, "PNG")) {
      if (fehler) *fehler = wind::Schreibfehler(pfad);
      return false;
    }
    if (auto problem = wind::DateiSchreiben(pfad, png)) {
      if (fehler) *fehler = *problem;
      return false;
    }
  }
  return true;
}

void TForm1::Drucken() {
  // A step that answers this button with a PDF (project files written before the sheet had
  // a header) prints at once, with the header as it stands.
  if (wind::Dialogantwort::liegtVor()) {
    Blatt_drucken();
    return;
  }
  // The header of the sheet first; its print button goes on to Blatt_drucken.
  if (!Blattkopf_->isVisible())
    Blattkopf_->move(mapToGlobal(rect().center()) - QPoint(Blattkopf_->width() / 2, Blattkopf_->height() / 2));
  // The header dialog is shown modally; its print button, not this method, goes on to print.
  wind::FensterModalZeigen(Blattkopf_);
  Blattkopf_->activateWindow();
  Blattkopf_->Feld_Titel->setFocus();
}

void TForm1::Blatt_drucken() {
  // At least one calculation is printed. Without one, the form is calculated first, with its
  // message boxes.
  if (!gerechnet_) Berechnen_und_Zeichnen();
  // A project step answers with the PDF to write; unattended without one nothing is shown.
  if (auto fehler = lastaro3d::ErgebnisblattDruckdialog(this, Ergebnisblatt()))
    wind::Meldungsdienst::zeigen(this, *fehler, wind::MeldungsArt::Fehler);
}

bool TForm1::Ergebnisblatt_speichern(const QString& pdf, QString* fehler) {
  // Same rule as Blatt_drucken: an uncalculated form is calculated first, so the PDF never shows
  // empty results.
  if (!gerechnet_) Berechnen_und_Zeichnen();
  return lastaro3d::ErgebnisblattAlsPdf(pdf, Ergebnisblatt(), fehler);
}

lastaro3d::Profilwahl TForm1::profilwahl() const {
  using lastaro3d::Verfahren;
  // keins when no method is checked. The terrain index is always that of the general list,
  // whichever list is shown.
  const Verfahren v = BV_AV->isChecked()   ? Verfahren::Allgemein
                      : BV_VV->isChecked() ? Verfahren::Vereinfacht
                      : BV_K1->isChecked() ? Verfahren::Solari
                                           : Verfahren::keins;
  return {v, Auswahl_WZ->currentIndex(), Auswahl_GK_AV->currentIndex()};
}

// Map building coordinates to picture pixels with ansicht_, as last fitted by
// Berechnen_und_Zeichnen or Faktor_skalieren.
int TForm1::TransXW1(float x, float z) const { return lastaro3d::TransXW1(ansicht_, x, z); }
int TForm1::TransYW1(float y, float z) const { return lastaro3d::TransYW1(ansicht_, y, z); }
int TForm1::TransXW2(float x, float z) const { return lastaro3d::TransXW2(ansicht_, x, z); }
int TForm1::TransYW2(float y, float z) const { return lastaro3d::TransYW2(ansicht_, y, z); }

lastaro3d::Boeendruck TForm1::Ber_q(float z, lastaro3d::Richtung richtung) const {
  // Width (W1) or length (W2), height and the roof decay factor come from the fields, while q_ref
  // and the terrain code come from m_.
  const float breite = wind::Single(lies(richtung == lastaro3d::Richtung::W1 ? Feld_Breite : Feld_Laenge));
  return lastaro3d::Ber_q(profilwahl(), m_.qref, m_.GK, z,
                          {breite, wind::Single(lies(Feld_Hoehe1)), wind::Single(lies(Edit11))});
}

lastaro3d::Beiwertlage TForm1::beiwertlage(lastaro3d::Richtung richtung) const {
  // Area and parapet come from m_, which a calculation sets; the roof type comes from the form as
  // it stands.
  return {m_.Area, m_.Attika, richtung, Auswahl_Dach->itemIndex() == 1};
}

float TForm1::Interpol(float x, float x1, float x2, float y1, float y2) { return lastaro3d::Interpol(x, x1, x2, y1, y2); }

float TForm1::C_Wand(const QString& Bereich, float hzud, lastaro3d::Richtung richtung) const {
  return lastaro3d::C_Wand(Bereich.toStdString(), hzud, beiwertlage(richtung));
}

float TForm1::C_Dach(const QString& Bereich, float Zusatz, lastaro3d::Richtung richtung) const {
  return lastaro3d::C_Dach(Bereich.toStdString(), Zusatz, beiwertlage(richtung));
}

float TForm1::Innendruck(float Luv, float Alle, lastaro3d::Vorzeichen vorz) {
  return lastaro3d::Innendruck(Luv, Alle, vorz);
}

float TForm1::Sol(float QBreite, float QHoehe) const {
  // Zone and terrain come straight from the form; the terrain is always the general list's index.
  return lastaro3d::Sol(QBreite, QHoehe, Auswahl_GK_AV->currentIndex(), Auswahl_WZ->currentIndex(),
                        wind::Single(lies(Edit11)));
}

void TForm1::ErgebnisseiteZeigen() {
  // Changing the tab recalculates through currentChanged. When the page is already current that
  // signal does not fire, so Skalierung_Reset is called directly.
  if (TabbedNotebook1->currentIndex() == 1) Skalierung_Reset();
  else TabbedNotebook1->setCurrentIndex(1);
}

lastaro3d::Attikawerte TForm1::Attikawerte() const {
  const TAttika* a = Attika_;
  // Reads the dialog's members, so the dialog must exist.
  return {a->Traufart, a->Wandhoehe, a->Attikahoehe, a->Gesamthoehe, a->RT_Radius, a->ST_Winkel};
}

QJsonObject TForm1::Ergebnisse() const {
  // The loads and the view are passed only after a calculation; the caveats are built in both
  // cases.
  return lastaro3d::ErgebnisseAlsJson(m_, Attikawerte(), gerechnet_ ? &zonenlasten_ : nullptr,
                                      gerechnet_ ? &ansicht_ : nullptr,
                                      lastaro3d::Hinweise(zonenlasten_.eingaben, m_, LetzteKorrekturen()));
}

QComboBox* TForm1::sichtbareGelaendeliste() const {
  // isHidden tests the widget's own flag, so the answer holds even while the page or window itself
  // is not shown. The general list is the fallback.
  for (QComboBox* l : {Auswahl_GK_AV, Auswahl_GK_VV_WZ1, Auswahl_GK_VV_WZ23, Auswahl_GK_VV_WZ4})
    if (!l->isHidden()) return l;
  return Auswahl_GK_AV;
}

lastaro3d::Eingabestand TForm1::Eingabestand() const {
  // Captures the form as texts and indices, together with model values, the eaves dialog and the
  // sheet header, for Projektschritte to turn into steps.
  lastaro3d::Eingabestand z;
  z.verfahren = profilwahl().verfahren;
  const QLineEdit* abkling[4] = {Edit8, Edit9, Edit10, Edit11};
  for (int i = 0; i < 4; ++i) z.abkling[i] = abkling[i]->text();
  z.zone = Auswahl_WZ->currentIndex();
  const QComboBox* listen[4] = {Auswahl_GK_AV, Auswahl_GK_VV_WZ1, Auswahl_GK_VV_WZ23, Auswahl_GK_VV_WZ4};
  for (int j = 0; j < 4; ++j) {
    z.gelaende[j] = listen[j]->currentText();
    for (int i = 0; i < listen[j]->count(); ++i) z.gelaendeEintraege[j] << listen[j]->itemText(i);
    if (listen[j] == sichtbareGelaendeliste()) z.sichtbareListe = j;
  }
  z.gkModell = m_.GK;
  // -1 when no area option is checked; the eaves option below uses the same rule.
  z.flaeche = RB_Area1->isChecked() ? 0 : RB_Area2->isChecked() ? 1 : RB_Area3->isChecked() ? 2 : -1;
  z.area = E_Area->text();
  z.roh = Feld_roh->text();
  z.ct = Feld_ct->text();
  z.hms = Feld_HMS->text();
  z.expLage = ExpLageBox->itemText();
  z.ueber800m = o800m->isChecked();
  z.satteldach = Auswahl_Dach->itemIndex() == 1;
  z.hoehe1Aktiv = Feld_Hoehe1->isEnabled();
  z.breite = Feld_Breite->text();
  z.laenge = Feld_Laenge->text();
  z.hoehe1 = Feld_Hoehe1->text();
  z.hoehe2 = Feld_Hoehe2->text();
  z.alpha = Feld_alpha->text();
  z.oeffnungen = RB_Oeffnungen->isChecked();
  const QLineEdit* oeffnung[4] = {Feld_OefGw1, Feld_OefGw2, Feld_OefTw1, Feld_OefTw2};
  for (int i = 0; i < 4; ++i) z.oeffnung[i] = oeffnung[i]->text();
  z.attikaHaken = Check_Attika->isChecked();
  z.rueckansicht = ansichtszustand_.rueckansicht;
  z.zoomstufe = Skalierung->value();
  z.vrefModell = m_.vref;
  z.rohModell = m_.roh;
  z.hmsModell = m_.HMS;
  const TAttika* a = Attika_;
  z.traufart = a->Traufart;
  z.attikaOption = a->RB_Attika->isChecked() ? 0 : a->RB_RT->isChecked() ? 1 : a->RB_ST->isChecked() ? 2 : -1;
  z.attikafelder = {{{a->Feld_At_Wh->text(), a->Feld_At_Ah->text()},
                     {a->Feld_RT_Radius->text(), QString()},
                     {a->Feld_ST_Winkel->text(), QString()}}};
  z.attikaOffen = a->isVisible();
  z.attikaGesamt = QString::fromStdString(a->Gesamthoehe_Text);
  z.blattkopf = {Blattkopf_->Feld_Titel->text(), Blattkopf_->Feld_Position->text(), Blattkopf_->Feld_Bearbeiter->text()};
  return z;
}

QList<wind::Schritt> TForm1::Projektschritte() const { return lastaro3d::Projektschritte(Eingabestand()); }

// The frame's creation callback in Programm() builds the form through this.
std::unique_ptr<TForm1> ErstelleLastaro3D() { return std::make_unique<TForm1>(); }
