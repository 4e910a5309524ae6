/*
 * Builds the main window and connects its inputs to one evaluation pipeline. The constructor lays
 * out the window group by group, sets the start values in FormCreate and then connects the
 * handlers in verbinden. After that it creates the ancillaries window and the header window, and
 * records the start-up input state. Every handler that changes an input calls
 * Neuberechnung_anfordern, which queues one Auswerten. Auswerten runs the shaft areas, the sketch
 * and the Reynolds numbers, then each ticked method, then the ancillaries' values, the legend and
 * the charts. It stores everything in ergebnis_ and in the two grids, and Ergebnisse exports
 * ergebnis_ and StringGrid2 as JSON.
 */
#include "Unit1.h"

#include "Blattkopf.h"
#include "Diagramm.h"
#include "Dialoge.h"
#include "Eingabepruefung.h"
#include "Ergebnisblatt.h"
#include "Fenster.h"
#include "Hilfe.h"
#include "Meldungen.h"
#include "Steuerelemente.h"
#include "Unit4.h"
#include "Zahlentext.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

#include "qcustomplot.h"

using wind::benannt;
using wind::FormatMuster;
using wind::lies;
using wind::text;

namespace {

// The window caption, set in FormCreate.
const QString kTitel =
    QStringLiteral("Borella     Aerodynamische Kraftbeiwerte für Fachwerkgittermaste - Version 1.1");
// The message HilfeOeffnen shows when the help document cannot be opened from any of the folders
// BitBtn4Click passes.
const QString kHilfeFehler = QStringLiteral(
    "Beim Öffnen der Hilfedatei ist ein Fehler aufgetreten. Möglicherweise befindet sich die "
    "Hilfedatei nicht im Installationsordner.");
// The tooltip of the member-shape choice rg3.
const QString kRg3Hinweis = QStringLiteral(
    "Bei Profilform kantig  wird der Eckstiel als I-Profil dargestellt, da  z.B. ein L-Profil als "
    "Eckstielform keine Unterschiede in der Berchnung hervorruft.");

// Grid layout shared by StringGrid1 and StringGrid2.
constexpr int kGitterSpalten = 6;
// Column widths in pixels. Their sum, 64+67+69+64+40+64 = 368, plus a 2-pixel frame gives
// gruppeErgebnisse its grid width of 370.
constexpr int kSpaltenbreiten[kGitterSpalten] = {64, 67, 69, 64, 40, 64};
constexpr int kZeilenhoehe = 20;
// Two header rows, seven direction rows for 0° to 90° in steps of 15°, and 180° in the last row
// (index 9).
constexpr int kGitter1Zeilen = 10;
// Two header rows, then one row per direction index k at row 2 + k.
constexpr int kGitter2Zeilen = 2 + kraftbeiwerte::kRichtungen;
// StringGrid1's direction rows 2 to 8, then 180° in row 9.
constexpr int kGitter1Richtungen[] = {0, 15, 30, 45, 60, 75, 90};

// Row height of the captioned fields in the parameter groups.
constexpr int kZeile = 22;

// Formats a number with a FormatMuster pattern, such as "0.000" for three decimals, and returns it
// as a QString.
QString qmuster(double wert, const char* m) { return QString::fromStdString(FormatMuster(wert, m)); }

// Creates the cell on first use with only the enabled flag, so it can be neither selected nor
// edited.
void zelle(QTableWidget* gitter, int zeile, int spalte, const QString& t) {
  QTableWidgetItem* z = gitter->item(zeile, spalte);
  if (!z) {
    z = new QTableWidgetItem;
    z->setFlags(Qt::ItemIsEnabled);
    gitter->setItem(zeile, spalte, z);
  }
  // Writes only a changed text, so a value that stays the same raises no change notification for
  // the cell.
  if (z->text() != t) z->setText(t);
}

// A read-only grid without Qt's own headers: rows 0 and 1 and column 0 act as the header instead
// (see gitterkopf). Its font is fixed at 10 pixels so the texts fit the fixed column widths.
QTableWidget* gitter(QWidget* eltern, const char* name, int zeilen) {
  auto* g = benannt(new QTableWidget(zeilen, kGitterSpalten, eltern), name);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->verticalHeader()->setMinimumSectionSize(kZeilenhoehe);
  g->verticalHeader()->setDefaultSectionSize(kZeilenhoehe);
  for (int s = 0; s < kGitterSpalten; ++s) g->setColumnWidth(s, kSpaltenbreiten[s]);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::NoSelection);
  g->setFocusPolicy(Qt::NoFocus);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setTextElideMode(Qt::ElideNone);
  QFont schrift = g->font();
  schrift.setPixelSize(10);
  g->setFont(schrift);
  return g;
}

// The header cells of both grids: method names in row 1, the quantity in row 0.
void gitterkopf(QTableWidget* g) {
  zelle(g, 0, 2, QStringLiteral("Cw*a"));
  zelle(g, 0, 5, QStringLiteral("Cq*a"));
  zelle(g, 1, 1, QStringLiteral("DIN 4131"));
  zelle(g, 1, 2, QStringLiteral("DIN EN 1993"));
  zelle(g, 1, 3, QStringLiteral("ESDU"));
  zelle(g, 1, 5, QStringLiteral("ESDU"));
  // The fixed rows and column look like a header.
  const QBrush kopf = g->palette().brush(QPalette::Button);
  // Every header cell is written with its own text first, which creates any cell that is still
  // missing, so item(r, s) is never null when its background is set.
  for (int r = 0; r < g->rowCount(); ++r)
    for (int s = 0; s < kGitterSpalten; ++s)
      if (r < 2 || s == 0) {
        zelle(g, r, s, g->item(r, s) ? g->item(r, s)->text() : QString());
        g->item(r, s)->setBackground(kopf);
      }
}

// A label at the start of a field row, the field, and the unit after it.
struct Zeilenspalten {
  int beschriftung, feld, breite, einheit;
};

}  // namespace

// The order matters: the widgets exist before FormCreate fills them and selects the radio items,
// and the handlers are connected only afterwards.
TForm1::TForm1(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("TForm1"));
  wind::FensterEinrichten(this, wind::Symbol(QStringLiteral(":/kraftbeiwerte/kraftbeiwerte.svg")), 11);
  setFixedSize(885, 827);
  gruppeVerfahren();
  gruppeSkizze();
  gruppeTragwerk();
  gruppeErgebnisse();
  gruppeKnoepfe();
  FormCreate();
  verbinden();
  // Made after verbinden, and given a way to read this window's main values. Its neuBewerten
  // signal requests the same queued evaluation as this window's own handlers.
  Form4_ = new TForm4(this);
  Form4_->setHauptwerte([this] { return Hauptwerte(); });
  connect(Form4_, &TForm4::neuBewerten, this, &TForm1::Neuberechnung_anfordern);
  // The antenna group of the ancillaries window follows the antenna choice from the start.
  Form4_->Antennenwahl(RadioGroup2->itemIndex());
  // The header window reached through "Drucken…"; Projektschritte reads its three fields.
  Blattkopf = kraftbeiwerte::BlattkopfErstellen(this);
  // The baseline Projektschritte compares against. It is taken last, when every field holds its
  // start text and the ancillaries window exists, because eingabestand reads both windows.
  startstand_ = eingabestand();
}

