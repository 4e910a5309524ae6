/*
 * Builds and runs the main window of the single-mass oscillator: a toolbar and four tab pages
 * (system, load, results, absorber) laid out by hand, all reading and writing one Eingabemodell m_
 * that the system, damping and time-step dialogs share by reference. Showing a tab refreshes that
 * page from the model; field handlers parse text strictly, update the model and redraw the
 * QCustomPlot charts. Load operations are logged in lastvorgaenge_, and Projektschritte turns that
 * log and the controls' current states into replay steps from start-up, while Ergebnisse exports
 * the model and derived values as JSON.
 */
#include "Userinterface.h"

#include "Daempferskizze.h"
#include "Daempfung.h"
#include "Daempfungskatalog.h"
#include "Diagramm.h"
#include "Dialoge.h"
#include "Hilfe.h"
#include "Houbolt.h"
#include "Meldungen.h"
#include "Programmrahmen.h"
#include "QtMaler.h"
#include "Steuerelemente.h"
#include "Systemskizzen.h"
#include "Systemwahl.h"
#include "Zahlentext.h"
#include "Zeitintervall.h"
#include "Zeitverlauf.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <variant>
#include <qcustomplot.h>

using wind::benannt;
using wind::feld;
using wind::text;

namespace {

const QString kTitel = QStringLiteral("Borella     Dynamik des Einmassenschwingers");
const QString kAnwendungstitel = QStringLiteral("Quentora Dynamikmodul");
const QString kHilfeFehler = QStringLiteral(
    "Beim Öffnen der Hilfedatei ist ein Fehler aufgetreten. Möglicherweise befindet sich die "
    "Hilfedatei nicht im Installationsordner.");
// Placeholders: kUngueltig fills every result field when the section data give no system,
// kKeinWert the n-th mode fields for systems 2 and 6, kKeineSpalte the n-th column of the mode
// table when that mode is undefined.
const QString kUngueltig = QStringLiteral("-------");
const QString kKeinWert = QStringLiteral("---");
const QString kKeineSpalte = QStringLiteral("      ---");

// Tab indices in the order the constructor adds the pages; seiteGezeigt, SeitenDurchgehen and the
// replay rely on this order.
enum Seite { kSystem = 0, kBelastung = 1, kErgebnisse = 2, kDaempfer = 3 };

// Narrows to double before formatting, so every displayed value carries at most double precision;
// w and d go to wind::Format as width and decimals.
QString fmt(long double wert, int w, int d) { return QString::fromStdString(wind::Format(static_cast<double>(wert), w, d)); }

// A result field: read-only, right-aligned text as the layout w.d gives it.
QLineEdit* ergebnisfeld(QWidget* eltern, const char* name, int x, int y, int breite = 100) {
  auto* f = feld(eltern, name, QString(), x, y, breite);
  f->setReadOnly(true);
  f->setAlignment(Qt::AlignRight);
  // Click focus only: the value can be selected for copying, but Tab skips the field.
  f->setFocusPolicy(Qt::ClickFocus);
  return f;
}

// A small index below the baseline of a label ("EI" with index 1).
QLabel* tiefgestellt(QWidget* eltern, const char* name, const QString& t, int x, int y) {
  auto* l = benannt(new QLabel(t, eltern), name);
  QFont f = l->font();
  f.setPixelSize(10);
  l->setFont(f);
  // Moved 6 px below the label's text line, so the index sits lower than the symbol it follows.
  l->move(x, y + 6);
  l->adjustSize();
  return l;
}

// The five load shapes beside their radio buttons, one row of 26 px each: constant, triangle,
// half sine, sine, ramp, each between T1 and T2.
QPixmap lastformenBild(const QSize& groesse, qreal pixelverhaeltnis) {
  // The pixmap holds device pixels and is marked with the ratio, so it paints sharp on dense
  // screens while the painter works in the label's logical units.
  QPixmap bild(groesse * pixelverhaeltnis);
  bild.setDevicePixelRatio(pixelverhaeltnis);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  const double x1 = 10, x2 = 38, breite = x2 - x1;
  for (int form = 0; form < 5; ++form) {
    // Bands 26 px apart and 14 px tall: the first form spans y 3 to 17, the third 55 to 69 with
    // its middle at 62.
    const double oben = 3 + 26 * form, unten = oben + 14, mitte = (oben + unten) / 2;
    p.setPen(QPen(Qt::gray, 1));
    // The sine swings about the middle of its band, all other forms rise from its bottom, so the
    // grey axis is drawn there.
    p.drawLine(QPointF(2, form == 3 ? mitte : unten), QPointF(46, form == 3 ? mitte : unten));
    QPolygonF linie;
    const double basis = form == 3 ? mitte : unten;
    linie << QPointF(2, basis) << QPointF(x1, basis);
    // 29 samples across the 28 px between x1 and x2; the flat stubs before and after show the load
    // is zero outside T1..T2.
    for (int k = 0; k <= 28; ++k) {
      const double t = k / 28.0, x = x1 + t * breite;
      double y = basis;
      switch (form) {
        case 0: y = oben; break;
        case 1: y = unten - (unten - oben) * (t <= 0.5 ? 2 * t : 2 - 2 * t); break;
        case 2: y = unten - (unten - oben) * std::sin(std::numbers::pi * t); break;
        // 4π·t over t from 0 to 1 draws two full periods.
        case 3: y = mitte - (mitte - oben) * std::sin(4 * std::numbers::pi * t); break;
        // The ramp starts 5 px above the base and climbs linearly to the top edge of the band.
        default: y = unten - 5 - (unten - 5 - oben) * t; break;
      }
      linie << QPointF(x, y);
    }
    linie << QPointF(x2, basis) << QPointF(46, basis);
    p.setPen(QPen(Qt::blue, 1.5));
    p.drawPolyline(linie);
  }
  return bild;
}

QCustomPlot* diagramm(QWidget* eltern, const char* name, const QRect& lage, const QString& x, const QString& y) {
  auto* p = benannt(new QCustomPlot(eltern), name);
  p->setGeometry(lage);
  wind::DiagrammEinrichten(*p, x, y);
  return p;
}

QTableWidget* raster(QWidget* eltern, const char* name, int zeilen, int spalten) {
  auto* t = benannt(new QTableWidget(zeilen, spalten, eltern), name);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  // A display grid: no editing, selection or focus, fixed 20 px rows and no scroll bars, so its
  // geometry must be large enough to show every row.
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->setFocusPolicy(Qt::NoFocus);
  t->verticalHeader()->setDefaultSectionSize(20);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return t;
}

// A cell of a string grid; fixed cells (headings) on the button colour.
void zelle(QTableWidget* t, int z, int s, const QString& inhalt, bool fest = false) {
  // The item is created on first use and the heading colour applied only then, so later writes to
  // a heading cell without fest (as ComboBoxEigenformChange does) keep its background.
  auto* c = t->item(z, s);
  if (!c) {
    c = new QTableWidgetItem;
    t->setItem(z, s, c);
    if (fest) c->setBackground(t->palette().color(QPalette::Button));
  }
  c->setText(inhalt);
}

}  // namespace

TFormUserinterface::TFormUserinterface(QWidget* eltern) : QWidget(eltern) {
  setObjectName(QStringLiteral("TFormUserinterface"));
  // The application title names the program in its message boxes.
  QCoreApplication::setApplicationName(kAnwendungstitel);
  wind::Fensterschrift(this);
  setFixedSize(1010, 676);

  // The toolbar takes the top 48 px; the tab widget starts at y 50 below it.
  leisteAnlegen();
  PageControl1 = benannt(new QTabWidget(this), "PageControl1");
  PageControl1->setGeometry(0, 50, 1010, 626);
  PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { height: 30px; min-width: 110px; }"));
  const QString titel[4] = {QStringLiteral("System"), QStringLiteral("Belastung"), QStringLiteral("Ergebnisse"),
                            QStringLiteral("Dämpfer")};
  QWidget* seiten[4];
  for (int i = 0; i < 4; ++i) {
    seiten[i] = new QWidget;
    PageControl1->addTab(seiten[i], titel[i]);
  }
  // The pages are filled before FormCreate, which writes into their tables, labels and charts.
  seiteSystemAnlegen(seiten[kSystem]);
  seiteBelastungAnlegen(seiten[kBelastung]);
  seiteErgebnisseAnlegen(seiten[kErgebnisse]);
  seiteDaempferAnlegen(seiten[kDaempfer]);
  FormCreate();

  // Created after FormCreate and before verbinden, which connects Zeitintervall_'s signal; all
  // three hold m_ by reference, so what they write is what this window reads.
  Systemwahl_ = new TFormSystemwahl(m_, this);
  Daempfung_ = new TFormDaempfung(m_, this);
  Zeitintervall_ = new TFormZeitintervall(m_, this);
  for (Nebenfenster* d : std::initializer_list<Nebenfenster*>{Systemwahl_, Daempfung_, Zeitintervall_}) {
    connect(d, &Nebenfenster::geoeffnet, this, [this, d] { DialogGeoeffnet(d); });
    connect(d, &Nebenfenster::geschlossen, this, &TFormUserinterface::DialogGeschlossen);
  }
  // FormCreate selected the System tab before currentChanged was connected, so no refresh ran for
  // it; the explicit refresh below supplies it.
  verbinden();
  setWindowTitle(kTitel);
  setWindowIcon(wind::Symbol(QStringLiteral(":/oszilla/oszilla.svg")));
  // Centred on the available area of its screen when a screen is known; otherwise the default
  // position stays.
  if (const QScreen* schirm = screen()) move(schirm->availableGeometry().center() - rect().center());
  // The window opens on the "System" page, refreshed.
  SeiteSystemAktualisieren();
}

TFormUserinterface::~TFormUserinterface() = default;

void TFormUserinterface::leisteAnlegen() {
  Werkzeugleiste = benannt(new QGroupBox(this), "Werkzeugleiste");
  Werkzeugleiste->setGeometry(0, 0, 1010, 48);
  // Every toolbar button is 32 px high at y 8 inside the 48 px bar; only the x position and width
  // differ.
  auto knopf = [&](const char* name, const QString& t, const QIcon& symbol, int x, int breite) {
    auto* k = benannt(new QPushButton(t, Werkzeugleiste), name);
    k->setIcon(symbol);
    k->setGeometry(x, 8, breite, 32);
    return k;
  };
  BtnVerlassen = knopf("BtnVerlassen", QStringLiteral("Verlassen"), wind::Symbol(QStringLiteral(":/oszilla/beenden.svg")), 8, 120);
  BtnVerlassen->setToolTip(QStringLiteral("Programm beenden"));
  BtnKurzhilfe = knopf("BtnKurzhilfe", QStringLiteral("Kurzhilfe"), wind::Symbol(QStringLiteral(":/oszilla/kurzhilfe.svg")), 136, 120);
  BtnDrucken = knopf("BtnDrucken", QStringLiteral("Drucken"), wind::Symbol(QStringLiteral(":/oszilla/drucken.svg")), 264, 120);
  // Its answer in a project file is the position number typed into the print question.
  BtnDrucken->setProperty(wind::kFragtEigenschaft, QString::fromLatin1(wind::kFragtText));
  // These two object names are the ones Oszilla.cpp hands to the program frame for opening and
  // saving projects.
  BtnProjektOeffnen = knopf("BtnProjektOeffnen", QStringLiteral("Projekt öffnen…"),
                            wind::Standardsymbol(QStyle::SP_DialogOpenButton), 664, 164);
  BtnProjektSpeichern = knopf("BtnProjektSpeichern", QStringLiteral("Projekt speichern…"),
                              wind::Standardsymbol(QStyle::SP_DialogSaveButton), 836, 164);
}

