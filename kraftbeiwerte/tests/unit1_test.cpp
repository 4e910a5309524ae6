// Kraftbeiwerte's main window driven as a person would: keys, clicks, focus; project files and
// the built program's --calc.
#include "Eingaben.h"
#include "Fixturen.h"
#include "Hilfe.h"
#include "Kraftbeiwerte.h"
#include "Meldungen.h"
#include "Programmrahmen.h"
#include "Projektdatei.h"
#include "Steuerelemente.h"
#include "Unit1.h"
#include "Unit4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>

#include <cmath>

using wind::Meldungsdienst::nehmen;

using wind::test::schritteAus;
using wind::test::texte;

namespace {

QString zelle(const QTableWidget* g, int r, int s) {
  const QTableWidgetItem* z = g->item(r, s);
  return z ? z->text() : QString();
}

void schreibeZelle(QTableWidget* g, int r, int s, const QString& t) {
  if (!g->item(r, s)) g->setItem(r, s, new QTableWidgetItem);
  g->item(r, s)->setText(t);
}

const QString kHilfeFehler = QStringLiteral(
    "Beim Öffnen der Hilfedatei ist ein Fehler aufgetreten. Möglicherweise befindet sich die Hilfedatei "
    "nicht im Installationsordner.");

}  // namespace