// A field that loses the focus runs its check, which reads both windows: the focus goes while
// they are whole, and the ancillaries window goes before this window's fields.
TForm1::~TForm1() {
  QWidget* fokus = QApplication::focusWidget();
  if (fokus && (isAncestorOf(fokus) || (Form4_ && Form4_->isAncestorOf(fokus)))) fokus->clearFocus();
  // Deleted here explicitly, before this window's own children, and then set to null, so that code
  // checking Form4_ (eingabestand, closeEvent) sees that it is gone.
  delete Form4_;
  Form4_ = nullptr;
}

// The three method boxes, all ticked at the start, and the choice about uncertainties, which
// cb3Click shows or hides together with its caption Label22.
void TForm1::gruppeVerfahren() {
  GroupBox5 = benannt(new QGroupBox(QStringLiteral("Berechnungsverfahren"), this), "GroupBox5");
  GroupBox5->setGeometry(4, 2, 200, 199);
  gb1 = benannt(new QGroupBox(GroupBox5), "gb1");
  gb1->setGeometry(8, 18, 184, 76);
  cb1 = benannt(new QCheckBox(QStringLiteral("DIN V 4131:2008-09"), gb1), "cb1");
  cb1->setGeometry(8, 6, 172, 20);
  cb2 = benannt(new QCheckBox(QStringLiteral("DIN EN 1993-3-1:2007-02"), gb1), "cb2");
  cb2->setGeometry(8, 28, 172, 20);
  cb3 = benannt(new QCheckBox(QStringLiteral("ESDU 81028 1981-11"), gb1), "cb3");
  cb3->setGeometry(8, 50, 172, 20);
  for (QCheckBox* c : {cb1, cb2, cb3}) c->setChecked(true);
  Label22 = text(GroupBox5, QStringLiteral("Berücksichtigung der in ESDU"), 12, 100, "Label22");
  RadioGroup1 = benannt(new wind::Radiogruppe(QStringLiteral("vermerkten Unsicherheiten?"),
                                              {QStringLiteral("Ja"), QStringLiteral("Nein")}, 2, GroupBox5),
                        "RadioGroup1");
  RadioGroup1->setGeometry(8, 116, 184, 52);
}

// The white area into which Skizze_zeichnen puts its pixmap. Without setAutoFillBackground the
// white Window colour of the palette would not be painted.
void TForm1::gruppeSkizze() {
  GroupBox7 = benannt(new QGroupBox(this), "GroupBox7");
  GroupBox7->setGeometry(208, 2, 263, 199);
  Image7 = benannt(new QLabel(GroupBox7), "Image7");
  Image7->setGeometry(7, 5, 249, 189);
  Image7->setAutoFillBackground(true);
  QPalette weiss = Image7->palette();
  weiss.setColor(QPalette::Window, Qt::white);
  Image7->setPalette(weiss);
}

void TForm1::gruppeTragwerk() {
  GroupBox2 = benannt(new QGroupBox(QStringLiteral("Tragwerksparameter"), this), "GroupBox2");
  GroupBox2->setGeometry(4, 203, 467, 620);
  auto* g = GroupBox2;
  rg2 = benannt(new wind::Radiogruppe(QString(), {QStringLiteral("dreieckige Schaftform"),
                                                  QStringLiteral("quadratische Schaftform")}, 1, g),
                "rg2");
  rg2->setGeometry(6, 16, 160, 48);
  rg3 = benannt(new wind::Radiogruppe(QString(), {QStringLiteral("kantige Profile"),
                                                  QStringLiteral("kreisförmige Profile")}, 1, g),
                "rg3");
  rg3->setGeometry(6, 68, 160, 48);
  rg3->setToolTip(kRg3Hinweis);
  // Five lattice pictures stacked at the same place and hidden. Flaeche_Voelligkeit_Schaft shows
  // only the one whose index matches ComboBox1, and FormCreate shows Image3 for the start index 2.
  const char* namen[] = {"Image1", "Image2", "Image3", "Image4", "Image5"};
  QLabel** bilder[] = {&Image1, &Image2, &Image3, &Image4, &Image5};
  for (int i = 0; i < 5; ++i) {
    *bilder[i] = benannt(new QLabel(g), namen[i]);
    (*bilder[i])->setGeometry(18, 124, 129, 241);
    (*bilder[i])->setPixmap(QPixmap(QStringLiteral(":/kraftbeiwerte/Image%1.svg").arg(i + 1)));
    (*bilder[i])->hide();
  }
  // The four subgroups fill the rest of GroupBox2: the shaft group on the right at the top, then
  // the slenderness and Reynolds groups below it, and the ancillaries on the left.
  gruppeSchaft(g);
  gruppeSchlankheit(g);
  gruppeReynolds(g);
  gruppeAnbauten(g);
}

// Each row put in place by zeile has its caption at x 8, its field at x 176 and its unit at x 242,
// and moves y on by kZeile (22). The optional out-parameters return the caption and unit labels to
// the caller. For example, the type row at y 18 moves y on to 42 for Edit9, then 64 for Edit10.
void TForm1::gruppeSchaft(QWidget* eltern) {
  GroupBox3 = benannt(new QGroupBox(QStringLiteral("Schaftparameter"), eltern), "GroupBox3");
  GroupBox3->setGeometry(172, 12, 287, 310);
  auto* g = GroupBox3;
  int y = 18;
  auto zeile = [&](const QString& beschr, const char* name, const QString& einheit, QLabel** einheitLabel = nullptr,
                   QLabel** beschrLabel = nullptr) {
    QLabel* b = text(g, beschr, 8, y + 4);
    auto* f = wind::feld(g, name, QString(), 176, y, 60);
    f->resize(60, kZeile - 1);
    QLabel* e = text(g, einheit, 242, y + 4);
    if (einheitLabel) *einheitLabel = e;
    if (beschrLabel) *beschrLabel = b;
    y += kZeile;
    return f;
  };
  text(g, QStringLiteral("Gefachtyp"), 8, y + 4);
  ComboBox1 = benannt(new QComboBox(g), "ComboBox1");
  ComboBox1->addItems({QStringLiteral("Z-Fachwerk"), QStringLiteral("Rautenfachwerk"), QStringLiteral("Sternfachwerk"),
                       QStringLiteral("Kreuzfachwerk"), QStringLiteral("K-Fachwerk")});
  ComboBox1->setGeometry(136, y - 1, 120, kZeile);
  y += kZeile + 2;
  Edit9 = zeile(QStringLiteral("Außenabmessung: b"), "Edit9", QStringLiteral("[m]"));
  Edit10 = zeile(QStringLiteral("Gefachhöhe: l"), "Edit10", QStringLiteral("[m]"));
  Edit2 = zeile(QStringLiteral("Breite der Stiele: bS"), "Edit2", QStringLiteral("[m]"));
  Edit5 = zeile(QStringLiteral("Breite der Diagonalen: bD"), "Edit5", QStringLiteral("[m]"));
  QLabel *bhText = nullptr, *bhEinheit = nullptr;
  Edit6 = zeile(QStringLiteral("Breite der Horizontalen: bH"), "Edit6", QStringLiteral("[m]"), &bhEinheit, &bhText);
  // Shown and hidden together with Edit6 by Flaeche_Voelligkeit_Schaft; they are hidden for
  // lattice index 1.
  beschriftungBH_ = {bhText, bhEinheit};
  Edit7 = zeile(QStringLiteral("Zuschlag zur Ansichtsfläche"), "Edit7", QStringLiteral("[m²]"));
  Edit8 = zeile(QStringLiteral("(z.B. Knotenbleche, Schrauben)"), "Edit8", QStringLiteral("[%]"));
  Edit11 = zeile(QStringLiteral("Projezierte Fläche: A"), "Edit11", QStringLiteral("[m²]"));
  Edit12 = zeile(QStringLiteral("Eingeschl. Fläche: Ac = b * l"), "Edit12", QStringLiteral("[m²]"));
  Edit1 = zeile(QStringLiteral("Völligkeitsgrad: A / Ac"), "Edit1", QStringLiteral("[-]"));
  Edit18 = zeile(QStringLiteral("Effektive Breite: a = A / l"), "Edit18", QStringLiteral("[m²/m]"));
  QLabel* rauigkeit = nullptr;
  // The unit label becomes Label32 and the caption becomes Label20. cb3Click shows or hides Edit17
  // and Label20 but leaves Label32 alone, while rg3Click sets all three. Label32's visibility
  // therefore shows which of the two ran last, and Projektschritte reads it.
  Edit17 = zeile(QStringLiteral("Effektive Rauigkeit: k"), "Edit17", QStringLiteral("[mm]"), &Label32, &rauigkeit);
  Label20 = benannt(rauigkeit, "Label20");
  Label32->setObjectName(QStringLiteral("Label32"));
  // Results written by the evaluation. stand skips read-only fields, so these are not part of the
  // input state that is recorded and replayed.
  for (QLineEdit* f : {Edit11, Edit12, Edit1, Edit18}) f->setReadOnly(true);
  for (QWidget* w : std::initializer_list<QWidget*>{Edit17, Label20, Label32}) w->hide();
}