void TFormUserinterface::seiteSystemAnlegen(QWidget* seite) {
  // Section data; the second rows serve the two-part cantilever and the two-mass oscillator.
  GroupSystemparameter = benannt(new QGroupBox(QStringLiteral("Systemparameter"), seite), "GroupSystemparameter");
  GroupSystemparameter->setGeometry(8, 6, 300, 262);
  auto* g = GroupSystemparameter;
  // Builds one row: label, its index, a right-aligned field at x 90 and a unit at x 198; the unit
  // label is handed back only when a pointer is given.
  auto zeile = [&](int y, QLabel** label, const char* labelname, const QString& beschr, QLabel** idx,
                   const char* idxname, const QString& idxtext, QLineEdit** f, const char* feldname,
                   const QString& wert, QLabel** einheit, const char* einheitname, const QString& e) {
    *label = text(g, beschr, 16, y + 3, labelname);
    // The index follows the symbol, in the blanks the label leaves for it.
    const QString symbol = beschr.section(QRegularExpression(QStringLiteral("[ =]")), 0, 0);
    *idx = tiefgestellt(g, idxname, idxtext, 16 + (*label)->fontMetrics().horizontalAdvance(symbol) + 1, y + 3);
    *f = feld(g, feldname, wert, 90, y, 100);
    (*f)->setAlignment(Qt::AlignRight);
    // Rows L and EI pass no pointer because their units never change; labelsNachSystem relabels
    // only the mass units.
    QLabel* eh = text(g, e, 198, y + 3, einheitname);
    if (einheit) *einheit = eh;
  };
  // These default texts are the start values Projektschritte compares against ("5.00", "52857.00",
  // "117.00"); changing one here means changing its Eingabe tables too.
  zeile(26, &LabelL, "LabelL", QStringLiteral("L="), &LabelIndexL1, "LabelIndexL1", QStringLiteral("1"), &Edit1,
        "Edit1", QStringLiteral("5.00"), nullptr, nullptr, QStringLiteral("[m]"));
  zeile(56, &LabelEI, "LabelEI", QStringLiteral("EI="), &LabelIndexEI1, "LabelIndexEI1", QStringLiteral("1"), &Edit2,
        "Edit2", QStringLiteral("52857.00"), nullptr, nullptr, QStringLiteral("[kNm²]"));
  zeile(86, &LabelM, "LabelM", QStringLiteral("μ ="), &LabelIndexM1, "LabelIndexM1", QStringLiteral("1"), &Edit3,
        "Edit3", QStringLiteral("117.00"), &LabelEinheitM, "LabelEinheitM", QStringLiteral("[kg/m]"));
  // The rows with index 2 are hidden by FormCreate and shown again by labelsNachSystem for systems
  // 2 and 6.
  zeile(122, &LabelL2, "LabelL2", QStringLiteral("L  ="), &LabelIndexL2, "LabelIndexL2", QStringLiteral("2"), &Edit20,
        "Edit20", QStringLiteral("5.00"), &LabelEinheitL2, "LabelEinheitL2", QStringLiteral("[m]"));
  zeile(152, &LabelEI2, "LabelEI2", QStringLiteral("EI  ="), &LabelIndexEI2, "LabelIndexEI2", QStringLiteral("2"),
        &Edit5, "Edit5", QStringLiteral("52857.00"), &LabelEinheitEI2, "LabelEinheitEI2", QStringLiteral("[kNm²]"));
  zeile(182, &LabelM2, "LabelM2", QStringLiteral("μ   ="), &LabelIndexM2, "LabelIndexM2", QStringLiteral("2"),
        &Edit6, "Edit6", QStringLiteral("117.00"), &LabelEinheitM2, "LabelEinheitM2", QStringLiteral("[kg/m]"));
  text(g, QStringLiteral("Dämpfung"), 16, 226);
  // A one-line read-only box for δ; only the damping dialog changes the value it shows.
  MemoDaempfung = benannt(new QPlainTextEdit(g), "MemoDaempfung");
  MemoDaempfung->setGeometry(90, 221, 100, 26);
  MemoDaempfung->setReadOnly(true);
  MemoDaempfung->setFocusPolicy(Qt::NoFocus);
  MemoDaempfung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoDaempfung->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoDaempfung->document()->setDocumentMargin(2);
  BtnDaempfung = benannt(new QPushButton(QStringLiteral("ändern"), g), "BtnDaempfung");
  BtnDaempfung->setGeometry(198, 219, 90, 30);
  BtnDaempfung->setToolTip(QStringLiteral("Dämpfung ändern"));
  BtnDaempfung->setIcon(wind::Symbol(QStringLiteral(":/oszilla/aendern.svg")));

  GroupSystemskizze = benannt(new QGroupBox(QStringLiteral("Systemskizze"), seite), "GroupSystemskizze");
  GroupSystemskizze->setGeometry(8, 274, 300, 306);
  ImageSystem = benannt(new QLabel(GroupSystemskizze), "ImageSystem");
  ImageSystem->setGeometry(12, 22, 276, 232);
  BtnSystem = benannt(new QPushButton(QStringLiteral("System wählen…"), GroupSystemskizze), "BtnSystem");
  BtnSystem->setIcon(wind::Symbol(QStringLiteral(":/oszilla/system.svg")));
  BtnSystem->setGeometry(12, 264, 276, 32);

  // Mode shapes: tick boxes and mode number, the table of values and the chart.
  GroupEigenformen = benannt(new QGroupBox(QStringLiteral("Eigenformen"), seite), "GroupEigenformen");
  GroupEigenformen->setGeometry(316, 6, 680, 398);
  auto* e = GroupEigenformen;
  CheckBoxEigenform1 = benannt(new QCheckBox(QStringLiteral("1.Eigenform"), e), "CheckBoxEigenform1");
  CheckBoxEigenform1->setGeometry(12, 24, 110, 22);
  CheckBoxEigenform2 = benannt(new QCheckBox(QStringLiteral("2.Eigenform"), e), "CheckBoxEigenform2");
  CheckBoxEigenform2->setGeometry(12, 48, 110, 22);
  CheckBoxEigenformN = benannt(new QCheckBox(QStringLiteral("n.Eigenform, n ="), e), "CheckBoxEigenformN");
  CheckBoxEigenformN->setGeometry(12, 72, 130, 22);
  // All three modes start ticked; the replay records a step only for a box that is unticked now.
  for (QCheckBox* c : {CheckBoxEigenform1, CheckBoxEigenform2, CheckBoxEigenformN}) c->setChecked(true);
  ComboBoxEigenform = benannt(new QComboBox(e), "ComboBoxEigenform");
  // Item i holds mode number kEigenformnummerMin + i, the mapping ComboBoxEigenformChange inverts.
  for (int n = oszilla::kEigenformnummerMin; n <= oszilla::kEigenformnummerMax; ++n)
    ComboBoxEigenform->addItem(QString::number(n));
  ComboBoxEigenform->setGeometry(146, 71, 56, 24);
  // 12 rows by 4 columns: a heading row plus 11 stations x/L from 0.0 to 1.0 in column 0, modes 1,
  // 2 and n in columns 1 to 3.
  StringGridEigenform = raster(e, "StringGridEigenform", 12, 4);
  StringGridEigenform->setGeometry(12, 104, 256, 244);
  StringGridEigenform->setColumnWidth(0, 45);
  for (int s = 1; s < 4; ++s) StringGridEigenform->setColumnWidth(s, 68);
  ChartEigenform = diagramm(e, "ChartEigenform", QRect(280, 20, 392, 370), QStringLiteral("Eigenform φ"),
                            QStringLiteral("x/L · 5"));
  auto legende = [&](int x, const QColor& farbe, const QString& t) {
    wind::farbfeld(e, nullptr, farbe, x, 362);
    text(e, t, x + 18, 360);
  };
  legende(12, Qt::red, QStringLiteral("1."));
  legende(62, Qt::blue, QStringLiteral("2."));
  legende(112, Qt::darkGreen, QStringLiteral("n."));

  GroupZweimassen = benannt(new QGroupBox(QStringLiteral("Eigenformen 2-Massen-Schwinger"), seite), "GroupZweimassen");
  // Same rectangle as GroupEigenformen; EigenformenZeichnen shows exactly one of the two, this one
  // for system 6.
  GroupZweimassen->setGeometry(316, 6, 680, 398);
  auto* z = GroupZweimassen;
  text(z, QStringLiteral("1.Eigenform"), 80, 30);
  text(z, QStringLiteral("2.Eigenform"), 190, 30);
  text(z, QStringLiteral("Z1"), 24, 57);
  text(z, QStringLiteral("Z2"), 24, 87);
  EditZ11 = ergebnisfeld(z, "EditZ11", 70, 54);
  EditZ12 = ergebnisfeld(z, "EditZ12", 180, 54);
  EditZ21 = ergebnisfeld(z, "EditZ21", 70, 84);
  EditZ22 = ergebnisfeld(z, "EditZ22", 180, 84);
  text(z, QStringLiteral("Z1: Amplitude der unteren Masse M1, Z2: Amplitude der oberen Masse M2"), 24, 124);
  GroupZweimassen->hide();

  GroupGeneralisiert = benannt(new QGroupBox(QStringLiteral("Eigenschaften des generalisierten Systems"), seite),
                               "GroupGeneralisiert");
  GroupGeneralisiert->setGeometry(316, 410, 680, 170);
  auto* r = GroupGeneralisiert;
  text(r, QStringLiteral("1.Eigenform"), 190, 24);
  text(r, QStringLiteral("2.Eigenform"), 330, 24);
  // A member because its mode number follows the combo box and is rewritten on each change.
  LabelEigenformN = text(r, QStringLiteral("3.Eigenform"), 470, 24, "LabelEigenformN");
  const char* zeilen[3] = {"Eigenfrequenz", "Ersatzmasse", "Ersatzsteifigkeit"};
  const char* einheiten[3] = {"[Hz]", "[kg]", "[kN/m]"};
  for (int i = 0; i < 3; ++i) {
    text(r, QString::fromLatin1(zeilen[i]), 12, 49 + 28 * i);
    text(r, QString::fromLatin1(einheiten[i]), 120, 49 + 28 * i);
  }
  EditF1 = ergebnisfeld(r, "EditF1", 170, 46, 120);
  EditF2 = ergebnisfeld(r, "EditF2", 310, 46, 120);
  EditFN = ergebnisfeld(r, "EditFN", 450, 46, 120);
  EditM1 = ergebnisfeld(r, "EditM1", 170, 74, 120);
  EditM2 = ergebnisfeld(r, "EditM2", 310, 74, 120);
  EditMN = ergebnisfeld(r, "EditMN", 450, 74, 120);
  EditK1 = ergebnisfeld(r, "EditK1", 170, 102, 120);
  EditK2 = ergebnisfeld(r, "EditK2", 310, 102, 120);
  EditKN = ergebnisfeld(r, "EditKN", 450, 102, 120);
  // The three buttons under the mode columns call Uebernehmen with 0, 1 or 2 (see verbinden).
  auto uebernehmen = [&](const char* name, int x) {
    auto* k = benannt(new QPushButton(QStringLiteral("übernehmen"), r), name);
    k->setGeometry(x, 132, 120, 28);
    k->setToolTip(QStringLiteral("Werte in den Einmassenschwinger übernehmen"));
    k->setIcon(wind::Symbol(QStringLiteral(":/oszilla/uebernehmen.svg")));
    return k;
  };
  BtnUebernehmen1 = uebernehmen("BtnUebernehmen1", 170);
  BtnUebernehmen2 = uebernehmen("BtnUebernehmen2", 310);
  BtnUebernehmenN = uebernehmen("BtnUebernehmenN", 450);
}

void TFormUserinterface::seiteBelastungAnlegen(QWidget* seite) {
  GroupBelastungHinzufuegen = benannt(new QGroupBox(QStringLiteral("Belastung hinzufügen"), seite),
                                      "GroupBelastungHinzufuegen");
  GroupBelastungHinzufuegen->setGeometry(8, 6, 330, 300);
  auto* g = GroupBelastungHinzufuegen;
  const char* formen[5] = {"RB_Form1", "RB_Form2", "RB_Form3", "RB_Form4", "RB_Form5"};
  const QString namen[5] = {QStringLiteral("konstant"), QStringLiteral("Dreieck"), QStringLiteral("Halbsinus"),
                            QStringLiteral("Sinus"), QStringLiteral("Rampe")};
  QRadioButton** knoepfe[5] = {&RB_Form1, &RB_Form2, &RB_Form3, &RB_Form4, &RB_Form5};
  // Radio buttons 26 px apart from y 26, level with the rows lastformenBild draws beside them.
  for (int i = 0; i < 5; ++i) *knoepfe[i] = wind::option(g, formen[i], namen[i], 16, 26 + 26 * i, 94);
  RB_Form1->setChecked(true);
  ImageLastformen = benannt(new QLabel(g), "ImageLastformen");
  ImageLastformen->setGeometry(112, 26, 48, 130);
  // Painted once, at the label's size and pixel ratio at construction.
  ImageLastformen->setPixmap(lastformenBild(ImageLastformen->size(), ImageLastformen->devicePixelRatioF()));
  auto zeile = [&](int y, const QString& beschr, const QString& idx, const char* name, const QString& wert,
                   const QString& einheit, QLabel** label = nullptr, QLabel** einheitLabel = nullptr) {
    QLabel* l = text(g, beschr, 170, y + 3);
    // The index is placed right after the width of "T" (T1, T2); an empty idx, as for P, gets
    // none, and these labels carry no object name.
    if (!idx.isEmpty()) tiefgestellt(g, nullptr, idx, 170 + l->fontMetrics().horizontalAdvance(QStringLiteral("T")) + 1, y + 3);
    auto* f = feld(g, name, wert, 214, y, 70);
    f->setAlignment(Qt::AlignRight);
    QLabel* e = text(g, einheit, 290, y + 3);
    if (label) *label = l;
    if (einheitLabel) *einheitLabel = e;
    return f;
  };
  // These defaults are the start texts BelastungsschritteAnhaengen assumes ("10", "1", "2", "1").
  Edit8 = zeile(26, QStringLiteral("P  ="), {}, "Edit8", QStringLiteral("10"), QStringLiteral("[kN]"));
  Edit15 = zeile(56, QStringLiteral("T   ="), QStringLiteral("1"), "Edit15", QStringLiteral("1"), QStringLiteral("[s]"));
  Edit16 = zeile(86, QStringLiteral("T   ="), QStringLiteral("2"), "Edit16", QStringLiteral("2"), QStringLiteral("[s]"));
  // Edit17 serves two forms, the period of the sine or the end load of the ramp; FormWaehlen
  // relabels it accordingly.
  Edit17 = zeile(116, QStringLiteral("T ="), {}, "Edit17", QStringLiteral("1"), QStringLiteral("[s]"), &LabelEdit17,
                 &LabelEinheitEdit17);
  LabelEdit17->setObjectName(QStringLiteral("LabelEdit17"));
  LabelEinheitEdit17->setObjectName(QStringLiteral("LabelEinheitEdit17"));
  // The second load value of the ramp: "P" with index 2.
  LabelIndexEdit17 = tiefgestellt(g, "LabelIndexEdit17", QStringLiteral("2"),
                                  170 + LabelEdit17->fontMetrics().horizontalAdvance(QStringLiteral("P")) + 1, 119);
  // Hidden while the default constant form is checked.
  for (QWidget* w : std::initializer_list<QWidget*>{Edit17, LabelEdit17, LabelIndexEdit17, LabelEinheitEdit17})
    w->hide();
  BtnHinzufuegen = benannt(new QPushButton(QStringLiteral("hinzufügen"), g), "BtnHinzufuegen");
  BtnHinzufuegen->setGeometry(170, 160, 150, 30);
  BtnHinzufuegen->setIcon(wind::Symbol(QStringLiteral(":/oszilla/hinzufuegen.svg")));
  BtnLoeschen = benannt(new QPushButton(QStringLiteral("Belastung löschen"), g), "BtnLoeschen");
  BtnLoeschen->setGeometry(16, 214, 150, 30);
  BtnLoeschen->setIcon(wind::Symbol(QStringLiteral(":/oszilla/loeschen.svg")));
  BtnEinlesen = benannt(new QPushButton(QStringLiteral("Belastung einlesen"), g), "BtnEinlesen");
  BtnEinlesen->setGeometry(16, 252, 150, 30);
  BtnEinlesen->setIcon(wind::Symbol(QStringLiteral(":/oszilla/einlesen.svg")));
  BtnEinlesen->setToolTip(QStringLiteral("aktuelle Belastung wird gelöscht!"));
  // Its answer in a project file is the load file, relative to the project file.
  BtnEinlesen->setProperty(wind::kFragtEigenschaft, QString::fromLatin1(wind::kFragtDatei));
  BtnDatenformat = benannt(new QPushButton(g), "BtnDatenformat");
  BtnDatenformat->setGeometry(176, 252, 30, 30);
  BtnDatenformat->setIcon(wind::Standardsymbol(QStyle::SP_MessageBoxInformation));
  BtnDatenformat->setToolTip(QStringLiteral("Datenformat"));

  GroupGrundeinstellungen = benannt(new QGroupBox(QStringLiteral("Grundeinstellungen"), seite), "GroupGrundeinstellungen");
  GroupGrundeinstellungen->setGeometry(8, 312, 330, 130);
  auto* h = GroupGrundeinstellungen;
  text(h, QStringLiteral("max. T [s]"), 16, 29);
  Edit18 = feld(h, "Edit18", QStringLiteral("10"), 110, 26, 90);
  Edit18->setAlignment(Qt::AlignRight);
  Edit18->setToolTip(QStringLiteral("mit Enter bestätigen"));
  // Shown by Edit18Change when the user edits Tmax, hidden again when Enter applies it or a load
  // file is read.
  LabelEnter = text(h, QStringLiteral("mit Enter bestätigen"), 208, 29, "LabelEnter");
  LabelEnter->hide();
  LabelDeltaT = benannt(new QLabel(h), "LabelDeltaT");
  LabelDeltaT->setGeometry(16, 62, 190, 22);
  BtnZeitintervall = benannt(new QPushButton(QStringLiteral("ändern"), h), "BtnZeitintervall");
  BtnZeitintervall->setGeometry(208, 58, 100, 30);
  BtnZeitintervall->setIcon(wind::Symbol(QStringLiteral(":/oszilla/aendern.svg")));

  GroupBelastung = benannt(new QGroupBox(QStringLiteral("aktuelle Belastung"), seite), "GroupBelastung");
  GroupBelastung->setGeometry(346, 6, 650, 574);
  RChart1 = diagramm(GroupBelastung, "RChart1", QRect(8, 22, 634, 544), QStringLiteral("t [s]"), QStringLiteral("P [kN]"));
}

