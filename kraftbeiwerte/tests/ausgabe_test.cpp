// The exports of Kraftbeiwerte's result grid StringGrid2: "Ergebnisse.txt" in the working
// directory, in the window and from the built program's --calc, and the .xlsx workbook read
// back cell by cell.
#include "Dialoge.h"
#include "Export.h"
#include "Fixturen.h"
#include "Kraftbeiwerte.h"
#include "Meldungen.h"
#include "Projektdatei.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>
#include <clocale>
#include <string>

using wind::Meldungsdienst::nehmen;
using wind::test::schritteAus;
using wind::test::texte;

namespace {

// The first two lines of the file, byte for byte: the quantities over their columns (an empty
// cell gives eight blanks, a filled one its text and four blanks), then the method names.
const QByteArray kZeile1 = QByteArray(16, ' ') + "Cw*a" + QByteArray(20, ' ') + "Cq*a" + QByteArray(4, ' ');
const QByteArray kZeile2 = "    ; DIN 4131; DIN EN 1993; ESDU;     ; ESDU";
const QByteArray kTrenner = ";     ";

QByteArray lesen(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString zelle(const QTableWidget* g, int r, int s) {
  const QTableWidgetItem* z = g->item(r, s);
  return z ? z->text() : QString();
}

// A value row as the file lays it out: the cells separated by ";     ", an empty cell as four
// blanks.
QByteArray datenzeile(const QTableWidget* g, int r) {
  QByteArrayList teile;
  for (int s = 0; s < g->columnCount(); ++s) {
    const QString t = zelle(g, r, s);
    teile << (t.isEmpty() ? QByteArray(4, ' ') : t.toUtf8());
  }
  return teile.join(kTrenner);
}

// The whole file the grid must give.
QByteArray erwarteteDatei(const QTableWidget* g) {
  QByteArray d = kZeile1 + "\r\n" + kZeile2 + "\r\n";
  for (int r = 2; r < g->rowCount(); ++r) d += datenzeile(g, r) + "\r\n";
  return d;
}

QByteArray entpackt(const QString& zip, const QString& eintrag) {
  QProcess p;
  p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, eintrag});
  p.waitForFinished(20000);
  return p.readAllStandardOutput();
}

// The cells of the workbook's first worksheet by their reference ("B3"), shared strings and
// inline strings resolved.
QMap<QString, QString> xlsxZellen(const QString& pfad) {
  QStringList gemeinsam;
  QXmlStreamReader s(entpackt(pfad, QStringLiteral("xl/sharedStrings.xml")));
  while (!s.atEnd()) {
    s.readNext();
    if (s.isStartElement() && s.name() == QLatin1String("si")) gemeinsam << QString();
    if (s.isStartElement() && s.name() == QLatin1String("t") && !gemeinsam.isEmpty())
      gemeinsam.last() += s.readElementText();
  }
  QMap<QString, QString> zellen;
  QXmlStreamReader b(entpackt(pfad, QStringLiteral("xl/worksheets/sheet1.xml")));
  QString ref, art;
  while (!b.atEnd()) {
    b.readNext();
    if (!b.isStartElement()) continue;
    if (b.name() == QLatin1String("c")) {
      ref = b.attributes().value(QLatin1String("r")).toString();
      art = b.attributes().value(QLatin1String("t")).toString();
    } else if (b.name() == QLatin1String("v")) {
      const QString v = b.readElementText();
      zellen[ref] = art == QLatin1String("s") ? gemeinsam.value(v.toInt()) : v;
    } else if (b.name() == QLatin1String("t")) {
      zellen[ref] = b.readElementText();  // inline string
    }
  }
  return zellen;
}

QString zellbezug(int zeile, int spalte) { return QChar(u'A' + spalte) + QString::number(zeile + 1); }

}  // namespace

class AusgabeTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> f;
  QTemporaryDir ordner;
  QString datei() const { return ordner.filePath(QStringLiteral("Ergebnisse.txt")); }

  void anwenden(TForm1* w, const QByteArray& json) {
    wind::Projekttreiber treiber(kraftbeiwerte::Programm().fenster(w));
    for (const auto& s : schritteAus(json.constData())) {
      const auto problem = treiber.anwenden(s, ordner.path());
      QVERIFY2(!problem, qPrintable(s.ziel + ": " + problem.value_or(QString())));
    }
  }

 private slots:
  void initTestCase() {
    wind::Meldungsdienst::aufzeichnen(true);
    QVERIFY(ordner.isValid());
    QDir::setCurrent(ordner.path());
  }
  void init() {
    f = ErstelleKraftbeiwerte();
    QCoreApplication::processEvents();
    nehmen();
  }
  void cleanup() {
    f.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    wind::ExportOeffnerSetzen({});
    for (const QString& d : QDir(ordner.path()).entryList(QDir::Files)) QFile::remove(ordner.filePath(d));
  }

  // The window as made, before its first evaluation: the header lines, then every direction
  // with empty values.
  void textVorDerErstenAuswertung() {
    TForm1 roh;
    roh.BitBtn5->click();
    const QByteArrayList zeilen = lesen(datei()).split('\n');
    QCOMPARE(zeilen.size(), 364);
    QCOMPARE(zeilen.last(), QByteArray());
    QCOMPARE(zeilen[0], kZeile1 + '\r');
    QCOMPARE(zeilen[1], kZeile2 + '\r');
    const QByteArray leereWerte = QByteArray("    ;     ").repeated(4) + "    ";
    for (int k = 0; k <= 360; ++k) QCOMPARE(zeilen[2 + k], QByteArray::number(k) + kTrenner + leereWerte + '\r');
    QVERIFY(nehmen().isEmpty());
  }

  // A value line exactly as laid out: direction 0 with 1.5, 2.34, 2.1, the empty column 4 and
  // the cross-wind value 0; the unused DIN V 4131 cell holds a single blank, which is a text.
  void textEinerWertzeile() {
    TForm1 roh;
    const char* werte[] = {"0", "1.5", "2.34", "2.1", "", "0"};
    for (int s = 0; s < 6; ++s) roh.StringGrid2->setItem(2, s, new QTableWidgetItem(QString::fromLatin1(werte[s])));
    roh.StringGrid2->setItem(182, 1, new QTableWidgetItem(QStringLiteral(" ")));
    roh.BitBtn5->click();
    const QByteArrayList zeilen = lesen(datei()).split('\n');
    QCOMPARE(zeilen[2], QByteArray("0;     1.5;     2.34;     2.1;         ;     0\r"));
    QCOMPARE(zeilen[182], QByteArray("180;      ;         ;         ;         ;         \r"));
  }

  // After an evaluation: the file is the grid line by line; an unticked method leaves its
  // column empty in every value row; a German locale leaves the decimal point a point.
  void textNachAuswertung_data() {
    QTest::addColumn<QByteArray>("schritte");
    QTest::addColumn<int>("leereSpalte");
    QTest::addColumn<bool>("deutsch");
    QTest::newRow("alle Verfahren") << QByteArray("[]") << -1 << false;
    QTest::newRow("ohne DIN V 4131") << QByteArray(R"([["cb1", false]])") << 1 << false;
    QTest::newRow("ohne ESDU, Dreieck")
        << QByteArray(R"([["rg2", "dreieckige Schaftform"], ["cb3", false]])") << 3 << false;
    QTest::newRow("deutsches Gebietsschema") << QByteArray(R"([["Edit9", "3.25"]])") << -1 << true;
  }
  void textNachAuswertung() {
    QFETCH(QByteArray, schritte);
    QFETCH(int, leereSpalte);
    QFETCH(bool, deutsch);
    const std::string vorher = std::setlocale(LC_NUMERIC, nullptr);
    const QLocale vorherQt;
    if (deutsch) {
      QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
      std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
      f = ErstelleKraftbeiwerte();
      QCoreApplication::processEvents();
    }
    anwenden(f.get(), schritte);
    QCoreApplication::processEvents();
    f->BitBtn5->click();
    QLocale::setDefault(vorherQt);
    std::setlocale(LC_NUMERIC, vorher.c_str());

    const QByteArray text = lesen(datei());
    QCOMPARE(text, erwarteteDatei(f->StringGrid2));
    QVERIFY(!text.contains(','));
    int punkte = 0;
    for (int r = 2; r < f->StringGrid2->rowCount(); ++r)
      for (int s = 1; s < 6; ++s) {
        const QString t = zelle(f->StringGrid2, r, s);
        if (s == leereSpalte || s == 4) QVERIFY2(t.isEmpty(), qPrintable(QStringLiteral("%1/%2: %3").arg(r).arg(s).arg(t)));
        punkte += t.contains(QLatin1Char('.'));
      }
    QVERIFY(punkte > 100);
  }

  // A second export replaces the file, also a longer one, and shows the new values.
  void textZweimal() {
    QFile alt(datei());
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.write(QByteArray(100000, 'x'));
    alt.close();
    f->BitBtn5->click();
    const QByteArray erste = lesen(datei());
    QCOMPARE(erste, erwarteteDatei(f->StringGrid2));
    anwenden(f.get(), R"([["Edit9", "4.00"], ["BitBtn5", "klick"]])");
    const QByteArray zweite = lesen(datei());
    QVERIFY(zweite != erste);
    QCOMPARE(zweite, erwarteteDatei(f->StringGrid2));
    QVERIFY(nehmen().isEmpty());
  }

  // A file that cannot be written is reported with its name, not passed over.
  void textNichtSchreibbar() {
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("Ergebnisse.txt")));
    f->BitBtn5->click();
    QDir(ordner.path()).rmdir(QStringLiteral("Ergebnisse.txt"));
    const QStringList meldungen = texte(nehmen());
    QCOMPARE(meldungen.size(), 1);
    QVERIFY2(meldungen[0].contains(QStringLiteral("Ergebnisse.txt")), qPrintable(meldungen[0]));
  }

  // The built program: the step ["BitBtn5", "klick"] writes the file into the working directory
  // (not the project's folder), after the evaluation that the steps before it asked for, byte
  // for byte as the window replaying the same steps writes it.
  void textUnterCalc() {
    const QByteArray schritte = R"([["Edit9", "3.5"], ["cb1", false], ["BitBtn5", "klick"]])";
    QTemporaryDir projektordner, arbeitsordner;
    const QString projekt = projektordner.filePath(QStringLiteral("export.json"));
    QFile p(projekt);
    QVERIFY(p.open(QIODevice::WriteOnly));
    p.write(R"({"programm": "Kraftbeiwerte", "version": 1, "eingaben": )" + schritte + "}");
    p.close();
    const wind::test::Lauf lauf =
        wind::test::Ausfuehren(QStringLiteral(KRAFTBEIWERTE_EXE), {QStringLiteral("--calc"), projekt}, arbeitsordner.path());
    QCOMPARE(lauf.exit, 0);
    QVERIFY(!QFile::exists(projektordner.filePath(QStringLiteral("Ergebnisse.txt"))));
    const QByteArray ausCalc = lesen(arbeitsordner.filePath(QStringLiteral("Ergebnisse.txt")));

    anwenden(f.get(), schritte);
    const QByteArray ausFenster = lesen(datei());
    QCOMPARE(ausCalc, ausFenster);
    QCoreApplication::processEvents();  // no evaluation was left waiting: the file is current
    QCOMPARE(ausFenster, erwarteteDatei(f->StringGrid2));
    QVERIFY(ausFenster.contains("\r\n0;         ;     "));  // DIN V 4131 empty, values present
  }

  // The workbook: the file dialog's answer, one worksheet "StringGrid2" with every cell text
  // at (row + 1, column + 1), then handed to the desktop; when nothing opens it, a message
  // names the file. A cancelled dialog writes nothing; a failed write is reported.
  void tabelle_data() {
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("geschrieben");
    QTest::addColumn<bool>("geoeffnet");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("gespeichert und geöffnet") << "mappe.xlsx" << "mappe.xlsx" << true << QString();
    QTest::newRow("ohne Endung") << "mappe" << "mappe.xlsx" << true << QString();
    QTest::newRow("kein Tabellenprogramm")
        << "mappe.xlsx" << "mappe.xlsx" << false << "kein Tabellenkalkulationsprogramm hat sie geöffnet";
    QTest::newRow("abgebrochen") << "" << QString() << true << QString();
    QTest::newRow("Ordner fehlt") << "fehlt/mappe.xlsx" << QString() << true << "fehlt/mappe.xlsx";
  }
  void tabelle() {
    QFETCH(QString, antwort);
    QFETCH(QString, geschrieben);
    QFETCH(bool, geoeffnet);
    QFETCH(QString, meldung);
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) QSKIP("unzip fehlt");
    QList<QUrl> uebergeben;
    wind::ExportOeffnerSetzen([&](const QUrl& url) {
      uebergeben << url;
      return geoeffnet;
    });
    anwenden(f.get(), QStringLiteral(R"([["BitBtn3", "%1"]])").arg(antwort).toUtf8());

    const QStringList meldungen = texte(nehmen());
    if (meldung.isEmpty()) {
      QCOMPARE(meldungen, QStringList());
    } else {
      QCOMPARE(meldungen.size(), 1);
      QVERIFY2(meldungen[0].contains(meldung), qPrintable(meldungen[0]));
    }
    if (geschrieben.isEmpty()) {
      QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
      QCOMPARE(uebergeben, QList<QUrl>());
      return;
    }
    const QString pfad = ordner.filePath(geschrieben);
    QCOMPARE(uebergeben, QList<QUrl>{QUrl::fromLocalFile(pfad)});
    if (!geoeffnet) QVERIFY2(meldungen[0].contains(pfad), qPrintable(meldungen[0]));

    const QByteArray mappe = entpackt(pfad, QStringLiteral("xl/workbook.xml"));
    QCOMPARE(mappe.count("<sheet "), 1);
    QVERIFY2(mappe.contains(R"(name="StringGrid2")"), mappe.constData());
    const QMap<QString, QString> zellen = xlsxZellen(pfad);
    int gefuellt = 0;
    for (int r = 0; r < f->StringGrid2->rowCount(); ++r)
      for (int s = 0; s < f->StringGrid2->columnCount(); ++s) {
        const QString soll = zelle(f->StringGrid2, r, s);
        QCOMPARE(zellen.value(zellbezug(r, s)), soll);
        gefuellt += !soll.isEmpty();
      }
    QCOMPARE(zellen.size(), gefuellt);  // no cell beyond the grid
    QCOMPARE(zellen.value(QStringLiteral("C1")), QStringLiteral("Cw*a"));
    QCOMPARE(zellen.value(QStringLiteral("A363")), QStringLiteral("360"));
  }
};

QTEST_MAIN(AusgabeTest)
#include "ausgabe_test.moc"