// Every caption, field and unit of this group goes into schlankheitsfelder_. CheckBox5Click shows
// or hides them together, while cb1Click and cb2Click hide the whole group when neither of their
// methods is ticked.
void TForm1::gruppeSchlankheit(QWidget* eltern) {
  GroupBox9 = benannt(new QGroupBox(QStringLiteral("Abminderungsfaktor für Schlankheit (DIN 1055-4)"), eltern),
                      "GroupBox9");
  GroupBox9->setGeometry(172, 326, 287, 158);
  auto* g = GroupBox9;
  CheckBox5 = benannt(new QCheckBox(QStringLiteral("Abminderungsfaktor berücksichtigen"), g), "CheckBox5");
  CheckBox5->setGeometry(8, 18, 270, 20);
  int y = 42;
  auto zeile = [&](const QString& beschr, const char* name, const QString& einheit) {
    QLabel* b = text(g, beschr, 8, y + 4);
    auto* f = wind::feld(g, name, QString(), 176, y, 60);
    f->resize(60, kZeile - 1);
    QLabel* e = text(g, einheit, 242, y + 4);
    schlankheitsfelder_ << b << f << e;
    y += kZeile;
    return f;
  };
  // Rows at y 42, 64 and 86; Edit21 follows at 108 (yPhi) and Edit14 at 130 (yPsi), where the
  // Greek letters below are placed.
  Edit3 = zeile(QStringLiteral("Tragwerkslänge: L"), "Edit3", QStringLiteral("[m]"));
  Edit22 = zeile(QStringLiteral("Mittlere Breite: bm"), "Edit22", QStringLiteral("[m]"));
  Edit4 = zeile(QStringLiteral("Effektive Schlankheit:"), "Edit4", QStringLiteral("[-]"));
  const int yPhi = y;
  Edit21 = zeile(QStringLiteral("Völligkeit inkl. Anbauten:    ges"), "Edit21", QStringLiteral("[-]"));
  const int yPsi = y;
  Edit14 = zeile(QStringLiteral("Abminderungsfaktor:"), "Edit14", QStringLiteral("[-]"));
  // The Greek letters of the captions (φ before "ges", ψ with the index λ).
  QLabel* phi = text(g, QStringLiteral("\u03C6"), 8 + QFontMetrics(font()).horizontalAdvance(
                                                           QStringLiteral("Völligkeit inkl. Anbauten: ")),
                     yPhi + 4);
  // ψ sits at a fixed x, and its index λ sits 7 pixels to the right and 4 pixels lower.
  QLabel* psi = text(g, QStringLiteral("\u03C8"), 112, yPsi + 4);
  QLabel* lambda = text(g, QStringLiteral("\u03BB"), 119, yPsi + 8);
  schlankheitsfelder_ << phi << psi << lambda;
  // Edit22 gets a start value of 3.5, set before the group is hidden.
  Edit22->setText(QStringLiteral("3.5"));
  for (QLineEdit* f : {Edit4, Edit21, Edit14}) f->setReadOnly(true);
  for (QWidget* w : schlankheitsfelder_) w->hide();
}

// The dynamic pressure and air density give the Reynolds numbers. The group starts hidden because
// rg3 starts on angular members (index 0); cb1Click and rg3Click show it again.
void TForm1::gruppeReynolds(QWidget* eltern) {
  GroupBox4 = benannt(new QGroupBox(QStringLiteral("Reynolds-Zahl auf Höhe des Tragwerksabschnitts"), eltern),
                      "GroupBox4");
  GroupBox4->setGeometry(172, 488, 287, 128);
  auto* g = GroupBox4;
  int y = 16;
  auto zeile = [&](const QString& beschr, const char* name, const QString& einheit) {
    text(g, beschr, 8, y + 4);
    auto* f = wind::feld(g, name, QString(), 176, y, 60);
    f->resize(60, kZeile - 1);
    text(g, einheit, 242, y + 4);
    y += kZeile;
    return f;
  };
  Edit13 = zeile(QStringLiteral("Böengeschwindigkeitsdruck: q"), "Edit13", QStringLiteral("[kN/m²]"));
  Edit15 = zeile(QStringLiteral("Luftdichte"), "Edit15", QStringLiteral("[kg/m³]"));
  Edit16 = zeile(QStringLiteral("Reynolds-Zahl: Re (bS)"), "Edit16", QStringLiteral("[-]"));
  Edit19 = zeile(QStringLiteral("Kleinster Stabdurchmesser: bmin)"), "Edit19", QStringLiteral("[m]"));
  Edit20 = zeile(QStringLiteral("Reynolds-Zahl: Re (bmin)"), "Edit20", QStringLiteral("[-]"));
  for (QLineEdit* f : {Edit16, Edit19, Edit20}) f->setReadOnly(true);
  GroupBox4->hide();
}