void TFormUserinterface::seiteErgebnisseAnlegen(QWidget* seite) {
  GroupEinmassenschwinger = benannt(new QGroupBox(QStringLiteral("Einmassenschwinger"), seite), "GroupEinmassenschwinger");
  GroupEinmassenschwinger->setGeometry(8, 6, 300, 156);
  auto zeile = [&](QGroupBox* g, int y, const QString& beschr, const char* name, const QString& wert,
                   const QString& einheit) {
    text(g, beschr, 16, y + 3);
    auto* f = feld(g, name, wert, 90, y, 130);
    f->setAlignment(Qt::AlignRight);
    text(g, einheit, 228, y + 3);
    return f;
  };
  auto* g = GroupEinmassenschwinger;
  // Initial texts come from the model's defaults; SeiteErgebnisseAktualisieren later rewrites them
  // in the same w.d layout.
  Edit9 = zeile(g, 26, QStringLiteral("m ="), "Edit9", fmt(m_.EMS_Masse, 14, 2), QStringLiteral("[kg]"));
  // The model keeps k in N/m; the field shows kN/m.
  Edit10 = zeile(g, 56, QStringLiteral("k ="), "Edit10", fmt(m_.EMS_Steifigkeit / 1000.0L, 14, 2), QStringLiteral("[kN/m]"));
  Edit11 = zeile(g, 86, QStringLiteral("f [Hz] ="), "Edit11", fmt(m_.EMS_Eigenfrequenz, 11, 2), QString());
  // f follows from m and k in SchwingerfeldChange and cannot be typed.
  Edit11->setReadOnly(true);
  Edit19 = zeile(g, 116, QStringLiteral("d ="), "Edit19", fmt(m_.Daempfungsdekrement, 14, 3), QString());

  GroupAnfangsbedingungen = benannt(new QGroupBox(QStringLiteral("Anfangsbedingungen"), seite), "GroupAnfangsbedingungen");
  GroupAnfangsbedingungen->setGeometry(8, 168, 300, 126);
  auto* a = GroupAnfangsbedingungen;
  Edit12 = zeile(a, 26, QStringLiteral("u(0) ="), "Edit12", QStringLiteral("0"), QStringLiteral("[m]"));
  Edit13 = zeile(a, 56, QStringLiteral("v(0) ="), "Edit13", QStringLiteral("0"), QStringLiteral("[m/s]"));
  Edit14 = zeile(a, 86, QStringLiteral("a(0) ="), "Edit14", QStringLiteral("0"), QStringLiteral("[m/s²]"));

  BtnBerechnen = benannt(new QPushButton(QStringLiteral("BERECHNEN"), seite), "BtnBerechnen");
  BtnBerechnen->setGeometry(8, 304, 300, 40);
  BtnBerechnen->setIcon(wind::Symbol(QStringLiteral(":/oszilla/berechnen.svg")));
  QFont fett = BtnBerechnen->font();
  fett.setBold(true);
  BtnBerechnen->setFont(fett);
  BtnAchtung = benannt(new QPushButton(QStringLiteral("Achtung !"), seite), "BtnAchtung");
  BtnAchtung->setGeometry(8, 352, 300, 32);
  BtnAchtung->setIcon(wind::Standardsymbol(QStyle::SP_MessageBoxWarning));
  // Hidden until AchtungPruefen finds the time step too coarse for the natural frequency.
  BtnAchtung->hide();

  GroupErgebnisse = benannt(new QGroupBox(QStringLiteral("Ergebnisse Einmassenschwinger"), seite), "GroupErgebnisse");
  GroupErgebnisse->setGeometry(316, 6, 680, 292);
  ComboBox1 = benannt(new QComboBox(GroupErgebnisse), "ComboBox1");
  // Item order fixes the quantity: 0 displacement, 1 velocity, 2 acceleration (see antwort).
  ComboBox1->addItems({QStringLiteral("Verschiebung"), QStringLiteral("Geschwindigkeit"), QStringLiteral("Beschleunigung")});
  ComboBox1->setGeometry(12, 22, 160, 24);
  RChart4 = diagramm(GroupErgebnisse, "RChart4", QRect(8, 52, 330, 232), QStringLiteral("Zeitverlauf: t [s]"),
                     QStringLiteral("y [mm]"));
  RChart5 = diagramm(GroupErgebnisse, "RChart5", QRect(342, 52, 330, 232), QStringLiteral("Amplitudenspektrum: f [Hz]"),
                     QStringLiteral("y [mm]"));
  RChart5->setToolTip(QStringLiteral("Doppelklick für Vollansicht"));

  GroupBelastungErgebnisse = benannt(new QGroupBox(QStringLiteral("Belastung"), seite), "GroupBelastungErgebnisse");
  GroupBelastungErgebnisse->setGeometry(316, 304, 680, 276);
  RChart2 = diagramm(GroupBelastungErgebnisse, "RChart2", QRect(8, 22, 330, 246), QStringLiteral("Zeitverlauf: t [s]"),
                     QStringLiteral("P [kN]"));
  RChart3 = diagramm(GroupBelastungErgebnisse, "RChart3", QRect(342, 22, 330, 246),
                     QStringLiteral("Amplitudenspektrum: f [Hz]"), QStringLiteral("P [kN]"));
  RChart3->setToolTip(QStringLiteral("Doppelklick für Vollansicht"));
}

void TFormUserinterface::seiteDaempferAnlegen(QWidget* seite) {
  GroupDaempferSystem = benannt(new QGroupBox(QStringLiteral("Eigenschaften des generalisierten Systems"), seite),
                                "GroupDaempferSystem");
  GroupDaempferSystem->setGeometry(8, 6, 300, 120);
  auto zeile = [&](QGroupBox* g, int y, const QString& beschr, const char* name, const QString& wert,
                   const QString& einheit) {
    text(g, beschr, 16, y + 3);
    auto* f = feld(g, name, wert, 120, y, 100);
    f->setAlignment(Qt::AlignRight);
    if (!einheit.isEmpty()) text(g, einheit, 228, y + 3);
    return f;
  };
  auto* g = GroupDaempferSystem;
  // Read-only copies of the oscillator values, refreshed from the model each time the page is
  // shown.
  EditDaempferM = zeile(g, 26, QStringLiteral("m ="), "EditDaempferM", fmt(m_.EMS_Masse, 10, 2), QStringLiteral("kg"));
  EditDaempferK = zeile(g, 56, QStringLiteral("k ="), "EditDaempferK", fmt(m_.EMS_Steifigkeit / 1000.0L, 10, 2),
                        QStringLiteral("kN/m"));
  EditDaempferF = zeile(g, 86, QStringLiteral("f ="), "EditDaempferF", fmt(m_.EMS_Eigenfrequenz, 10, 2), QStringLiteral("Hz"));
  for (QLineEdit* f : {EditDaempferM, EditDaempferK, EditDaempferF}) f->setReadOnly(true);

  GroupMassenverhaeltnis = benannt(new QGroupBox(QStringLiteral("Massenverhältnis"), seite), "GroupMassenverhaeltnis");
  GroupMassenverhaeltnis->setGeometry(8, 132, 300, 90);
  // Default mass-ratio bounds; DaempferschritteAnhaengen treats "0.04" and "0.08" as the texts
  // after start-up.
  Edit4 = zeile(GroupMassenverhaeltnis, 26, QStringLiteral("untere Grenze"), "Edit4", QStringLiteral("0.04"), {});
  Edit7 = zeile(GroupMassenverhaeltnis, 56, QStringLiteral("obere Grenze"), "Edit7", QStringLiteral("0.08"), {});

  GroupVarianten = benannt(new QGroupBox(QStringLiteral("Varianten Schwingungsdämpfer"), seite), "GroupVarianten");
  GroupVarianten->setGeometry(316, 6, 680, 300);
  // Rows 0 and 1 are headings, rows 2 to 12 hold the eleven variants, one column per value.
  StringGridVarianten = raster(GroupVarianten, "StringGridVarianten", 13, 7);
  StringGridVarianten->setGeometry(32, 22, 642, 266);
  // The numbers keep their layout w.d; a narrow column cuts leading blanks, never digits.
  StringGridVarianten->setTextElideMode(Qt::ElideNone);
  const char* koepfe[7][2] = {{"Verhältnis", "[---]"},          {"Masse", "m     [kg]"},
                              {"Feder", "k     [N/m]"},         {"Dämpfer", "D     [Ns/m]"},
                              {"1.Eigenfreq.", "[Hz]"},         {"2.Eigenfreq.", "[Hz]"},
                              {"äquivalentes logarithm.", "Dämpfungsdekrement"}};
  for (int s = 0; s < 7; ++s) {
    zelle(StringGridVarianten, 0, s, QString::fromUtf8(koepfe[s][0]), true);
    zelle(StringGridVarianten, 1, s, QString::fromUtf8(koepfe[s][1]), true);
    // Initialised once though declared in the loop; column 6 is widened to 183 px on every page
    // refresh.
    static constexpr int kBreite[7] = {70, 70, 74, 82, 80, 80, 150};
    StringGridVarianten->setColumnWidth(s, kBreite[s]);
  }
  // Radio button r sits beside grid row r + 2: y = 23 + 20·(r + 2), e.g. 63 for r = 0, matching 20
  // px rows from the grid top at 22.
  for (int r = 0; r < 11; ++r) {
    const QByteArray name = "RB_Variante" + QByteArray::number(r);
    RB_Variante[static_cast<std::size_t>(r)] =
        wind::option(GroupVarianten, name.constData(), QString(), 10, 23 + 20 * (r + 2), 20);
  }
  // Variant 0 is the start choice, so the replay records only other variants.
  RB_Variante[0]->setChecked(true);

  GroupVergroesserung = benannt(new QGroupBox(QStringLiteral("Vergrößerungsfunktion"), seite), "GroupVergroesserung");
  GroupVergroesserung->setGeometry(8, 312, 988, 268);
  auto* v = GroupVergroesserung;
  CheckBoxVy = benannt(new QCheckBox(QStringLiteral("Reaktion mit Schwingungsdämpfer"), v), "CheckBoxVy");
  CheckBoxVy->setGeometry(12, 58, 280, 22);
  CheckBoxVy->setChecked(true);
  CheckBoxVeq = benannt(new QCheckBox(QStringLiteral("mit äquival. log. Dämpfungsdekrement"), v), "CheckBoxVeq");
  CheckBoxVeq->setGeometry(12, 84, 280, 22);
  CheckBoxV0 = benannt(new QCheckBox(QStringLiteral("ohne Dämpfung"), v), "CheckBoxV0");
  CheckBoxV0->setGeometry(12, 110, 280, 22);
  CheckBoxV0->setChecked(true);
  // Each tick box with the colour of its curve.
  farbfelder_ = {wind::farbfeld(v, nullptr, Qt::blue, 272, 62), wind::farbfeld(v, nullptr, Qt::red, 272, 88),
                 wind::farbfeld(v, nullptr, Qt::darkGreen, 272, 114)};
  // Index 0 draws y/y.stat, index 1 z/y.stat; VergroesserungZeichnen and RChart6Doppelklick both
  // read it.
  ComboBoxVergroesserung = benannt(new QComboBox(v), "ComboBoxVergroesserung");
  ComboBoxVergroesserung->addItems({QStringLiteral("y / y.stat"), QStringLiteral("z / y.stat")});
  ComboBoxVergroesserung->setGeometry(12, 24, 160, 24);
  RChart6 = diagramm(v, "RChart6", QRect(300, 18, 680, 242), QStringLiteral("η = Erregerfrequenz / Eigenfrequenz"),
                     QStringLiteral("bezogene Schwingamplitude y/y.stat"));
  RChart6->setToolTip(QStringLiteral("Doppelklick für Vollansicht"));
  ImageDaempfer = benannt(new QLabel(v), "ImageDaempfer");
  ImageDaempfer->setGeometry(12, 138, 280, 124);
  daempferskizzeZeichnen();
}

