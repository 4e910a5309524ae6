// Kraftbeiwerte's main window driven as a person would: keys, clicks, focus; project files and
// the built program's --calc.
#include "Eingaben.h"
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
#include <QTest>

using wind::Meldungsdienst::nehmen;

namespace {

QList<wind::Schritt> schritteAus(const char* json) {
  QList<wind::Schritt> s;
  for (const auto& paar : QJsonDocument::fromJson(json).array())
    s.append({paar.toArray()[0].toString(), paar.toArray()[1]});
  return s;
}

QStringList texte(const QList<wind::Meldung>& meldungen) {
  QStringList t;
  for (const auto& m : meldungen) t << m.text;
  return t;
}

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
        {f->Edit11, ""},    {f->Edit1, ""}};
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

  void kurzhilfeOhneDatei() {
    f->BitBtn4->click();
    QCOMPARE(texte(nehmen()), QStringList{kHilfeFehler});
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