// Four ancillary boxes, all ticked at the start and stacked 22 pixels apart. Each one shows or
// hides its group in the ancillaries window through CheckBoxAnbauClick.
void TForm1::gruppeAnbauten(QWidget* eltern) {
  GroupBox1 = benannt(new QGroupBox(QStringLiteral("Ein- und Anbauten"), eltern), "GroupBox1");
  GroupBox1->setGeometry(6, 374, 160, 242);
  auto* g = GroupBox1;
  const char* namen[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};
  const QString texte[] = {QStringLiteral("Steigleiter"), QStringLiteral("Fahrstuhlschacht"),
                           QStringLiteral("Kabelschacht"), QStringLiteral("Kabeltrasse")};
  QCheckBox** boxen[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4};
  for (int i = 0; i < 4; ++i) {
    *boxen[i] = benannt(new QCheckBox(texte[i], g), namen[i]);
    (*boxen[i])->setGeometry(10, 20 + 22 * i, 134, 20);
    (*boxen[i])->setChecked(true);
  }
  // Three antenna choices. FormCreate selects index 2, and index 1 makes
  // Flaeche_Voelligkeit_Schaft add the antenna area from Form4_->Edit31 to the shaft.
  RadioGroup2 = benannt(new wind::Radiogruppe(QStringLiteral("Antenne"),
                                              {QStringLiteral("Einzelantenne"), QStringLiteral("Flächenantennen"),
                                               QStringLiteral("ohne Antenne")},
                                              1, g),
                        "RadioGroup2");
  RadioGroup2->setGeometry(8, 110, 144, 80);
  // Opens the ancillaries window through BitBtn1Click.
  BitBtn1 = benannt(new QPushButton(QStringLiteral("Parametereingabe"), g), "BitBtn1");
  BitBtn1->setIcon(wind::Symbol(QStringLiteral(":/kraftbeiwerte/parameter.svg")));
  BitBtn1->setGeometry(8, 200, 144, 30);
}

// The legend picture, the two charts over wind direction and the two result grids.
void TForm1::gruppeErgebnisse() {
  GroupBox6 = benannt(new QGroupBox(QStringLiteral("Aerodynamische Ersatzflächen des Tragwerksabschnitts"), this),
                      "GroupBox6");
  GroupBox6->setGeometry(475, 2, 406, 684);
  auto* g = GroupBox6;
  Image6 = benannt(new QLabel(g), "Image6");
  Image6->setGeometry(34, 18, 337, 28);
  Image6->setAutoFillBackground(true);
  QPalette weiss = Image6->palette();
  weiss.setColor(QPalette::Window, Qt::white);
  Image6->setPalette(weiss);
  RChart1 = benannt(new QCustomPlot(g), "RChart1");
  RChart1->setGeometry(10, 50, 385, 201);
  wind::DiagrammEinrichten(*RChart1, QStringLiteral("Windrichtung [°]"), QStringLiteral("Cw*a [m²/m]"));
  RChart2 = benannt(new QCustomPlot(g), "RChart2");
  RChart2->setGeometry(10, 256, 385, 201);
  wind::DiagrammEinrichten(*RChart2, QStringLiteral("Windrichtung [°]"), QStringLiteral("Cq*a [m²/m]"));
  // Both charts start with the direction axis set to 0 to 371.
  for (QCustomPlot* c : {RChart1, RChart2}) c->xAxis->setRange(0, 371);

  StringGrid1 = gitter(g, "StringGrid1", kGitter1Zeilen);
  // The grid width from the column widths: 2 + 368 = 370, and the geometry adds 2 more for 372.
  // The height is 10 rows × 20 + 4 = 204.
  int breite = 2;
  for (int b : kSpaltenbreiten) breite += b;
  StringGrid1->setGeometry(10, 466, breite + 2, kGitter1Zeilen * kZeilenhoehe + 4);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid2 = gitter(g, "StringGrid2", kGitter2Zeilen);
  // StringGrid2 is in the same place as StringGrid1 and stays hidden. Its texts are still kept
  // current and go into Ergebnisse.
  StringGrid2->setGeometry(10, 466, breite + 20, kGitter1Zeilen * kZeilenhoehe + 4);
  StringGrid2->hide();
}

// Two columns of buttons at x 10 and 206, with rows at y 8, 38, 68 and 98.
void TForm1::gruppeKnoepfe() {
  GroupBox8 = benannt(new QGroupBox(this), "GroupBox8");
  GroupBox8->setGeometry(475, 690, 406, 133);
  auto* g = GroupBox8;
  auto knopf = [g](const char* name, const QString& t, int x, int y) {
    auto* k = benannt(new QPushButton(t, g), name);
    k->setGeometry(x, y, 190, 28);
    return k;
  };
  BitBtn3 = knopf("BitBtn3", QStringLiteral("Beiwerte in EXCEL-Tabelle exportieren"), 10, 8);
  // The longest caption gets the whole row, so that its glyph fits beside it.
  BitBtn3->resize(386, 28);
  BitBtn3->setIcon(wind::Symbol(QStringLiteral(":/kraftbeiwerte/tabelle.svg")));
  BitBtn5 = knopf("BitBtn5", QStringLiteral("Beiwerte als TXT-Datei speichern"), 10, 38);
  B_Drucken = knopf("B_Drucken", QStringLiteral("Drucken…"), 206, 38);
  // A project step answers its print dialog with the PDF to write.
  B_Drucken->setProperty(wind::kFragtEigenschaft, QString::fromLatin1(wind::kFragtDruck));
  B_Projekt_oeffnen = knopf("B_Projekt_oeffnen", QStringLiteral("Projekt öffnen…"), 10, 68);
  B_Projekt_oeffnen->setIcon(wind::Standardsymbol(QStyle::SP_DialogOpenButton));
  B_Projekt_speichern = knopf("B_Projekt_speichern", QStringLiteral("Projekt speichern…"), 206, 68);
  B_Projekt_speichern->setIcon(wind::Standardsymbol(QStyle::SP_DialogSaveButton));
  BitBtn4 = knopf("BitBtn4", QStringLiteral("Kurzhilfe"), 10, 98);
  BitBtn4->setIcon(wind::Symbol(QStringLiteral(":/kraftbeiwerte/kurzhilfe.svg")));
  BitBtn2 = knopf("BitBtn2", QStringLiteral("Programm beenden"), 206, 98);
  BitBtn2->setIcon(wind::Symbol(QStringLiteral(":/kraftbeiwerte/beenden.svg")));
  BitBtn5->setIcon(wind::Symbol(QStringLiteral(":/kraftbeiwerte/textdatei.svg")));
  B_Drucken->setIcon(wind::Symbol(QStringLiteral(":/kraftbeiwerte/drucken.svg")));
  // The spreadsheet export asks for the file to write.
  BitBtn3->setProperty(wind::kFragtEigenschaft, QString::fromLatin1(wind::kFragtDatei));
}