void TFormUserinterface::verbinden() {
  connect(BtnDrucken, &QPushButton::clicked, this, &TFormUserinterface::BtnDruckenClick);
  // textChanged fires on setText as well, so the section data are recomputed whenever code
  // rewrites these fields, not only when they are typed.
  for (QLineEdit* f : {Edit1, Edit20, Edit2, Edit3, Edit5, Edit6})
    connect(f, &QLineEdit::textChanged, this, &TFormUserinterface::EditChange);
  // activated fires only on a user choice, not when the index is set in code.
  connect(ComboBoxEigenform, &QComboBox::activated, this, &TFormUserinterface::ComboBoxEigenformChange);
  for (QCheckBox* c : {CheckBoxEigenform1, CheckBoxEigenform2, CheckBoxEigenformN})
    connect(c, &QCheckBox::clicked, this, &TFormUserinterface::EigenformenZeichnen);
  connect(BtnUebernehmen1, &QPushButton::clicked, this, [this] { Uebernehmen(0); });
  connect(BtnUebernehmen2, &QPushButton::clicked, this, [this] { Uebernehmen(1); });
  connect(BtnUebernehmenN, &QPushButton::clicked, this, [this] { Uebernehmen(2); });
  connect(BtnSystem, &QPushButton::clicked, this, &TFormUserinterface::BtnSystemClick);
  connect(BtnDaempfung, &QPushButton::clicked, this, &TFormUserinterface::BtnDaempfungClick);
  connect(BtnZeitintervall, &QPushButton::clicked, this, &TFormUserinterface::BtnZeitintervallClick);
  connect(BtnKurzhilfe, &QPushButton::clicked, this, &TFormUserinterface::BtnKurzhilfeClick);
  connect(BtnVerlassen, &QPushButton::clicked, this, &QWidget::close);
  connect(PageControl1, &QTabWidget::currentChanged, this, &TFormUserinterface::seiteGezeigt);

  // "Belastung".
  const QRadioButton* formen[5] = {RB_Form1, RB_Form2, RB_Form3, RB_Form4, RB_Form5};
  // Form numbers are 1-based: RB_Form1 selects form 1.
  for (int i = 0; i < 5; ++i) connect(formen[i], &QRadioButton::clicked, this, [this, i] { FormWaehlen(i + 1); });
  connect(BtnHinzufuegen, &QPushButton::clicked, this, &TFormUserinterface::BtnHinzufuegenClick);
  connect(BtnLoeschen, &QPushButton::clicked, this, &TFormUserinterface::BtnLoeschenClick);
  connect(BtnEinlesen, &QPushButton::clicked, this, &TFormUserinterface::BtnEinlesenClick);
  connect(BtnDatenformat, &QPushButton::clicked, this, &TFormUserinterface::BtnDatenformatClick);
  // textEdited reacts only to typing, so the setText in BelastungsdateiAnzeigen shows no note;
  // Enter and leaving the field both go through tmaxAnwenden, and a second pass logs nothing when
  // nothing differs.
  connect(Edit18, &QLineEdit::textEdited, this, &TFormUserinterface::Edit18Change);
  connect(Edit18, &QLineEdit::returnPressed, this, &TFormUserinterface::Edit18Enter);
  connect(Edit18, &QLineEdit::editingFinished, this, &TFormUserinterface::Edit18Uebernehmen);
  // Zeitintervall_ must already exist here; the constructor creates it before calling verbinden.
  connect(Zeitintervall_, &TFormZeitintervall::uebernommen, this, &TFormUserinterface::ZeitschrittUebernommen);
  // Load and response charts: a rectangle drawn with the mouse or the wheel zooms in, a double
  // click shows everything again.
  for (QCustomPlot* p : {RChart1, RChart2, RChart3, RChart4, RChart5}) {
    p->setInteraction(QCP::iRangeZoom);
    p->setSelectionRectMode(QCP::srmZoom);
  }
  // The load chart refits without clamping its time axis at 0.
  connect(RChart1, &QCustomPlot::mouseDoubleClick, this, [this] {
    wind::BereichAnpassen(*RChart1);
    RChart1->replot();
  });

  // "Ergebnisse".
  for (QLineEdit* f : {Edit9, Edit10, Edit19})
    connect(f, &QLineEdit::textChanged, this, [this, f] { SchwingerfeldChange(f); });
  for (QLineEdit* f : {Edit12, Edit13, Edit14})
    connect(f, &QLineEdit::textChanged, this, &TFormUserinterface::AnfangsbedingungenChange);
  connect(BtnBerechnen, &QPushButton::clicked, this, &TFormUserinterface::BtnBerechnenClick);
  connect(BtnAchtung, &QPushButton::clicked, this, &TFormUserinterface::BtnAchtungClick);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormUserinterface::ComboBox1Change);

  // "Dämpfer".
  for (QLineEdit* f : {Edit4, Edit7}) connect(f, &QLineEdit::textChanged, this, &TFormUserinterface::GrenzenChange);
  // Choosing another variant redraws the magnification chart for it.
  for (QRadioButton* r : RB_Variante) connect(r, &QRadioButton::clicked, this, &TFormUserinterface::VergroesserungZeichnen);
  for (QCheckBox* c : {CheckBoxVy, CheckBoxVeq, CheckBoxV0})
    connect(c, &QCheckBox::clicked, this, &TFormUserinterface::VergroesserungZeichnen);
  connect(ComboBoxVergroesserung, &QComboBox::currentIndexChanged, this, &TFormUserinterface::VergroesserungZeichnen);
  // RChart6 zooms like the other charts, but its double click restores the fixed full view of
  // RChart6Doppelklick instead of a fit.
  RChart6->setInteraction(QCP::iRangeZoom);
  RChart6->setSelectionRectMode(QCP::srmZoom);
  connect(RChart6, &QCustomPlot::mouseDoubleClick, this, &TFormUserinterface::RChart6Doppelklick);
  // Double clicks fit the ranges again; the spectra start at 0 Hz.
  for (QCustomPlot* p : {RChart2, RChart3, RChart4, RChart5}) {
    const bool spektrum = p == RChart3 || p == RChart5;
    connect(p, &QCustomPlot::mouseDoubleClick, this, [p, spektrum] {
      wind::BereichAnpassen(*p);
      if (spektrum) p->xAxis->setRangeLower(0.0);
      p->replot();
    });
  }
}

void TFormUserinterface::FormCreate() {
  // The model holds its defaults, the load and response histories and the Simpson weights
  // from its construction; the index-2 rows are hidden until a system needs them.
  for (QWidget* w : std::initializer_list<QWidget*>{LabelL2, LabelIndexL2, Edit20, LabelEinheitL2, LabelEI2,
                                                     LabelIndexEI2, Edit5, LabelEinheitEI2, LabelM2, LabelIndexM2,
                                                     Edit6, LabelEinheitM2})
    w->hide();
  // Column 0: "   x/L" then the stations (z − 1)/10 for rows 1 to 11, e.g. row 6 gives 0.5.
  auto* t = StringGridEigenform;
  zelle(t, 0, 0, QStringLiteral("   x/L"), true);
  for (int z = 1; z <= 11; ++z)
    zelle(t, z, 0, QStringLiteral("   %1").arg(QString::fromStdString(wind::Format((z - 1) / 10.0, 0, 1))), true);
  zelle(t, 0, 1, QStringLiteral("1.Eigenf."), true);
  zelle(t, 0, 2, QStringLiteral("2.Eigenf."), true);
  // Column 3's heading follows the combo box, whose first item is current at this point.
  zelle(t, 0, 3, ComboBoxEigenform->currentText() + QStringLiteral(".Eigenf."), true);
  for (int z = 1; z <= 11; ++z)
    for (int s = 1; s <= 3; ++s) zelle(t, z, s, QString());
  // The model's start ΔT with five decimals, the layout the Belastung page refresh uses as well.
  LabelDeltaT->setText(QStringLiteral("ΔT [s] = ") + fmt(m_.DeltaT, 8, 5));
  // The absorber table and chart of the defaults, as the page and the report show them before
  // the page is visited (showing it computes them again).
  VariantenBerechnen();
  VergroesserungZeichnen();
  // No refresh follows: verbinden has not connected currentChanged yet.
  PageControl1->setCurrentIndex(kSystem);
}

void TFormUserinterface::closeEvent(QCloseEvent* ereignis) {
  // Closing the main window ends the program, whatever dialog is still open.
  for (QWidget* d : std::initializer_list<QWidget*>{Systemwahl_, Daempfung_, Zeitintervall_})
    if (d) d->hide();
  ereignis->accept();
}

void TFormUserinterface::seiteGezeigt(int index) {
  // Any index besides the first three, kDaempfer included, refreshes the absorber page.
  switch (index) {
    case kSystem:
      SeiteSystemAktualisieren();
      break;
    case kBelastung:
      SeiteBelastungAktualisieren();
      break;
    case kErgebnisse:
      SeiteErgebnisseAktualisieren();
      break;
    default:
      SeiteDaempferAktualisieren();
      break;
  }
}

void TFormUserinterface::SeitenDurchgehen() {
  for (int s : {kSystem, kBelastung, kErgebnisse, kDaempfer}) {
    // setCurrentIndex emits currentChanged only on a change, so the current page is refreshed
    // directly; walking all four leaves the absorber page in front.
    if (PageControl1->currentIndex() == s)
      seiteGezeigt(s);
    else
      PageControl1->setCurrentIndex(s);
  }
}

void TFormUserinterface::labelsNachSystem() {
  // System 2 (two-part cantilever) shows the second EI and μ rows, system 6 (two-mass oscillator)
  // also the second length and masses M in kg; every other system shows only the first rows.
  const int s = m_.Systemtyp;
  const bool zweiteilig = s == 2, zweimassen = s == 6;
  const bool zweiteZeilen = zweiteilig || zweimassen;
  if (zweimassen) {
    LabelL->setText(QStringLiteral("L  ="));
    LabelEI->setText(QStringLiteral("EI  ="));
    LabelM->setText(QStringLiteral("M   ="));
    LabelM2->setText(QStringLiteral("M   ="));
  } else if (zweiteilig) {
    LabelL->setText(QStringLiteral("L="));
    LabelEI->setText(QStringLiteral("EI  ="));
    LabelM->setText(QStringLiteral("μ   ="));
    LabelM2->setText(QStringLiteral("μ   ="));
  } else {
    LabelL->setText(QStringLiteral("L="));
    LabelEI->setText(QStringLiteral("EI="));
    LabelM->setText(QStringLiteral("μ ="));
    LabelM2->setText(QStringLiteral("μ   ="));
  }
  // adjustSize after setText, so each label's width fits its new text.
  for (QLabel* l : {LabelL, LabelEI, LabelM, LabelM2}) l->adjustSize();
  const QString masse = zweimassen ? QStringLiteral("[kg]") : QStringLiteral("[kg/m]");
  LabelEinheitM->setText(masse);
  LabelEinheitM2->setText(masse);
  for (QLabel* l : {LabelEinheitM, LabelEinheitM2}) l->adjustSize();
  // The index under L appears only with a second length, those under EI and μ whenever second rows
  // exist.
  LabelIndexL1->setVisible(zweimassen);
  LabelIndexEI1->setVisible(zweiteZeilen);
  LabelIndexM1->setVisible(zweiteZeilen);
  for (QWidget* w : std::initializer_list<QWidget*>{LabelEI2, LabelIndexEI2, Edit5, LabelEinheitEI2, LabelM2,
                                                     LabelIndexM2, Edit6, LabelEinheitM2})
    w->setVisible(zweiteZeilen);
  for (QWidget* w : std::initializer_list<QWidget*>{LabelL2, LabelIndexL2, Edit20, LabelEinheitL2})
    w->setVisible(zweimassen);
}

void TFormUserinterface::systemskizzeZeichnen() {
  // The sketch depends only on Systemtyp and is redrawn on each System page refresh.
  ImageSystem->setPixmap(wind::MalerBild(ImageSystem->size(), palette(), [&](wind::Maler& m, int breite, int hoehe) {
    oszilla::SystemskizzeZeichnen(m, m_.Systemtyp, breite, hoehe);
  }));
}

void TFormUserinterface::daempferskizzeZeichnen() {
  ImageDaempfer->setPixmap(wind::MalerBild(ImageDaempfer->size(), palette(), [&](wind::Maler& m, int breite, int hoehe) {
    oszilla::DaempferskizzeZeichnen(m, breite, hoehe);
  }));
}

void TFormUserinterface::DaempfungZeigen() {
  // δ with three decimals in the 7.3 layout.
  MemoDaempfung->setPlainText(fmt(m_.Daempfungsdekrement, 7, 3));
}

void TFormUserinterface::SeiteSystemAktualisieren() {
  // Labels and visible rows are set before the modes are drawn, then EditChange recomputes the
  // generalized system from the fields as they now stand.
  LabelEigenformN->setText(QString::number(m_.Eigenformnummer) + QStringLiteral(".Eigenform"));
  LabelEigenformN->adjustSize();
  systemskizzeZeichnen();
  DaempfungZeigen();
  labelsNachSystem();
  EigenformenZeichnen();
  EditChange();
}

void TFormUserinterface::ComboBoxEigenformChange() {
  // Inverse of the item fill: index i gives mode number kEigenformnummerMin + i.
  m_.Eigenformnummer = oszilla::kEigenformnummerMin + ComboBoxEigenform->currentIndex();
  const QString n = QString::number(m_.Eigenformnummer);
  // The heading cell exists already, so its button colour stays.
  zelle(StringGridEigenform, 0, 3, n + QStringLiteral(".Eigenf."));
  LabelEigenformN->setText(n + QStringLiteral(".Eigenform"));
  LabelEigenformN->adjustSize();
  EigenformenZeichnen();
  EditChange();
}

void TFormUserinterface::EigenformenZeichnen() {
  const int s = m_.Systemtyp;
  // All data cells are cleared first, so unticked modes and system 6 leave blank columns.
  for (int z = 1; z <= 11; ++z)
    for (int sp = 1; sp <= 3; ++sp) zelle(StringGridEigenform, z, sp, QString());
  ChartEigenform->clearPlottables();
  auto kurve = [&](const std::vector<double>& x, const std::vector<double>& y, const QColor& farbe, double breite) {
    auto* c = new QCPCurve(ChartEigenform->xAxis, ChartEigenform->yAxis);
    c->setPen(QPen(farbe, breite));
    c->setData(QVector<double>(x.begin(), x.end()), QVector<double>(y.begin(), y.end()));
  };
  // The structure's axis, undeflected.
  kurve({0.0, 0.0}, {0.0, 5.0}, Qt::black, 2.0);

  // System 6 has no table or curves; its values appear in GroupZweimassen instead.
  if (s != 6) {
    const oszilla::Eigenformtabelle t = oszilla::EigenformenBerechnen(s, m_.Eigenformnummer);
    const QCheckBox* boxen[3] = {CheckBoxEigenform1, CheckBoxEigenform2, CheckBoxEigenformN};
    const QColor farben[3] = {Qt::red, Qt::blue, QColor(0, 128, 0)};
    for (int k = 0; k < 3; ++k) {
      if (!boxen[k]->isChecked()) continue;
      // An undefined n-th mode fills its column with kKeineSpalte and draws no curve.
      if (k == 2 && !t.nDefiniert) {
        for (int z = 1; z <= 11; ++z) zelle(StringGridEigenform, z, 3, kKeineSpalte);
        continue;
      }
      // Each curve starts at the fixed base (0, 0); point i lies at height 5·(i +
      // 1)/kKurvenpunkte, so the last reaches the top of the axis at 5, while x carries the
      // deflection.
      std::vector<double> x{0.0}, y{0.0};
      for (std::size_t i = 0; i < oszilla::kKurvenpunkte; ++i) {
        x.push_back(t.kurven[k][i]);
        y.push_back(5.0 * static_cast<double>(i + 1) / static_cast<double>(oszilla::kKurvenpunkte));
      }
      kurve(x, y, farben[k], 1.0);
      for (std::size_t z = 0; z < oszilla::kTabellenwerte; ++z)
        zelle(StringGridEigenform, static_cast<int>(z) + 1, k + 1, fmt(t.werte[k][z], 8, 3));
      // Only a drawn n-th mode stores its samples and records the system and number they came
      // from; with the box unticked the previous samples stay, which Projektschritte reproduces.
      if (k == 2) {
        m_.EigenformN = t.eigenformN;
        herkunftN_ = {s, m_.Eigenformnummer};
      }
    }
    wind::BereichAnpassen(*ChartEigenform);
    ChartEigenform->replot();
  }

  // Systems 2 and 6 have no n-th mode, so its box and the combo box are disabled.
  const bool nMoeglich = s != 2 && s != 6;
  CheckBoxEigenformN->setEnabled(nMoeglich);
  ComboBoxEigenform->setEnabled(nMoeglich);
  GroupEigenformen->setVisible(s != 6);
  GroupZweimassen->setVisible(s == 6);
}

