// Lastaro3D's main window driven as a person would: keys, clicks, focus; and project files.
#include "Blatteingaben.h"
#include "Dialoge.h"
#include "Eingabepruefung.h"
#include "Fixturen.h"
#include "Lastaro3D.h"
#include "Meldungen.h"
#include "Blattkopf.h"
#include "Modul1.h"
#include "Programmrahmen.h"
#include "Projektdatei.h"
#include "Steuerelemente.h"
#include "Traufbereich_neu7.h"
#include "WZKarte.h"
#include "Zahlentext.h"
#include "Zonenlasten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

using wind::Meldungsdienst::nehmen;

// Registers Traufart as a metatype so that QTest data columns can hold it and QFETCH can read it
// back.
Q_DECLARE_METATYPE(lastaro3d::Traufart)

using wind::test::schritteAus;
using wind::test::texte;

namespace {

// The expected message texts must match what the program records character for character; a change
// of wording in the program has to be repeated here.
const QString kExponiert = QStringLiteral(
    "Für exponierte Standorte ist das vereinfachte Verfahren nicht zugelassen. Bitte wählen Sie ein anderes "
    "Berechnungsverfahren.");
const QString kHoehe = QStringLiteral(
    "Für Standorte mit einer Höhe > 800 müNN ist das vereinfachte Verfahren nicht zugelassen. Bitte wählen Sie "
    "ein anderes Berechnungsverfahren.");
// Message shared by every field that replaces an empty, zero or out-of-range entry with "1".
const QString kNull = QStringLiteral("Es muss ein Wert größer als Null eingeben werden.");
const QString kVereinfacht = QStringLiteral(
    "Das Vereinfachte Verfahren ist nur bis zu einer Bauwerkshöhe von 25m zulässig. Die Berechnung erfolgt über "
    "das Allgemeine Verfahren");
const QString kFlach = QStringLiteral("Die Dachneigung beträgt weniger als 5°. Der Berechnung erfolgt als Flachdach.");
const QString kSteil = QStringLiteral(
    "Die Dachneigung beträgt mehr die zulässigen 75°. Der Berechnung erfolgt mit einer maximalen Neigung von 75°.");
const QString kUnter1Prozent = QStringLiteral(
    "Der eingegebene Öffnungsanteil ist in allen Außenwänden kleiner als 1%. Insofern der Öffnungsanteil über die "
    "Fläche gleichmäßig verteilt ist, ist eine Berücksichtigung des Innendrucks nicht erforderlich.");

// Pixels of exactly this colour, opaque.
int anzahl(const QImage& bild, const QColor& farbe) {
  // Conversion to ARGB32 gives one 32-bit value per pixel whatever the label's pixmap format was.
  const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
  // The alpha byte is forced to 0xFF, so only fully opaque pixels of the colour are counted;
  // transparent pixels never match.
  const QRgb soll = farbe.rgb() | 0xFF000000u;
  int n = 0;
  for (int y = 0; y < b.height(); ++y) {
    const QRgb* zeile = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < b.width(); ++x) n += zeile[x] == soll;
  }
  return n;
}