// Leaving a field runs one of three actions: range-checked fields go through Pruefen, the others
// just request an evaluation, and the allowance pair Edit7/Edit8 marks the other field unused.
void TForm1::verbinden() {
  for (QLineEdit* f : {Edit9, Edit10, Edit2, Edit5, Edit6, Edit7, Edit8, Edit11, Edit12, Edit1, Edit18, Edit17,
                       Edit3, Edit22, Edit13, Edit15})
    wind::Eingabepruefung::installieren(f);
  for (QLineEdit* f : {Edit2, Edit5, Edit6, Edit10, Edit3, Edit22, Edit17, Edit13, Edit15})
    wind::BeimVerlassen(f, [this, f] { Pruefen(f); });
  for (QLineEdit* f : {Edit9, Edit11, Edit12, Edit1, Edit18, Edit16, Edit19, Edit20})
    wind::BeimVerlassen(f, [this] { Neuberechnung_anfordern(); });
  wind::BeimVerlassen(Edit7, [this] { Edit7Exit(); });
  wind::BeimVerlassen(Edit8, [this] { Edit8Exit(); });

  connect(cb1, &QCheckBox::clicked, this, &TForm1::cb1Click);
  connect(cb2, &QCheckBox::clicked, this, &TForm1::cb2Click);
  connect(cb3, &QCheckBox::clicked, this, &TForm1::cb3Click);
  connect(rg2, &wind::Radiogruppe::geklickt, this, &TForm1::Neuberechnung_anfordern);
  connect(RadioGroup1, &wind::Radiogruppe::geklickt, this, &TForm1::Neuberechnung_anfordern);
  // activated is sent only for a choice the user makes, not for setCurrentIndex, so the start
  // selection in FormCreate triggers nothing.
  connect(ComboBox1, &QComboBox::activated, this, &TForm1::Neuberechnung_anfordern);
  connect(rg3, &wind::Radiogruppe::geklickt, this, &TForm1::rg3Click);
  QCheckBox* anbauten[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4};
  for (int i = 0; i < 4; ++i)
    connect(anbauten[i], &QCheckBox::clicked, this, [this, i] { CheckBoxAnbauClick(i + 1); });
  connect(CheckBox5, &QCheckBox::clicked, this, &TForm1::CheckBox5Click);
  connect(RadioGroup2, &wind::Radiogruppe::geklickt, this, &TForm1::RadioGroup2Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn4Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
  connect(BitBtn5, &QPushButton::clicked, this, &TForm1::BitBtn5Click);
  connect(B_Drucken, &QPushButton::clicked, this, &TForm1::Drucken);
}

void TForm1::FormCreate() {
  setWindowTitle(kTitel);
  // The decimal point is "." throughout: the number text of the suite ignores the locale.
  ComboBox1->setCurrentIndex(2);
  // Selected before the handlers are connected: the start-up visibility is set above.
  RadioGroup1->setzeItemIndex(0);
  rg2->setzeItemIndex(1);
  rg3->setzeItemIndex(0);
  RadioGroup2->setzeItemIndex(2);
  Image3->show();
  namespace s = kraftbeiwerte::start;
  // Member copies of the start values. Flaeche_Voelligkeit_Schaft overwrites them from the fields
  // on every evaluation.
  Aussenmass = s::kAussenmass;
  Gefachhoehe = s::kGefachhoehe;
  Stielbreite = s::kStielbreite;
  Diagonalenbreite = s::kDiagonalenbreite;
  Horizontalenbreite = s::kHorizontalenbreite;
  Tragwerkslaenge = s::kTragwerkslaenge;
  // The allowance starts as 3 in per cent, and Edit7 holds "-" to mark the m² allowance as unused.
  Edit8->setText(qmuster(3, "0"));
  Edit2->setText(qmuster(Stielbreite, "0.00"));
  Edit5->setText(qmuster(Diagonalenbreite, "0.00"));
  Edit6->setText(qmuster(Horizontalenbreite, "0.00"));
  Edit9->setText(qmuster(Aussenmass, "0.00"));
  Edit10->setText(qmuster(Gefachhoehe, "0.00"));
  Edit7->setText(QStringLiteral("-"));
  Edit17->setText(qmuster(1, "0"));
  Edit3->setText(qmuster(Tragwerkslaenge, "0.00"));
  Edit13->setText(qmuster(1.4, "0.00"));
  Edit15->setText(qmuster(1.25, "0.00"));
  // One entry per direction index: Windrichtungen[k] = k.
  for (int k = 0; k < kraftbeiwerte::kRichtungen; ++k) Windrichtungen[static_cast<size_t>(k)] = static_cast<float>(k);

  gitterkopf(StringGrid1);
  for (int i = 0; i < 7; ++i) zelle(StringGrid1, 2 + i, 0, QString::number(kGitter1Richtungen[i]));
  for (int i = 0; i < 7; ++i) zelle(StringGrid1, 2 + i, 0, QStringLiteral("%1°").arg(kGitter1Richtungen[i]));
  // Row 9 holds 180°. Gitter1_leeren clears only rows 2 to 8, so this cell is never cleared.
  zelle(StringGrid1, 9, 0, QStringLiteral("180°"));
  gitterkopf(StringGrid2);
  // StringGrid2 lists direction index k at row 2 + k.
  for (int k = 0; k < kraftbeiwerte::kRichtungen; ++k) zelle(StringGrid2, 2 + k, 0, QString::number(k));
}

// Computes the ancillaries before queuing the first evaluation.
void TForm1::FormShow() {
  Anbauten_berechnen();
  Neuberechnung_anfordern();
}

// Reads the main inputs afresh on every call. The ancillaries window gets this method in the
// constructor, and each method's inputs take a copy.
kraftbeiwerte::Hauptwerte TForm1::Hauptwerte() const {
  kraftbeiwerte::Hauptwerte h;
  h.Aussenmass = wind::Single(lies(Edit9));
  h.Gefachhoehe = wind::Single(lies(Edit10));
  h.q = wind::Single(lies(Edit13));
  h.rho = wind::Single(lies(Edit15));
  h.din4131 = cb1->isChecked();
  h.en1993 = cb2->isChecked();
  h.esdu = cb3->isChecked();
  h.leiter = CheckBox1->isChecked();
  h.fahrstuhl = CheckBox2->isChecked();
  h.kabelschacht = CheckBox3->isChecked();
  h.kabeltrasse = CheckBox4->isChecked();
  h.antennenwahl = RadioGroup2->itemIndex();
  h.unsicherheitenJa = RadioGroup1->itemIndex() == 0;
  return h;
}

// Every handler that changes an input asks for a repaint, and the repaint of the window used
// to evaluate: a message shown during the evaluation caused another paint and so the same
// message again. The evaluation therefore runs once per change, queued behind the handler,
// and the paint event only shows what it stored.
void TForm1::Neuberechnung_anfordern() {
  // Merges requests: further calls before the queued call runs are dropped.
  if (angefordert_) return;
  angefordert_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Skips the queued call when Auswerten has already run in the meantime, whether directly
        // or through Auswertung_nachholen.
        if (angefordert_) Auswerten();
      },
      Qt::QueuedConnection);
}

// Runs a pending evaluation right away, for callers that need current results before the queued
// call has run.
void TForm1::Auswertung_nachholen() {
  if (angefordert_) Auswerten();
}

void TForm1::Auswerten() {
  // The flag is cleared first, so a request raised during this run queues a new evaluation instead
  // of being dropped.
  angefordert_ = false;
  // Only this run's messages are kept for the result sheet.
  ergebnis_.Meldungen.clear();
  // The panel first: every method reads its areas and solidity.
  Flaeche_Voelligkeit_Schaft();
  Skizze_zeichnen();
  // Reads the member widths stored by Flaeche_Voelligkeit_Schaft, including the horizontal width
  // taken from its result.
  Reynoldszahlen_berechnen();
  // Only ticked methods run. An unticked method's values in ergebnis_ are left as they were; only
  // its grid cells were cleared by its box's handler.
  if (cb1->isChecked()) din4131();
  if (cb2->isChecked()) en1993();
  if (cb3->isChecked()) esdu();
  // Read after the methods, each of which has recomputed the ancillaries first.
  ergebnis_.anbauten = Form4_->Werte();
  Form4_->MeldungsrundeBeenden();
  Legende_zeichnen();
  Diagramme_zeichnen();
  // What changed (fields, cells, pictures, charts) repaints itself.
}

// Recomputes each ancillary group of the ancillaries window in a fixed order.
void TForm1::Anbauten_berechnen() {
  Form4_->leiter();
  Form4_->fahrstuhl();
  Form4_->kabelschacht();
  Form4_->kabel();
  Form4_->antenne();
}