void TFormUserinterface::EditChange() {
  // Fixed order L1, L2, EI1, μ1, EI2, μ2 for SystemeingabenLesen; fields hidden for the current
  // system are read all the same.
  const std::array<std::string, 6> texte{Edit1->text().toStdString(), Edit20->text().toStdString(),
                                         Edit2->text().toStdString(), Edit3->text().toStdString(),
                                         Edit5->text().toStdString(), Edit6->text().toStdString()};
  const std::optional<oszilla::Systemeingaben> e = oszilla::SystemeingabenLesen(m_.Systemtyp, texte);
  std::optional<oszilla::Generalisiert> g;
  // Uses the n-th mode samples last stored by EigenformenZeichnen, which is why the page refresh
  // runs that first.
  if (e) g = oszilla::GeneralisiertesSystem(*e, m_.Eigenformnummer, m_.EigenformN);
  // Also guards Uebernehmen and the mode steps in Projektschritte.
  eingabenGueltig_ = g.has_value();
  if (!g) {
    for (QPushButton* k : {BtnUebernehmen1, BtnUebernehmen2, BtnUebernehmenN}) k->setEnabled(false);
    ergebnisseLeeren();
    return;
  }
  // Reached only with valid data; invalid text leaves the last valid section data in m_.
  oszilla::SystemeingabenEintragen(m_, *e);
  // The two-mass values stay those of the last two-mass oscillator computed.
  const auto z = m_.Zweimassen_Z;
  oszilla::GeneralisiertesSystemEintragen(m_, *g);
  // For system 6 the freshly computed two-mass values are kept; for any other system the saved
  // ones are put back.
  if (m_.Systemtyp != 6) m_.Zweimassen_Z = z;
  BtnUebernehmen1->setEnabled(true);
  BtnUebernehmen2->setEnabled(true);
  // The n-th mode button follows the same rule as its check box.
  BtnUebernehmenN->setEnabled(m_.Systemtyp != 2 && m_.Systemtyp != 6);
  ergebnisseZeigen(*g);
}

void TFormUserinterface::ergebnisseZeigen(const oszilla::Generalisiert& g) {
  QLineEdit* f[3] = {EditF1, EditF2, EditFN};
  QLineEdit* m[3] = {EditM1, EditM2, EditMN};
  QLineEdit* k[3] = {EditK1, EditK2, EditKN};
  const bool ohneN = m_.Systemtyp == 2 || m_.Systemtyp == 6;
  for (int i = 0; i < 3; ++i) {
    if (i == 2 && ohneN) {
      for (QLineEdit* feld : {f[i], m[i], k[i]}) feld->setText(kKeinWert);
      continue;
    }
    f[i]->setText(fmt(g.f[i], 11, 2));
    m[i]->setText(fmt(g.M[i], 11, 2));
    // Stiffness from N/m to kN/m: 2.5e6 N/m shows as 2500.00.
    k[i]->setText(fmt(g.K[i] / 1000.0L, 11, 2));
  }
  // The four two-mass values go to Z11, Z12, Z21, Z22 in that order.
  const auto& z = m_.Zweimassen_Z;
  EditZ11->setText(fmt(z[0], 3, 3));
  EditZ12->setText(fmt(z[1], 3, 3));
  EditZ21->setText(fmt(z[2], 3, 3));
  EditZ22->setText(fmt(z[3], 3, 3));
}

void TFormUserinterface::ergebnisseLeeren() {
  for (QLineEdit* f : {EditF1, EditF2, EditFN, EditM1, EditM2, EditMN, EditK1, EditK2, EditKN, EditZ11, EditZ12,
                       EditZ21, EditZ22})
    f->setText(kUngueltig);
}

void TFormUserinterface::Uebernehmen(int modus) {
  if (!eingabenGueltig_) return;
  QLineEdit* f[3] = {EditF1, EditF2, EditFN};
  QLineEdit* m[3] = {EditM1, EditM2, EditMN};
  QLineEdit* k[3] = {EditK1, EditK2, EditKN};
  // The rounded texts go into the oscillator fields first; textChanged on Edit9 and Edit10 runs
  // SchwingerfeldChange, which stores the rounded numbers and hides the results. The assignments
  // after it put the exact values back, so m, k and f are the mode's unrounded ones.
  Edit9->setText(m[modus]->text());
  Edit10->setText(k[modus]->text());
  Edit11->setText(f[modus]->text());
  m_.EMS_Masse = m_.Ersatzmasse[modus];
  m_.EMS_Eigenfrequenz = m_.Eigenfrequenz[modus];
  m_.EMS_Steifigkeit = m_.Ersatzsteifigkeit[modus];
}

// Showing a dialog emits geoeffnet, which disables this window until the dialog is hidden.
void TFormUserinterface::BtnSystemClick() { Systemwahl_->zeigen(); }

void TFormUserinterface::BtnDaempfungClick() { Daempfung_->zeigen(); }

void TFormUserinterface::BtnZeitintervallClick() { Zeitintervall_->zeigen(); }

void TFormUserinterface::DialogGeoeffnet(QWidget* dialog) {
  setEnabled(false);
  // The dialog is a window of its own and stays usable.
  dialog->setEnabled(true);
}

void TFormUserinterface::DialogGeschlossen() {
  setEnabled(true);
  if (isVisible()) activateWindow();
  // Only the System and Belastung pages show what the dialogs change (system, δ, ΔT), so only they
  // are refreshed.
  const int seite = PageControl1->currentIndex();
  if (seite == kSystem || seite == kBelastung) seiteGezeigt(seite);
}

// The help document is looked for in the working directory, beside the executable and in the
// data folder of the installation.
void TFormUserinterface::BtnKurzhilfeClick() {
  const QString programmordner = QCoreApplication::applicationDirPath();
  wind::HilfeOeffnen(this, QStringLiteral("Oszilla.pdf"), kHilfeFehler,
                     {programmordner, programmordner + QStringLiteral("/../share/oszilla"),
                      QStringLiteral(OSZILLA_DATENORDNER)});
}

// ---- "Belastung" ---------------------------------------------------------------------------

namespace {

// A field's number: the whole text one finite number, else nothing.
std::optional<double> zahlIn(const QLineEdit* feld) {
  // Strict: trailing characters give nothing, and infinities and NaN are refused as well.
  const std::optional<double> z = wind::ZahlLesenStreng(feld->text().toStdString());
  if (z && std::isfinite(*z)) return z;
  return std::nullopt;
}

// Sets the single graph of `plot` to the n points (schluessel(i), wert(i)), sorted by key, in
// one go: the container takes them as they are, and adaptive sampling keeps 10⁷ points
// interactive.
template <class Schluessel, class Wert>
void kurveSetzen(QCustomPlot& plot, std::size_t n, Schluessel schluessel, Wert wert, const QColor& farbe,
                 double breite) {
  plot.clearPlottables();
  QCPGraph* graph = plot.addGraph();
  graph->setPen(QPen(farbe, breite));
  graph->setAdaptiveSampling(true);
  // Filled by index, then handed over with alreadySorted = true, so callers must pass keys in
  // ascending order, as i·ΔT is.
  QVector<QCPGraphData> daten(static_cast<qsizetype>(n));
  for (std::size_t i = 0; i < n; ++i) daten[static_cast<qsizetype>(i)] = QCPGraphData(schluessel(i), wert(i));
  graph->data()->set(daten, true);
}

// A spectrum as drawn: (0, 0), then the lines (f, A·faktor), the horizontal axis from 0.
void spektrumSetzen(QCustomPlot& plot, const oszilla::Spektrum& s, double faktor) {
  // Uses the shorter of f and A. Example: f = {0.5, 1.0}, A = {2000, 500}, faktor 1/1000 gives (0,
  // 0), (0.5, 2), (1.0, 0.5).
  const std::size_t n = std::min(s.f.size(), s.A.size());
  kurveSetzen(
      plot, n + 1, [&](std::size_t i) { return i == 0 ? 0.0 : s.f[i - 1]; },
      [&](std::size_t i) { return i == 0 ? 0.0 : s.A[i - 1] * faktor; }, Qt::red, 1.0);
  wind::BereichAnpassen(plot);
  // The horizontal axis always starts at 0 Hz, whatever lower bound the fit chose.
  plot.xAxis->setRangeLower(0.0);
  plot.replot();
}

// Shared label text; the decimals differ: three after a file is read, five on the page refresh.
QString deltaTText(double deltaT, int nachkomma) {
  return QStringLiteral("ΔT [s] = ") + QString::fromStdString(wind::Format(deltaT, 8, nachkomma));
}

}  // namespace

int TFormUserinterface::lastform() const {
  const QRadioButton* formen[5] = {RB_Form1, RB_Form2, RB_Form3, RB_Form4, RB_Form5};
  for (int i = 0; i < 5; ++i)
    if (formen[i]->isChecked()) return i + 1;
  // With no form checked the constant form is assumed.
  return 1;
}

void TFormUserinterface::FormWaehlen(int form) {
  // The fourth field: the period of the sine, the end value of the ramp; unused otherwise.
  const bool sinus = form == 4, rampe = form == 5;
  for (QWidget* w : std::initializer_list<QWidget*>{Edit17, LabelEdit17, LabelEinheitEdit17})
    w->setVisible(sinus || rampe);
  LabelIndexEdit17->setVisible(rampe);
  // The sine's field is a period in s, the ramp's an end load in kN with index 2.
  LabelEdit17->setText(rampe ? QStringLiteral("P   =") : QStringLiteral("T ="));
  LabelEinheitEdit17->setText(rampe ? QStringLiteral("[kN]") : QStringLiteral("[s]"));
  for (QLabel* l : {LabelEdit17, LabelEinheitEdit17}) l->adjustSize();
}

void TFormUserinterface::BtnHinzufuegenClick() {
  const int form = lastform();
  const std::optional<double> p = zahlIn(Edit8), t1 = zahlIn(Edit15), t2 = zahlIn(Edit16);
  // Forms 1 to 3 do not read Edit17; 1.0 only fills the slot, so invalid text there blocks
  // nothing.
  const std::optional<double> viertes = form >= 4 ? zahlIn(Edit17) : std::optional<double>(1.0);
  // Entries that do not convert, or a piece outside the history, add nothing and say nothing.
  if (!p || !t1 || !t2 || !viertes) return;
  const oszilla::Lastglied glied{static_cast<oszilla::Lastform>(form), *p, *t1, *t2, *viertes};
  // History and log change only when the piece is added; all four texts, Edit17's too, are logged
  // as they are now.
  if (!oszilla::LastgliedHinzufuegen(m_.Belastung, m_.DeltaT, m_.Tmax, glied)) return;
  lastvorgaenge_.push_back(
      {Lastvorgang::Art::Glied, form, {Edit8->text(), Edit15->text(), Edit16->text(), Edit17->text()}, false});
  BelastungZeichnen();
}

void TFormUserinterface::BtnLoeschenClick() {
  // Zeros the samples but keeps their count, so Tmax and the chart's time span stay.
  std::fill(m_.Belastung.begin(), m_.Belastung.end(), 0.0);
  lastvorgaenge_.push_back({Lastvorgang::Art::Loeschen, 1, {}, false});
  BelastungZeichnen();
}

void TFormUserinterface::BtnEinlesenClick() {
  const QString pfad = wind::DateinameErfragen(this, QStringLiteral("Belastung einlesen"),
                                               QStringLiteral("Belastungsdaten (*.bel);;alle Dateien (*)"), false,
                                               QDir::rootPath());
  // A cancelled dialog changes nothing.
  if (pfad.isEmpty()) return;
  // encodeName gives the path in the local file-system encoding that std::filesystem expects.
  auto gelesen = oszilla::BelastungsdateiLesen(std::filesystem::path(QFile::encodeName(pfad).toStdString()));
  const QString fehlertitel = QStringLiteral("Fehler!");
  if (auto* fehler = std::get_if<oszilla::Ladefehler>(&gelesen)) {
    switch (*fehler) {
      case oszilla::Ladefehler::Inhalt:
        // A line that does not convert: the history of a fresh file, all zeros.
        gelesen = oszilla::Belastungsdatei{};
        wind::Meldungsdienst::zeigen(this, QStringLiteral("Dateiladefehler!"), wind::MeldungsArt::Fehler, fehlertitel);
        // break, not return: the default file's values below replace ΔT, Tmax and history, and the
        // step is logged like any file read.
        break;
      case oszilla::Ladefehler::NichtLesbar:
        // Not opened or not read: time step, history and displays stay as they are.
        wind::Meldungsdienst::zeigen(this, QStringLiteral("Dateiladefehler!"), wind::MeldungsArt::Fehler, fehlertitel);
        return;
      case oszilla::Ladefehler::ZuViele:
        wind::Meldungsdienst::zeigen(this, QString::fromUtf8(oszilla::kMeldungZuVieleWerte), wind::MeldungsArt::Fehler,
                                     fehlertitel);
        return;
    }
  }
  // Only a Belastungsdatei can be in the variant here: every other case returned or replaced it.
  auto& datei = std::get<oszilla::Belastungsdatei>(gelesen);
  m_.DeltaT = datei.DeltaT;
  m_.Tmax = datei.Tmax;
  m_.Belastung = std::move(datei.Belastung);
  // The file replaces everything before it.
  lastvorgaenge_.clear();
  // The absolute path is logged, so the replayed step does not depend on the working directory.
  lastvorgaenge_.push_back({Lastvorgang::Art::Datei, 1, {QFileInfo(pfad).absoluteFilePath()}, false});
  BelastungsdateiAnzeigen();
}

void TFormUserinterface::BelastungsdateiAnzeigen() {
  // Tmax from the file in the 8.3 layout; tmaxText_ records this text as applied, so the replay
  // types no Edit18 step for it.
  Edit18->setText(fmt(m_.Tmax, 8, 3));
  tmaxText_ = Edit18->text();
  LabelDeltaT->setText(deltaTText(m_.DeltaT, 3));
  LabelEnter->hide();
  RChart1->show();
  BelastungZeichnen();
}

void TFormUserinterface::BtnDatenformatClick() {
  wind::Meldungsdienst::zeigen(this,
                               QStringLiteral("ASCII Datenformat:\nerste Zeile: Zeitintervall delta T [s]\n"
                                              "folgende Zeilen: Belastungswerte [kN]"),
                               wind::MeldungsArt::Information, QStringLiteral("Datenformat"));
}

// Only typing reaches here, since the connection is on textEdited.
void TFormUserinterface::Edit18Change() { LabelEnter->show(); }