// A label without a pixmap gives a null image, on which anzahl counts 0.
QImage bildVon(const QLabel* l) { return l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

// Output of a poppler tool (pdftotext, pdfinfo) on `pdf`; empty when the tool is missing.
QString poppler(const QString& werkzeug, const QStringList& argumente) {
  // findExecutable searches PATH; a missing tool gives an empty result rather than a failure.
  const QString programm = QStandardPaths::findExecutable(werkzeug);
  if (programm.isEmpty()) return {};
  QProcess p;
  p.start(programm, argumente);
  // A timeout of 30 s or a non-zero exit returns a marker text. A failing assertion then prints
  // which tool failed instead of an empty string.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("(%1 gescheitert)").arg(werkzeug);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Both tools are needed: pdfinfo for the page count and size, pdftotext for the text. Tests that
// read a PDF are skipped without them.
bool popplerDa() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The text of a PDF by lines, runs of spaces (the layout's column gaps) as one.
QString pdfText(const QString& pdf) {
  // "-" makes pdftotext write to standard output, and the regular expression collapses the column
  // gaps of -layout into single spaces.
  return poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
      .replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
}

const char* const kKeinPoppler = "pdftotext/pdfinfo (poppler-utils) fehlen: der Inhalt der PDF-Datei bleibt ungeprüft.";

}  // namespace

// Test fixture. Each slot gets a fresh main window from init(), and cleanup() destroys it. The
// message service records instead of showing, and nehmen() drains what it recorded, so each
// assertion sees only the messages of the steps since the last drain.
class Modul1Test : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> f;
  // Created with the fixture and made the working directory in initTestCase; projects, PDFs and
  // pictures are written here and removed with it.
  QTemporaryDir ordner;

  // Replays a JSON list of [target, value] steps on f through the program's driver. The first
  // failing step fails the test with its target and the problem text. Because QVERIFY2 returns
  // only from this helper, the calling slot then goes on running.
  void anwenden(const char* json) {
    wind::Projekttreiber treiber(lastaro3d::Programm().fenster(f.get()));
    for (const auto& s : schritteAus(json)) {
      const auto problem = treiber.anwenden(s);
      QVERIFY2(!problem, qPrintable(s.ziel + ": " + problem.value_or(QString())));
    }
  }
  // The whole window state as JSON, used to compare a saved window with the reopened one.
  QJsonObject zustand(QWidget* w) const {
    return wind::Projekttreiber(lastaro3d::Programm().fenster(w)).fensterZustand();
  }

 private slots:
  void initTestCase() {
    // Switches the message service to recording, so that nehmen() can return the messages instead
    // of modal boxes blocking the run.
    wind::Meldungsdienst::aufzeichnen(true);
    QVERIFY(ordner.isValid());
    // Help-file tests depend on this: the working directory holds no Lastaro3D.pdf unless a test
    // puts one there.
    QDir::setCurrent(ordner.path());  // no help document here
  }
  void init() {
    // The drain discards anything that constructing the window recorded, so the tests start from
    // an empty message list.
    f = ErstelleLastaro3D();
    nehmen();
  }
  void cleanup() {
    // Destroys the window, then delivers pending deleteLater events so that its objects are gone
    // before the next test's window is built.
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void startzustand() {
    // The title is compared verbatim, including its runs of spaces.
    QCOMPARE(f->windowTitle(),
             QStringLiteral("Borella     Lastaro-3D (Windlasten auf nicht schwingungsanfällige Bauwerke) - Version 1.0"));
    QCOMPARE(f->Feld_qref->text(), QStringLiteral("0.39"));
    QCOMPARE(f->Feld_Vref->text(), QStringLiteral("25.0"));
    QCOMPARE(f->BedeutungGK->text(),
             QStringLiteral("Gelände mit Hecken, einzelnen Gehöften,Häusern oder Bäumen, z.B. landwirtschaftliches Gebiet"));
    QCOMPARE(f->TabbedNotebook1->currentIndex(), 0);
    QCOMPARE(f->TabbedNotebook1->tabText(0), QStringLiteral("  Parametereingabe  "));
    // The general method and "below 800 m" are the start selections; the fields that depend on
    // other choices are checked next.
    QVERIFY(f->BV_AV->isChecked() && f->u800m->isChecked());
    QCOMPARE(f->ExpLageBox->itemText(), QStringLiteral("Nein"));
    QVERIFY(!f->Feld_Vref->isEnabled() && !f->Feld_qref->isEnabled() && !f->Feld_ct->isEnabled());
    QVERIFY(!f->Feld_HMS->isEnabled() && f->Feld_HMS->focusPolicy() == Qt::ClickFocus);
    QVERIFY(f->Feld_ErhF->isHidden() && f->ErhoehungsF->isHidden());
    QVERIFY(!f->Auswahl_GK_AV->isHidden() && f->Auswahl_GK_VV_WZ23->isHidden());
    QVERIFY(f->Edit8->isHidden() && f->Label7->isHidden() && !f->RB_Area1->isHidden());
    QVERIFY(f->Feld_Hoehe2->isHidden() && f->Feld_OefGw1->isHidden() && f->E_Area->isHidden());
    // The parapet dialog and the zone map exist but are not shown at start-up.
    QVERIFY(f->attika()->isHidden() && f->karte()->isHidden());
    // Before any recomputation q_ref is the rounded field value and v_ref, ρ are 0.
    QCOMPARE(f->modell().qref, 0.39f);
    // v_ref and ρ in the model are still 0 because no recomputation has run.
    QCOMPARE(f->modell().vref, 0.0f);
    QCOMPARE(f->modell().roh, 0.0f);
    QCOMPARE(f->modell().GK, 2);
    // Start-up must not raise any message.
    QVERIFY(nehmen().isEmpty());
  }

  // Until the first recomputation q_ref is the rounded 0.39 of the field (rows that write the
  // texts the fields already hold run no change handler).
  void qrefKette_data() {
    // Each row is a list of steps; the columns are the resulting v_ref, q_ref and factor texts,
    // the model's q_ref, and the messages in order.
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<QString>("vref");
    QTest::addColumn<QString>("qref");
    QTest::addColumn<QString>("erhf");
    QTest::addColumn<double>("qrefModell");
    QTest::addColumn<QStringList>("meldungen");
    QTest::newRow("Zone I") << R"([["Auswahl_WZ","Windzone I"]])" << "22.5" << "0.32" << "1.00" << 0.31640625 << QStringList{};
    // Zone II is already selected, so the step runs no handler and q_ref keeps the start value
    // 0.39 instead of 0.390625.
    QTest::newRow("Zone II") << R"([["Auswahl_WZ","Windzone II"]])" << "25.0" << "0.39" << "1.00" << 0.39 << QStringList{};
    QTest::newRow("Zone III") << R"([["Auswahl_WZ","Windzone III"]])" << "27.5" << "0.47" << "1.00" << 0.47265625 << QStringList{};
    QTest::newRow("Zone IV") << R"([["Auswahl_WZ","Windzone IV"]])" << "30.0" << "0.56" << "1.00" << 0.5625 << QStringList{};
    // c_t enters squared: 0.390625 · 1.2² = 0.5625.
    QTest::newRow("c_t 1.2") << R"([["ExpLageBox","Ja"],["Feld_ct","1.2"]])" << "25.0" << "0.56" << "1.00" << 0.5625 << QStringList{};
    QTest::newRow("Hoehe 800") << R"([["o800m",true],["Feld_HMS","800"]])" << "25.0" << "0.39" << "1.00" << 0.39 << QStringList{};
    // Factor 1.2 at 1000 m: 0.390625 · 1.2 = 0.46875.
    QTest::newRow("Hoehe 1000") << R"([["o800m",true],["Feld_HMS","1000"]])" << "25.0" << "0.47" << "1.20" << 0.46875 << QStringList{};
    QTest::newRow("Hoehe 1100") << R"([["o800m",true],["Feld_HMS","1100"]])" << "25.0" << "0.51" << "1.30" << 0.5078125 << QStringList{};
    // 1100 m and 1200 m give the same factor 1.3 and so the same 0.5078125.
    QTest::newRow("Hoehe 1200") << R"([["o800m",true],["Feld_HMS","1200"]])" << "25.0" << "0.51" << "1.30" << 0.5078125 << QStringList{};
    // Back below 800 m the factor is 1 again, but the chain has run, so the model holds 0.390625
    // and not the start value.
    QTest::newRow("zurueck unter 800") << R"([["o800m",true],["Feld_HMS","1000"],["u800m",true]])" << "25.0" << "0.39" << "1.00" << 0.390625 << QStringList{};
    // An emptied density is replaced by 1 with a message: 1 · 25² / 2000 = 0.3125.
    QTest::newRow("Dichte geleert") << R"([["Feld_roh",""]])" << "25.0" << "0.31" << "1.00" << 0.3125 << QStringList{kNull};
    // Altitude 0 gives the zero message, and q_ref stays 0.39.
    QTest::newRow("Hoehe 0") << R"([["o800m",true],["Feld_HMS","0"]])" << "25.0" << "0.39" << "1.00" << 0.39 << QStringList{kNull};
    // Going back to "Nein" drops c_t 1.5 from q_ref, leaving the recomputed 0.390625.
    QTest::newRow("Ja dann Nein") << R"([["ExpLageBox","Ja"],["Feld_ct","1.5"],["ExpLageBox","Nein"]])" << "25.0" << "0.39" << "1.00" << 0.390625 << QStringList{};
    // A second point raises no message; the expected 0.375 equals 1.2 · 625 / 2000, so the density
    // taken is 1.2.
    QTest::newRow("zwei Punkte") << R"([["Feld_roh","1.2.3"]])" << "25.0" << "0.38" << "1.00" << 0.375 << QStringList{};
  }
  void qrefKette() {
    QFETCH(QString, schritte);
    QFETCH(QString, vref);
    QFETCH(QString, qref);
    QFETCH(QString, erhf);
    QFETCH(double, qrefModell);
    QFETCH(QStringList, meldungen);
    anwenden(schritte.toUtf8().constData());
    QCOMPARE(f->Feld_Vref->text(), vref);
    QCOMPARE(f->Feld_qref->text(), qref);
    QCOMPARE(f->Feld_ErhF->text(), erhf);
    // Tolerance of 1e-6, relative above 1 and absolute below, because the model holds a float and
    // the expected value is a double.
    QVERIFY(std::abs(f->modell().qref - qrefModell) <= 1e-6 * std::max(1.0, qrefModell));
    // texte() reduces the drained messages to their texts, which are compared as an ordered list.
    QCOMPARE(texte(nehmen()), meldungen);
  }

  // Values judged as they are stored (Single): one too small for Single is 0 and one too
  // large is no number; both get the message and "1", as 0 does. No field shows nan or inf.
  void werteAusserhalbSingle_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("schritte");
    // A 1 followed by 40 zeros is 1e40, beyond the largest Single (about 3.4e38).
    const QString riesig = QStringLiteral("1") + QString(40, QLatin1Char('0'));
    // 1e-46, below the smallest Single, typed as the key filter lets it be typed.
    const QString winzig = QStringLiteral("0.") + QString(45, QLatin1Char('0')) + QStringLiteral("1");
    QTest::newRow("Breite 1e-46") << "Feld_Breite" << QStringLiteral(R"([["Feld_Breite","%1"]])").arg(winzig);
    QTest::newRow("Laenge 40 Stellen") << "Feld_Laenge" << QStringLiteral(R"([["Feld_Laenge","%1"]])").arg(riesig);
    QTest::newRow("c_t 1e-46") << "Feld_ct" << QStringLiteral(R"([["ExpLageBox","Ja"],["Feld_ct","%1"]])").arg(winzig);
    // 1e48, above the Single range.
    QTest::newRow("Dichte 49 Stellen") << "Feld_roh"
                                       << QStringLiteral(R"([["Feld_roh","1%1"]])").arg(QString(48, QLatin1Char('0')));
    // Fifty nines, about 1e50, above the Single range.
    QTest::newRow("Hoehe ue. NN 50 Stellen")
        << "Feld_HMS" << QStringLiteral(R"([["o800m",true],["Feld_HMS","%1"]])").arg(QString(50, QLatin1Char('9')));
    // Edit8 is only visible under Solari, which BV_K1 selects.
    QTest::newRow("Abklingfaktor 1e-46") << "Edit8" << QStringLiteral(R"([["BV_K1",true],["Edit8","%1"]])").arg(winzig);
  }
  void werteAusserhalbSingle() {
    QFETCH(QString, feld);
    QFETCH(QString, schritte);
    anwenden(schritte.toUtf8().constData());
    // The field given in the row is reset to "1", as it would be for a typed 0.
    QCOMPARE(f->findChild<QLineEdit*>(feld)->text(), QStringLiteral("1"));
    QCOMPARE(texte(nehmen()), QStringList{kNull});
    // Even after the rejected value, q_ref in the model must be a finite number.
    QVERIFY(std::isfinite(f->modell().qref));
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
      QVERIFY2(!e->text().contains(QStringLiteral("nan")) && !e->text().contains(QStringLiteral("inf")),
               qPrintable(e->objectName() + ": " + e->text()));
    // Showing the result page runs the calculation; nehmen() discards what that run announces.
    f->TabbedNotebook1->setCurrentIndex(1);
    nehmen();
    const auto& w = f->Zonenlasten().W1;
    // The height hd taken from the replaced field must come out finite and positive.
    QVERIFY(std::isfinite(w.hd) && w.hd > 0.0f);
    QVERIFY(f->Zonenlasten().W1.w[3][0] != 0.0f);  // loads are not all 0
  }

  // q_ref follows its inputs: beyond the range of Single it is held at the largest value, not
  // at whatever an earlier input gave.
  void qrefFolgtDenEingaben() {
    // c_t 1e20 squared overflows Single, so the model holds FLT_MAX. The earlier c_t of 2 must
    // leave no trace.
    anwenden(R"([["ExpLageBox","Ja"],["Feld_ct","2"],["Feld_ct","100000000000000000000"]])");
    QCOMPARE(f->modell().qref, std::numeric_limits<float>::max());
    const QString hoechst = f->Feld_qref->text();
    // Assigning a new window destroys the old one; the second window types the huge value with no
    // earlier input.
    f = ErstelleLastaro3D();
    anwenden(R"([["ExpLageBox","Ja"],["Feld_ct","100000000000000000000"]])");
    // Both routes must show the same q_ref text.
    QCOMPARE(f->Feld_qref->text(), hoechst);
  }

  void hoehenfaktorSichtbarkeit() {
    anwenden(R"([["o800m",true]])");
    // "Above 800 m" enables the field and gives it StrongFocus, so Tab now reaches it.
    QVERIFY(f->Feld_HMS->isEnabled() && f->Feld_HMS->focusPolicy() == Qt::StrongFocus);
    QVERIFY(!f->Feld_ErhF->isHidden() && !f->ErhoehungsF->isHidden());
    anwenden(R"([["u800m",true]])");
    QVERIFY(!f->Feld_HMS->isEnabled() && f->Feld_ErhF->isHidden() && f->ErhoehungsF->isHidden());
    // Back below 800 m, the factor in the model returns to 1.
    QCOMPARE(f->modell().ErhF, 1.0f);
  }

  void gelaendelisten_data() {
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<int>("gk");
    QTest::addColumn<QString>("bedeutung");
    // Template step; %1 is replaced with each category name, which is expected to map to codes 1
    // to 6 in list order.
    const char* av = R"([["Auswahl_GK_AV","%1"]])";
    const QStringList kategorien = {"Geländekategorie I", "Geländekategorie II", "Geländekategorie III",
                                    "Geländekategorie IV", "Mischprofil Binnenland", "Mischprofil Küste"};
    for (int i = 0; i < kategorien.size(); ++i)
      QTest::newRow(qPrintable("AV " + kategorien[i])) << QString::fromLatin1(av).arg(kategorien[i])
                                                       << "Auswahl_GK_AV" << kategorien[i] << i + 1 << QString();
    QTest::newRow("VV Zone I") << R"([["BV_VV",true],["Auswahl_WZ","Windzone I"]])" << "Auswahl_GK_VV_WZ1"
                               << "Mischprofil Binnenland" << 5
                               << "im Binnenland (Mischprofil der Geländekategorien II und III)";
    QTest::newRow("VV Zone II Kueste") << R"([["BV_VV",true],["Auswahl_GK_VV_WZ23","Mischprofil Küste"]])"
                                       << "Auswahl_GK_VV_WZ23" << "Mischprofil Küste" << 6
                                       << "in küstennahen Gebieten sowie auf den Inseln der Ostsee (Mischprofil der "
                                          "Geländekategorien I und II)";
    // Zones II and III share one list.
    QTest::newRow("VV Zone III") << R"([["BV_VV",true],["Auswahl_WZ","Windzone III"]])" << "Auswahl_GK_VV_WZ23"
                                 << "Mischprofil Binnenland" << 5 << QString();
    // Choosing zone IV again resets its list to the inland profile, although the coast had been
    // chosen before.
    QTest::newRow("VV Zone IV neu gesetzt")
        << R"([["BV_VV",true],["Auswahl_WZ","Windzone IV"],["Auswahl_GK_VV_WZ4","Mischprofil Küste"],["Auswahl_WZ","Windzone IV"]])"
        << "Auswahl_GK_VV_WZ4" << "Mischprofil Binnenland" << 5 << QString();
    // The North Sea islands carry code 7 in the model.
    QTest::newRow("VV Inseln der Nordsee")
        << R"([["BV_VV",true],["Auswahl_WZ","Windzone IV"],["Auswahl_GK_VV_WZ4","Inseln der Nordsee"]])"
        << "Auswahl_GK_VV_WZ4" << "Inseln der Nordsee" << 7 << "Inseln der Nordsee";
    // Back to the general method, the category chosen before the switch is restored.
    QTest::newRow("zurueck zu AV") << R"([["Auswahl_GK_AV","Geländekategorie IV"],["BV_VV",true],["BV_AV",true]])"
                                   << "Auswahl_GK_AV" << "Geländekategorie IV" << 4 << QString();
    // Solari keeps the general list and its code 3 when the zone changes.
    QTest::newRow("Solari behaelt Code")
        << R"([["Auswahl_GK_AV","Geländekategorie III"],["BV_K1",true],["Auswahl_WZ","Windzone I"]])"
        << "Auswahl_GK_AV" << "Geländekategorie III" << 3 << "Vorstädte, industrie- oder Gewerbegebiete Wälder";
  }
  void gelaendelisten() {
    QFETCH(QString, schritte);
    QFETCH(QString, liste);
    QFETCH(QString, eintrag);
    QFETCH(int, gk);
    QFETCH(QString, bedeutung);
    anwenden(schritte.toUtf8().constData());
    int sichtbar = 0;
    // Exactly one of the four terrain lists may be visible, and it must be the expected list
    // showing the expected entry.
    for (QComboBox* l : {f->Auswahl_GK_AV, f->Auswahl_GK_VV_WZ1, f->Auswahl_GK_VV_WZ23, f->Auswahl_GK_VV_WZ4}) {
      if (l->isHidden()) continue;
      ++sichtbar;
      QCOMPARE(l->objectName(), liste);
      QCOMPARE(l->currentText(), eintrag);
    }
    QCOMPARE(sichtbar, 1);
    QCOMPARE(f->modell().GK, gk);
    // Rows with an empty description leave the description text unchecked.
    if (!bedeutung.isEmpty()) QCOMPARE(f->BedeutungGK->text(), bedeutung);
    // Changing the terrain never raises a message in these rows.
    QVERIFY(nehmen().isEmpty());
  }

  void solariFelder() {
    anwenden(R"([["RB_Area2",true],["BV_K1",true]])");
    for (QWidget* w : std::initializer_list<QWidget*>{f->Label7, f->Edit8, f->Edit11})
      QVERIFY(!w->isHidden());
    // Solari hides the area options.
    QVERIFY(f->RB_Area1->isHidden() && f->E_Area->isHidden());
    anwenden(R"([["BV_AV",true]])");
    // Back to the general method, the decay field is hidden and the area options are shown again.
    QVERIFY(f->Edit8->isHidden() && !f->RB_Area1->isHidden());
    QVERIFY(!f->E_Area->isHidden());  // its option is still chosen
  }

  // The building mask that start-up and the method switch rely on.
  void geometriemaske() {
    // With the 20 m default width, 8.53° is atan(1.5 / 10): a 1.5 m rise over the 10 m half width.
    anwenden(R"([["Auswahl_Dach","Satteldach"]])");
    QCOMPARE(f->Feld_alpha->text(), QStringLiteral("8.53"));
    QCOMPARE(f->L_Hoehe1->text(), QStringLiteral("Firsthöhe"));
    QVERIFY(!f->Feld_Hoehe2->isHidden() && f->Check_Attika->isHidden());
    // Equal ridge and eaves give 0° and no message.
    anwenden(R"([["Feld_Hoehe1","12"],["Feld_Hoehe2","12"]])");
    QCOMPARE(f->Feld_alpha->text(), QStringLiteral("0.00"));
    QVERIFY(nehmen().isEmpty());
    // A ridge 1 m below the eaves gives atan(−1 / 10) = −5.71°. The value is still shown, but with
    // a message.
    anwenden(R"([["Feld_Hoehe2","13"]])");
    QCOMPARE(f->Feld_alpha->text(), QStringLiteral("-5.71"));
    QCOMPARE(texte(nehmen()),
             QStringList{QStringLiteral("Die Firsthöhe muss größer sein als die Traufhöhe. Bitte Werte anpassen.")});
    // Width 0: replaced by "1", and the pitch is that of the fields as they now stand (no
    // division by zero, and no pitch of a width the field no longer shows).
    anwenden(R"([["Feld_Hoehe2","10"],["Feld_Breite","0"]])");
    QCOMPARE(texte(nehmen()), QStringList{kNull});
    QCOMPARE(f->Feld_Breite->text(), QStringLiteral("1"));
    // The width is replaced by 1, so the half width is 0.5; the rise 12 − 10 = 2 gives atan(4) =
    // 75.96°.
    QCOMPARE(f->Feld_alpha->text(), QStringLiteral("75.96"));
    anwenden(R"([["Feld_Hoehe1","12"]])");
    // Retyping the text the field already holds leaves the pitch unchanged.
    QCOMPARE(f->Feld_alpha->text(), QStringLiteral("75.96"));
    anwenden(R"([["Auswahl_Dach","Flachdach"],["RB_Oeffnungen",true]])");
    // A flat roof hides the ridge field and shows the parapet box; the openings option shows the
    // opening fields.
    QVERIFY(f->Feld_Hoehe2->isHidden() && !f->Check_Attika->isHidden() && !f->Feld_OefTw2->isHidden());
    anwenden(R"([["RB_Area2",true],["E_Area","2"],["RB_Area1",true]])");
    // Going back to RB_Area1 discards the typed 2 and shows "10.0" again.
    QCOMPARE(f->E_Area->text(), QStringLiteral("10.0"));
    QVERIFY(f->E_Area->isHidden());
    anwenden(R"([["RB_Area3",true],["RB_Area3",true]])");
    // The two selections of RB_Area3 leave two recorded messages.
    QCOMPARE(nehmen().size(), 2);
  }

  // The form hands its selections and model to the profile.
  void boeendruckAusDerForm() {
    anwenden(R"([["Auswahl_WZ","Windzone III"],["Auswahl_GK_AV","Geländekategorie I"]])");
    const double qref = f->modell().qref;
    // q_ref for zone III: 1.25 · 27.5² / 2000 = 0.47265625.
    QCOMPARE(qref, 0.47265625);
    QVERIFY(qAbs(f->Ber_q(20.0f).qp - 2.6 * qref * std::pow(2.0, 0.19)) < 1e-6);
    // The Solari method reads the crosswind width of the direction (L = 30 m for W2), H 12 m
    // and the roof's decay factor 4.5 from the fields.
    anwenden(R"([["BV_K1",true],["Auswahl_WZ","Windzone II"],["Auswahl_GK_AV","Geländekategorie II"]])");
    // The two directions give different Solari factors because each reads its own crosswind width.
    QVERIFY(qAbs(f->Ber_q(10.0f, lastaro3d::Richtung::W2).SolFaktor - 2.12381315) < 1e-6);
    QVERIFY(qAbs(f->Ber_q(10.0f, lastaro3d::Richtung::W1).SolFaktor - 2.32363725) < 1e-6);
    // The form's Sol must equal the library Sol called with these fixed extra arguments.
    QCOMPARE(f->Sol(20.0f, 12.0f), lastaro3d::Sol(20.0f, 12.0f, 1, 1, 4.5f));
  }

  // Parapet heights kept consistent while the user types: only the other two fields follow,
  // the typed one is formatted when it is left.
  void attikaHoehenBeimTippen() {
    anwenden(R"([["Check_Attika",true]])");
    TAttika* a = f->attika();
    QVERIFY(a->isVisible());
    // No eaves option is chosen yet, so all four value fields are disabled.
    for (QLineEdit* e : {a->Feld_At_Wh, a->Feld_At_Gh, a->Feld_RT_Radius, a->Feld_ST_Winkel})
      QVERIFY(!e->isEnabled());
    // After switching to the round eaves and back, the parapet is checked only once; the repeated
    // step changes nothing.
    anwenden(R"([["TAttika.RB_RT",true],["TAttika.RB_Attika",true],["TAttika.RB_Attika",true]])");
    QVERIFY(a->RB_Attika->isChecked() && !a->RB_RT->isChecked());
    QVERIFY(a->Feld_At_Gh->isEnabled() && !a->Feld_RT_Radius->isEnabled());

    // Selecting all text first makes the key replace the content instead of appending to it.
    a->Feld_At_Wh->selectAll();
    QTest::keyClick(a->Feld_At_Wh, Qt::Key_1);
    QCOMPARE(a->Feld_At_Wh->text(), QStringLiteral("1"));
    // The total follows each key and is formatted at once, while the typed field keeps its raw
    // text.
    QCOMPARE(a->Feld_At_Gh->text(), QStringLiteral("1.00"));
    QTest::keyClick(a->Feld_At_Wh, Qt::Key_0);
    QCOMPARE(a->Feld_At_Wh->text(), QStringLiteral("10"));
    QCOMPARE(a->Feld_At_Gh->text(), QStringLiteral("10.00"));
    // A synthetic FocusOut event, sent directly, stands in for leaving the field.
    QFocusEvent raus(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(a->Feld_At_Wh, &raus);
    QCOMPARE(a->Feld_At_Wh->text(), QStringLiteral("10.00"));
    anwenden(R"([["TAttika.Feld_At_Ah","1"]])");
    QCOMPARE(a->Feld_At_Ah->text(), QStringLiteral("1.00"));
    QCOMPARE(a->Feld_At_Gh->text(), QStringLiteral("11.00"));
    QCOMPARE(a->Gesamthoehe_Text, std::string("11.00"));

    // The single-digit chain: wall 3 → total 3; total 4 → parapet 1.
    f = ErstelleLastaro3D();
    // The old dialog belonged to the destroyed window, so the pointer has to be fetched again from
    // the new one.
    a = f->attika();
    anwenden(R"([["Check_Attika",true],["TAttika.RB_Attika",true],["TAttika.Feld_At_Wh","3"]])");
    QCOMPARE(a->Feld_At_Wh->text(), QStringLiteral("3.00"));
    // With no parapet yet, the total equals the wall: 3.
    QCOMPARE(a->Feld_At_Gh->text(), QStringLiteral("3.00"));
    anwenden(R"([["TAttika.Feld_At_Gh","4"]])");
    // A total of 4 on the 3 m wall gives a parapet of 4 − 3 = 1.
    QCOMPARE(a->Feld_At_Ah->text(), QStringLiteral("1.00"));
    QCOMPARE(a->Feld_At_Gh->text(), QStringLiteral("4.00"));
    // A total of two digits: the parapet follows every key, the wall stays.
    anwenden(R"([["TAttika.Feld_At_Ah","0"],["TAttika.Feld_At_Gh","12,5"]])");
    QCOMPARE(a->Feld_At_Wh->text(), QStringLiteral("3.00"));
    // The comma in "12,5" is accepted; the parapet becomes 12.5 − 3 = 9.5.
    QCOMPARE(a->Feld_At_Ah->text(), QStringLiteral("9.50"));
    QCOMPARE(a->Feld_At_Gh->text(), QStringLiteral("12.50"));
    QCOMPARE(a->Attikahoehe, 9.5f);
    // With both heights given the total moves the wall.
    anwenden(R"([["TAttika.Feld_At_Gh","20"]])");
    // With both heights set, a total of 20 moves the wall to 20 − 9.5 = 10.5.
    QCOMPARE(a->Feld_At_Wh->text(), QStringLiteral("10.50"));
    QCOMPARE(a->Feld_At_Ah->text(), QStringLiteral("9.50"));
    // Enter in a field accepts.
    QTest::keyClick(a->Feld_At_Ah, Qt::Key_Return);
    QVERIFY(!a->isVisible());
    QCOMPARE(f->Feld_Hoehe1->text(), QStringLiteral("20.00"));
    QVERIFY(!f->Feld_Hoehe1->isEnabled());
  }

  void attikaUebernehmen_data() {
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<bool>("haken");
    QTest::addColumn<QString>("hoehe1");
    QTest::addColumn<bool>("hoehe1Aktiv");
    QTest::addColumn<lastaro3d::Traufart>("traufart");
    QTest::addColumn<QStringList>("felder");  // wall, parapet, total, radius, angle
    // Parapet accepted: the eaves height takes the 11 m total and is disabled, the radius and
    // angle fields show 0.00.
    QTest::newRow("Attika") << R"([["TAttika.RB_Attika",true],["TAttika.Feld_At_Wh","10"],["TAttika.Feld_At_Ah","1"]])"
                            << true << "11.00" << false << lastaro3d::Traufart::Attika
                            << QStringList{"10.00", "1.00", "11.00", "0.00", "0.00"};
    // A parapet option without a parapet height is not accepted: the box is cleared, the height
    // stays free at 12 and every field returns to 0.00.
    QTest::newRow("Attika ohne Attikahoehe") << R"([["TAttika.RB_Attika",true],["TAttika.Feld_At_Wh","10"]])"
                                              << false << "12.00" << true << lastaro3d::Traufart::Attika
                                              << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"};
    QTest::newRow("abgerundet") << R"([["TAttika.RB_RT",true],["TAttika.Feld_RT_Radius","0,5"]])"
                                << true << "12.00" << true << lastaro3d::Traufart::abgerundet
                                << QStringList{"0.00", "0.00", "0.00", "0,5", "0.00"};
    QTest::newRow("abgeschraegt 30") << R"([["TAttika.RB_ST",true],["TAttika.Feld_ST_Winkel","30"]])"
                                     << true << "12.00" << true << lastaro3d::Traufart::abgeschraegt
                                     << QStringList{"0.00", "0.00", "0.00", "0.00", "30"};
    // An angle of 0 is not accepted, and the box is cleared.
    QTest::newRow("abgeschraegt 0") << R"([["TAttika.RB_ST",true],["TAttika.Feld_ST_Winkel","0"]])"
                                    << false << "12.00" << true << lastaro3d::Traufart::abgeschraegt
                                    << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"};
    // Switching from parapet to round eaves clears the parapet fields; only the radius 2 remains.
    QTest::newRow("von Attika zu abgerundet")
        << R"([["TAttika.RB_Attika",true],["TAttika.Feld_At_Wh","10"],["TAttika.Feld_At_Ah","1"],
              ["TAttika.RB_RT",true],["TAttika.Feld_RT_Radius","2"]])"
        << true << "12.00" << true << lastaro3d::Traufart::abgerundet << QStringList{"0.00", "0.00", "0.00", "2", "0.00"};
    // Closing with no option leaves sharp eaves and an unticked box.
    QTest::newRow("keine Option") << "[]" << false << "12.00" << true << lastaro3d::Traufart::scharfkantig
                                  << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00"};
  }
  void attikaUebernehmen() {
    QFETCH(QString, schritte);
    QFETCH(bool, haken);
    QFETCH(QString, hoehe1);
    QFETCH(bool, hoehe1Aktiv);
    QFETCH(lastaro3d::Traufart, traufart);
    QFETCH(QStringList, felder);
    anwenden(R"([["Check_Attika",true]])");
    anwenden(schritte.toUtf8().constData());
    // "klick" as a value presses the button.
    anwenden(R"([["TAttika.B_Attika_Ende","klick"]])");
    TAttika* a = f->attika();
    QVERIFY(!a->isVisible());
    QCOMPARE(f->Check_Attika->isChecked(), haken);
    QCOMPARE(f->Feld_Hoehe1->text(), hoehe1);
    QCOMPARE(f->Feld_Hoehe1->isEnabled(), hoehe1Aktiv);
    QCOMPARE(a->Traufart, traufart);
    const QStringList ist = {a->Feld_At_Wh->text(), a->Feld_At_Ah->text(), a->Feld_At_Gh->text(),
                             a->Feld_RT_Radius->text(), a->Feld_ST_Winkel->text()};
    QCOMPARE(ist, felder);
    // The stored floats must match the field texts once parsed, so a field and its value cannot
    // drift apart.
    QCOMPARE(a->Gesamthoehe, static_cast<float>(wind::ZahlLesen(felder[2].toStdString())));
    QCOMPARE(a->RT_Radius, static_cast<float>(wind::ZahlLesen(felder[3].replace(',', '.').toStdString())));
    QCOMPARE(a->ST_Winkel, static_cast<float>(wind::ZahlLesen(felder[4].toStdString())));
    // The bools add to 1 when the box stays ticked and to 0 otherwise, so two checked options
    // would fail here.
    QCOMPARE(a->RB_Attika->isChecked() + a->RB_RT->isChecked() + a->RB_ST->isChecked(), haken ? 1 : 0);
    QVERIFY(nehmen().isEmpty());
  }

  void attikaHakenUndDachwechsel() {
    // Sets up a parapet total of 11 m before the roof is switched.
    anwenden(R"([["Check_Attika",true],["TAttika.RB_Attika",true],["TAttika.Feld_At_Wh","10"],
                 ["TAttika.Feld_At_Ah","1"],["TAttika.B_Attika_Ende","klick"]])");
    // Both roofs and back: the flat roof takes the total again and keeps the field disabled.
    anwenden(R"([["Auswahl_Dach","Satteldach"]])");
    QVERIFY(f->Feld_Hoehe1->isEnabled());
    anwenden(R"([["Feld_Hoehe1","14"],["Auswahl_Dach","Flachdach"]])");
    // Back on the flat roof the parapet total replaces the 14 typed meanwhile.
    QCOMPARE(f->Feld_Hoehe1->text(), QStringLiteral("11.00"));
    QVERIFY(!f->Feld_Hoehe1->isEnabled());
    // Clearing the box enables the height with the total kept.
    anwenden(R"([["Check_Attika",false]])");
    // Clearing the box enables the eaves height and keeps 11.00 in it.
    QCOMPARE(f->Feld_Hoehe1->text(), QStringLiteral("11.00"));
    QVERIFY(f->Feld_Hoehe1->isEnabled());
    // Closing the dialog by its frame keeps what it stored.
    anwenden(R"([["Check_Attika",true],["TAttika.Feld_At_Ah","2"]])");
    f->attika()->Feld_At_Wh->selectAll();
    // The 9 is typed into the dialog while it is still open.
    QTest::keyClicks(f->attika()->Feld_At_Wh, QStringLiteral("9"));
    f->attika()->close();
    // Closing by the frame formats the typed 9 and keeps the tick, the parapet of 2 and the eaves
    // kind.
    QCOMPARE(f->attika()->Feld_At_Wh->text(), QStringLiteral("9.00"));
    QVERIFY(f->Check_Attika->isChecked());
    QCOMPARE(f->attika()->Attikahoehe, 2.0f);
    QCOMPARE(f->attika()->Traufart, lastaro3d::Traufart::Attika);

    // Rounded eaves leave no parapet total: switching the roof keeps the user's height.
    f = ErstelleLastaro3D();
    // With round eaves the dialog gives no total, so the roof switches leave the user's 9 m as
    // typed.
    anwenden(R"([["Check_Attika",true],["TAttika.RB_RT",true],["TAttika.Feld_RT_Radius","1"],
                 ["TAttika.B_Attika_Ende","klick"],["Feld_Hoehe1","9"],["Auswahl_Dach","Satteldach"],
                 ["Auswahl_Dach","Flachdach"]])");
    QCOMPARE(f->Feld_Hoehe1->text(), QStringLiteral("9"));
    QVERIFY(f->Feld_Hoehe1->isEnabled());
  }

  void warnungenDesVereinfachtenVerfahrens() {
    anwenden(R"([["ExpLageBox","Ja"],["BV_VV",true]])");
    QCOMPARE(texte(nehmen()), QStringList{kExponiert});
    QVERIFY(f->BV_VV->isChecked());
    // Choosing "Ja" again repeats the message.
    anwenden(R"([["ExpLageBox","Ja"]])");
    QCOMPARE(texte(nehmen()), QStringList{kExponiert});
    anwenden(R"([["ExpLageBox","Nein"],["o800m",true],["Feld_HMS","900"]])");
    QCOMPARE(texte(nehmen()), (QStringList{kHoehe}));  // only the last key goes above 800
    // Changing the zone while above 800 m repeats the altitude message.
    anwenden(R"([["Auswahl_WZ","Windzone III"]])");
    QCOMPARE(texte(nehmen()), QStringList{kHoehe});
    QVERIFY(f->BV_VV->isChecked());
    // The factor at 900 m is 1.10.
    QCOMPARE(f->Feld_ErhF->text(), QStringLiteral("1.10"));
  }

  // Caveats of the inputs alone: a line under the site group in a warning colour, following
  // every change at once, with no message box of their own.
  void eingabehinweiseUnterDemStandort() {
    QLabel* zeile = f->L_Eingabehinweise;
    // True only when the line is visible within the window, contains every fragment and has
    // exactly one newline fewer than there are fragments.
    auto zeigt = [&](std::initializer_list<const char*> teile) {
      QStringList fehlt;
      for (const char* t : teile)
        if (!zeile->text().contains(QString::fromUtf8(t))) fehlt << QString::fromUtf8(t);
      return zeile->isVisibleTo(f.get()) && fehlt.isEmpty() &&
             zeile->text().count(QLatin1Char('\n')) == static_cast<int>(teile.size()) - 1;
    };
    // At start-up the line is hidden, lies below the site group and uses the dark red text colour.
    QVERIFY(!zeile->isVisibleTo(f.get()));
    QVERIFY(zeile->geometry().top() >= f->Standort->geometry().bottom());
    QCOMPARE(zeile->palette().color(QPalette::WindowText), QColor(176, 0, 0));

    anwenden(R"([["BV_VV",true],["Auswahl_WZ","Windzone IV"],["Auswahl_GK_VV_WZ4","Inseln der Nordsee"]])");
    // Caveats of the inputs never open a message box; only the line shows them.
    QCOMPARE(texte(nehmen()), QStringList{});
    QVERIFY(zeigt({"Inseln der Nordsee, Gebäudehöhe über 10 m"}));
    anwenden(R"([["Feld_Hoehe1","10"]])");  // up to 10 m DIN 1055-4 covers the islands
    QVERIFY(!zeile->isVisibleTo(f.get()));
    // 10.5 m is above the 10 m that the islands' table covers, so the line returns.
    anwenden(R"([["Feld_Hoehe1","10.5"]])");
    QVERIFY(zeigt({"Inseln der Nordsee"}));
    // A coastal profile has no islands' gap, so the line disappears.
    anwenden(R"([["Auswahl_GK_VV_WZ4","Mischprofil Küste"]])");
    QVERIFY(!zeile->isVisibleTo(f.get()));

    // The altitude: the method's own message stays a box, the cap a line; with the islands both lines.
    anwenden(R"([["Auswahl_GK_VV_WZ4","Inseln der Nordsee"],["o800m",true],["Feld_HMS","1250"]])");
    // The simplified method's own altitude message stays a box, while the cap above 1100 m goes to
    // the line together with the islands.
    QCOMPARE(texte(nehmen()), QStringList{kHoehe});
    QVERIFY(zeigt({"Inseln der Nordsee", "Standort 1250 m ü. NN, über 1100 m"}));
    // Under the general method the islands' caveat goes, but the altitude cap stays.
    anwenden(R"([["BV_AV",true]])");
    QCOMPARE(texte(nehmen()), QStringList{});
    QVERIFY(zeigt({"Standort 1250 m ü. NN, über 1100 m"}));
    // 1100 m is the cap itself and is not above it, so the line is hidden.
    anwenden(R"([["Feld_HMS","1100"]])");
    QVERIFY(!zeile->isVisibleTo(f.get()));
    // Below 800 m the altitude is not used, so even 1101 shows nothing.
    anwenden(R"([["Feld_HMS","1101"],["u800m",true]])");
    QVERIFY(!zeile->isVisibleTo(f.get()));
    QCOMPARE(texte(nehmen()), QStringList{});
  }

  void tastenfilter() {
    // Focus and key events need a shown, exposed and active window.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QApplication::setActiveWindow(f.get());
    f->Feld_roh->setFocus();
    f->Feld_roh->selectAll();
    // The comma typed becomes a point. q_ref then follows the new density: 3.5 · 625 / 2000 =
    // 1.09375, shown as 1.09.
    QTest::keyClicks(f->Feld_roh, "3,5");
    QCOMPARE(f->Feld_roh->text(), QStringLiteral("3.5"));
    QCOMPARE(f->Feld_qref->text(), QStringLiteral("1.09"));
    // A letter is refused, and the refusal is reported with the input-check text.
    QTest::keyClick(f->Feld_roh, Qt::Key_X);
    QCOMPARE(f->Feld_roh->text(), QStringLiteral("3.5"));
    QCOMPARE(texte(nehmen()), QStringList{QString::fromUtf8(wind::kEingabepruefungText)});
    QTest::keyClicks(f->Feld_roh, ".1");
    QCOMPARE(f->Feld_roh->text(), QStringLiteral("3.5.1"));  // a second point passes
    QTest::keyClick(f->Feld_roh, Qt::Key_Backspace);
    QCOMPARE(f->Feld_roh->text(), QStringLiteral("3.5."));

    f->Feld_Breite->setFocus();
    QVERIFY(f->Feld_Breite->hasFocus());
    // Return formats the width and moves the focus on to the length field.
    QTest::keyClick(f->Feld_Breite, Qt::Key_Return);
    QCOMPARE(f->Feld_Breite->text(), QStringLiteral("20.00"));
    QVERIFY(f->Feld_Laenge->hasFocus());
    QVERIFY(nehmen().isEmpty());
  }

  void verlassenMitNull() {
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QApplication::setActiveWindow(f.get());
    f->Feld_roh->setFocus();
    f->Feld_roh->selectAll();
    // Emptying the field and leaving it counts as zero.
    QTest::keyClick(f->Feld_roh, Qt::Key_Backspace);
    f->Feld_Breite->setFocus();  // a real focus change is the exit
    // The field gets "1" and q_ref drops to 1 · 625 / 2000 = 0.3125, shown as 0.31.
    QCOMPARE(f->Feld_roh->text(), QStringLiteral("1"));
    QCOMPARE(f->Feld_qref->text(), QStringLiteral("0.31"));
    QCOMPARE(texte(nehmen()), QStringList{kNull});
  }

  void kurzhilfeOhneDatei() {
    // The working directory holds no help file, so the button reports the error text.
    f->BitBtn1->click();
    QCOMPARE(texte(nehmen()),
             QStringList{QStringLiteral("Beim Öffnen der Hilfedatei ist ein Fehler aufgetreten. Möglicherweise "
                                        "befindet sich die Hilfedatei nicht im Installationsordner.")});
  }

  void kurzhilfeImArbeitsordner() {
    QFile hilfe(QDir(ordner.path()).filePath(QStringLiteral("Lastaro3D.pdf")));
    // An empty file is enough for the button to raise no message.
    QVERIFY(hilfe.open(QIODevice::WriteOnly));
    hilfe.close();
    f->BitBtn1->click();
    // Removed straight away so that later tests again find no help file.
    hilfe.remove();
    QVERIFY(nehmen().isEmpty());
  }

  void windzonenkarte() {
    f->show();
    f->BitBtn3->click();
    TWindZKarte* k = f->karte();
    QVERIFY(k->isVisible());
    QCOMPARE(k->windowTitle(), QStringLiteral("Windzonenkarte"));
    // The map as drawn at build time, under the search, above the note on the official assignment.
    QCOMPARE(k->Image1->pixmap().size(), QSize(494, 669));
    QVERIFY(k->E_Gemeinde->geometry().bottom() < k->Image1->geometry().top());
    QVERIFY(k->L_Verbindlich->geometry().top() > k->Image1->geometry().bottom());
    QVERIFY(k->L_Verbindlich->text().contains(QStringLiteral("verbindlich ist allein die Bekanntmachung")));
    QVERIFY(k->rect().contains(k->L_Verbindlich->geometry()));
    // Clicks on the map pass through to what lies below.
    QVERIFY(k->Image1->testAttribute(Qt::WA_TransparentForMouseEvents));
    k->close();
    f->BitBtn3->click();
    QVERIFY(k->isVisible());
  }

  void gemeindeSuchen_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("qref");
    // The preset zone differs from the expected one, so the transfer is seen to change it.
    QTest::newRow("Sylt") << "Sylt" << "Windzone II" << "Sylt  –  Nordfriesland, Schleswig-Holstein  –  Zone IV"
                          << "Windzone IV" << "0.56";
    QTest::newRow("Bremen") << "bremen" << "Windzone II" << "Bremen  –  Bremen, Bremen  –  Zone III" << "Windzone III"
                            << "0.47";
    // "Munchen" without the umlaut finds München, and the search ignores upper and lower case.
    QTest::newRow("München") << "Munchen" << "Windzone IV" << "München  –  München, Bayern  –  Zone II"
                             << "Windzone II" << "0.39";
    QTest::newRow("Stuttgart") << "STUTTGART" << "Windzone II" << "Stuttgart  –  Stuttgart, Baden-Württemberg  –  Zone I"
                               << "Windzone I" << "0.32";
  }
  void gemeindeSuchen() {
    QFETCH(QString, eingabe);
    QFETCH(QString, vorher);
    QFETCH(QString, zeile);
    QFETCH(QString, zone);
    QFETCH(QString, qref);
    // Sets the zone the test starts from, so that the transfer shows as a change.
    wind::waehleEintrag(f->Auswahl_WZ, f->Auswahl_WZ->findText(vorher));
    TWindZKarte* k = f->karte();
    QTest::keyClicks(k->E_Gemeinde, eingabe);
    QVERIFY(k->LB_Gemeinden->count() > 0);
    // The first match is selected at once, and its zone is shown in bold.
    QCOMPARE(k->LB_Gemeinden->currentRow(), 0);
    QCOMPARE(k->LB_Gemeinden->item(0)->text(), zeile);
    QVERIFY2(k->L_Gemeindezone->text().startsWith(QStringLiteral("<b>%1</b>").arg(zone)),
             qPrintable(k->L_Gemeindezone->text()));
    QVERIFY(k->B_Windzone_uebernehmen->isEnabled());
    // The transfer sets the main window's zone, and q_ref follows it.
    k->B_Windzone_uebernehmen->click();
    QCOMPARE(f->Auswahl_WZ->currentText(), zone);
    QCOMPARE(f->Feld_qref->text(), qref);
  }

  void gemeindeUebernehmenWieNutzerwahl() {
    // In the simplified method the zone's own terrain list follows, as after a choice by hand.
    f->BV_VV->click();
    TWindZKarte* k = f->karte();
    QTest::keyClicks(k->E_Gemeinde, QStringLiteral("Sylt"));
    // Return in the search field transfers the zone like the button does.
    QTest::keyClick(k->E_Gemeinde, Qt::Key_Return);
    QCOMPARE(f->Auswahl_WZ->currentText(), QStringLiteral("Windzone IV"));
    QVERIFY(!f->Auswahl_GK_VV_WZ4->isHidden());
    QVERIFY(f->Auswahl_GK_VV_WZ23->isHidden());
    // v_ref for zone IV is 30.0.
    QCOMPARE(f->Feld_Vref->text(), QStringLiteral("30.0"));
  }

  void gemeindeGeteiltOderUnbekannt() {
    TWindZKarte* k = f->karte();
    // A municipality split between two zones cannot be transferred: the button is disabled, and
    // Return leaves zone II with its 0.39.
    QTest::keyClicks(k->E_Gemeinde, QStringLiteral("Koblenz"));
    QCOMPARE(k->LB_Gemeinden->item(0)->text(), QStringLiteral("Koblenz  –  Koblenz, Rheinland-Pfalz  –  Zone II / I"));
    const QString text = k->L_Gemeindezone->text();
    QVERIFY2(text.startsWith(QStringLiteral("<b>Windzone II oder I</b>")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("links der Mosel bzw. des Rheins, rechts Zone 1")));
    QVERIFY(!k->B_Windzone_uebernehmen->isEnabled());
    QTest::keyClick(k->E_Gemeinde, Qt::Key_Return);
    QCOMPARE(f->Auswahl_WZ->currentText(), QStringLiteral("Windzone II"));
    QCOMPARE(f->Feld_qref->text(), QStringLiteral("0.39"));

    k->E_Gemeinde->clear();
    QTest::keyClicks(k->E_Gemeinde, QStringLiteral("Xyzzy"));
    // An unknown name empties the list and says so; clearing the field empties the label.
    QCOMPARE(k->LB_Gemeinden->count(), 0);
    QCOMPARE(k->L_Gemeindezone->text(), QStringLiteral("Keine Gemeinde gefunden."));
    QVERIFY(!k->B_Windzone_uebernehmen->isEnabled());
    k->E_Gemeinde->clear();
    QCOMPARE(k->L_Gemeindezone->text(), QString());
  }

  void projektSpeichernUndOeffnen_data() {
    // Each row replays its steps on a window of its own, saves it, opens the file in a second
    // window and compares the two.
    QTest::addColumn<QString>("schritte");
    QTest::newRow("Standardwerte") << "[]";
    QTest::newRow("vereinfacht, Kueste, Hoehe")
        << R"([["BV_VV",true],["Auswahl_WZ","Windzone IV"],["Auswahl_GK_VV_WZ4","Mischprofil Küste"],
              ["Feld_roh","1.3"],["o800m",true],["Feld_HMS","950"]])";
    QTest::newRow("exponiert, Satteldach, Oeffnungen")
        << R"([["Auswahl_GK_AV","Geländekategorie III"],["ExpLageBox","Ja"],["Feld_ct","1.15"],
              ["Auswahl_Dach","Satteldach"],["Feld_Hoehe1","8"],["Feld_Hoehe2","6"],["Feld_Breite","12"],
              ["RB_Oeffnungen",true],["Feld_OefGw1","2.5"],["RB_Area2",true],["E_Area","4"]])";
    QTest::newRow("Solari nach vereinfachter Liste")
        << R"([["BV_VV",true],["Auswahl_GK_VV_WZ23","Mischprofil Küste"],["BV_K1",true],["Edit9","3.2"],
              ["Auswahl_WZ","Windzone IV"]])";
    QTest::newRow("Abklingfaktoren ohne Solari")
        << R"([["BV_K1",true],["Edit8","5"],["BV_AV",true],["Auswahl_GK_AV","Geländekategorie I"]])";
    QTest::newRow("Attika uebernommen")
        << R"([["Check_Attika",true],["TAttika.RB_Attika",true],["TAttika.Feld_At_Wh","10"],
              ["TAttika.Feld_At_Ah","1.5"],["TAttika.B_Attika_Ende","klick"]])";
    QTest::newRow("Attika, dann Satteldach")
        << R"([["Check_Attika",true],["TAttika.RB_Attika",true],["TAttika.Feld_At_Wh","8"],
              ["TAttika.Feld_At_Ah","1"],["TAttika.B_Attika_Ende","klick"],["Auswahl_Dach","Satteldach"],
              ["Feld_Hoehe1","15"]])";
    QTest::newRow("abgeschraegt, Hoehe")
        << R"([["Feld_Hoehe1","7.5"],["Check_Attika",true],["TAttika.RB_ST",true],["TAttika.Feld_ST_Winkel","25"],
              ["TAttika.B_Attika_Ende","klick"]])";
    // Round eaves accepted without a radius must also survive the round trip.
    QTest::newRow("ungueltig uebernommen")
        << R"([["Check_Attika",true],["TAttika.RB_RT",true],["TAttika.B_Attika_Ende","klick"]])";
    QTest::newRow("Dichte wie beim Start getippt") << R"([["Feld_roh","1.25"]])";
    QTest::newRow("Zone gewaehlt, nichts gerechnet") << R"([["Auswahl_WZ","Windzone II"]])";
    QTest::newRow("Solari ohne Abklingfaktoren") << R"([["BV_K1",true]])";
    QTest::newRow("exponiert ohne c_t") << R"([["ExpLageBox","Ja"]])";
    QTest::newRow("Hoehe ueber NN wieder abgewaehlt") << R"([["o800m",true],["Feld_HMS","950"],["u800m",true]])";
    QTest::newRow("Traufhoehe nach Flachdach")
        << R"([["Auswahl_Dach","Satteldach"],["Feld_Hoehe2","9"],["Feld_Breite","16"],["Auswahl_Dach","Flachdach"]])";
    QTest::newRow("Breite 0 beim Satteldach") << R"([["Auswahl_Dach","Satteldach"],["Feld_Breite","0"]])";
    QTest::newRow("Gelaende unter Solari geaendert")
        << R"([["BV_K1",true],["Auswahl_GK_AV","Geländekategorie IV"]])";
    QTest::newRow("vereinfachte Liste unter Solari geaendert")
        << R"([["BV_VV",true],["BV_K1",true],["Auswahl_GK_VV_WZ23","Mischprofil Küste"]])";
    QTest::newRow("Flachdach mit Attika gerechnet, dann Satteldach")
        << R"([["Check_Attika",true],["TAttika.RB_Attika",true],["TAttika.Feld_At_Wh","10"],
              ["TAttika.Feld_At_Ah","1"],["TAttika.B_Attika_Ende","klick"],
              ["TabbedNotebook1","Windbelastung des Bauwerks"],["TabbedNotebook1","Parametereingabe"],
              ["Auswahl_Dach","Satteldach"]])";
    QTest::newRow("Oeffnungen, dann keine")
        << R"([["RB_Oeffnungen",true],["Feld_OefGw1","2.5"],["RB_kOeffnungen",true]])";
    // The rear view and zoom step 5 must also be restored.
    QTest::newRow("Rueckansicht und Zoom") << R"([["Bit_Ansicht","klick"],["Skalierung",5]])";
    QTest::newRow("Dialog offen nach Uebernahme")
        << R"([["Check_Attika",true],["TAttika.RB_RT",true],["TAttika.Feld_RT_Radius","0.8"],
              ["TAttika.B_Attika_Ende","klick"],["Check_Attika",false],["Check_Attika",true],
              ["TAttika.RB_Attika",true],["TAttika.Feld_At_Wh","6"],["TAttika.Feld_At_Gh","7"]])";
    QTest::newRow("Dialog geschlossen, Haken entfernt")
        << R"([["Check_Attika",true],["TAttika.RB_RT",true],["TAttika.Feld_RT_Radius","1.2"],
              ["TAttika.B_Attika_Ende","klick"],["Check_Attika",false]])";
    QTest::newRow("verborgene vereinfachte Liste behaelt ihre Wahl")
        << R"([["BV_VV",true],["Auswahl_GK_VV_WZ23","Mischprofil Küste"],["BV_AV",true]])";
    QTest::newRow("verborgene Liste einer anderen Zone")
        << R"([["Auswahl_WZ","Windzone IV"],["BV_VV",true],["Auswahl_GK_VV_WZ4","Mischprofil Küste"],
              ["Auswahl_WZ","Windzone III"]])";
    // The tab switches run the calculation, which switches off openings under 1 %; the saved file
    // must keep that state.
    QTest::newRow("Oeffnungen unter 1 Prozent abgeschaltet")
        << R"([["RB_Oeffnungen",true],["Feld_OefTw2","3.4"],["TabbedNotebook1","  Windbelastung des Bauwerks  "],
              ["TabbedNotebook1","  Parametereingabe  "]])";
    QTest::newRow("Radius 0 getippt") << R"([["Check_Attika",true],["TAttika.RB_RT",true],["TAttika.Feld_RT_Radius","0"]])";
    QTest::newRow("Winkel geleert") << R"([["Check_Attika",true],["TAttika.RB_ST",true],["TAttika.Feld_ST_Winkel",""]])";
    QTest::newRow("Winkel nach gescheiterter Uebernahme")
        << R"([["Check_Attika",true],["TAttika.RB_ST",true],["TAttika.B_Attika_Ende","klick"],["Check_Attika",true],
              ["TAttika.Feld_ST_Winkel","36.3"]])";
    QTest::newRow("frueher genommene Attikahoehe")
        << R"([["Check_Attika",true],["TAttika.RB_Attika",true],["TAttika.Feld_At_Gh","16.076554521875"],
              ["Auswahl_Dach","Flachdach"],["TAttika.Feld_At_Ah","1.7"]])";
    QTest::newRow("Satteldach bei offenem Dialog, Hoehe frei")
        << R"([["Check_Attika",true],["Auswahl_Dach","Satteldach"],["TAttika.RB_Attika",true],
              ["Auswahl_Dach","Flachdach"],["TAttika.Feld_At_Gh","29.710"]])";
    QTest::newRow("Neigung vor der Attikahoehe")
        << R"([["Check_Attika",true],["Auswahl_Dach","Satteldach"],["TAttika.RB_Attika",true],
              ["TAttika.Feld_At_Wh","21"],["Auswahl_Dach","Flachdach"]])";
    QTest::newRow("Attikahoehe genommen, Haken entfernt")
        << R"([["Check_Attika",true],["Auswahl_Dach","Satteldach"],["TAttika.RB_Attika",true],
              ["TAttika.Feld_At_Wh","21"],["Auswahl_Dach","Flachdach"],["Check_Attika",false]])";
    QTest::newRow("Attikahoehe genommen, Haken neu gesetzt")
        << R"([["Check_Attika",true],["Auswahl_Dach","Satteldach"],["TAttika.RB_Attika",true],
              ["TAttika.Feld_At_Wh","24.75"],["Auswahl_Dach","Flachdach"],["Check_Attika",false],["Check_Attika",true]])";
    QTest::newRow("Attikahoehe genommen, Uebernahme gescheitert")
        << R"([["Check_Attika",true],["TAttika.RB_Attika",true],["Auswahl_Dach","Satteldach"],
              ["TAttika.Feld_At_Ah","1"],["Auswahl_Dach","Flachdach"],["TAttika.B_Attika_Ende","klick"]])";
    QTest::newRow("Neigung aus einer frueheren Hoehe")
        << R"([["Feld_Hoehe1","15.7"],["Check_Attika",true],["Auswahl_Dach","Satteldach"],["TAttika.RB_Attika",true],
              ["TAttika.Feld_At_Wh","21"],["Auswahl_Dach","Flachdach"]])";
    QTest::newRow("Attikahoehe genommen, dann abgerundet")
        << R"([["Check_Attika",true],["TAttika.RB_Attika",true],["TAttika.Feld_At_Ah","1.393"],["TAttika.RB_RT",true],
              ["Auswahl_Dach","Flachdach"],["TAttika.Feld_RT_Radius","0,62"],["TAttika.B_Attika_Ende","klick"]])";
    // The sheet header texts, including a leading space and a comma, are saved with the project.
    QTest::newRow("Blattkopf")
        << R"([["B_Drucken","klick"],["TBlattkopf.Feld_Titel","Halle 3, Süd"],["TBlattkopf.Feld_Bearbeiter"," A. Müller"],
              ["TBlattkopf.B_Kopf_Schliessen","klick"],["Feld_Hoehe1","14"]])";
    QTest::newRow("Blattkopf, Druck abgebrochen")
        << R"([["B_Drucken","klick"],["TBlattkopf.Feld_Position","Pos. 2"],["TBlattkopf.B_Kopf_Drucken",""]])";
  }
  void projektSpeichernUndOeffnen() {
    QFETCH(QString, schritte);
    // A window of its own, independent of f.
    wind::Projektsteuerung quelle(lastaro3d::Programm());
    {
      wind::Projekttreiber treiber(lastaro3d::Programm().fenster(quelle.hauptfenster()));
      // The driver lives in its own scope, so it is gone before the save.
      for (const auto& s : schritteAus(schritte.toUtf8().constData())) QVERIFY(!treiber.anwenden(s));
    }
    const QString pfad = ordner.filePath(QStringLiteral("projekt.json"));
    QVERIFY(quelle.speichern(pfad));
    // Discards whatever saving recorded, so the failure text of the open below shows only what
    // opening reported.
    nehmen();

    wind::Projektsteuerung ziel(lastaro3d::Programm());
    QVERIFY2(ziel.oeffnen(pfad), qPrintable(texte(nehmen()).join(' ')));
    // Delivers pending deletions before the states are compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(zustand(ziel.hauptfenster()), zustand(quelle.hauptfenster()));
    const auto& a = static_cast<TForm1*>(quelle.hauptfenster())->modell();
    const auto& b = static_cast<TForm1*>(ziel.hauptfenster())->modell();
    QCOMPARE(b.GK, a.GK);
    QCOMPARE(b.ErhF, a.ErhF);
    auto* fa = static_cast<TForm1*>(quelle.hauptfenster());
    auto* fb = static_cast<TForm1*>(ziel.hauptfenster());
    // A calculation shown on the way is no input; before the result page only the inputs count.
    if (!fa->gerechnet()) QCOMPARE(fb->Ergebnisse(), fa->Ergebnisse());
    // And as --calc goes on: the result page, calculated and drawn.
    fa->ErgebnisseiteZeigen();
    fb->ErgebnisseiteZeigen();
    nehmen();
    QCOMPARE(zustand(fb), zustand(fa));
    QCOMPARE(fb->Ergebnisse(), fa->Ergebnisse());
  }

  // The plan of a window at start-up touches nothing that would run a handler with a visible
  // effect: no zone is chosen (v_ref stays unset) and no field of the q_ref chain is typed
  // (q_ref stays the start-up 0.39, not 0.390625).
  void planDesStartzustands() {
    // Eingabestand of an untouched window.
    const lastaro3d::Eingabestand z = f->Eingabestand();
    QCOMPARE(z.breite, QString::fromLatin1(lastaro3d::start::kBreite));
    QStringList ziele;
    for (const wind::Schritt& s : lastaro3d::Projektschritte(z)) ziele << s.ziel;
    // A fresh window replays only these steps, in this order; nothing in the plan selects a zone
    // or types a field of the q_ref chain.
    QCOMPARE(ziele, (QStringList{"BV_AV", "Auswahl_GK_AV", "RB_Area1", "ExpLageBox", "u800m", "Feld_Breite",
                                 "Feld_Laenge", "Feld_Hoehe1"}));
    // Once the chain has run, its last run is replayed after every site field it reads.
    anwenden(R"([["Feld_roh","1.25"]])");
    ziele.clear();
    for (const wind::Schritt& s : lastaro3d::Projektschritte(f->Eingabestand())) ziele << s.ziel;
    // After the density was typed, its step follows directly after u800m.
    QCOMPARE(ziele.indexOf("Feld_roh"), ziele.indexOf("u800m") + 1);
  }

  // The sheet's summary names the eaves the calculation used.
  void blatteingabenTraufe_data() {
    QTest::addColumn<lastaro3d::Traufart>("art");
    QTest::addColumn<QString>("text");
    QTest::newRow("scharf") << lastaro3d::Traufart::scharfkantig << "scharfkantig";
    QTest::newRow("Attika") << lastaro3d::Traufart::Attika << "Attika h_{p} = 1.50 m";
    QTest::newRow("abgerundet") << lastaro3d::Traufart::abgerundet << "abgerundet r = 0.80 m";
    QTest::newRow("abgeschraegt") << lastaro3d::Traufart::abgeschraegt << "abgeschrägt α = 30.0°";
  }
  void blatteingabenTraufe() {
    QFETCH(lastaro3d::Traufart, art);
    QFETCH(QString, text);
    lastaro3d::Lasteingaben e;
    // All three eaves values are set, so each row must pick the one that belongs to its kind.
    e.Attika = art;
    e.Attikahoehe = 1.5f;
    e.RT_Radius = 0.8f;
    e.ST_Winkel = 30.0f;
    // The first argument is default-constructed; the result is a list of label and text pairs,
    // searched for the "Traufe" row.
    const auto zeilen = lastaro3d::Blatteingaben({}, e);
    auto traufe = std::find_if(zeilen.begin(), zeilen.end(), [](const auto& z) { return z.first == "Traufe"; });
    QVERIFY(traufe != zeilen.end());
    QCOMPARE(traufe->second, text);
  }

  void dateifehler_data() {
    // Each row pairs a file content with a fragment that the single error message must contain.
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("problem");
    QTest::newRow("kein JSON") << QByteArray("{\"programm\": ") << "kein gültiges JSON";
    QTest::newRow("anderes Programm") << QByteArray(R"({"programm":"Oszilla","version":1,"eingaben":[]})")
                                      << "ein Projekt von Oszilla";
    QTest::newRow("Version") << QByteArray(R"({"programm":"Lastaro3D","version":2,"eingaben":[]})")
                             << "Version 2 wird nicht unterstützt";
    // Steps are numbered from 1 in the messages.
    QTest::newRow("kein Paar") << QByteArray(R"({"programm":"Lastaro3D","version":1,"eingaben":[["Feld_roh"]]})")
                               << "Schritt 1: Erwartet wird ein Paar";
    QTest::newRow("unbekannt")
        << QByteArray(R"({"programm":"Lastaro3D","version":1,"eingaben":[["Feld_roh","1.3"],["Feld_xyz","1"]]})")
        << "Schritt 2 (Feld_xyz): Ein Steuerelement \"Feld_xyz\" gibt es nicht.";
    QTest::newRow("falsche Art") << QByteArray(R"({"programm":"Lastaro3D","version":1,"eingaben":[["Feld_roh",1.3]]})")
                                 << "\"Feld_roh\" erwartet einen Text, nicht eine Zahl.";
    QTest::newRow("kein Eintrag")
        << QByteArray(R"({"programm":"Lastaro3D","version":1,"eingaben":[["Auswahl_WZ","Windzone V"]]})")
        << "\"Auswahl_WZ\" hat keinen Eintrag \"Windzone V\".";
    // The ridge field is hidden on the default flat roof, so the step is refused.
    QTest::newRow("verborgen")
        << QByteArray(R"({"programm":"Lastaro3D","version":1,"eingaben":[["Feld_Hoehe2","9"]]})")
        << "\"Feld_Hoehe2\" ist nicht sichtbar.";
    // c_t is disabled unless the site is exposed.
    QTest::newRow("nicht aktiv")
        << QByteArray(R"({"programm":"Lastaro3D","version":1,"eingaben":[["Feld_ct","1.2"]]})")
        << "\"Feld_ct\" ist nicht aktiv.";
    QTest::newRow("Fenster unbekannt")
        << QByteArray(R"({"programm":"Lastaro3D","version":1,"eingaben":[["TForm9.Edit1","1"]]})")
        << "Ein Fenster \"TForm9\" gibt es nicht.";
  }
  void dateifehler() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, problem);
    const QString pfad = ordner.filePath(QStringLiteral("fehler.json"));
    {
      QFile d(pfad);
      QVERIFY(d.open(QIODevice::WriteOnly | QIODevice::Truncate));
      d.write(inhalt);
    }
    wind::Projektsteuerung steuerung(lastaro3d::Programm());
    wind::Projekttreiber treiber(lastaro3d::Programm().fenster(steuerung.hauptfenster()));
    // Changes the window first, so that a failed open can be seen to keep the changed state rather
    // than a fresh one.
    treiber.anwenden({QStringLiteral("Auswahl_WZ"), QStringLiteral("Windzone III")});
    const QJsonObject vorher = zustand(steuerung.hauptfenster());
    QWidget* fenster = steuerung.hauptfenster();
    QVERIFY(!steuerung.oeffnen(pfad));
    // A failed open keeps the same window and its state.
    QCOMPARE(steuerung.hauptfenster(), fenster);
    QCOMPARE(zustand(steuerung.hauptfenster()), vorher);
    const auto m = nehmen();
    QCOMPARE(m.size(), 1);
    // Exactly one message, starting with the path and on a single line.
    QVERIFY2(m[0].text.startsWith(pfad + ": ") && m[0].text.contains(problem), qPrintable(m[0].text));
    QVERIFY(!m[0].text.contains(u'\n'));
  }

  void dateiFehlt() {
    wind::Projektsteuerung steuerung(lastaro3d::Programm());
    QVERIFY(!steuerung.oeffnen(ordner.filePath(QStringLiteral("gibt-es-nicht.json"))));
    // value(0) gives an empty string when nothing was recorded, so a missing message fails the
    // check instead of crashing.
    QCOMPARE(texte(nehmen()).value(0).endsWith(QStringLiteral("Die Datei gibt es nicht.")), true);
  }

  // The calculation on the result page: corrections with their messages and form changes.
  void berechnungKorrekturen_data() {
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<QStringList>("meldungen");
    QTest::addColumn<QString>("verfahren");  // method the run used; the form shows it afterwards
    QTest::addColumn<bool>("satteldach");    // roof the run used; the form shows it afterwards
    QTest::addColumn<double>("hoehe1");
    QTest::addColumn<double>("alphaGrad");
    QTest::addColumn<double>("attika");
    QTest::addColumn<bool>("keineOeffnungen");
    QTest::addColumn<QStringList>("innendruck");
    // No openings: both cases of all four walls are 0.
    const QStringList null = {"+0.00 / 0.00", "+0.00 / 0.00", "+0.00 / 0.00", "+0.00 / 0.00"};
    QTest::newRow("Standard") << "[]" << QStringList{} << "AV" << false << 12.0 << 5.0 << 0.0 << true << null;
    // Simplified at 26 m switches to the general method with a message; the form shows the general
    // method afterwards.
    QTest::newRow("vereinfacht ueber 25 m") << R"([["BV_VV",true],["Feld_Hoehe1","26"]])" << QStringList{kVereinfacht}
                                            << "AV" << false << 26.0 << 5.0 << 0.0 << true << null;
    QTest::newRow("vereinfacht bis 25 m") << R"([["BV_VV",true],["Feld_Hoehe1","25"]])" << QStringList{} << "VV"
                                          << false << 25.0 << 5.0 << 0.0 << true << null;
    // The 0.57° is atan(0.1 / 10), a 0.1 m rise over the 10 m half width, so the roof is computed
    // as flat.
    QTest::newRow("Neigung unter 5 Grad") << R"([["Auswahl_Dach","Satteldach"],["Feld_Hoehe1","10.6"]])"
                                          << QStringList{kFlach} << "AV" << false << 10.6 << 0.57 << 0.0 << true << null;
    // The parapet total that the flat roof shows again is the height of the run.
    QTest::newRow("Neigung unter 5 Grad mit Attika")
        << R"([["Check_Attika",true],["TAttika.RB_Attika",true],["TAttika.Feld_At_Wh","10"],["TAttika.Feld_At_Ah","1"],
              ["TAttika.B_Attika_Ende","klick"],["Auswahl_Dach","Satteldach"],["Feld_Hoehe1","10.8"]])"
        << QStringList{kFlach} << "AV" << false << 11.0 << 1.72 << 1.0 << true << null;
    // Switched to flat, the parapet total of 26 m is too high for the simplified method.
    QTest::newRow("flach geneigt, dann zu hoch fuer vereinfacht")
        << R"([["BV_VV",true],["Check_Attika",true],["TAttika.RB_Attika",true],["TAttika.Feld_At_Wh","20"],
              ["TAttika.Feld_At_Ah","6"],["TAttika.B_Attika_Ende","klick"],["Auswahl_Dach","Satteldach"],
              ["Feld_Hoehe1","20"],["Feld_Hoehe2","19.9"]])"
        << QStringList{kFlach, kVereinfacht} << "AV" << false << 26.0 << 0.57 << 1.0 << true << null;
    // A 2 m width with a 6 m rise gives atan(6 / 1) ≈ 80.5°, which is capped to 75° and stays a
    // pitched roof.
    QTest::newRow("Neigung ueber 75 Grad")
        << R"([["Auswahl_Dach","Satteldach"],["Feld_Breite","2"],["Feld_Hoehe2","6"]])" << QStringList{kSteil}
        << "AV" << true << 12.0 << 75.0 << 0.0 << true << null;
    // Both corrections at once; the messages come in this order.
    QTest::newRow("vereinfacht und flach geneigt")
        << R"([["BV_VV",true],["Auswahl_Dach","Satteldach"],["Feld_Hoehe1","26"],["Feld_Hoehe2","25.9"]])"
        << QStringList{kVereinfacht, kFlach} << "AV" << false << 26.0 << 0.57 << 0.0 << true << null;
    // 2.3 m² is under 1 % of the 20 × 12 m gable wall (2.4 m²), and 3.5 m² is under 1 % of a 30 ×
    // 12 m side wall.
    QTest::newRow("Oeffnungen unter 1 %") << R"([["RB_Oeffnungen",true],["Feld_OefGw1","2.3"],["Feld_OefTw1","3.5"]])"
                                          << QStringList{kUnter1Prozent} << "AV" << false << 12.0 << 5.0 << 0.0
                                          << true << null;
    // 1 % of the gable wall 20 × 12 m: not below; q_p(12 m) = 0.8556 kN/m².
    QTest::newRow("Oeffnungen genau 1 %")
        << R"([["RB_Oeffnungen",true],["Feld_OefGw1","2.4"]])" << QStringList{} << "AV" << false << 12.0 << 5.0
        << 0.0 << false << QStringList{"+0.68 / 0.00", "+0.00 / -0.43", "+0.00 / -0.43", "+0.00 / -0.43"};
  }
  void berechnungKorrekturen() {
    QFETCH(QString, schritte);
    QFETCH(QStringList, meldungen);
    anwenden(schritte.toUtf8().constData());
    // Discards the messages of typing, so only the calculation's own messages remain.
    nehmen();
    // Switching to the result page runs the calculation.
    f->TabbedNotebook1->setCurrentIndex(1);
    QVERIFY(f->gerechnet());
    QCOMPARE(texte(nehmen()), meldungen);
    const lastaro3d::Zonenlasten& z = f->Zonenlasten();
    QFETCH(QString, verfahren);
    // The method the run used, as written to the results.
    QCOMPARE(f->Ergebnisse()[QStringLiteral("Verfahren")].toString(), verfahren);
    QCOMPARE(f->BV_AV->isChecked(), verfahren == QStringLiteral("AV"));
    QFETCH(bool, satteldach);
    QCOMPARE(z.eingaben.satteldach, satteldach);
    QCOMPARE(f->Auswahl_Dach->itemIndex(), satteldach ? 1 : 0);
    // A flat-roof run carries 1000 as Hoehe2.
    QCOMPARE(z.eingaben.Hoehe2, satteldach ? z.eingaben.Hoehe2 : 1000.0f);
    QFETCH(double, hoehe1);
    QFETCH(double, alphaGrad);
    QFETCH(double, attika);
    QCOMPARE(z.eingaben.Hoehe1, static_cast<float>(hoehe1));
    QCOMPARE(z.eingaben.alphaGrad, static_cast<float>(alphaGrad));
    // Code maps the eaves kind to the number expected in the attika column: 1 for a parapet, 0 for
    // sharp eaves.
    QCOMPARE(lastaro3d::Code(z.eingaben.Attika), static_cast<float>(attika));
    QFETCH(bool, keineOeffnungen);
    QCOMPARE(f->RB_kOeffnungen->isChecked(), keineOeffnungen);
    QCOMPARE(f->Feld_OefGw1->isHidden(), keineOeffnungen);
    QFETCH(QStringList, innendruck);
    QStringList ist;
    // Innendrucktext formats each pair of cases as "+a / b".
    for (const auto& paar : z.Innendruck) ist << QString::fromStdString(lastaro3d::Innendrucktext(paar));
    QCOMPARE(ist, innendruck);
    QVERIFY(!f->Image9->pixmap().isNull());
    // The corrections announced, kept for the same inputs.
    const lastaro3d::Korrekturen& k = f->LetzteKorrekturen();
    QCOMPARE(k.allgemeinesVerfahren, meldungen.contains(kVereinfacht));
    QCOMPARE(k.flachdach, meldungen.contains(kFlach));
    QCOMPARE(k.neigungGekappt, meldungen.contains(kSteil));
    QStringList angekuendigt;
    for (const std::string& m : k.meldungen) angekuendigt << QString::fromStdString(m);
    meldungen.removeAll(kUnter1Prozent);
    QCOMPARE(angekuendigt, meldungen);

    // Redraws of the same inputs announce nothing: the tab clicked again, zoom steps, both
    // views, the page left and chosen again.
    f->TabbedNotebook1->tabBarClicked(1);
    // The zoom steps end at 0, which gives factor 0.7 (checked next).
    for (int stufe : {4, 5, 6, 2, 0}) f->Skalierung->setValue(stufe);
    QCOMPARE(f->Ansicht().Skalierungsfaktor, 0.7f);
    anwenden(R"([["Bit_Ansicht","klick"],["Bit_Ansicht","klick"]])");
    f->TabbedNotebook1->setCurrentIndex(0);
    f->TabbedNotebook1->setCurrentIndex(1);
    QCOMPARE(texte(nehmen()), QStringList{});
    // The record of the same inputs is kept unchanged.
    QCOMPARE(f->LetzteKorrekturen().meldungen, k.meldungen);

    // A changed input is a new case: a cap still needed is announced again.
    f->TabbedNotebook1->setCurrentIndex(0);
    // The length changes, so this is a new case, and a cap that is still needed is announced once
    // more.
    anwenden(R"([["Feld_Laenge","31"]])");
    f->TabbedNotebook1->setCurrentIndex(1);
    QCOMPARE(texte(nehmen()), meldungen.contains(kSteil) ? QStringList{kSteil} : QStringList{});
    QCOMPARE(f->LetzteKorrekturen().neigungGekappt, meldungen.contains(kSteil));
  }

  // Wind onto the eaves wall above 30°: the suction of F, G, H on the windward slope fades
  // to 0 at 45°; the leeward I keeps −0.4, so the ratios need no q_p.
  void traufsogZwischen30Und45Grad() {
    // Pitch atan(7.6733 / 10) = 37.50°.
    anwenden(R"([["Auswahl_Dach","Satteldach"],["Feld_Hoehe2","10"],["Feld_Hoehe1","17.6733"]])");
    QCOMPARE(f->Feld_alpha->text(), QStringLiteral("37.50"));
    f->TabbedNotebook1->setCurrentIndex(1);
    auto verhaeltnis = [&](int zone) {
      const auto& w = f->Zonenlasten().W2.wDach;
      // Dividing by zone I− (index 6) cancels q_p.
      return static_cast<double>(w[zone]) / w[6];  // over I-
    };
    QCOMPARE(qRound(verhaeltnis(0) * 1e4), 6250);  // F-: −0.25 / −0.4 (c_pe,10)
    QCOMPARE(qRound(verhaeltnis(2) * 1e4), 6250);  // G-
    QCOMPARE(qRound(verhaeltnis(4) * 1e4), 2500);  // H-: −0.1
    f->TabbedNotebook1->setCurrentIndex(0);
    // An area of 1 m² switches to c_pe,1.
    anwenden(R"([["RB_Area2",true],["E_Area","1"]])");
    f->TabbedNotebook1->setCurrentIndex(1);
    QCOMPARE(qRound(verhaeltnis(0) * 1e4), 18750);  // F-: −0.75 / −0.4 (c_pe,1)
    QCOMPARE(qRound(verhaeltnis(2) * 1e4), 18750);
    QCOMPARE(qRound(verhaeltnis(4) * 1e4), 2500);
  }

  // Zoom, view and page selection all recompute; selecting the page resets the zoom.
  void ergebnisseiteSteuerung() {
    QVERIFY(!f->gerechnet());
    f->Skalierung->setValue(0);  // page 1 shown: the zoom is set but nothing is drawn yet
    QCOMPARE(f->Ansichtszustand().zoomstufe, 0);
    QVERIFY(!f->gerechnet());
    f->TabbedNotebook1->setCurrentIndex(1);
    QVERIFY(f->gerechnet());
    // Showing the page resets the zoom bar to the middle, 3, which means factor 1.0.
    QCOMPARE(f->Skalierung->value(), 3);
    QCOMPARE(f->Ansicht().Skalierungsfaktor, 1.0f);
    // The default building fits by the width of view 2: 0.65 · 505 / (10 + 30) px/m.
    QCOMPARE(f->Ansicht().MassstabW1, 8.20625f);
    // 20 · 8.20625 = 164.125 px, added to the 101.71 px origin.
    QCOMPARE(f->TransXW1(f->Ansicht().X0W1 + 20, 0), 266);  // 101.71 + 164.125
    f->Skalierung->setValue(0);
    QCOMPARE(f->Ansicht().Skalierungsfaktor, 0.7f);
    // The scale follows the zoom factor and is held as Single; both views use the same scale.
    QCOMPARE(f->Ansicht().MassstabW1, wind::Single(0.7 * 8.20625));
    QCOMPARE(f->Ansicht().MassstabW2, f->Ansicht().MassstabW1);
    f->Skalierung->setValue(6);
    QCOMPARE(f->Ansicht().Skalierungsfaktor, 1.3f);
    QCOMPARE(f->Ansicht().MassstabW1, wind::Single(1.3f * 8.20625f));
    // Clicking the tab of the page shown resets the bar to the middle.
    QTest::mouseClick(f->TabbedNotebook1->tabBar(), Qt::LeftButton, {},
                      f->TabbedNotebook1->tabBar()->tabRect(1).center());
    // The bar returns to 3, and the scale returns with it.
    QCOMPARE(f->Skalierung->value(), 3);
    QCOMPARE(f->Ansicht().MassstabW1, 8.20625f);
    f->Skalierung->setValue(6);
    // Switching the view also resets the zoom to 3.
    anwenden(R"([["Bit_Ansicht","klick"]])");
    QCOMPARE(f->Bit_Ansicht->text(), QStringLiteral("Vorderansicht"));
    QVERIFY(f->Ansichtszustand().rueckansicht);
    QCOMPARE(f->Ansicht().Rueckansicht, 1.0f);
    QCOMPARE(f->Skalierung->value(), 3);
    anwenden(R"([["Bit_Ansicht","klick"]])");
    QCOMPARE(f->Bit_Ansicht->text(), QStringLiteral("Rückansicht"));
    // A changed input is taken up when the page is shown again.
    f->TabbedNotebook1->setCurrentIndex(0);
    anwenden(R"([["Feld_Breite","8"]])");
    f->TabbedNotebook1->setCurrentIndex(1);
    QCOMPARE(f->Zonenlasten().W1.Breite, 8.0f);
    // An 8 m width gives 2 strips.
    QCOMPARE(f->Zonenlasten().W1.Streifen, 2);
  }

  // The result page of the default building: every picture at its label's size and in the
  // colours it is drawn with.
  void ergebnisbilder() {
    f->TabbedNotebook1->setCurrentIndex(1);
    const QPalette& pal = f->palette();
    const QColor druck(255, 0, 0), sog = pal.color(QPalette::Active, QPalette::Highlight),
                 druckSog(128, 0, 128), koerper(128, 128, 128), flaeche = pal.color(QPalette::Active, QPalette::Button);
    // Both colours must differ from what they are drawn on, or the colour checks below would prove
    // nothing.
    QVERIFY(sog != druck && flaeche != QColor(Qt::white));
    // Each row gives a label, its expected size and the colours that must each appear on it at
    // least once.
    const struct {
      QLabel* bild;
      QSize groesse;
      QList<QColor> farben;
    } soll[] = {
        {f->Image1, {505, 457}, {druck, sog, druckSog, koerper, Qt::white, Qt::black}},
        {f->Image2, {505, 457}, {druck, sog, druckSog, koerper, flaeche, Qt::black}},  // q label on the button face
        {f->Image6, {404, 205}, {flaeche, Qt::black}},
        {f->Image7, {905, 2}, {flaeche, Qt::black}},
        {f->Image8, {404, 205}, {flaeche, Qt::black}},
        {f->Image9, {300, 40}, {flaeche, Qt::black}},
    };
    for (const auto& s : soll) {
      const QString name = s.bild->objectName();
      QVERIFY2(!s.bild->pixmap().isNull(), qPrintable(name));
      QCOMPARE(s.bild->size(), s.groesse);
      QCOMPARE(s.bild->pixmap().size(), s.groesse);
      const QImage b = bildVon(s.bild);
      for (const QColor& c : s.farben) QVERIFY2(anzahl(b, c) > 0, qPrintable(name + ": " + c.name()));
    }
    // The windward block covers the middle of the front face; the body fills much of view 1.
    const QImage bild1 = bildVon(f->Image1);
    const lastaro3d::Ansichtswerte& a = f->Ansicht();
    // The middle of the front face in view 1, mapped to pixels.
    const QPoint vorne(f->TransXW1(a.X0W1 + a.BreiteW1 / 2, 0), f->TransYW1(a.Y0W1 - a.Hoehe1 / 2, 0));
    QCOMPARE(bild1.pixelColor(vorne), druck);
    QVERIFY(anzahl(bild1, druck) > 10000 && anzahl(bild1, koerper) > 10000);
    // The separator: one black line over the full width.
    const QImage bild7 = bildVon(f->Image7);
    // As many black pixels as the picture is wide: one full line.
    QCOMPARE(anzahl(bild7, Qt::black), bild7.width());
    // View 2 lies over view 1: its white ground is transparent, all else opaque (labels on
    // white stay readable).
    const QImage bild2 = bildVon(f->Image2);
    // View 2 is transparent at its corner, and more than a quarter of it is transparent; no pixel
    // may be half transparent.
    QCOMPARE(qAlpha(bild2.pixel(0, 0)), 0);
    int durchsichtig = 0, halb = 0;
    for (int y = 0; y < bild2.height(); ++y)
      for (int x = 0; x < bild2.width(); ++x) {
        const int alpha = qAlpha(bild2.pixel(x, y));
        durchsichtig += alpha == 0;
        halb += alpha != 0 && alpha != 255;
      }
    QVERIFY(durchsichtig > bild2.width() * bild2.height() / 4);
    QCOMPARE(halb, 0);
    // The pictures kept for the files are those on screen, view 2 on its white ground.
    const QString bilder = ordner.filePath(QStringLiteral("bilder"));
    // Writes the pictures as shown on screen.
    QVERIFY(f->Bilder_speichern(bilder));
    QCOMPARE(QImage(bilder + QStringLiteral("/Image1.png")).convertToFormat(QImage::Format_ARGB32), bild1);
    const QImage datei2(bilder + QStringLiteral("/Image2.png"));
    // The saved view 2 has no alpha: its transparent pixels became white, so its white pixels are
    // the old white plus the old transparent ones.
    QVERIFY(!datei2.hasAlphaChannel());
    QCOMPARE(anzahl(datei2, Qt::white), durchsichtig + anzahl(bild2, Qt::white));
  }

  // Zoom bar and view button draw anew: other pictures, and the same ones again on the way back.
  void ergebnisbilderZoomUndAnsicht() {
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->TabbedNotebook1->setCurrentIndex(1);
    const QColor druck(255, 0, 0), sog = f->palette().color(QPalette::Active, QPalette::Highlight),
                 koerper(128, 128, 128);
    const QImage start1 = bildVon(f->Image1), start2 = bildVon(f->Image2);
    const int koerperStart = anzahl(start1, koerper);

    // End and Home take the bar to 6 and 0; a larger scale shows more body pixels and a smaller
    // one fewer.
    QTest::keyClick(f->Skalierung, Qt::Key_End);
    QCOMPARE(f->Skalierung->value(), 6);
    QVERIFY(bildVon(f->Image1) != start1 && bildVon(f->Image2) != start2);
    QVERIFY(anzahl(bildVon(f->Image1), koerper) > koerperStart);
    QTest::keyClick(f->Skalierung, Qt::Key_Home);
    QCOMPARE(f->Skalierung->value(), 0);
    QVERIFY(anzahl(bildVon(f->Image1), koerper) < koerperStart);
    // Back at 3, both pictures are identical to the start.
    f->Skalierung->setValue(3);
    QCOMPARE(bildVon(f->Image1), start1);
    QCOMPARE(bildVon(f->Image2), start2);

    // Seen from the rear the leeward suction block is in front and the windward one behind.
    QTest::mouseClick(f->Bit_Ansicht, Qt::LeftButton);
    const QImage rueck1 = bildVon(f->Image1);
    QVERIFY(rueck1 != start1 && bildVon(f->Image2) != start2);
    const lastaro3d::Ansichtswerte& a = f->Ansicht();
    const QPoint vorne(f->TransXW1(a.X0W1 + a.BreiteW1 / 2, 0), f->TransYW1(a.Y0W1 - a.Hoehe1 / 2, 0));
    // Seen from the rear, the middle of the front face shows suction instead of pressure.
    QCOMPARE(rueck1.pixelColor(vorne), sog);
    QVERIFY(anzahl(rueck1, druck) < anzahl(start1, druck) / 2);
    QTest::mouseClick(f->Bit_Ansicht, Qt::LeftButton);
    QCOMPARE(bildVon(f->Image1), start1);
    QCOMPARE(bildVon(f->Image2), start2);
  }

  // "Drucken…" opens the header of the sheet (window-modal); its print button with a file name
  // as the answer writes the sheet as A4 portrait pages, the header on each, every page numbered.
  void druckenAlsPdf_data() {
    QTest::addColumn<QString>("projektdatei");
    QTest::addColumn<QString>("projekt");
    QTest::newRow("nicht gespeichert") << QString() << "Projekt: nicht gespeichert";
    QTest::newRow("gespeichert") << "/ablage/buero/halle.json" << "Projekt: halle.json";
  }
  void druckenAlsPdf() {
    if (!popplerDa()) QSKIP(kKeinPoppler);
    QFETCH(QString, projektdatei);
    QFETCH(QString, projekt);
    // The property stands in for a project the window was loaded from.
    if (!projektdatei.isEmpty()) f->setProperty(wind::kProjektdateiEigenschaft, projektdatei);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->TabbedNotebook1->setCurrentIndex(1);
    nehmen();
    TBlattkopf* kopf = f->blattkopf();
    QTest::mouseClick(f->B_Drucken, Qt::LeftButton);
    QVERIFY(kopf->isVisible());
    // The header dialog is window-modal, so it blocks only this window.
    QCOMPARE(kopf->windowModality(), Qt::WindowModal);
    QTest::keyClicks(kopf->Feld_Titel, QStringLiteral("Halle 3"));
    QTest::keyClicks(kopf->Feld_Position, QStringLiteral("Pos. 4.1"));
    QTest::keyClicks(kopf->Feld_Bearbeiter, QStringLiteral("B. Ing"));
    const QString pdf = ordner.filePath(QStringLiteral("blatt.pdf"));
    // Removes a PDF left by an earlier row, so the existence check below proves a new write.
    QFile::remove(pdf);
    const QDate heute = QDate::currentDate();
    // Preset answer of the file dialog that the print button asks.
    wind::Dialogantwort::setzen(pdf);
    QTest::mouseClick(kopf->B_Kopf_Drucken, Qt::LeftButton);
    QVERIFY(!wind::Dialogantwort::nehmen());  // the answer is used up
    QVERIFY(!kopf->isVisible());
    QVERIFY(QFileInfo::exists(pdf));
    QVERIFY(nehmen().isEmpty());

    const QString info = poppler(QStringLiteral("pdfinfo"), {pdf});
    // The page count is read from pdfinfo's "Pages:" line.
    const auto seiten = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(info);
    QVERIFY2(seiten.hasMatch(), qPrintable(info));
    const int n = seiten.captured(1).toInt();
    QVERIFY(n >= 3);
    // A4 is 595 × 842 pt; pdfinfo may print 841.89 instead of 842.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x (841\\.\\d+|842) pts \\(A4\\)"))),
             qPrintable(info));
    QString alles;
    for (int s = 1; s <= n; ++s) {
      // Reading one page at a time checks that the header and page number are on every page.
      const QString text = poppler(QStringLiteral("pdftotext"),
                                   {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(s),
                                    QStringLiteral("-l"), QString::number(s), pdf, QStringLiteral("-")})
                               .replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
      for (const QString& t : {QStringLiteral("Lastaro3D 1.0 – Halle 3"), QStringLiteral("Position: Pos. 4.1"),
                               QStringLiteral("Bearbeiter: B. Ing"), projekt, QStringLiteral("Seite %1 von %2").arg(s).arg(n)})
        QVERIFY2(text.contains(t), qPrintable(QStringLiteral("Seite %1: %2\n%3").arg(s).arg(t, text)));
      QVERIFY2(text.contains(QStringLiteral("Datum: ") + heute.toString(QStringLiteral("dd.MM.yyyy"))) ||
                   text.contains(QStringLiteral("Datum: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))),
               qPrintable(text));
      alles += text;
    }
    // Subscript markup such as "_{p}" must not reach the printed text.
    QVERIFY2(!alles.contains(QStringLiteral("_{")), qPrintable(alles));
    const QStringList soll = {
        QStringLiteral("Allgemeines Verfahren"), QStringLiteral("Windzone II"), QStringLiteral("Geländekategorie II"),
        QStringLiteral("Flachdach"), QStringLiteral("Keine Öffnungen > 1 %"), QStringLiteral("Windrichtung 1: Anströmung"),
        QStringLiteral("Windrichtung 2: Anströmung"), QStringLiteral("DIN 1055-4:2005-03, 12.1.2, Tab. 3"),
        QStringLiteral("DIN 1055-4:2005-03, 12.1.3, Tab. 4"), QStringLiteral("DIN 1055-4:2005-03, 12.1.8"),
        QStringLiteral("Windrichtung 1 – Vorderansicht"), QStringLiteral("Windrichtung 2 – Vorderansicht"),
        QStringLiteral("Windrichtung 1 – Rückansicht"), QStringLiteral("Windrichtung 2 – Rückansicht"),
        QStringLiteral("Abmessungen der Lastzonen [m]"), QStringLiteral("Hinweise")};
    for (const QString& t : soll) QVERIFY2(alles.contains(t), qPrintable(t + "\n" + alles));
    if (!projektdatei.isEmpty()) QVERIFY(!alles.contains(QStringLiteral("/ablage")));
  }

  // A list of the simplified method stays on screen after the switch to Solari; the sheet
  // names the category the calculation used.
  void druckenSolariNenntGerechnetesGelaende() {
    if (!popplerDa()) QSKIP(kKeinPoppler);
    f->BV_VV->click();
    wind::waehleEintrag(f->Auswahl_WZ, 3);
    wind::waehleEintrag(f->Auswahl_GK_VV_WZ4, 2);
    f->BV_K1->click();
    QVERIFY(!f->Auswahl_GK_VV_WZ4->isHidden());
    f->TabbedNotebook1->setCurrentIndex(1);
    nehmen();
    const QString pdf = ordner.filePath(QStringLiteral("solari.pdf"));
    f->B_Drucken->click();
    wind::Dialogantwort::setzen(pdf);
    f->blattkopf()->B_Kopf_Drucken->click();
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Verfahren nach Solari")), qPrintable(text));
    // The sheet names the category the calculation used, not the entry of the simplified list
    // still on screen.
    QVERIFY(text.contains(QStringLiteral("Geländekategorie II")));
    QVERIFY(!text.contains(QStringLiteral("Inseln der Nordsee")));
  }

  // An empty answer is a cancelled dialog: nothing written; closing the header prints nothing
  // and keeps its texts.
  void druckenAbgebrochen() {
    f->TabbedNotebook1->setCurrentIndex(1);
    const QStringList vorher = QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    TBlattkopf* kopf = f->blattkopf();
    f->B_Drucken->click();
    QTest::keyClicks(kopf->Feld_Position, QStringLiteral("Pos. 7"));
    kopf->B_Kopf_Schliessen->click();
    QVERIFY(!kopf->isVisible());
    f->B_Drucken->click();
    // Closing the header keeps its texts for the next print.
    QCOMPARE(kopf->Feld_Position->text(), QStringLiteral("Pos. 7"));
    // An empty answer counts as a cancelled file dialog.
    wind::Dialogantwort::setzen(QString());
    kopf->B_Kopf_Drucken->click();
    QVERIFY(!wind::Dialogantwort::nehmen());
    QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
    QVERIFY(nehmen().isEmpty());
    // A sheet that cannot be written is reported, not passed over.
    f->B_Drucken->click();
    // A path that cannot be written must give exactly one message naming it.
    wind::Dialogantwort::setzen(QStringLiteral("/nonexistent-dir/blatt.pdf"));
    kopf->B_Kopf_Drucken->click();
    const QList<wind::Meldung> m = nehmen();
    QCOMPARE(m.size(), 1);
    QVERIFY(m[0].text.contains(QStringLiteral("/nonexistent-dir/blatt.pdf kann nicht geschrieben werden.")));
  }

  // Unattended (a project replayed, --calc) nothing waits in the print dialog: the question
  // without an answer is reported and the button does nothing else.
  void druckenUnbeaufsichtigt() {
    // Both buttons carry the same question marker; replays use it to know which answer they wait
    // for.
    QCOMPARE(f->B_Drucken->property(wind::kFragtEigenschaft).toString(), QString::fromLatin1(wind::kFragtDruck));
    QCOMPARE(f->blattkopf()->B_Kopf_Drucken->property(wind::kFragtEigenschaft).toString(),
             QString::fromLatin1(wind::kFragtDruck));
    wind::Dialogantwort::unbeaufsichtigt(true);
    f->B_Drucken->click();
    f->blattkopf()->B_Kopf_Drucken->click();
    wind::Dialogantwort::unbeaufsichtigt(false);
    // The question left unanswered is recorded with its text, and no message box is raised.
    QCOMPARE(wind::Dialogantwort::fehlendeNehmen(), std::optional<QString>(QStringLiteral("Ergebnisblatt drucken")));
    QVERIFY(nehmen().isEmpty());
  }

  // Project files written before the sheet had a header answer "Drucken…" with the PDF:
  // it is printed at once, without the header dialog.
  void druckenMitPdfAlsAntwort() {
    const QString pdf = ordner.filePath(QStringLiteral("alt.pdf"));
    wind::Projekttreiber treiber(lastaro3d::Programm().fenster(f.get()));
    wind::Dialogantwort::unbeaufsichtigt(true);
    // In this older form the step's value is the PDF path itself.
    const auto problem = treiber.anwenden({QStringLiteral("B_Drucken"), pdf});
    wind::Dialogantwort::unbeaufsichtigt(false);
    QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
    QVERIFY(QFileInfo(pdf).size() > 0);
    // The PDF is written directly, without the header dialog and without leaving an unanswered
    // question.
    QVERIFY(!f->blattkopf()->isVisible());
    QVERIFY(!wind::Dialogantwort::fehlendeNehmen());
    QVERIFY(nehmen().isEmpty());
  }

  // Every picture is written through a checked write: a file that cannot take it (here a
  // device that is always full) is an error naming it, never a success.
  void bilderVolleFestplatte() {
    // Skipped where the system has no /dev/full.
    if (!QFileInfo::exists(QStringLiteral("/dev/full"))) QSKIP("/dev/full fehlt");
    f->TabbedNotebook1->setCurrentIndex(1);
    nehmen();
    const QString bilder = ordner.filePath(QStringLiteral("voll"));
    QVERIFY(QDir().mkpath(bilder));
    // A symbolic link named Image1.png points at /dev/full, so writing that picture fails for lack
    // of space.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), QDir(bilder).filePath(QStringLiteral("Image1.png"))));
    QString fehler;
    // Saving must return false and name the file that failed.
    QVERIFY(!f->Bilder_speichern(bilder, &fehler));
    QVERIFY2(fehler.contains(QStringLiteral("Image1.png")), qPrintable(fehler));
  }

  // --calc with result files: the sheet and the pictures of the result page, the same JSON.
  void rechnenMitErgebnisdateien_data() {
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<bool>("bilder");
    QTest::newRow("PDF und Bilder") << true << true;
    QTest::newRow("nur PDF") << true << false;
    QTest::newRow("nur Bilder") << false << true;
  }
  void rechnenMitErgebnisdateien() {
    QFETCH(bool, pdf);
    QFETCH(bool, bilder);
    if (pdf && !popplerDa()) QSKIP(kKeinPoppler);
    // A fixture project from the folder given at build time.
    const QString projekt = QStringLiteral(LASTARO3D_PROJEKTE "/satteldach_schlank.json");
    QTemporaryDir aus;
    const QString blatt = aus.filePath(QStringLiteral("blatt.pdf")), bildordner = aus.filePath(QStringLiteral("neu/bilder"));
    QStringList argumente = {QStringLiteral("--calc"), projekt};
    if (pdf) argumente << QStringLiteral("--pdf") << blatt;
    if (bilder) argumente << QStringLiteral("--bilder") << bildordner;
    const wind::test::Lauf l = wind::test::Ausfuehren(QStringLiteral(LASTARO3D_EXE), argumente);
    QCOMPARE(l.exit, 0);
    QVERIFY2(l.fehler.isEmpty(), l.fehler.constData());
    // Run without result files; the JSON printed must be the same either way.
    const wind::test::Lauf ohne = wind::test::Ausfuehren(QStringLiteral(LASTARO3D_EXE), {QStringLiteral("--calc"), projekt});
    QCOMPARE(QJsonDocument::fromJson(l.aus), QJsonDocument::fromJson(ohne.aus));
    QVERIFY(QJsonDocument::fromJson(l.aus).object().contains(QStringLiteral("ergebnisse")));

    // The PDF exists exactly when --pdf was given.
    QCOMPARE(QFileInfo::exists(blatt), pdf);
    if (pdf) {
      const QString text = pdfText(blatt);
      QVERIFY2(text.contains(QStringLiteral("Projekt: satteldach_schlank.json")), qPrintable(text));
      QVERIFY2(text.contains(QStringLiteral("Satteldach")) && text.contains(QStringLiteral("Windzone III")),
               qPrintable(text));
    }

    // The picture folder is created, including its parent "neu", only when --bilder was given.
    QCOMPARE(QFileInfo::exists(bildordner), bilder);
    if (!bilder) return;
    // Name order; Image7, the separator, is not among the written files.
    const QStringList namen = {"Image1.png", "Image2.png", "Image6.png", "Image8.png", "Image9.png"};
    QCOMPARE(QDir(bildordner).entryList(QDir::Files, QDir::Name), namen);
    for (const QString& name : namen) {
      const QImage bild(QDir(bildordner).filePath(name));
      // Each written picture must have the size of the label of the same name in this test's
      // window.
      const auto* label = f->findChild<QLabel*>(QFileInfo(name).completeBaseName());
      QVERIFY(label);
      QCOMPARE(bild.size(), label->size());
    }
    const QImage bild1(QDir(bildordner).filePath(QStringLiteral("Image1.png")));
    QVERIFY(anzahl(bild1, QColor(255, 0, 0)) > 0 && anzahl(bild1, QColor(128, 128, 128)) > 0);
  }

  // Exit codes of the result files: 3 when one cannot be written (the JSON is printed all the
  // same), 2 for a command-line or project error (nothing printed, nothing written).
  void ergebnisdateiFehler_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("nichtDa");
    const QString projekt = QStringLiteral(LASTARO3D_PROJEKTE "/attika.json");
    const QString pdf = ordner.filePath(QStringLiteral("fehler.pdf"));
    // This plain file sits where a folder would be needed, so a folder inside it cannot be
    // created.
    const QString datei = ordner.filePath(QStringLiteral("keinordner"));  // a file, created by the test
    QTest::newRow("PDF-Ordner fehlt") << QStringList{"--calc", projekt, "--pdf", "/nonexistent-dir/x.pdf"} << 3
                                      << "/nonexistent-dir/x.pdf kann nicht geschrieben werden." << QString();
    QTest::newRow("Bildordner unmoeglich") << QStringList{"--calc", projekt, "--bilder", datei + "/bilder"} << 3
                                           << datei + "/bilder kann nicht angelegt werden." << QString();
    // A failed sheet does not keep the pictures from being written.
    QTest::newRow("PDF scheitert, Bilder nicht")
        << QStringList{"--calc", projekt, "--pdf", "/nonexistent-dir/x.pdf", "--bilder", ordner.filePath("da")} << 3
        << "/nonexistent-dir/x.pdf kann nicht geschrieben werden." << QString();
    // Without --calc the program refuses with exit code 2 and does not create the PDF.
    QTest::newRow("PDF ohne calc") << QStringList{"--pdf", pdf} << 2
                                   << "--pdf und --bilder gibt es nur zusammen mit --calc." << pdf;
    QTest::newRow("Bilder mit Projekt ohne calc") << QStringList{projekt, "--bilder", ordner.filePath("b")} << 2
                                                  << "--pdf und --bilder gibt es nur zusammen mit --calc."
                                                  << ordner.filePath("b");
    QTest::newRow("PDF ohne Dateiname") << QStringList{"--calc", projekt, "--pdf"} << 2
                                        << "--pdf erwartet eine PDF-Datei." << QString();
    // A missing project is a project error: exit code 2 and no PDF.
    QTest::newRow("Projektdatei fehlt") << QStringList{"--calc", ordner.filePath("fehlt.json"), "--pdf", pdf} << 2
                                        << "Die Datei gibt es nicht." << pdf;
  }
  void ergebnisdateiFehler() {
    QFETCH(QStringList, argumente);
    QFETCH(int, exit);
    QFETCH(QString, meldung);
    QFETCH(QString, nichtDa);
    {
      // The plain file is recreated for every row, because the rows rely on it.
      QFile d(ordner.filePath(QStringLiteral("keinordner")));
      QVERIFY(d.open(QIODevice::WriteOnly));
    }
    const wind::test::Lauf l = wind::test::Ausfuehren(QStringLiteral(LASTARO3D_EXE), argumente);
    QCOMPARE(l.exit, exit);
    const QString fehler = QString::fromUtf8(l.fehler);
    QVERIFY2(fehler.contains(meldung), qPrintable(fehler));
    // Exit code 3 reports on stderr with the program's prefix and still prints the results on
    // stdout.
    if (exit == 3) {
      QVERIFY2(fehler.startsWith(QStringLiteral("lastaro3d: ")), qPrintable(fehler));
      QVERIFY(QJsonDocument::fromJson(l.aus).object()[QStringLiteral("ergebnisse")].toObject().contains(
          QStringLiteral("W1")));
    } else {
      // Exit code 2 prints nothing on stdout.
      QVERIFY(l.aus.isEmpty());
    }
    if (!nichtDa.isEmpty()) QVERIFY2(!QFileInfo::exists(nichtDa), qPrintable(nichtDa));
    // When the picture folder "da" comes last, the pictures must be written although the PDF
    // failed.
    if (argumente.contains(QStringLiteral("--bilder")) && argumente.last() == ordner.filePath("da"))
      QVERIFY(QFileInfo::exists(ordner.filePath("da/Image1.png")));
  }

  // A program without result files refuses --pdf and --bilder before it calculates.
  void ohneErgebnisdateien() {
    wind::Programm ohne = lastaro3d::Programm();
    // Without an output handler the program has no result files.
    ohne.ausgaben = nullptr;
    QByteArray argumente[] = {"prog", "--calc", LASTARO3D_PROJEKTE "/attika.json", "--bilder",  // NOLINT(bugprone-suspicious-missing-comma)
                              ordner.filePath(QStringLiteral("nie")).toLocal8Bit()};
    // argv ends with a null pointer, as C's main expects; argc is 5.
    char* argv[] = {argumente[0].data(), argumente[1].data(), argumente[2].data(), argumente[3].data(),
                    argumente[4].data(), nullptr};
    // The program refuses with exit code 2 before calculating, so the folder is never created.
    QCOMPARE(wind::ProgrammAusfuehren(5, argv, ohne), 2);
    QVERIFY(!QFileInfo::exists(ordner.filePath(QStringLiteral("nie"))));
  }


  // The built program, end to end: every fixture in projekte/ against its expected values.
  void rechnenOhneFenster_data() {
    QTest::addColumn<QString>("projekt");
    // One data row per fixture file, named after the file.
    for (const QString& projekt : wind::test::Fixturen(QStringLiteral(LASTARO3D_PROJEKTE)))
      QTest::newRow(qPrintable(QFileInfo(projekt).completeBaseName())) << projekt;
  }
  void rechnenOhneFenster() {
    QFETCH(QString, projekt);
    QJsonObject aus;
    // FitxurPruefen runs the built program on the fixture and returns a list of differences from
    // the expected values; an empty list passes.
    const QStringList abweichungen = wind::test::FixturPruefen(QStringLiteral(LASTARO3D_EXE), projekt, &aus);
    QVERIFY2(abweichungen.isEmpty(), qPrintable(abweichungen.join(QLatin1Char('\n'))));
  }
};

// QTEST_MAIN builds the application object and runs every private slot. The .moc include is needed
// because the class with Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(Modul1Test)
#include "modul1_test.moc"