void TForm1::Flaeche_Voelligkeit_Schaft() {
  Aussenmass = wind::Single(lies(Edit9));
  Gefachhoehe = wind::Single(lies(Edit10));
  Stielbreite = wind::Single(lies(Edit2));
  Diagonalenbreite = wind::Single(lies(Edit5));
  Horizontalenbreite = wind::Single(lies(Edit6));
  const int fachwerk = ComboBox1->currentIndex();
  // The bracing picture of the chosen type; the diamond lattice has no horizontals.
  QLabel* bilder[] = {Image1, Image2, Image3, Image4, Image5};
  for (int i = 0; i < 5; ++i) bilder[i]->setVisible(i == fachwerk);
  const bool raute = fachwerk == 1;
  Edit6->setVisible(!raute);
  for (QWidget* w : beschriftungBH_) w->setVisible(!raute);

  // Panel antennas add their area of the ancillaries window to the shaft's.
  Form4_->antenne();
  kraftbeiwerte::SchaftEingaben e;
  e.Stielbreite = Stielbreite;
  e.Diagonalenbreite = Diagonalenbreite;
  e.Horizontalenbreite = Horizontalenbreite;
  e.Aussenmass = Aussenmass;
  e.Gefachhoehe = Gefachhoehe;
  e.fachwerk = fachwerk;
  // The allowance in m² replaces the percentage unless Edit7 marks it unused.
  e.zuschlagProzent = Edit7->text() == QStringLiteral("-");
  e.zuschlag = wind::Single(lies(e.zuschlagProzent ? Edit8 : Edit7));
  e.flaechenantennen = RadioGroup2->itemIndex() == 1;
  e.antennenflaeche = wind::Single(lies(Form4_->Edit31));
  const kraftbeiwerte::SchaftFlaechen a = kraftbeiwerte::Flaeche_Voelligkeit_Schaft(e);
  // The horizontal width used from here on is the one returned by the area computation, not the
  // field's text.
  Horizontalenbreite = a.Horizontalenbreite;

  ergebnis_.Aussenmass = Aussenmass;
  ergebnis_.Gefachhoehe = Gefachhoehe;
  ergebnis_.Stielbreite = Stielbreite;
  ergebnis_.Diagonalenbreite = Diagonalenbreite;
  ergebnis_.Horizontalenbreite = Horizontalenbreite;
  ergebnis_.flaechen = a;
  // The derived values are shown with three decimals in their read-only fields.
  Edit11->setText(qmuster(a.Flaeche_Projiziert, "0.000"));
  Edit12->setText(qmuster(a.Flaeche_Eingeschlossen, "0.000"));
  Edit1->setText(qmuster(a.Voelligkeit, "0.000"));
  Edit18->setText(qmuster(a.wirksameBreite, "0.000"));
}

// Reads the pressure and density fields and the member widths; the results go into ergebnis_ and
// the three read-only fields.
void TForm1::Reynoldszahlen_berechnen() {
  const kraftbeiwerte::Reynoldswerte r =
      kraftbeiwerte::Reynoldszahlen(wind::Single(lies(Edit13)), wind::Single(lies(Edit15)), Stielbreite,
                                    Diagonalenbreite, Horizontalenbreite);
  ergebnis_.reynolds = r;
  Edit16->setText(qmuster(r.Reynolds_bS, "0"));
  Edit19->setText(qmuster(r.Stabbreite_min, "0.000"));
  Edit20->setText(qmuster(r.Reynolds_bmin, "0"));
}

// Recomputes the ancillaries first, so the area fields of Form4_ read below (Edit25 to Edit30)
// hold current values.
void TForm1::din4131() {
  Anbauten_berechnen();
  const TForm4* a = Form4_;
  const kraftbeiwerte::AnbauGeometrie g = a->Geometrie();
  const auto flaeche = [](const QLineEdit* feld) { return wind::Single(lies(feld)); };
  kraftbeiwerte::Din4131Eingaben e;
  e.Voelligkeit = ergebnis_.flaechen.Voelligkeit;
  e.Flaeche_Projiziert = ergebnis_.flaechen.Flaeche_Projiziert;
  e.Flaeche_Eingeschlossen = ergebnis_.flaechen.Flaeche_Eingeschlossen;
  e.Aussenmass = Aussenmass;
  e.Gefachhoehe = Gefachhoehe;
  e.Reynolds_bS = ergebnis_.reynolds.Reynolds_bS;
  e.dreieck = rg2->itemIndex() == 0;
  e.kreis = rg3->itemIndex() == 1;
  e.abminderung = CheckBox5->isChecked();
  e.Tragwerkslaenge = wind::Single(lies(Edit3));
  e.mittlereBreite = wind::Single(lies(Edit22));
  e.h = Hauptwerte();
  e.zweiterKabelschacht = g.zweiterKabelschacht;
  e.leiterQuer = g.leiterQuer;
  e.kabelQuer = g.kabelQuer;
  e.antenneQuer = g.antenneQuer;
  e.A_Leiter_quer = g.A_Leiter_quer;
  e.A_Fahrstuhl = flaeche(a->Edit25);
  e.A_Kabelschacht1_quer = flaeche(a->Edit26);
  e.A_Kabelschacht1_laengs = flaeche(a->Edit29);
  e.A_Kabelschacht2_quer = flaeche(a->Edit27);
  e.A_Kabelschacht2_laengs = flaeche(a->Edit30);
  e.A_Kabel_quer = g.A_Kabel_quer;
  e.A_Antenne = g.A_Antenne;
  e.anbauten = a->Werte();
  const kraftbeiwerte::Din4131Ergebnis r = kraftbeiwerte::Din4131(e);

  // Solidity with ancillaries and the slenderness reduction are shown also for an
  // out-of-range solidity; λ keeps its last value while the reduction is not ticked.
  ergebnis_.Voelligkeit_gesamt = r.Voelligkeit_gesamt;
  ergebnis_.Abminderung_psi = r.Abminderung_psi;
  // λ is taken only when the result carries one, otherwise the value from an earlier run is kept
  // and shown.
  if (r.Schlankheit_lambda) ergebnis_.Schlankheit_lambda = *r.Schlankheit_lambda;
  Edit21->setText(qmuster(r.Voelligkeit_gesamt, "0.000"));
  Edit14->setText(qmuster(r.Abminderung_psi, "0.00"));
  Edit4->setText(qmuster(ergebnis_.Schlankheit_lambda, "0.0"));
  // Each message is stored for the result sheet and also shown at once.
  for (const char* m : r.meldungen) {
    ergebnis_.Meldungen.push_back(QString::fromUtf8(m));
    wind::Meldungsdienst::zeigen(this, ergebnis_.Meldungen.back());
  }
  // Out of range: directions, values and cells keep what they held.
  if (!r.gueltig) return;
  ergebnis_.Richtungen_DIN4131.assign(r.Richtungen_DIN4131.begin(), r.Richtungen_DIN4131.end());
  ergebnis_.Beiwerte_DIN4131.assign(r.Beiwerte_DIN4131.begin(), r.Beiwerte_DIN4131.end());
  // Each cell carries its own row for each grid and is written into column 1 of both.
  for (const kraftbeiwerte::Gitterzelle& z : kraftbeiwerte::Din4131Zellen(r, e.dreieck)) {
    zelle(StringGrid1, z.zeile1, 1, QString::fromStdString(z.text));
    zelle(StringGrid2, z.zeile2, 1, QString::fromStdString(z.text));
  }
}