void TFormUserinterface::Edit18Enter() {
  // Whether the note showed before this Enter; tmaxAnwenden then logs the Enter even without a
  // change, so the replayed line break hides the note too.
  const bool hinweis = !LabelEnter->isHidden();
  LabelEnter->hide();
  tmaxAnwenden(true, hinweis);
}

void TFormUserinterface::Edit18Uebernehmen() { tmaxAnwenden(false, false); }

// Tmax > 0 whose history fits the bound is taken and the history resized (existing samples
// stay, new ones are 0); anything else hides the chart and keeps the previous Tmax.
void TFormUserinterface::tmaxAnwenden(bool enter, bool hinweisWar) {
  const double tmaxVorher = m_.Tmax;
  const std::size_t laengeVorher = m_.Belastung.size();
  const bool sichtbarVorher = !RChart1->isHidden();
  const std::optional<double> z = zahlIn(Edit18);
  // A value must be positive and give a history length Belastungslaenge accepts for the current
  // ΔT; otherwise n stays empty.
  const std::optional<std::size_t> n = z && *z > 0 ? oszilla::Belastungslaenge(*z, m_.DeltaT) : std::nullopt;
  if (n) {
    m_.Tmax = *z;
    // The first samples stay; growing appends zeros, shrinking drops the tail.
    m_.Belastung.resize(*n, 0.0);
    RChart1->show();
  } else {
    RChart1->hide();
  }
  BelastungZeichnen();
  // The last term is true when visibility flipped (hidden now equals visible before). Example:
  // "abc" typed while the chart showed hides it and is logged though Tmax stays.
  const bool geaendert =
      m_.Tmax != tmaxVorher || m_.Belastung.size() != laengeVorher || RChart1->isHidden() == sichtbarVorher;
  // Also logged when only the text changed, e.g. "10" to "10.0", so the replay types the same
  // text.
  if (geaendert || Edit18->text() != tmaxText_ || (enter && hinweisWar)) {
    lastvorgaenge_.push_back({Lastvorgang::Art::Tmax, 1, {Edit18->text()}, enter});
    tmaxText_ = Edit18->text();
  }
}

void TFormUserinterface::ZeitschrittUebernommen(const QString& text, bool geaendert) {
  // Only a ΔT the dialog reports as changed is logged.
  if (geaendert) lastvorgaenge_.push_back({Lastvorgang::Art::Zeitschritt, 1, {text}, false});
}

void TFormUserinterface::SeiteBelastungAktualisieren() {
  // Five decimals here, three in BelastungsdateiAnzeigen.
  LabelDeltaT->setText(deltaTText(m_.DeltaT, 5));
  BelastungZeichnen();
}

void TFormUserinterface::BelastungZeichnen() {
  const std::vector<double>& p = m_.Belastung;
  const double dt = m_.DeltaT;
  kurveSetzen(
      *RChart1, p.size(), [dt](std::size_t i) { return static_cast<double>(i) * dt; },
      [&p](std::size_t i) { return p[i] / 1000.0; }, Qt::blue, 2.0);
  wind::BereichAnpassen(*RChart1);
  RChart1->replot();
}

// ---- "Ergebnisse" --------------------------------------------------------------------------

void TFormUserinterface::SchwingerfeldChange(QLineEdit* feld) {
  // Any edit here hides the results until BERECHNEN or a page refresh shows them again.
  GroupErgebnisse->hide();
  BtnAchtung->hide();
  // Remembered for the replay, which types this field last.
  letztesSchwingerfeld_ = feld;
  const std::optional<double> z = zahlIn(feld);
  bool gut = false;
  if (feld == Edit9) {
    gut = z && *z > 0;
    if (gut) m_.EMS_Masse = *z;
  } else if (feld == Edit10) {
    // k is typed in kN/m and stored in N/m, so the product must stay finite: 1e306 kN/m is
    // refused.
    gut = z && *z > 0 && std::isfinite(*z * 1000.0);
    if (gut) m_.EMS_Steifigkeit = static_cast<long double>(*z) * 1000.0L;
  } else {
    // δ may be zero; it is stored as wind::Single gives it, and that result must be finite too.
    gut = z && *z >= 0 && std::isfinite(wind::Single(*z));
    if (gut) m_.Daempfungsdekrement = wind::Single(*z);
  }
  schwingerFehler_ = !gut;
  if (schwingerFehler_) {
    // The flag reflects only the field edited last; BtnBerechnenClick refuses while it is set.
    Edit11->setText(QStringLiteral("      ----"));
    return;
  }
  // f = √(k/m)/(2π): k = 100000 N/m and m = 1000 kg give √100/(2π) ≈ 1.59 Hz.
  m_.EMS_Eigenfrequenz = std::sqrt(m_.EMS_Steifigkeit / m_.EMS_Masse) / (2.0L * std::numbers::pi_v<long double>);
  Edit11->setText(fmt(m_.EMS_Eigenfrequenz, 11, 2));
}

void TFormUserinterface::AnfangsbedingungenChange() {
  GroupErgebnisse->hide();
  // Valid fields are stored even when another is invalid; the flag alone makes BERECHNEN refuse.
  anfangFehler_ = false;
  const QLineEdit* felder[3] = {Edit12, Edit13, Edit14};
  for (std::size_t i = 0; i < 3; ++i) {
    if (const std::optional<double> z = zahlIn(felder[i]))
      m_.Anfangsbedingungen[i] = *z;
    else
      anfangFehler_ = true;
  }
}

void TFormUserinterface::SeiteErgebnisseAktualisieren() {
  // Rewriting these fields runs SchwingerfeldChange whenever a text changes: m, k and δ in the
  // model become the rounded numbers shown, and the results group is hidden, which is why it is
  // shown again only afterwards.
  Edit9->setText(fmt(m_.EMS_Masse, 14, 2));
  Edit10->setText(fmt(m_.EMS_Steifigkeit / 1000.0L, 14, 2));
  Edit19->setText(fmt(m_.Daempfungsdekrement, 14, 3));
  GroupErgebnisse->show();
  // Load charts first, then the integration, so the response charts show the new response.
  LastZeichnen();
  LastspektrumZeichnen();
  Integrieren();
  AntwortZeichnen();
  AntwortspektrumZeichnen();
  AchtungPruefen();
}

void TFormUserinterface::BtnBerechnenClick() {
  // Either flag set: nothing is computed and the results stay hidden.
  if (schwingerFehler_ || anfangFehler_) {
    wind::Meldungsdienst::zeigen(this, QStringLiteral("Eingabedaten fehlerhaft!"), wind::MeldungsArt::Fehler,
                                 QStringLiteral("Fehler"));
    return;
  }
  Integrieren();
  AntwortZeichnen();
  AntwortspektrumZeichnen();
  GroupErgebnisse->show();
  AchtungPruefen();
}

void TFormUserinterface::BtnAchtungClick() {
  wind::Meldungsdienst::zeigen(this,
                               QStringLiteral("Das gewählte Zeitintervall dT ist größer als 1/20 des Kehrwertes der "
                                              "Eigenfrequenz (siehe Hilfe)"),
                               wind::MeldungsArt::Warnung, QStringLiteral("Achtung"));
}

void TFormUserinterface::ComboBox1Change() {
  // Changing the quantity integrates the whole response again before drawing it.
  Integrieren();
  AntwortZeichnen();
  AntwortspektrumZeichnen();
}

// Houbolt's method loses accuracy when a step exceeds 1/20 of the natural period.
void TFormUserinterface::AchtungPruefen() {
  const double f = static_cast<double>(m_.EMS_Eigenfrequenz);
  // Example: f = 2 Hz gives a limit of 1/40 = 0.025 s, so ΔT = 0.03 s shows the warning; a zero or
  // non-finite f hides it.
  BtnAchtung->setVisible(std::isfinite(f) && f > 0 && m_.DeltaT > 1.0 / (20.0 * f));
}

void TFormUserinterface::Integrieren() {
  // The brace order must match oszilla::Schwinger: m, k, f, δ, initial conditions, ΔT.
  const oszilla::Schwinger s{m_.EMS_Masse,         m_.EMS_Steifigkeit,    m_.EMS_Eigenfrequenz,
                             m_.Daempfungsdekrement, m_.Anfangsbedingungen, m_.DeltaT};
  if (!oszilla::HouboltIntegrieren(s, m_.Belastung, m_.Antwort_u, m_.Antwort_v, m_.Antwort_a)) {
    // Nothing computed: no response rather than one of another history.
    m_.Antwort_u.clear();
    m_.Antwort_v.clear();
    m_.Antwort_a.clear();
  }
}

// Index 1 velocity, 2 acceleration, anything else displacement.
const std::vector<double>& TFormUserinterface::antwort() const {
  switch (ComboBox1->currentIndex()) {
    case 1:
      return m_.Antwort_v;
    case 2:
      return m_.Antwort_a;
    default:
      return m_.Antwort_u;
  }
}

void TFormUserinterface::LastZeichnen() {
  const std::vector<double>& p = m_.Belastung;
  const double dt = m_.DeltaT;
  kurveSetzen(
      *RChart2, p.size(), [dt](std::size_t i) { return static_cast<double>(i) * dt; },
      [&p](std::size_t i) { return p[i] / 1000.0; }, Qt::blue, 1.0);
  wind::BereichAnpassen(*RChart2);
  RChart2->replot();
}

void TFormUserinterface::LastspektrumZeichnen() {
  // An empty history gives an empty spectrum, which spektrumSetzen draws as the origin alone.
  if (m_.Belastung.empty())
    spektrumBelastung_ = {};
  else
    oszilla::SpektrumBerechnen(m_.Belastung, m_.DeltaT, spektrumBelastung_);
  // Load amplitudes in N drawn in kN.
  spektrumSetzen(*RChart3, spektrumBelastung_, 1.0 / 1000.0);
}

void TFormUserinterface::AntwortZeichnen() {
  const std::vector<double>& x = antwort();
  const int groesse = ComboBox1->currentIndex();
  // One axis title per quantity; the index is clamped into 0..2 before use.
  const QString titel[3] = {QStringLiteral("y [mm]"), QStringLiteral("v [m/s]"), QStringLiteral("u [m/s²]")};
  for (QCustomPlot* p : {RChart4, RChart5}) p->yAxis->setLabel(titel[std::clamp(groesse, 0, 2)]);
  // Displacement in m drawn in mm (×1000); velocity and acceleration unscaled.
  const double faktor = groesse == 0 ? 1000.0 : 1.0;
  const double dt = m_.DeltaT;
  kurveSetzen(
      *RChart4, x.size(), [dt](std::size_t i) { return static_cast<double>(i) * dt; },
      [&x, faktor](std::size_t i) { return x[i] * faktor; }, Qt::blue, 1.0);
  wind::BereichAnpassen(*RChart4);
  RChart4->replot();
}

void TFormUserinterface::AntwortspektrumZeichnen() {
  const std::vector<double>& x = antwort();
  if (x.empty())
    spektrumAntwort_ = {};
  else
    oszilla::SpektrumBerechnen(x, m_.DeltaT, spektrumAntwort_);
  // The same ×1000 for displacement as in the time chart.
  spektrumSetzen(*RChart5, spektrumAntwort_, ComboBox1->currentIndex() == 0 ? 1000.0 : 1.0);
}

// ---- "Dämpfer" -----------------------------------------------------------------------------

void TFormUserinterface::SeiteDaempferAktualisieren() {
  ComboBoxVergroesserung->setToolTip(QStringLiteral(
      "bezogene Schwingamplitude y/y.stat\n       oder\nbezogene Relativamplitude z/y.stat"));
  EditDaempferM->setText(fmt(m_.EMS_Masse, 10, 2));
  EditDaempferK->setText(fmt(m_.EMS_Steifigkeit / 1000.0L, 10, 2));
  EditDaempferF->setText(fmt(m_.EMS_Eigenfrequenz, 10, 2));
  // Construction set this column to 150 px; the refresh widens it.
  StringGridVarianten->setColumnWidth(6, 183);
  VariantenBerechnen();
  VergroesserungZeichnen();
}

void TFormUserinterface::GrenzenChange() {
  const std::optional<double> unten = zahlIn(Edit4), oben = zahlIn(Edit7);
  // Both groups are hidden while the bounds are invalid; the model keeps the last valid pair.
  const bool gueltig = oszilla::GrenzenGueltig(unten, oben);
  GroupVergroesserung->setVisible(gueltig);
  GroupVarianten->setVisible(gueltig);
  if (!gueltig) return;
  m_.Massenverhaeltnis_unten = *unten;
  m_.Massenverhaeltnis_oben = *oben;
  // Texts of the last valid pair, which DaempferschritteAnhaengen types first when the current
  // pair is invalid.
  grenzenTexte_ = {Edit4->text(), Edit7->text()};
  VariantenBerechnen();
  VergroesserungZeichnen();
}