class Unit1Test : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> f;
  QTemporaryDir ordner;

  QList<QWidget*> fenster(TForm1* w) const { return kraftbeiwerte::Programm().fenster(w); }
  void anwenden(TForm1* w, const char* json) {
    wind::Projekttreiber treiber(fenster(w));
    for (const auto& s : schritteAus(json)) {
      const auto problem = treiber.anwenden(s);
      QVERIFY2(!problem, qPrintable(s.ziel + ": " + problem.value_or(QString())));
    }
  }
  bool sichtbar(const QWidget* w) const { return wind::Projekttreiber(fenster(f.get())).angezeigt(w); }

 private slots:
  void initTestCase() {
    wind::Meldungsdienst::aufzeichnen(true);
    QVERIFY(ordner.isValid());
    QDir::setCurrent(ordner.path());  // no help document here
  }
  void init() {
    f = ErstelleKraftbeiwerte();
    QCoreApplication::processEvents();
    nehmen();
  }
  void cleanup() {
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void startzustand() {
    QCOMPARE(f->windowTitle(),
             QStringLiteral("Borella     Aerodynamische Kraftbeiwerte für Fachwerkgittermaste - Version 1.1"));
    QCOMPARE(f->ComboBox1->currentText(), QStringLiteral("Sternfachwerk"));
    QCOMPARE(f->rg2->itemText(), QStringLiteral("quadratische Schaftform"));
    QCOMPARE(f->rg3->itemText(), QStringLiteral("kantige Profile"));
    QCOMPARE(f->RadioGroup1->itemText(), QStringLiteral("Ja"));
    QCOMPARE(f->RadioGroup2->itemText(), QStringLiteral("ohne Antenne"));
    for (QCheckBox* c : {f->cb1, f->cb2, f->cb3, f->CheckBox1, f->CheckBox2, f->CheckBox3, f->CheckBox4})
      QVERIFY2(c->isChecked(), qPrintable(c->objectName()));
    QVERIFY(!f->CheckBox5->isChecked());

    const std::pair<QLineEdit*, const char*> texte[] = {
        {f->Edit9, "3.00"}, {f->Edit10, "5.00"}, {f->Edit2, "0.20"},  {f->Edit5, "0.08"},
        {f->Edit6, "0.10"}, {f->Edit7, "-"},     {f->Edit8, "3"},     {f->Edit17, "1"},
        {f->Edit3, "300.00"}, {f->Edit22, "3.5"}, {f->Edit13, "1.40"}, {f->Edit15, "1.25"},
        // The start-up evaluation: panel areas, Reynolds numbers, DIN V 4131 without reduction.
        {f->Edit11, "3.167"}, {f->Edit12, "15.000"}, {f->Edit1, "0.211"}, {f->Edit18, "0.633"},
        {f->Edit16, "631049"}, {f->Edit19, "0.080"}, {f->Edit20, "252419"},
        {f->Edit4, "0.0"}, {f->Edit21, "0.544"}, {f->Edit14, "1.00"}};
    for (const auto& [feld, t] : texte) QCOMPARE(feld->text(), QString::fromUtf8(t));

    // Shown: the method group with its ESDU question, the slenderness box, the star lattice.
    for (QWidget* w : std::initializer_list<QWidget*>{f->RadioGroup1, f->Label22, f->GroupBox9, f->CheckBox5,
                                                       f->Image3, f->StringGrid1, f->Edit11})
      QVERIFY2(sichtbar(w), qPrintable(w->objectName()));
    for (QWidget* w : std::initializer_list<QWidget*>{f->GroupBox4, f->Edit17, f->Label20, f->Label32, f->Edit3,
                                                       f->Edit22, f->Edit14, f->StringGrid2, f->Image1, f->Image2,
                                                       f->Image4, f->Image5, f->form4()})
      QVERIFY2(!sichtbar(w), qPrintable(w->objectName()));
    for (QLineEdit* e : {f->Edit11, f->Edit12, f->Edit1, f->Edit18, f->Edit4, f->Edit21, f->Edit14, f->Edit16,
                         f->Edit19, f->Edit20})
      QVERIFY2(e->isReadOnly(), qPrintable(e->objectName()));

    // Both grids: the header cells, the directions.
    const QStringList kopf0 = {"", "", "Cw*a", "", "", "Cq*a"}, kopf1 = {"", "DIN 4131", "DIN EN 1993", "ESDU", "", "ESDU"};
    for (QTableWidget* g : {f->StringGrid1, f->StringGrid2})
      for (int s = 0; s < 6; ++s) {
        QCOMPARE(zelle(g, 0, s), kopf0[s]);
        QCOMPARE(zelle(g, 1, s), kopf1[s]);
      }
    QCOMPARE(f->StringGrid1->rowCount(), 10);
    const QStringList richtungen = {"0°", "15°", "30°", "45°", "60°", "75°", "90°", "180°"};
    for (int i = 0; i < 8; ++i) QCOMPARE(zelle(f->StringGrid1, 2 + i, 0), richtungen[i]);
    QCOMPARE(f->StringGrid2->rowCount(), 363);
    QCOMPARE(f->StringGrid2->columnCount(), 6);
    for (int k : {0, 1, 180, 360}) QCOMPARE(zelle(f->StringGrid2, 2 + k, 0), QString::number(k));
    QCOMPARE(f->Windrichtungen[360], 360.0f);
  }

  // Every number field, the read-only ones too: comma typed as point, other keys refused with
  // the message, Enter moves on.
  void tastenfilter() {
    f->show();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    anwenden(f.get(), R"([["rg3", "kreisförmige Profile"], ["CheckBox5", true]])");
    for (QLineEdit* feld : {f->Edit9, f->Edit10, f->Edit2, f->Edit5, f->Edit6, f->Edit7, f->Edit8, f->Edit11,
                            f->Edit12, f->Edit1, f->Edit18, f->Edit17, f->Edit3, f->Edit22, f->Edit13, f->Edit15}) {
      feld->setFocus();  // leaving the previous field may rewrite this one (the allowance pair)
      const QString vorher = feld->text();
      nehmen();
      feld->selectAll();
      QTest::keyClicks(feld, QStringLiteral("a-"));
      QCOMPARE(feld->text(), vorher);
      QCOMPARE(texte(nehmen()), QStringList(2, QStringLiteral("Bitte nur Ziffern und ein(!) Dezimaltrennzeichen eingeben!")));
      if (feld->isReadOnly()) continue;
      feld->selectAll();
      QTest::keyClicks(feld, QStringLiteral("4,5"));
      QCOMPARE(feld->text(), QStringLiteral("4.5"));
    }
    f->Edit9->setFocus();
    QTest::keyClick(f->Edit9, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f->Edit10);
  }

  // Leaving a checked field: a value at or below its bound is replaced, then reported.
  void pruefungAnDerGrenze_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("danach");
    QTest::addColumn<QString>("meldung");
    const QString eckstiel = QStringLiteral("Die Breite der Eckstiele muss mindestens 1 mm betragen.");
    QTest::newRow("Edit2 an der Grenze") << "Edit2" << "0.001" << "0.001" << eckstiel;
    QTest::newRow("Edit2 knapp darüber") << "Edit2" << "0.0011" << "0.0011" << QString();
    QTest::newRow("Edit2 leer") << "Edit2" << "" << "0.001" << eckstiel;
    QTest::newRow("Edit5 an der Grenze")
        << "Edit5" << "0.001" << "0.001" << "Die Breite der Diagonalen muss mindestens 1 mm betragen.";
    QTest::newRow("Edit6 null")
        << "Edit6" << "0" << "0.00001" << "Die Breite der Horizontalen muss mindestens 1/100 mm betragen.";
    QTest::newRow("Edit6 knapp darüber") << "Edit6" << "0.000011" << "0.000011" << QString();
    QTest::newRow("Edit10 an der Grenze") << "Edit10" << "0.01" << "0.010" << "Die Gefachhöhe muss größer als 10 mm sein.";
    QTest::newRow("Edit3 an der Grenze")
        << "Edit3" << "1" << "1.000" << "Die Gesamthöhe des Tragwerks muss größer als 1 m sein.";
    QTest::newRow("Edit3 darüber") << "Edit3" << "1.0001" << "1.0001" << QString();
    QTest::newRow("Edit22 an der Grenze")
        << "Edit22" << "0.001" << "0.001" << "Die mittlere Breite des Tragwerks muss größer als 1 mm sein.";
    QTest::newRow("Edit17 an der Grenze")
        << "Edit17" << "0.01" << "0.01" << "Die effektive Rauigkeit muss größer als 1/100 mm sein.";
    QTest::newRow("Edit13 darunter")
        << "Edit13" << "0.0005" << "0.001" << "Der Böengeschwindigkeitsdruck muss größer als 0.001 kN/m² sein.";
    QTest::newRow("Edit15 an der Grenze")
        << "Edit15" << "0.001" << "0.001" << "Die Luftdichte muss größer als 0.001 kg/m³ sein.";
    QTest::newRow("Edit15 darüber") << "Edit15" << "0.0011" << "0.0011" << QString();
    QTest::newRow("Edit9 ungeprüft") << "Edit9" << "0" << "0" << QString();
  }
  void pruefungAnDerGrenze() {
    QFETCH(QString, feld);
    QFETCH(QString, eingabe);
    QFETCH(QString, danach);
    QFETCH(QString, meldung);
    anwenden(f.get(), R"([["rg3", "kreisförmige Profile"], ["CheckBox5", true]])");
    nehmen();
    auto* e = f->findChild<QLineEdit*>(feld);
    QVERIFY(e);
    // The replacement must be in the field before the message is shown.
    qsizetype meldungenBeimErsatz = -1;
    connect(e, &QLineEdit::textChanged, this, [&] {
      if (e->text() == danach) meldungenBeimErsatz = wind::Meldungsdienst::aufgezeichnet().size();
    });
    wind::Projekttreiber(fenster(f.get())).anwenden({feld, eingabe});
    QCOMPARE(e->text(), danach);
    QCOMPARE(texte(nehmen()), meldung.isEmpty() ? QStringList() : QStringList{meldung});
    if (!meldung.isEmpty() && danach != eingabe) QCOMPARE(meldungenBeimErsatz, 0);
  }

  // The allowance in m² and in per cent exclude each other.
  void zuschlagspaar() {
    anwenden(f.get(), R"([["Edit7", "0.5"]])");
    QCOMPARE(f->Edit7->text(), QStringLiteral("0.5"));
    QCOMPARE(f->Edit8->text(), QStringLiteral("-"));
    anwenden(f.get(), R"([["Edit8", "4"]])");
    QCOMPARE(f->Edit8->text(), QStringLiteral("4"));
    QCOMPARE(f->Edit7->text(), QStringLiteral("-"));
    // Passing through a field that reads "-" changes nothing.
    wind::FeldEintippen(f->Edit7, QString());
    QCOMPARE(f->Edit7->text(), QString());
    QCOMPARE(f->Edit8->text(), QStringLiteral("-"));
    QVERIFY(nehmen().isEmpty());
  }

  // A method box clears the rows 0° … 90° of the visible grid and writes their directions
  // without degree signs; 180° keeps its values; the full grid loses that method's columns.
  void gitterJeVerfahren_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QList<int>>("spalten");
    QTest::newRow("cb1") << "cb1" << QList<int>{1};
    QTest::newRow("cb2") << "cb2" << QList<int>{2};
    QTest::newRow("cb3") << "cb3" << QList<int>{3, 5};
  }
  void gitterJeVerfahren() {
    QFETCH(QString, box);
    QFETCH(QList<int>, spalten);
    for (int r = 2; r < 10; ++r)
      for (int s = 1; s < 6; ++s) schreibeZelle(f->StringGrid1, r, s, QStringLiteral("w%1").arg(s));
    for (int r = 2; r < 363; ++r)
      for (int s = 1; s < 6; ++s) schreibeZelle(f->StringGrid2, r, s, QStringLiteral("v%1").arg(s));
    f->findChild<QCheckBox*>(box)->click();
    const QStringList ohneGrad = {"0", "15", "30", "45", "60", "75", "90"};
    for (int i = 0; i < 7; ++i) {
      QCOMPARE(zelle(f->StringGrid1, 2 + i, 0), ohneGrad[i]);
      for (int s = 1; s < 6; ++s) QCOMPARE(zelle(f->StringGrid1, 2 + i, s), QString());
    }
    QCOMPARE(zelle(f->StringGrid1, 9, 0), QStringLiteral("180°"));
    for (int s = 1; s < 6; ++s) QCOMPARE(zelle(f->StringGrid1, 9, s), QStringLiteral("w%1").arg(s));
    for (int r : {2, 100, 362})
      for (int s = 1; s < 6; ++s)
        QCOMPARE(zelle(f->StringGrid2, r, s), spalten.contains(s) ? QString() : QStringLiteral("v%1").arg(s));
    QCOMPARE(zelle(f->StringGrid2, 2, 0), QStringLiteral("0"));
  }

  // The bracing type shows its picture only; the diamond lattice hides the horizontals' field
  // with its caption and unit, keeps its text and gives it no width.
  void fachwerkbilder_data() {
    QTest::addColumn<QString>("typ");
    QTest::addColumn<int>("bild");
    const char* typen[] = {"Z-Fachwerk", "Rautenfachwerk", "Sternfachwerk", "Kreuzfachwerk", "K-Fachwerk"};
    for (int i = 0; i < 5; ++i) QTest::newRow(typen[i]) << QString::fromUtf8(typen[i]) << i;
  }
  void fachwerkbilder() {
    QFETCH(QString, typ);
    QFETCH(int, bild);
    // From the diamond lattice to the type, so that every switch back is seen as well.
    anwenden(f.get(), R"([["ComboBox1", "Rautenfachwerk"]])");
    QCoreApplication::processEvents();
    anwenden(f.get(), qPrintable(QStringLiteral(R"([["ComboBox1", "%1"]])").arg(typ)));
    QCoreApplication::processEvents();
    const QLabel* bilder[] = {f->Image1, f->Image2, f->Image3, f->Image4, f->Image5};
    for (int i = 0; i < 5; ++i) QVERIFY2(sichtbar(bilder[i]) == (i == bild), qPrintable(bilder[i]->objectName()));
    QList<QWidget*> zeileBH{f->Edit6};
    for (QLabel* l : f->GroupBox3->findChildren<QLabel*>())
      if (l->y() == f->Edit6->y() + 4) zeileBH << l;
    QCOMPARE(zeileBH.size(), 3);  // caption, field, unit
    const bool raute = bild == 1;
    for (QWidget* w : zeileBH) QVERIFY2(sichtbar(w) == !raute, qPrintable(w->objectName()));
    QCOMPARE(f->Edit6->text(), QStringLiteral("0.10"));
    QCOMPARE(f->Ergebnis().Horizontalenbreite, raute ? 0.0f : 0.1f);
    QCOMPARE(f->Edit19->text(), raute ? QStringLiteral("0.000") : QStringLiteral("0.080"));
  }

  // DIN V 4131 writes column 1 at the rows of its three directions in both grids and a blank
  // into the direction the shaft form does not have, over whatever the cells held.
  void din4131Spalte_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QList<int>>("zeilen1");  // rows 0°, 45°, 90°, 180° of StringGrid1
    QTest::addColumn<QStringList>("texte");
    QTest::newRow("quadratisch") << "quadratische Schaftform" << QList<int>{2, 5, 8, 9}
                                 << QStringList{"4.08", "5.8", "5.17", " "};
    QTest::newRow("dreieckig") << "dreieckige Schaftform" << QList<int>{2, 5, 8, 9}
                               << QStringList{"3.84", " ", "4.92", "3.73"};
  }
  void din4131Spalte() {
    QFETCH(QString, form);
    QFETCH(QList<int>, zeilen1);
    QFETCH(QStringList, texte);
    for (int r = 2; r < 10; ++r) schreibeZelle(f->StringGrid1, r, 1, QStringLiteral("alt"));
    for (int r = 2; r < 363; ++r) schreibeZelle(f->StringGrid2, r, 1, QStringLiteral("alt"));
    anwenden(f.get(), qPrintable(QStringLiteral(R"([["rg2", "%1"]])").arg(form)));
    QCoreApplication::processEvents();
    const int zeilen2[] = {2, 47, 92, 182};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(zelle(f->StringGrid1, zeilen1[i], 1), texte[i]);
      QCOMPARE(zelle(f->StringGrid2, zeilen2[i], 1), texte[i]);
    }
    // The other rows are not DIN V 4131's.
    for (int r : {3, 4, 6, 7}) QCOMPARE(zelle(f->StringGrid1, r, 1), QStringLiteral("alt"));
    for (int r : {3, 46, 48, 91, 93, 181, 183, 362}) QCOMPARE(zelle(f->StringGrid2, r, 1), QStringLiteral("alt"));
    const QJsonArray gitter2 = f->Ergebnisse()[QStringLiteral("StringGrid2")].toArray();
    QCOMPARE(gitter2.size(), 363);
    QCOMPARE(gitter2[47].toArray().size(), 6);
    QCOMPARE(gitter2[47].toArray()[1].toString(), texte[1]);
    QVERIFY(nehmen().isEmpty());
  }

  // An out-of-range solidity: its messages in order, once per change; the solidity with
  // ancillaries follows, directions, values and cells keep the last valid result. λ keeps its
  // value while the reduction is not ticked.
  void din4131AusserhalbUndSchlankheit() {
    const QString kreisDreieck = QStringLiteral(
        "Kraftbeiwerte nach DIN V 4131 für einen dreieckigen Schaftquerschnitt mit kreisförmigen Profilen sind nur "
        "für einen Völligkeitsgrad zwischen 0.2 und 0.6 definiert. Bitte Mastparameter anpassen.");
    const QString verfahren = QStringLiteral(
        "Das Verfahren nach DIN V 4131 ist nur fuer einen Völligkeitsgrad zwischen 0.2 und 0.6 definiert. Bitte "
        "Mastparameter anpassen.");
    // ESDU, evaluated after DIN V 4131, is out of its range as well.
    const QString esdu = QString::fromUtf8(kraftbeiwerte::kEsduBereich);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    anwenden(f.get(), R"([["rg2", "dreieckige Schaftform"], ["rg3", "kreisförmige Profile"]])");
    QCoreApplication::processEvents();
    QVERIFY(nehmen().isEmpty());
    const QJsonObject gueltig = f->Ergebnisse();
    const QString zelle0 = zelle(f->StringGrid1, 2, 1);
    QCOMPARE(zelle0, QStringLiteral("2.95"));

    anwenden(f.get(), R"([["Edit7", "10"]])");
    QCoreApplication::processEvents();
    QCOMPARE(texte(nehmen()), (QStringList{kreisDreieck, verfahren, esdu}));
    f->repaint();
    QTest::qWait(20);
    QVERIFY(nehmen().isEmpty());
    QCOMPARE(f->Edit1->text(), QStringLiteral("0.872"));
    QCOMPARE(f->Edit21->text(), QStringLiteral("1.000"));
    QCOMPARE(zelle(f->StringGrid1, 2, 1), zelle0);
    QCOMPARE(zelle(f->StringGrid2, 182, 1), zelle0);
    for (const char* k : {"Richtungen_DIN4131", "Beiwerte_DIN4131", "Beiwerte_ESDU_W", "Beiwerte_ESDU_Q", "Cd_Kreis"})
      QCOMPARE(f->Ergebnisse()[QLatin1String(k)], gueltig[QLatin1String(k)]);
    // DIN EN 1993-3-1 has no range: only its column follows the new solidity.
    const QJsonArray gitterVorher = gueltig[QStringLiteral("StringGrid2")].toArray();
    const QJsonArray gitterNachher = f->Ergebnisse()[QStringLiteral("StringGrid2")].toArray();
    for (int r = 0; r < 363; ++r)
      for (int s : {0, 1, 3, 4, 5}) QCOMPARE(gitterNachher[r].toArray()[s], gitterVorher[r].toArray()[s]);
    QVERIFY(gitterNachher[2].toArray()[2] != gitterVorher[2].toArray()[2]);
    // The next change out of range: the messages once more.
    anwenden(f.get(), R"([["Edit7", "11"]])");
    QCoreApplication::processEvents();
    QCOMPARE(texte(nehmen()), (QStringList{kreisDreieck, verfahren, esdu}));

    // Back in range with the reduction: L = 300 m, b_m = 3.5 m gives λ = 70.
    anwenden(f.get(), R"([["Edit7", "0.1"], ["CheckBox5", true]])");
    QCoreApplication::processEvents();
    QVERIFY(nehmen().isEmpty());
    QCOMPARE(f->Edit4->text(), QStringLiteral("70.0"));
    QVERIFY(f->Edit14->text() != QStringLiteral("1.00"));
    anwenden(f.get(), R"([["CheckBox5", false]])");
    QCoreApplication::processEvents();
    QCOMPARE(f->Edit4->text(), QStringLiteral("70.0"));
    QCOMPARE(f->Edit14->text(), QStringLiteral("1.00"));
    // Too short a structure: the message, ψ 1 000 000 and every value at the ceiling 2·b.
    anwenden(f.get(), R"([["CheckBox5", true], ["Edit3", "3"]])");
    QCoreApplication::processEvents();
    QCOMPARE(texte(nehmen()), QStringList{QString::fromUtf8(kraftbeiwerte::kSchlankheitZuGering)});
    QCOMPARE(f->Edit4->text(), QStringLiteral("1.7"));
    QCOMPARE(f->Edit14->text(), QStringLiteral("1000000.00"));
    for (int r : {2, 8, 9}) QCOMPARE(zelle(f->StringGrid1, r, 1), QStringLiteral("6"));
  }

  // The option controls govern the Reynolds group, the roughness and the slenderness fields.
  void sichtbarkeitsregeln() {
    // Circular members show the Reynolds group even without DIN V 4131 and ESDU.
    anwenden(f.get(), R"([["cb1", false], ["cb3", false], ["rg3", "kreisförmige Profile"]])");
    QVERIFY(sichtbar(f->GroupBox4));
    QVERIFY(!sichtbar(f->RadioGroup1) && !sichtbar(f->Label22));
    QVERIFY(!sichtbar(f->Edit17) && !sichtbar(f->Label20) && !sichtbar(f->Label32));
    anwenden(f.get(), R"([["cb1", true]])");
    QVERIFY(sichtbar(f->GroupBox4));
    anwenden(f.get(), R"([["cb1", false]])");
    QVERIFY(!sichtbar(f->GroupBox4));
    // ESDU with circular members: the roughness and its unit.
    anwenden(f.get(), R"([["cb3", true]])");
    QVERIFY(sichtbar(f->RadioGroup1) && sichtbar(f->Label22) && sichtbar(f->Edit17) && sichtbar(f->Label20));
    anwenden(f.get(), R"([["rg3", "kreisförmige Profile"]])");
    QVERIFY(sichtbar(f->GroupBox4) && sichtbar(f->Label32));
    anwenden(f.get(), R"([["rg3", "kantige Profile"]])");
    QVERIFY(!sichtbar(f->GroupBox4) && !sichtbar(f->Edit17) && !sichtbar(f->Label32));
    // Slenderness: the group with DIN V 4131 or DIN EN 1993-3-1, its fields with the box.
    QVERIFY(sichtbar(f->GroupBox9) && !sichtbar(f->Edit3));
    anwenden(f.get(), R"([["CheckBox5", true]])");
    for (QLineEdit* e : {f->Edit3, f->Edit22, f->Edit4, f->Edit21, f->Edit14}) QVERIFY(sichtbar(e));
    anwenden(f.get(), R"([["cb2", false]])");
    QVERIFY(!sichtbar(f->GroupBox9));
    anwenden(f.get(), R"([["cb1", true]])");
    QVERIFY(sichtbar(f->GroupBox9));
  }

  // The component boxes and the antenna choice govern the groups of the ancillaries window.
  void anbautenfenster() {
    TForm4* a = f->form4();
    QGroupBox* gruppen[] = {a->GroupBox1, a->GroupBox2, a->GroupBox3, a->GroupBox4};
    QCheckBox* boxen[] = {f->CheckBox1, f->CheckBox2, f->CheckBox3, f->CheckBox4};
    for (int i = 0; i < 4; ++i) {
      QVERIFY(!gruppen[i]->isHidden());
      boxen[i]->click();
      QVERIFY2(gruppen[i]->isHidden(), qPrintable(gruppen[i]->objectName()));
      boxen[i]->click();
      QVERIFY(!gruppen[i]->isHidden());
    }
    QVERIFY(a->GroupBox5->isHidden());
    anwenden(f.get(), R"([["RadioGroup2", "Einzelantenne"]])");
    QVERIFY(!a->GroupBox5->isHidden() && !a->ComboBox4->isHidden() && !a->Edit20->isHidden());
    anwenden(f.get(), R"([["RadioGroup2", "Flächenantennen"]])");
    QVERIFY(!a->GroupBox5->isHidden() && a->ComboBox4->isHidden() && a->Edit20->isHidden());
    anwenden(f.get(), R"([["RadioGroup2", "ohne Antenne"]])");
    QVERIFY(a->GroupBox5->isHidden());
    anwenden(f.get(), R"([["BitBtn1", "klick"]])");
    QVERIFY(a->isVisible());
  }

  // A message of the evaluation comes once per change: repainting the window evaluates
  // nothing, and requests made together are served by one evaluation.
  void keineMeldungsschleife() {
    const QString leiter = QString::fromUtf8(kraftbeiwerte::kLeiterVoelligkeit);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    // All three methods ticked: the ladder is computed by the field's handler and once per
    // method in the evaluation after it, and its message comes once for the change.
    anwenden(f.get(), R"([["BitBtn1", "klick"]])");
    QCoreApplication::processEvents();
    nehmen();
    // Stiles wider than half the ladder: the computed solidity exceeds 1.
    anwenden(f.get(), R"([["TForm4.Edit5", "0.3"]])");
    QCOMPARE(texte(nehmen()), QStringList{leiter});  // the field's own computation
    QCoreApplication::processEvents();
    QVERIFY(nehmen().isEmpty());  // the evaluation after it, same change
    f->repaint();
    f->update();
    QTest::qWait(50);
    QVERIFY(nehmen().isEmpty());
    QCOMPARE(f->form4()->Edit4->text(), QStringLiteral("1.00"));

    // The next change: one evaluation, one message.
    f->cb2->click();
    f->cb2->click();
    f->CheckBox2->click();
    QVERIFY(nehmen().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(texte(nehmen()), QStringList{leiter});
    QCoreApplication::processEvents();
    QVERIFY(nehmen().isEmpty());
  }

  // Saved steps replayed in a fresh window give the same window and the same results.
  void projektRundreise_data() {
    QTest::addColumn<QString>("schritte");
    QTest::newRow("Schaft") << R"([["Edit9", "4"], ["Edit10", "6.5"], ["Edit2", "0.25"], ["Edit6", "0.12"],
        ["Edit7", "0.7"], ["ComboBox1", "K-Fachwerk"], ["rg2", "dreieckige Schaftform"], ["RadioGroup1", "Nein"]])";
    QTest::newRow("verborgene Felder") << R"([["rg3", "kreisförmige Profile"], ["Edit13", "0.9"], ["Edit15", "1.3"],
        ["Edit17", "2"], ["CheckBox5", true], ["Edit3", "120"], ["Edit22", "2.5"], ["CheckBox5", false],
        ["rg3", "kantige Profile"], ["Edit8", "5"]])";
    // Hidden Reynolds group with circular members: left so by the last click on cb1.
    QTest::newRow("Reihenfolge der Klicks") << R"([["cb3", false], ["cb1", false], ["rg3", "kreisförmige Profile"],
        ["cb1", true], ["cb1", false], ["cb3", true], ["cb2", false]])";
    QTest::newRow("Reynolds-Einheit ohne ESDU") << R"([["rg3", "kreisförmige Profile"], ["cb3", false]])";
    QTest::newRow("Anbauten") << R"([["CheckBox2", false], ["RadioGroup2", "Einzelantenne"], ["BitBtn1", "klick"],
        ["TForm4.Edit2", "0.5"], ["TForm4.Edit19", "0.8"], ["TForm4.ComboBox3", "kreisfoemig"],
        ["TForm4.CheckBox1", true], ["TForm4.Edit8", "0.5"], ["TForm4.Edit15", "3"], ["TForm4.BitBtn1", "klick"],
        ["RadioGroup2", "Flächenantennen"], ["Edit9", "0.45"]])";
    QTest::newRow("Anbaufenster offen") << R"([["BitBtn1", "klick"], ["TForm4.Edit10", "0.6"]])";
  }
  void projektRundreise() {
    QFETCH(QString, schritte);
    anwenden(f.get(), schritte.toUtf8().constData());
    const QList<wind::Schritt> gespeichert = f->Projektschritte();
    auto g = ErstelleKraftbeiwerte();
    // Evaluated once at start-up as `f` was: DIN V 4131's shown values keep that evaluation
    // while the method is unticked later.
    QCoreApplication::processEvents();
    const auto fehler =
        wind::Projekttreiber(fenster(g.get())).abspielen({QStringLiteral("Kraftbeiwerte"), 1, gespeichert, {}}, {});
    QVERIFY2(!fehler, qPrintable(fehler ? fehler->satz() : QString()));
    f->Auswerten();
    g->Auswerten();
    const QJsonObject vorher = wind::Projekttreiber(fenster(f.get())).fensterZustand();
    const QJsonObject nachher = wind::Projekttreiber(fenster(g.get())).fensterZustand();
    for (const QString& fname : vorher.keys())
      for (const QString& sname : vorher[fname].toObject().keys())
        QVERIFY2(vorher[fname][sname] == nachher[fname][sname],
                 qPrintable(fname + "." + sname + ": " +
                            QJsonDocument(vorher[fname][sname].toObject()).toJson(QJsonDocument::Compact) + " / " +
                            QJsonDocument(nachher[fname][sname].toObject()).toJson(QJsonDocument::Compact)));
    QCOMPARE(g->Ergebnisse(), f->Ergebnisse());
    // Saving the replayed window gives the same steps.
    QCOMPARE(g->Projektschritte().size(), gespeichert.size());
  }

  // Through the window's project buttons: saved, opened into a fresh window; an unusable file
  // is reported in one sentence and leaves the window as it was.
  void projektdateiImFenster() {
    wind::Projektsteuerung quelle(kraftbeiwerte::Programm());
    auto* a = static_cast<TForm1*>(quelle.hauptfenster());
    anwenden(a, R"([["Edit10", "4.5"], ["cb2", false], ["BitBtn1", "klick"], ["TForm4.Edit6", "1.1"]])");
    const QString pfad = ordner.filePath(QStringLiteral("projekt.json"));
    wind::Projekttreiber(fenster(a)).anwenden({QStringLiteral("B_Projekt_speichern"), pfad});
    QVERIFY(QFileInfo::exists(pfad));
    nehmen();

    wind::Projektsteuerung ziel(kraftbeiwerte::Programm());
    wind::Projekttreiber(fenster(static_cast<TForm1*>(ziel.hauptfenster())))
        .anwenden({QStringLiteral("B_Projekt_oeffnen"), pfad});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* b = static_cast<TForm1*>(ziel.hauptfenster());
    QVERIFY(b != nullptr);
    QCOMPARE(b->Edit10->text(), QStringLiteral("4.5"));
    QCOMPARE(b->form4()->Edit6->text(), QStringLiteral("1.1"));
    a->Auswerten();
    b->Auswerten();
    QCOMPARE(b->Ergebnisse(), a->Ergebnisse());
    nehmen();

    const QString kaputt = ordner.filePath(QStringLiteral("kaputt.json"));
    QFile d(kaputt);
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.write(R"({"programm": "Kraftbeiwerte", "version": 1, "eingaben": [["Edit10", "3"], ["cb9", true]]})");
    d.close();
    QVERIFY(!ziel.oeffnen(kaputt));
    QCOMPARE(ziel.hauptfenster(), b);
    QCOMPARE(b->Edit10->text(), QStringLiteral("4.5"));
    const QStringList meldungen = texte(nehmen());
    QCOMPARE(meldungen.size(), 1);
    QVERIFY2(meldungen[0].contains(QStringLiteral("kaputt.json")) && meldungen[0].contains(QStringLiteral("cb9")),
             qPrintable(meldungen[0]));
  }

  // Random sequences of valid steps, saved and replayed, give the same windows and results.
  void zufaelligeSchritteWiederholen() {
    const QStringList kZahlen = {"0.5", "1.2", "2", "3.3", "0.05", "0.3", "7", "0.001", "12"};
    struct Ziel {
      const char* name;
      QStringList werte;  // empty: a tick box (toggled)
    };
    const QList<Ziel> ziele = {
        {"cb1", {}}, {"cb2", {}}, {"cb3", {}}, {"CheckBox5", {}}, {"CheckBox1", {}}, {"CheckBox2", {}},
        {"CheckBox3", {}}, {"CheckBox4", {}}, {"TForm4.CheckBox1", {}},
        {"rg2", {"dreieckige Schaftform", "quadratische Schaftform"}},
        {"rg3", {"kantige Profile", "kreisförmige Profile"}},
        {"RadioGroup1", {"Ja", "Nein"}},
        {"RadioGroup2", {"Einzelantenne", "Flächenantennen", "ohne Antenne"}},
        {"ComboBox1", {"Z-Fachwerk", "Rautenfachwerk", "Sternfachwerk", "Kreuzfachwerk", "K-Fachwerk"}},
        {"BitBtn1", {"klick"}}, {"TForm4.BitBtn1", {"klick"}},
        {"TForm4.ComboBox1", {"quer", "laengs"}}, {"TForm4.ComboBox3", {"quadratisch", "kreisfoemig"}},
        {"Edit9", kZahlen}, {"Edit10", kZahlen}, {"Edit2", kZahlen}, {"Edit5", kZahlen}, {"Edit6", kZahlen},
        {"Edit7", kZahlen}, {"Edit8", kZahlen}, {"Edit17", kZahlen}, {"Edit3", kZahlen}, {"Edit22", kZahlen},
        {"Edit13", kZahlen}, {"Edit15", kZahlen}, {"TForm4.Edit2", kZahlen}, {"TForm4.Edit5", kZahlen},
        {"TForm4.Edit6", kZahlen}, {"TForm4.Edit7", kZahlen}, {"TForm4.Edit10", kZahlen},
        {"TForm4.Edit11", kZahlen}, {"TForm4.Edit8", kZahlen}, {"TForm4.Edit16", kZahlen},
        {"TForm4.Edit19", kZahlen}, {"TForm4.Edit20", kZahlen}};
    quint32 zustand = 20261213u;
    auto zufall = [&](int n) {
      zustand = zustand * 1664525u + 1013904223u;
      return static_cast<int>((zustand >> 8) % static_cast<quint32>(n));
    };
    for (int lauf = 0; lauf < 150; ++lauf) {
      auto a = ErstelleKraftbeiwerte();
      wind::Projekttreiber treiber(fenster(a.get()));
      QStringList protokoll;
      for (int i = 0; i < 24; ++i) {
        const Ziel& z = ziele[zufall(static_cast<int>(ziele.size()))];
        QString problem;
        QWidget* w = treiber.finden(QLatin1String(z.name), &problem);
        if (!w || !treiber.angezeigt(w) || !w->isEnabled()) continue;
        QJsonValue wert;
        if (z.werte.isEmpty())
          wert = !qobject_cast<QCheckBox*>(w)->isChecked();
        else
          wert = z.werte[zufall(static_cast<int>(z.werte.size()))];
        protokoll << QStringLiteral("%1=%2").arg(QLatin1String(z.name), wert.toVariant().toString());
        QVERIFY2(!treiber.anwenden({QLatin1String(z.name), wert}), qPrintable(protokoll.join(' ')));
      }
      nehmen();
      const QList<wind::Schritt> gespeichert = a->Projektschritte();
      auto b = ErstelleKraftbeiwerte();
      const auto fehler = wind::Projekttreiber(fenster(b.get())).abspielen({QStringLiteral("Kraftbeiwerte"), 1, gespeichert, {}}, {});
      QVERIFY2(!fehler, qPrintable(protokoll.join(' ') + " | " + (fehler ? fehler->satz() : QString())));
      a->Auswerten();
      b->Auswerten();
      nehmen();
      const QJsonObject vorher = wind::Projekttreiber(fenster(a.get())).fensterZustand();
      const QJsonObject nachher = wind::Projekttreiber(fenster(b.get())).fensterZustand();
      // With no method ticked nothing recomputes the ancillaries: their shown areas are those
      // of whatever inputs they last ran with.
      const bool gerechnet = a->cb1->isChecked() || a->cb2->isChecked() || a->cb3->isChecked();
      for (const QString& fname : vorher.keys())
        for (const QString& sname : vorher[fname].toObject().keys()) {
          const auto* feld = a->form4()->findChild<QLineEdit*>(sname);
          if (fname == QStringLiteral("TForm4") && !gerechnet && feld && feld->isReadOnly()) continue;
          QVERIFY2(vorher[fname][sname] == nachher[fname][sname],
                   qPrintable(protokoll.join(' ') + " | " + fname + "." + sname + ": " +
                              QJsonDocument(vorher[fname][sname].toObject()).toJson(QJsonDocument::Compact) + " / " +
                              QJsonDocument(nachher[fname][sname].toObject()).toJson(QJsonDocument::Compact)));
        }
      // The ancillaries' values of a method or component that is not ticked keep what an
      // earlier computation left, which the inputs alone do not tell; the others follow them.
      const QJsonObject ea = a->Ergebnisse(), eb = b->Ergebnisse();
      for (const QString& k : ea.keys())
        if (k != QStringLiteral("Anbauten")) QCOMPARE(eb[k], ea[k]);
      const QJsonObject anbA = ea[QStringLiteral("Anbauten")].toObject(), anbB = eb[QStringLiteral("Anbauten")].toObject();
      for (const QString& k : anbA.keys())
        if (aktuell(a.get(), k)) QVERIFY2(anbA[k] == anbB[k], qPrintable(protokoll.join(' ') + " | " + k));
    }
  }

  // Whether the ancillaries' value `name` is computed from the current inputs of `w`.
  static bool aktuell(TForm1* w, const QString& name) {
    if (name == QStringLiteral("A_Leiter")) return true;
    const bool methode = name.endsWith(QStringLiteral("DIN4131"))  ? w->cb1->isChecked()
                         : name.endsWith(QStringLiteral("EN1993")) ? w->cb2->isChecked()
                                                                   : w->cb3->isChecked();
    bool bauteil = false;
    if (name.contains(QStringLiteral("Leiter"))) bauteil = w->CheckBox1->isChecked();
    else if (name.contains(QStringLiteral("Fahrstuhl")))
      // Below a solidity of 0.1 the lift shaft's computation ends before writing anything.
      bauteil = w->CheckBox2->isChecked() && !(w->cb1->isChecked() && wind::lies(w->form4()->Edit10) < 0.1);
    else if (name.contains(QStringLiteral("Kabelschacht"))) bauteil = w->CheckBox3->isChecked();
    else if (name.contains(QStringLiteral("Kabel"))) bauteil = w->CheckBox4->isChecked();
    else if (name.contains(QStringLiteral("Antenne"))) bauteil = w->RadioGroup2->itemIndex() == 0;
    return methode && bauteil;
  }


  // The built program, end to end: every fixture in projekte/ against its expected values.
  void rechnenOhneFenster_data() {
    QTest::addColumn<QString>("projekt");
    for (const QString& projekt : wind::test::Fixturen(QStringLiteral(KRAFTBEIWERTE_PROJEKTE)))
      QTest::newRow(qPrintable(QFileInfo(projekt).completeBaseName())) << projekt;
  }
  void rechnenOhneFenster() {
    QFETCH(QString, projekt);
    QJsonObject aus;
    const QStringList abweichungen = wind::test::FixturPruefen(QStringLiteral(KRAFTBEIWERTE_EXE), projekt, &aus);
    QVERIFY2(abweichungen.isEmpty(), qPrintable(abweichungen.join(QLatin1Char('\n'))));
  }

  void kurzhilfeOhneDatei() {
    f->BitBtn4->click();
    QCOMPARE(texte(nehmen()), QStringList{kHilfeFehler});
  }

  void kurzhilfeImArbeitsordner() {
    QFile hilfe(QDir(ordner.path()).filePath(QStringLiteral("Kraftbeiwerte.pdf")));
    QVERIFY(hilfe.open(QIODevice::WriteOnly));
    hilfe.close();
    QUrl geoeffnet;
    wind::HilfeAnzeigerSetzen([&](const QUrl& url) {
      geoeffnet = url;
      return true;
    });
    f->BitBtn4->click();
    wind::HilfeAnzeigerSetzen({});
    hilfe.remove();
    QVERIFY(nehmen().isEmpty());
    QCOMPARE(geoeffnet, QUrl::fromLocalFile(QFileInfo(hilfe).absoluteFilePath()));
  }

  void programmBeenden() {
    f->show();
    f->BitBtn1->click();
    QVERIFY(f->form4()->isVisible());
    f->BitBtn2->click();
    QVERIFY(!f->isVisible());
    QVERIFY(!f->form4()->isVisible());
  }
};

QTEST_MAIN(Unit1Test)
#include "unit1_test.moc"