// Writes column 2 on every run; it has no out-of-range case of its own.
void TForm1::en1993() {
  Anbauten_berechnen();
  kraftbeiwerte::En1993Eingaben e;
  e.Voelligkeit = ergebnis_.flaechen.Voelligkeit;
  e.Flaeche_Projiziert = ergebnis_.flaechen.Flaeche_Projiziert;
  e.Flaeche_Eingeschlossen = ergebnis_.flaechen.Flaeche_Eingeschlossen;
  e.Aussenmass = Aussenmass;
  e.Gefachhoehe = Gefachhoehe;
  e.Reynolds_bmin = ergebnis_.reynolds.Reynolds_bmin;
  e.dreieck = rg2->itemIndex() == 0;
  e.kreis = rg3->itemIndex() == 1;
  e.h = Hauptwerte();
  e.g = Form4_->Geometrie();
  e.anbauten = Form4_->Werte();
  const kraftbeiwerte::En1993Ergebnis r = kraftbeiwerte::En1993(e);
  ergebnis_.Beiwerte_EN1993.assign(r.Beiwerte_EN1993.begin(), r.Beiwerte_EN1993.end());
  Richtungsspalte_schreiben(2, r.Beiwerte_EN1993);
}

// Both the message case and the invalid case return before anything is stored. The message case is
// checked first, so its message is recorded.
void TForm1::esdu() {
  Anbauten_berechnen();
  kraftbeiwerte::EsduEingaben e;
  e.Voelligkeit = ergebnis_.flaechen.Voelligkeit;
  e.Flaeche_Projiziert = ergebnis_.flaechen.Flaeche_Projiziert;
  e.Gefachhoehe = Gefachhoehe;
  e.Aussenmass = Aussenmass;
  e.Stielbreite = Stielbreite;
  e.Diagonalenbreite = Diagonalenbreite;
  e.Reynolds_bS = ergebnis_.reynolds.Reynolds_bS;
  e.Rauigkeit_k = wind::Single(lies(Edit17));
  e.dreieck = rg2->itemIndex() == 0;
  e.kreis = rg3->itemIndex() == 1;
  e.h = Hauptwerte();
  e.g = Form4_->Geometrie();
  e.anbauten = Form4_->Werte();
  const kraftbeiwerte::EsduErgebnis r = kraftbeiwerte::Esdu(e);
  // Out of range: the message, and every ESDU cell and stored value keeps what it held.
  if (r.meldung) {
    ergebnis_.Meldungen.push_back(QString::fromUtf8(r.meldung));
    wind::Meldungsdienst::zeigen(this, ergebnis_.Meldungen.back());
    return;
  }
  if (!r.gueltig) return;
  ergebnis_.Cd_Kreis = r.Cd_Kreis;
  // A Reynolds number beyond the single-member table is used, and reported, as its last row.
  ergebnis_.reynolds.Reynolds_bS = r.Reynolds_bS;
  ergebnis_.Beiwerte_ESDU_W.assign(r.Beiwerte_ESDU_W.begin(), r.Beiwerte_ESDU_W.end());
  ergebnis_.Beiwerte_ESDU_Q.assign(r.Beiwerte_ESDU_Q.begin(), r.Beiwerte_ESDU_Q.end());
  // The Cw*a values go into column 3 and the Cq*a values into column 5, matching the header cells.
  Richtungsspalte_schreiben(3, r.Beiwerte_ESDU_W);
  Richtungsspalte_schreiben(5, r.Beiwerte_ESDU_Q);
}

// Every direction index k goes into StringGrid2 at row 2 + k. Only k = 0, 15, …, 90 also go into
// StringGrid1, at row 2 + k / 15; for example, k = 45 goes into row 5.
void TForm1::Richtungsspalte_schreiben(int spalte, const kraftbeiwerte::Richtungswerte& werte) {
  const std::array<std::string, kraftbeiwerte::kRichtungenVoll> texte = kraftbeiwerte::Richtungszellen(werte);
  for (int k = 0; k < kraftbeiwerte::kRichtungenVoll; ++k) {
    const QString t = QString::fromStdString(texte[static_cast<size_t>(k)]);
    zelle(StringGrid2, 2 + k, spalte, t);
    if (k <= 90 && k % 15 == 0) zelle(StringGrid1, 2 + k / 15, spalte, t);
  }
}

// Clears every column of rows 2 to 8, then writes the directions back without the degree sign
// FormCreate wrote. After the first click on a method box the column therefore shows bare numbers,
// which Projektschritte checks.
void TForm1::Gitter1_leeren() {
  for (int r = 2; r <= 8; ++r)
    for (int s = 0; s < kGitterSpalten; ++s) zelle(StringGrid1, r, s, QString());
  for (int i = 0; i < 7; ++i) zelle(StringGrid1, 2 + i, 0, QString::number(kGitter1Richtungen[i]));
}

// One column of StringGrid2 from row 2 to the end; the header rows stay.
void TForm1::Gitter2_Spalte_leeren(int spalte) {
  for (int r = 2; r < kGitter2Zeilen; ++r) zelle(StringGrid2, r, spalte, QString());
}

// StringGrid1 is cleared whole because each of its rows holds every method, while StringGrid2
// loses only this method's column. GroupBox4 needs circular members plus cb1 or cb3 here, whereas
// rg3Click shows it for circular members regardless of the boxes. Its visibility therefore depends
// on which handler ran last.
void TForm1::cb1Click() {
  Gitter1_leeren();
  Gitter2_Spalte_leeren(1);
  GroupBox4->setVisible((cb1->isChecked() || cb3->isChecked()) && rg3->itemIndex() == 1);
  GroupBox9->setVisible(cb1->isChecked() || cb2->isChecked());
  Neuberechnung_anfordern();
}

// Clears column 2, and shows the slenderness group while cb1 or cb2 is ticked.
void TForm1::cb2Click() {
  Gitter1_leeren();
  Gitter2_Spalte_leeren(2);
  GroupBox9->setVisible(cb1->isChecked() || cb2->isChecked());
  Neuberechnung_anfordern();
}

// Clears both ESDU columns, 3 and 5. The roughness field and caption appear only with cb3 ticked
// and circular members; Label32 is not touched here.
void TForm1::cb3Click() {
  Gitter1_leeren();
  Gitter2_Spalte_leeren(3);
  Gitter2_Spalte_leeren(5);
  RadioGroup1->setVisible(cb3->isChecked());
  Label22->setVisible(cb3->isChecked());
  const bool rauigkeit = cb3->isChecked() && rg3->itemIndex() == 1;
  Edit17->setVisible(rauigkeit);
  Label20->setVisible(rauigkeit);
  Neuberechnung_anfordern();
}

// Shows the Reynolds group and, with cb3 ticked, the roughness field with both its labels, for
// circular members (index 1) only.
void TForm1::rg3Click() {
  const bool kreis = rg3->itemIndex() == 1;
  GroupBox4->setVisible(kreis);
  const bool rauigkeit = cb3->isChecked() && kreis;
  Edit17->setVisible(rauigkeit);
  Label20->setVisible(rauigkeit);
  Label32->setVisible(rauigkeit);
  Neuberechnung_anfordern();
}