void TFormUserinterface::VariantenBerechnen() {
  // Variants from the model's oscillator and bounds; the maxima collected over all of them give
  // the full view a scale that stays fixed when another variant is chosen.
  varianten_ = oszilla::Daempfervarianten(m_.EMS_Masse, m_.EMS_Steifigkeit, m_.EMS_Eigenfrequenz,
                                          m_.Massenverhaeltnis_unten, m_.Massenverhaeltnis_oben);
  skalaY_ = 0;
  skalaZ_ = 0;
  for (std::size_t r = 0; r < varianten_.size(); ++r) {
    const oszilla::Daempfervariante& v = varianten_[r];
    // Variant r fills grid row r + 2, below the two heading rows.
    const int z = static_cast<int>(r) + 2;
    // Value and layout per column: width 13 (19 for δ_eq) with 3, 1 or 2 decimals.
    const std::pair<long double, std::array<int, 2>> spalten[7] = {
        {v.mu, {13, 3}}, {v.mD, {13, 1}}, {v.kD, {13, 1}}, {v.cD, {13, 1}},
        {v.f1, {13, 2}}, {v.f2, {13, 2}}, {v.delta_eq, {19, 3}}};
    for (int s = 0; s < 7; ++s) {
      const auto& [wert, layout] = spalten[s];
      zelle(StringGridVarianten, z, s, fmt(wert, layout[0], layout[1]));
      StringGridVarianten->item(z, s)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    const oszilla::Vergroesserungsmaxima max = oszilla::VergroesserungMaxima(v);
    skalaY_ = std::max(skalaY_, max.y);
    skalaZ_ = std::max(skalaZ_, max.z);
  }
}

void TFormUserinterface::VergroesserungZeichnen() {
  for (std::size_t r = 0; r < RB_Variante.size(); ++r)
    if (RB_Variante[r]->isChecked()) m_.Daempfervariante = static_cast<int>(r);
  // Clamped to the positions 0..10 of the eleven radio buttons.
  const oszilla::Daempfervariante& v = varianten_[static_cast<std::size_t>(std::clamp(m_.Daempfervariante, 0, 10))];
  const bool relativ = ComboBoxVergroesserung->currentIndex() == 1;
  // The tick boxes keep their state while hidden.
  for (QCheckBox* c : {CheckBoxVy, CheckBoxVeq, CheckBoxV0}) c->setVisible(!relativ);
  for (QLabel* l : farbfelder_) l->setVisible(!relativ);

  const std::vector<long double> eta = oszilla::Frequenzverhaeltnisse();
  QVector<double> x(static_cast<qsizetype>(eta.size())), y(x.size());
  std::transform(eta.begin(), eta.end(), x.begin(), [](long double e) { return static_cast<double>(e); });
  // One curve over all frequency ratios. The undamped curve reaches ~10¹⁸ beside η = 1; the
  // chart's painter loses a line whose point lies that far outside, so points are drawn at
  // most at kHoechsterPunkt, far beyond any view of a magnification.
  constexpr double kHoechsterPunkt = 1e9;
  auto kurve = [&](const QString& name, const QColor& farbe, auto wert) {
    for (qsizetype i = 0; i < x.size(); ++i) {
      const double w = static_cast<double>(wert(eta[static_cast<std::size_t>(i)]));
      // A value of 1e18 or an infinity is drawn at 1e9.
      y[i] = std::isfinite(w) ? std::min(w, kHoechsterPunkt) : kHoechsterPunkt;
    }
    wind::KurveHinzufuegen(*RChart6, name, x, y, farbe);
  };
  RChart6->clearPlottables();
  if (relativ) {
    RChart6->yAxis->setLabel(QStringLiteral("bezogene Relativamplitude z/y.stat"));
    kurve(QStringLiteral("z / y.stat"), Qt::blue, [&](long double e) { return oszilla::V_z(e, v.mu, v.kappa, v.zeta); });
  } else {
    RChart6->yAxis->setLabel(QStringLiteral("bezogene Schwingamplitude y/y.stat"));
    if (CheckBoxVy->isChecked())
      kurve(CheckBoxVy->text(), Qt::blue, [&](long double e) { return oszilla::V_y(e, v.mu, v.kappa, v.zeta); });
    if (CheckBoxVeq->isChecked())
      kurve(CheckBoxVeq->text(), Qt::red, [&](long double e) { return oszilla::V_eq(e, v.delta_eq); });
    if (CheckBoxV0->isChecked())
      kurve(CheckBoxV0->text(), Qt::darkGreen, [&](long double e) { return oszilla::V_0(e); });
  }
  // Every redraw resets to the full view, so a zoom is lost on any change of curve or variant.
  RChart6Doppelklick();
}

// The full view: η from 0 to 2.5, the amplitude from 0 to a margin above the largest peak of
// all eleven variants.
void TFormUserinterface::RChart6Doppelklick() {
  const bool relativ = ComboBoxVergroesserung->currentIndex() == 1;
  // Margins above the largest peak: 60 % for y/y.stat, 20 % for z/y.stat; skalaY_ = 8 gives a top
  // of 12.8, a zero or non-finite top falls back to 1.
  const double oben = static_cast<double>(relativ ? 1.2L * skalaZ_ : 1.6L * skalaY_);
  RChart6->xAxis->setRange(0.0, 2.5);
  RChart6->yAxis->setRange(0.0, std::isfinite(oben) && oben > 0 ? oben : 1.0);
  RChart6->replot();
}

namespace {

// Non-finite entries are written as 0, since JSON holds no NaN or infinity.
QJsonArray feld3(const auto& werte) {
  QJsonArray a;
  for (const auto w : werte) {
    const double d = static_cast<double>(w);
    a.append(std::isfinite(d) ? d : 0.0);
  }
  return a;
}

double zahl(long double w) {
  const double d = static_cast<double>(w);
  return std::isfinite(d) ? d : 0.0;
}

}  // namespace

QJsonObject TFormUserinterface::Ergebnisse() const {
  QJsonObject e;
  e[QStringLiteral("Systemtyp")] = m_.Systemtyp;
  e[QStringLiteral("Laenge1")] = zahl(m_.Laenge1);
  e[QStringLiteral("Laenge2")] = zahl(m_.Laenge2);
  e[QStringLiteral("Biegesteifigkeit1")] = zahl(m_.Biegesteifigkeit1);
  e[QStringLiteral("Biegesteifigkeit2")] = zahl(m_.Biegesteifigkeit2);
  e[QStringLiteral("Masse1")] = zahl(m_.Masse1);
  e[QStringLiteral("Masse2")] = zahl(m_.Masse2);
  e[QStringLiteral("Eigenformnummer")] = m_.Eigenformnummer;
  e[QStringLiteral("Eigenfrequenz")] = feld3(m_.Eigenfrequenz);
  e[QStringLiteral("Ersatzmasse")] = feld3(m_.Ersatzmasse);
  e[QStringLiteral("Ersatzsteifigkeit")] = feld3(m_.Ersatzsteifigkeit);
  e[QStringLiteral("EigenformN")] = feld3(m_.EigenformN);
  e[QStringLiteral("Zweimassen_Z")] = feld3(m_.Zweimassen_Z);
  // δ passes through SingleAlsDezimal before the usual non-finite check.
  e[QStringLiteral("Daempfungsdekrement")] = zahl(wind::SingleAlsDezimal(m_.Daempfungsdekrement));
  e[QStringLiteral("EMS_Masse")] = zahl(m_.EMS_Masse);
  e[QStringLiteral("EMS_Steifigkeit")] = zahl(m_.EMS_Steifigkeit);
  e[QStringLiteral("EMS_Eigenfrequenz")] = zahl(m_.EMS_Eigenfrequenz);
  e[QStringLiteral("Anfangsbedingungen")] = feld3(m_.Anfangsbedingungen);

  // The absorber variants of the model in SI units and the peaks of the chosen variant's curves.
  const auto daempfer = oszilla::Daempfervarianten(m_.EMS_Masse, m_.EMS_Steifigkeit, m_.EMS_Eigenfrequenz,
                                                   m_.Massenverhaeltnis_unten, m_.Massenverhaeltnis_oben);
  QJsonArray varianten;
  for (const oszilla::Daempfervariante& v : daempfer)
    varianten.append(QJsonObject{{QStringLiteral("mu"), zahl(v.mu)},      {QStringLiteral("mD"), zahl(v.mD)},
                                 {QStringLiteral("kappa"), zahl(v.kappa)}, {QStringLiteral("fD"), zahl(v.fD)},
                                 {QStringLiteral("kD"), zahl(v.kD)},      {QStringLiteral("zeta"), zahl(v.zeta)},
                                 {QStringLiteral("cD"), zahl(v.cD)},      {QStringLiteral("f1"), zahl(v.f1)},
                                 {QStringLiteral("f2"), zahl(v.f2)},      {QStringLiteral("delta_eq"), zahl(v.delta_eq)}});
  e[QStringLiteral("Daempfervarianten")] = varianten;
  // Peaks of the variant chosen on the page, its index clamped as in VergroesserungZeichnen.
  const oszilla::Vergroesserungsmaxima max =
      oszilla::VergroesserungMaxima(daempfer[static_cast<std::size_t>(std::clamp(m_.Daempfervariante, 0, 10))]);
  e[QStringLiteral("Vergroesserung_max_y")] = zahl(max.y);
  e[QStringLiteral("Vergroesserung_max_z")] = zahl(max.z);

  // Load history and response, in N, s, m, m/s, m/s².
  const bool alle = wind::AlleFelderAusgeben();
  e[QStringLiteral("DeltaT")] = m_.DeltaT;
  e[QStringLiteral("Tmax")] = m_.Tmax;
  e[QStringLiteral("n_Belastung")] = static_cast<double>(m_.Belastung.size());
  // The name of the quantity shown, not its values.
  e[QStringLiteral("Zeitverlauf")] = ComboBox1->currentText();
  // The extreme of each quantity with the index of the first sample where it occurs.
  auto extrem = [&](bool maximum) {
    QJsonObject o;
    const std::pair<const char*, const std::vector<double>*> groessen[3] = {
        {"u", &m_.Antwort_u}, {"v", &m_.Antwort_v}, {"a", &m_.Antwort_a}};
    for (const auto& [name, werte] : groessen) {
      // max_element and min_element return the first of equal extremes, so the index is the
      // earliest sample; an empty history gives [0, 0].
      const auto it = werte->empty() ? werte->end()
                      : maximum      ? std::max_element(werte->begin(), werte->end())
                                     : std::min_element(werte->begin(), werte->end());
      o[QLatin1String(name)] = it == werte->end()
                                   ? QJsonArray{0.0, 0}
                                   : QJsonArray{zahl(*it), static_cast<double>(it - werte->begin())};
    }
    return o;
  };
  e[QStringLiteral("Antwort_max")] = extrem(true);
  e[QStringLiteral("Antwort_min")] = extrem(false);
  auto spektrum = [&](const oszilla::Spektrum& sp) {
    QJsonObject o;
    o[QStringLiteral("N")] = static_cast<double>(sp.N);
    o[QStringLiteral("df")] = sp.df;
    // A spectrum with fewer than two lines reports a default-constructed peak.
    const oszilla::Spitze spitze = sp.A.size() > 1 ? oszilla::GroessteLinie(sp) : oszilla::Spitze{};
    o[QStringLiteral("Spitze")] = QJsonArray{zahl(spitze.f), zahl(spitze.A)};
    if (alle) {
      o[QStringLiteral("f")] = feld3(sp.f);
      o[QStringLiteral("A")] = feld3(sp.A);
    }
    return o;
  };
  e[QStringLiteral("Spektrum_Belastung")] = spektrum(spektrumBelastung_);
  e[QStringLiteral("Spektrum_Antwort")] = spektrum(spektrumAntwort_);
  // The histories themselves only when asked for (--calc --arrays): 10⁵ numbers and more.
  if (alle) {
    e[QStringLiteral("Belastung")] = feld3(m_.Belastung);
    e[QStringLiteral("Antwort_u")] = feld3(m_.Antwort_u);
    e[QStringLiteral("Antwort_v")] = feld3(m_.Antwort_v);
    e[QStringLiteral("Antwort_a")] = feld3(m_.Antwort_a);
  }
  return e;
}

QList<wind::Schritt> TFormUserinterface::Projektschritte() const {
  QList<wind::Schritt> s;
  auto schritt = [&](const QString& ziel, const QJsonValue& wert) { s.append({ziel, wert}); };
  auto klick = [&](const QString& ziel) { schritt(ziel, QStringLiteral("klick")); };
  // The replay's state as the steps go on, from the start-up state.
  int system = 1, n = oszilla::kEigenformnummerMin;
  // Choosing a system takes three steps: open the dialog, tick its button, press OK.
  auto systemWaehlen = [&](int k) {
    if (k == system) return;
    klick(QStringLiteral("BtnSystem"));
    schritt(QStringLiteral("TFormSystemwahl.RB_System%1").arg(k), true);
    klick(QStringLiteral("TFormSystemwahl.BtnOK"));
    system = k;
  };
  auto nWaehlen = [&](int k) {
    if (k == n) return;
    schritt(QStringLiteral("ComboBoxEigenform"), QString::number(k));
    n = k;
  };
  // The n-th mode samples: drawn for the system and number they come from, then kept by
  // unticking the n-th mode before the number changes again.
  systemWaehlen(herkunftN_.systemtyp);
  nWaehlen(herkunftN_.n);
  if (!CheckBoxEigenformN->isChecked()) schritt(QStringLiteral("CheckBoxEigenformN"), false);
  nWaehlen(m_.Eigenformnummer);
  if (!CheckBoxEigenform1->isChecked()) schritt(QStringLiteral("CheckBoxEigenform1"), false);
  if (!CheckBoxEigenform2->isChecked()) schritt(QStringLiteral("CheckBoxEigenform2"), false);

  // Section data; the second rows can be typed only where the two-mass oscillator shows them.
  struct Eingabe {
    const QLineEdit* feld;
    const char* start;
  };
  // Start texts must equal the constructor defaults of these fields.
  const Eingabe erste[3] = {{Edit1, "5.00"}, {Edit2, "52857.00"}, {Edit3, "117.00"}};
  const Eingabe zweite[3] = {{Edit20, "5.00"}, {Edit5, "52857.00"}, {Edit6, "117.00"}};
  // The two-mass values stay from the last two-mass oscillator: that system is visited only
  // where a second length or those values need it, else the two-part cantilever shows the
  // second rows.
  const bool laenge2Anders = Edit20->text() != QLatin1String(zweite[0].start);
  bool zweiteAnders = laenge2Anders;
  for (const Eingabe& e : zweite) zweiteAnders |= e.feld->text() != QLatin1String(e.start);
  bool zweimassenGerechnet = false;
  for (long double z : m_.Zweimassen_Z) zweimassenGerechnet |= z != 0.0L;
  // Example: Systemtyp 1 with non-zero Zweimassen_Z: system 6 is chosen, the fields are typed
  // there, and system 1 is chosen again at the end.
  if (laenge2Anders || (zweimassenGerechnet && m_.Systemtyp != 6))
    systemWaehlen(6);
  else if (zweiteAnders && system != 6)
    systemWaehlen(2);
  for (const Eingabe& e : erste)
    if (e.feld->text() != QLatin1String(e.start)) schritt(e.feld->objectName(), e.feld->text());
  for (const Eingabe& e : zweite)
    if (e.feld->text() != QLatin1String(e.start)) schritt(e.feld->objectName(), e.feld->text());
  systemWaehlen(m_.Systemtyp);

  // Damping: each page that differs from its start, then OK.
  const TFormDaempfung* d = Daempfung_;
  QList<wind::Schritt> daempfung;
  int reiter = 0;
  // Per damping page: a free page still at "0.000" is skipped; otherwise its tab is switched to
  // when needed, its field typed unless "0.000", and its catalog entry ticked when it is not free.
  for (int p = 0; p < 3; ++p) {
    const bool frei = d->RB_Frei[p]->isChecked();
    const QString text = d->EditFrei[p]->text();
    if (frei && text == QStringLiteral("0.000")) continue;
    const QString seite = d->PageControlDaempfung->tabText(p);
    // reiter follows the tab the replayed dialog has in front, starting from the first.
    if (p != reiter) daempfung.append({QStringLiteral("TFormDaempfung.PageControlDaempfung"), seite});
    reiter = p;
    if (text != QStringLiteral("0.000")) daempfung.append({QStringLiteral("TFormDaempfung.EditFrei%1").arg(p + 1), text});
    // A catalog button is addressed by its text, so the step name is the dialog's name followed by
    // that text.
    if (!frei)
      for (const QRadioButton* r : d->Katalog[p])
        if (r->isChecked()) daempfung.append({QStringLiteral("TFormDaempfung.") + r->text(), true});
  }
  // Leaves the dialog on the tab it shows now.
  if (d->PageControlDaempfung->currentIndex() != reiter)
    daempfung.append({QStringLiteral("TFormDaempfung.PageControlDaempfung"),
                      d->PageControlDaempfung->tabText(d->PageControlDaempfung->currentIndex())});
  // The dialog is opened and confirmed only when it has steps.
  if (!daempfung.isEmpty()) {
    klick(QStringLiteral("BtnDaempfung"));
    s.append(daempfung);
    klick(QStringLiteral("TFormDaempfung.BtnOK"));
  }

  // The fields of the other pages as typed; the quantity while the results are still shown.
  BelastungsschritteAnhaengen(s);
  if (ComboBox1->currentIndex() != 0) schritt(ComboBox1->objectName(), ComboBox1->currentText());
  DaempferschritteAnhaengen(s);
  const Eingabe andere[] = {{Edit12, "0"}, {Edit13, "0"}, {Edit14, "0"}};
  // Typing an initial condition or handing a mode to the oscillator hides the results.
  bool ergebnisseVerborgen = false;
  for (const Eingabe& e : andere)
    if (e.feld->text() != QLatin1String(e.start)) {
      schritt(e.feld->objectName(), e.feld->text());
      // Every field of this list hides the results, so any typed one sets the flag.
      ergebnisseVerborgen |= e.feld == Edit12 || e.feld == Edit13 || e.feld == Edit14;
    }

  // A mode handed to the oscillator: clicked again when the oscillator still holds its values.
  const QLineEdit* f[3] = {EditF1, EditF2, EditFN};
  const QLineEdit* m[3] = {EditM1, EditM2, EditMN};
  const QLineEdit* k[3] = {EditK1, EditK2, EditKN};
  const QPushButton* knoepfe[3] = {BtnUebernehmen1, BtnUebernehmen2, BtnUebernehmenN};
  // The oscillator fields (δ, m, k) as the replay has them so far: from start-up or from that mode.
  const oszilla::Eingabemodell start;
  // δ: the damping dialog's sum, which its steps set (the start value when it keeps its start).
  const float summe = oszilla::DaempfungSumme(Daempfung_->Teil(0), Daempfung_->Teil(1), Daempfung_->Teil(2));
  // Each Feldstand pairs a field's text with the value it set: δ, m, and k in kN/m.
  std::array<Feldstand, 3> vorher{{{fmt(start.Daempfungsdekrement, 14, 3), std::isfinite(summe) ? summe : 0.0F},
                                   {fmt(start.EMS_Masse, 14, 2), start.EMS_Masse},
                                   {fmt(start.EMS_Steifigkeit / 1000.0L, 14, 2), start.EMS_Steifigkeit / 1000.0L}}};
  for (int i = 0; i < 3; ++i) {
    if (!eingabenGueltig_ || !knoepfe[i]->isEnabled()) continue;
    // Clicked only when the oscillator holds this mode's exact values and its fields show that
    // mode's texts; the first matching mode wins.
    if (m_.EMS_Masse == m_.Ersatzmasse[i] && m_.EMS_Steifigkeit == m_.Ersatzsteifigkeit[i] &&
        m_.EMS_Eigenfrequenz == m_.Eigenfrequenz[i] && Edit9->text() == m[i]->text() &&
        Edit10->text() == k[i]->text() && Edit11->text() == f[i]->text()) {
      klick(knoepfe[i]->objectName());
      vorher[1] = {m[i]->text(), m_.Ersatzmasse[i]};
      vorher[2] = {k[i]->text(), m_.Ersatzsteifigkeit[i] / 1000.0L};
      // Uebernehmen hides the results through SchwingerfeldChange.
      ergebnisseVerborgen = true;
      break;
    }
  }
  SchwingerschritteAnhaengen(s, vorher, ergebnisseVerborgen);
  return s;
}

// The "Dämpfer" page: tick boxes, variant and list while the groups still show from start-up,
// then the bounds. When the bounds are invalid now, the last valid pair (the model's bounds) is
// typed first; then the invalid entry is reached without a valid pair between: the other field
// is cleared to "0" first and, for plain decimal numbers, no prefix of the last text typed
// gives a valid pair either.
void TFormUserinterface::DaempferschritteAnhaengen(QList<wind::Schritt>& s) const {
  // Start states: Vy and V0 ticked, Veq not.
  const std::pair<const QCheckBox*, bool> haken[] = {{CheckBoxVy, true}, {CheckBoxVeq, false}, {CheckBoxV0, true}};
  for (const auto& [box, start] : haken)
    if (box->isChecked() != start) s.append({box->objectName(), box->isChecked()});
  // Variant 0 is checked at start-up, so only another checked variant is recorded.
  for (std::size_t i = 1; i < RB_Variante.size(); ++i)
    if (RB_Variante[i]->isChecked()) s.append({RB_Variante[i]->objectName(), true});
  if (ComboBoxVergroesserung->currentIndex() != 0)
    s.append({ComboBoxVergroesserung->objectName(), ComboBoxVergroesserung->currentText()});

  // texte hold what the replay has typed into each bound so far; tippe skips a text equal to it.
  QString texte[2] = {QStringLiteral("0.04"), QStringLiteral("0.08")};
  QLineEdit* const felder[2] = {Edit4, Edit7};
  auto tippe = [&](int i, const QString& t) {
    if (t == texte[i]) return;
    s.append({felder[i]->objectName(), t});
    texte[i] = t;
  };
  const QString jetzt[2] = {Edit4->text(), Edit7->text()};
  // A valid pair now: the current texts are typed and nothing else.
  if (oszilla::GrenzenGueltig(zahlIn(Edit4), zahlIn(Edit7))) {
    tippe(0, jetzt[0]);
    tippe(1, jetzt[1]);
    return;
  }
  tippe(0, grenzenTexte_[0]);
  tippe(1, grenzenTexte_[1]);
  const std::optional<double> unten = zahlIn(Edit4);
  if (!unten || *unten <= 0) {
    // The lower bound alone is invalid: typed first, every upper bound after it stays invalid.
    tippe(0, jetzt[0]);
    tippe(1, jetzt[1]);
  } else {
    // Example: last valid pair "0.04"/"0.08", now "0.05" and "x": the upper gets "0", then the
    // lower "0.05", then the upper "x".
    if (jetzt[0] != texte[0] || jetzt[1] != texte[1]) tippe(1, QStringLiteral("0"));
    tippe(0, jetzt[0]);
    tippe(1, jetzt[1]);
  }
}

// The load history's operations in order, each with the fields it read as they were then;
// then the fields as they are now where the replay left them otherwise.
void TFormUserinterface::BelastungsschritteAnhaengen(QList<wind::Schritt>& s) const {
  QLineEdit* const felder[4] = {Edit8, Edit15, Edit16, Edit17};
  // Replay texts of P, T1, T2 and Edit17 from the constructor defaults; form 1 is checked at
  // start.
  QString texte[4] = {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")};
  int form = 1;
  auto formWaehlen = [&](int k) {
    if (k == form) return;
    s.append({QStringLiteral("RB_Form%1").arg(k), true});
    form = k;
  };
  // Edit17 can be typed only while the sine or the ramp shows it.
  auto felderSetzen = [&](const QStringList& soll, int fuerForm) {
    for (int i = 0; i < 4; ++i) {
      if (soll[i] == texte[i]) continue;
      // Edit17 is typed only while visible: under the entry's own form if it is sine or ramp, else
      // the sine is picked first.
      if (i == 3) formWaehlen(fuerForm >= 4 ? fuerForm : 4);
      s.append({felder[i]->objectName(), soll[i]});
      texte[i] = soll[i];
    }
  };
  for (const Lastvorgang& v : lastvorgaenge_) {
    switch (v.art) {
      case Lastvorgang::Art::Glied:
        // Forms 1 to 3 never read Edit17, so its logged text is swapped for the replay's and no
        // step types it.
        felderSetzen(v.form >= 4 ? v.texte : QStringList{v.texte[0], v.texte[1], v.texte[2], texte[3]}, v.form);
        // The form is chosen after the fields, right before the click.
        formWaehlen(v.form);
        s.append({QStringLiteral("BtnHinzufuegen"), QStringLiteral("klick")});
        break;
      case Lastvorgang::Art::Loeschen:
        s.append({QStringLiteral("BtnLoeschen"), QStringLiteral("klick")});
        break;
      case Lastvorgang::Art::Datei:
        // The step carries the absolute path logged when the file was read.
        s.append({QStringLiteral("BtnEinlesen"), v.texte[0]});
        break;
      case Lastvorgang::Art::Tmax:
        // An entry applied by Enter: typed with its line break, which hides the note.
        s.append({QStringLiteral("Edit18"), v.enter ? v.texte[0] + QLatin1Char('\n') : v.texte[0]});
        break;
      case Lastvorgang::Art::Zeitschritt:
        s.append({QStringLiteral("BtnZeitintervall"), QStringLiteral("klick")});
        s.append({QStringLiteral("TFormZeitintervall.EditDeltaT"), v.texte[0]});
        s.append({QStringLiteral("TFormZeitintervall.BtnOK"), QStringLiteral("klick")});
        break;
    }
  }
  // After the log, fields and form are brought to what they show now; Edit18 comes last when its
  // text differs from the one last applied.
  felderSetzen({Edit8->text(), Edit15->text(), Edit16->text(), Edit17->text()}, lastform());
  formWaehlen(lastform());
  if (Edit18->text() != tmaxText_) s.append({QStringLiteral("Edit18"), Edit18->text()});
}

// The oscillator fields (δ, m, k) and the results group. The page refresh rewrites the fields
// from the model, typing a field sets its value (or the flag), "BERECHNEN" shows the results.
// A value no text of the field gives (a mode's exact values rounded by a refresh) is typed in
// full first. `vorher`: the fields as the replay has them; `verborgen`: its results group.
void TFormUserinterface::SchwingerschritteAnhaengen(QList<wind::Schritt>& s, std::array<Feldstand, 3> vorher,
                                                    bool verborgen) const {
  // Marks where this part's steps begin, to tell later whether it added any.
  const qsizetype anfang = s.size();
  QLineEdit* const felder[3] = {Edit19, Edit9, Edit10};
  const int nachkomma[3] = {3, 2, 2};
  // Targets in field order δ, m, k (kN/m).
  const long double werte[3] = {m_.Daempfungsdekrement, m_.EMS_Masse, m_.EMS_Steifigkeit / 1000.0L};
  // The value a text gives the field, nothing when the handler refuses it.
  auto wertVon = [](int i, const QString& text) -> std::optional<long double> {
    const std::optional<double> z = wind::ZahlLesenStreng(text.toStdString());
    // Same acceptance as SchwingerfeldChange: δ may be 0, m and k must be positive.
    if (!z || !std::isfinite(*z) || (i == 0 ? *z < 0 : *z <= 0)) return std::nullopt;
    return i == 0 ? static_cast<long double>(wind::Single(*z)) : static_cast<long double>(*z);
  };
  // Relative tolerance 1e-12: 1000 and 1000 + 1e-10 count as equal.
  auto gleich = [](long double a, long double b) { return std::fabs(a - b) <= 1e-12L * std::fabs(b); };

  const QString seite = PageControl1->tabText(PageControl1->currentIndex());
  const bool aufErgebnisse = PageControl1->currentIndex() == kErgebnisse;
  bool gruppeSichtbar = !verborgen;
  // Ending on the results page: the tab is switched to first, and its refresh rewrites the fields
  // from the replay's values, so vorher becomes those formatted texts and the values they parse
  // to.
  if (aufErgebnisse) {
    // The page in front at the end was refreshed when shown.
    s.append({QStringLiteral("PageControl1"), seite});
    gruppeSichtbar = true;
    for (int i = 0; i < 3; ++i) {
      const QString text = fmt(vorher[static_cast<std::size_t>(i)].wert, 14, nachkomma[i]);
      vorher[static_cast<std::size_t>(i)] = {text, wertVon(i, text).value_or(vorher[static_cast<std::size_t>(i)].wert)};
    }
  }
  // The field changed last is typed last: its entry decides the flag.
  std::vector<int> reihe{0, 1, 2};
  // stable_partition moves the last-changed field to the end and keeps the others' order.
  std::stable_partition(reihe.begin(), reihe.end(), [&](int i) { return felder[i] != letztesSchwingerfeld_; });
  bool getippt = false;
  for (int i : reihe) {
    const Feldstand& r = vorher[static_cast<std::size_t>(i)];
    const QString text = felder[i]->text();
    const std::optional<long double> w = wertVon(i, text);
    auto tippe = [&](const QString& t) {
      s.append({felder[i]->objectName(), t});
      getippt = true;
    };
    const bool zuletzt = felder[i] == letztesSchwingerfeld_ && getippt;
    // The replay's value differs: the current text is typed if it gives the value, else the value
    // with 17 significant digits, followed by the current text when that is invalid so the error
    // flag ends set.
    if (!gleich(r.wert, werte[i])) {
      if (w && gleich(*w, werte[i])) {
        tippe(text);
      } else {
        tippe(QString::number(static_cast<double>(werte[i]), 'g', 17));
        if (!w) tippe(text);
      }
    } else if ((text != r.text || zuletzt) && (!w || gleich(*w, werte[i]))) {
      tippe(text);
    }
  }
  // A typed field hides the results through SchwingerfeldChange.
  if (getippt) gruppeSichtbar = false;
  if (GroupErgebnisse->isHidden() && gruppeSichtbar) {
    // Typing a field with its own text hides the results, as an initial condition typed last did.
    s.append({Edit12->objectName(), Edit12->text()});
  } else if (!GroupErgebnisse->isHidden() && !gruppeSichtbar && !schwingerFehler_ && !anfangFehler_) {
    // Results shown now but hidden in the replay are brought back by BERECHNEN, only when the
    // inputs were valid.
    s.append({QStringLiteral("BtnBerechnen"), QStringLiteral("klick")});
  }
  if (aufErgebnisse) return;
  // Ends on the tab in front now; for System, switching through Belastung and back forces its
  // refresh after changed fields, since selecting the current tab emits nothing.
  if (PageControl1->currentIndex() != kSystem) {
    s.append({QStringLiteral("PageControl1"), seite});
  } else if (s.size() > anfang) {
    // Back on "System", which refreshes when shown.
    s.append({QStringLiteral("PageControl1"), PageControl1->tabText(kBelastung)});
    s.append({QStringLiteral("PageControl1"), seite});
  }
}

// The factory Programm() uses to create the main window.
std::unique_ptr<TFormUserinterface> ErstelleOszilla() { return std::make_unique<TFormUserinterface>(); }