// The group number 1 to 4 selects boxen[gruppe - 1], and its tick state shows or hides that group
// in Form4_.
void TForm1::CheckBoxAnbauClick(int gruppe) {
  const QCheckBox* boxen[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4};
  Form4_->GruppeZeigen(gruppe, boxen[gruppe - 1]->isChecked());
  Neuberechnung_anfordern();
}

// Shows or hides every caption, field and unit of the slenderness group; the group box itself
// stays as it is.
void TForm1::CheckBox5Click() {
  for (QWidget* w : schlankheitsfelder_) w->setVisible(CheckBox5->isChecked());
  Neuberechnung_anfordern();
}

// Passes the antenna index on so that the ancillaries window shows the matching antenna inputs.
void TForm1::RadioGroup2Click() {
  Form4_->Antennenwahl(RadioGroup2->itemIndex());
  Neuberechnung_anfordern();
}

// Shows the ancillaries window, raises it and activates it; if it is already open, it is only
// brought to the front.
void TForm1::BitBtn1Click() {
  Form4_->show();
  Form4_->raise();
  Form4_->activateWindow();
  Neuberechnung_anfordern();
}

// The allowance is given either in m² (Edit7) or in per cent (Edit8); "-" marks the unused one.
void TForm1::Edit7Exit() {
  // Any text other than "-" in Edit7 puts "-" into Edit8, so Flaeche_Voelligkeit_Schaft then reads
  // the allowance in m² from Edit7.
  if (Edit7->text() != QStringLiteral("-")) Edit8->setText(QStringLiteral("-"));
  Neuberechnung_anfordern();
}

void TForm1::Edit8Exit() {
  // The mirror case: a percentage typed into Edit8 puts "-" into Edit7, which makes
  // Flaeche_Voelligkeit_Schaft read Edit8.
  if (Edit8->text() != QStringLiteral("-")) Edit7->setText(QStringLiteral("-"));
  Neuberechnung_anfordern();
}

void TForm1::Pruefen(QLineEdit* feld) {
  const std::string t = feld->text().toStdString();
  // Eingabewert takes the number as typed, before any replacement below.
  Eingabewert = wind::Single(wind::ZahlLesen(t));
  // The check is chosen by the field's object name. A returned correction carries the replacement
  // text and the message to show.
  if (auto k = kraftbeiwerte::Hauptfeldpruefung(feld->objectName().toStdString(), t)) {
    // The replacement is in the field before the message is read.
    feld->setText(QString::fromStdString(k->ersatz));
    wind::Meldungsdienst::zeigen(this, QString::fromUtf8(k->meldung));
  }
  Neuberechnung_anfordern();
}

// The help document is looked for in the working directory and then beside the executable and
// in the data folder of the installation.
void TForm1::BitBtn4Click() {
  const QString programmordner = QCoreApplication::applicationDirPath();
  wind::HilfeOeffnen(this, QStringLiteral("Kraftbeiwerte.pdf"), kHilfeFehler,
                     {programmordner, programmordner + QStringLiteral("/../share/kraftbeiwerte"),
                      QStringLiteral(KRAFTBEIWERTE_DATENORDNER)});
}

// Goes through closeEvent.
void TForm1::BitBtn2Click() { close(); }

void TForm1::closeEvent(QCloseEvent* ereignis) {
  // Closing the main window ends the program, also while the ancillaries window or the
  // sheet's header window is open.
  if (Form4_) Form4_->hide();
  if (Blattkopf) Blattkopf->hide();
  // The close is always accepted.
  ereignis->accept();
}

// The start-up computations of the shown window run as the window is made, so that a project
// replayed without a window starts from the same values as one typed into the shown window.
std::unique_ptr<TForm1> ErstelleKraftbeiwerte() {
  // The window is not shown here: FormShow computes the ancillaries and queues the first
  // evaluation.
  auto f = std::make_unique<TForm1>();
  f->FormShow();
  return f;
}

namespace {
// A value beyond the range of Single (from an absurdly long number text) has no JSON number.
QJsonValue zahl(float x) { return std::isfinite(x) ? QJsonValue(wind::SingleAlsDezimal(x)) : QJsonValue(); }
}  // namespace

// Reads only stored results: a requested evaluation that has not run yet is not reflected. Each
// number goes through zahl, so a non-finite value becomes a JSON null. The ancillaries come as
// name/value pairs from AnbauwerteListe, and StringGrid2 as its cell texts.
QJsonObject TForm1::Ergebnisse() const {
  QJsonObject anbauten;
  for (const auto& [name, wert] : kraftbeiwerte::AnbauwerteListe(ergebnis_.anbauten))
    anbauten.insert(QLatin1String(name), zahl(wert));
  const auto reihe = [](const std::vector<float>& werte) {
    QJsonArray a;
    for (float w : werte) a.append(zahl(w));
    return a;
  };
  const kraftbeiwerte::Auswertung& e = ergebnis_;
  return QJsonObject{{QStringLiteral("Aussenmass"), zahl(e.Aussenmass)},
                     {QStringLiteral("Gefachhoehe"), zahl(e.Gefachhoehe)},
                     {QStringLiteral("Stielbreite"), zahl(e.Stielbreite)},
                     {QStringLiteral("Diagonalenbreite"), zahl(e.Diagonalenbreite)},
                     {QStringLiteral("Horizontalenbreite"), zahl(e.Horizontalenbreite)},
                     {QStringLiteral("Flaeche_Staebe"), zahl(e.flaechen.Flaeche_Staebe)},
                     {QStringLiteral("Flaeche_Zuschlag"), zahl(e.flaechen.Flaeche_Zuschlag)},
                     {QStringLiteral("Flaeche_Projiziert"), zahl(e.flaechen.Flaeche_Projiziert)},
                     {QStringLiteral("Flaeche_Eingeschlossen"), zahl(e.flaechen.Flaeche_Eingeschlossen)},
                     {QStringLiteral("Voelligkeit"), zahl(e.flaechen.Voelligkeit)},
                     {QStringLiteral("Reynolds_bS"), zahl(e.reynolds.Reynolds_bS)},
                     {QStringLiteral("Stabbreite_min"), zahl(e.reynolds.Stabbreite_min)},
                     {QStringLiteral("Reynolds_bmin"), zahl(e.reynolds.Reynolds_bmin)},
                     {QStringLiteral("Schlankheit_lambda"), zahl(e.Schlankheit_lambda)},
                     {QStringLiteral("Abminderung_psi"), zahl(e.Abminderung_psi)},
                     {QStringLiteral("Voelligkeit_gesamt"), zahl(e.Voelligkeit_gesamt)},
                     {QStringLiteral("Richtungen_DIN4131"), reihe(e.Richtungen_DIN4131)},
                     {QStringLiteral("Beiwerte_DIN4131"), reihe(e.Beiwerte_DIN4131)},
                     {QStringLiteral("Beiwerte_EN1993"), reihe(e.Beiwerte_EN1993)},
                     {QStringLiteral("Beiwerte_ESDU_W"), reihe(e.Beiwerte_ESDU_W)},
                     {QStringLiteral("Beiwerte_ESDU_Q"), reihe(e.Beiwerte_ESDU_Q)},
                     {QStringLiteral("Cd_Kreis"), zahl(e.Cd_Kreis)},
                     {QStringLiteral("StringGrid2"), wind::Zellentexte(*StringGrid2)},
                     {QStringLiteral("Anbauten"), anbauten}};
}
