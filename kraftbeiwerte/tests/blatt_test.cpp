// Kraftbeiwerte's result sheet read back as text: the header from its window and from a
// project, the inputs, the values of the ticked methods against StringGrid1, the range
// messages, the print dialog's answers, and --calc --pdf of the built program.
#include "Blattkopf.h"
#include "Dialoge.h"
#include "Ergebnisblatt.h"
#include "Fixturen.h"
#include "Kraftbeiwerte.h"
#include "Meldungen.h"
#include "Pdftext.h"
#include "Programmrahmen.h"
#include "Projektdatei.h"
#include "Unit1.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using wind::Meldungsdienst::nehmen;
using wind::test::schritteAus;

namespace {

const char* const kKeinPoppler = "pdftotext/pdfinfo (poppler-utils) fehlen";

// Blanks collapsed, so that text laid out in columns or wrapped over lines compares as read.
QString einfach(QString t) { return t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); }

QString zelle(const QTableWidget* g, int r, int s) {
  const QTableWidgetItem* z = g->item(r, s);
  return z && !z->text().trimmed().isEmpty() ? z->text().trimmed() : QStringLiteral("–");
}

// The row of the sheet's value table for StringGrid1's row `r` (2 … 9) as it reads: the
// direction, then the cells of the ticked methods.
QString tabellenzeile(const TForm1& f, int r) {
  QStringList teile{QStringLiteral("%1°").arg(kraftbeiwerte::kBlattrichtungen[static_cast<size_t>(r - 2)])};
  if (f.cb1->isChecked()) teile << zelle(f.StringGrid1, r, 1);
  if (f.cb2->isChecked()) teile << zelle(f.StringGrid1, r, 2);
  if (f.cb3->isChecked()) teile << zelle(f.StringGrid1, r, 3) << zelle(f.StringGrid1, r, 5);
  return teile.join(QLatin1Char(' '));
}

bool hatZeileEinfach(const QString& text, const QString& zeile) {
  for (const QString& z : text.split(QLatin1Char('\n')))
    if (einfach(z).trimmed() == zeile) return true;
  return false;
}

}  // namespace

class BlattTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TForm1> f;
  QTemporaryDir ordner;

  void anwenden(TForm1* w, const QList<wind::Schritt>& schritte) {
    wind::Projekttreiber treiber(kraftbeiwerte::Programm().fenster(w));
    for (const auto& s : schritte) {
      const auto problem = treiber.anwenden(s);
      QVERIFY2(!problem, qPrintable(s.ziel + ": " + problem.value_or(QString())));
    }
  }
  // The sheet of the window as it stands, written through "Drucken…" with `pdf` as the print
  // dialog's answer; its text in reading order with blanks collapsed.
  QString drucken(const QString& name) {
    const QString pdf = ordner.filePath(name);
    QFile::remove(pdf);
    f->B_Drucken->click();
    wind::Dialogantwort::setzen(pdf);
    f->Blattkopf->B_Kopf_Drucken->click();
    if (!QFileInfo::exists(pdf)) return {};
    return wind::test::PdfText(pdf);
  }

 private slots:
  void initTestCase() {
    wind::Meldungsdienst::aufzeichnen(true);
    QVERIFY(ordner.isValid());
  }
  void init() {
    f = ErstelleKraftbeiwerte();
    f->Auswerten();
    nehmen();
  }
  void cleanup() {
    f.reset();
    nehmen();
    wind::Dialogantwort::nehmen();
  }

  // The start-up state through the header window: the header on every page, the inputs of
  // both windows, the method names, and each table row as StringGrid1 shows it.
  void startBlatt() {
    if (!wind::test::PopplerDa()) QSKIP(kKeinPoppler);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    TBlattkopf* kopf = f->Blattkopf;
    QTest::mouseClick(f->B_Drucken, Qt::LeftButton);
    QVERIFY(kopf->isVisible());
    QCOMPARE(kopf->objectName(), QStringLiteral("TBlattkopf"));
    QTest::keyClicks(kopf->Feld_Titel, QStringLiteral("Mast Nord"));
    QTest::keyClicks(kopf->Feld_Position, QStringLiteral("Pos. 12"));
    QTest::keyClicks(kopf->Feld_Bearbeiter, QStringLiteral("B. Ing"));
    const QString pdf = ordner.filePath(QStringLiteral("start.pdf"));
    const QDate heute = QDate::currentDate();
    wind::Dialogantwort::setzen(pdf);
    QTest::mouseClick(kopf->B_Kopf_Drucken, Qt::LeftButton);
    QVERIFY(!wind::Dialogantwort::nehmen());
    QVERIFY(!kopf->isVisible());
    QVERIFY(nehmen().isEmpty());

    const QStringList seiten = wind::test::PdfSeitentexte(pdf);
    QVERIFY(seiten.size() >= 2);
    QCOMPARE(wind::test::PdfSeiten(pdf), seiten.size());
    for (int s = 0; s < seiten.size(); ++s) {
      const QString t = einfach(seiten[s]);
      for (const QString& soll : {QStringLiteral("Kraftbeiwerte 1.1 – Mast Nord"), QStringLiteral("Position: Pos. 12"),
                                  QStringLiteral("Bearbeiter: B. Ing"), QStringLiteral("Projekt: nicht gespeichert"),
                                  QStringLiteral("Seite %1 von %2").arg(s + 1).arg(seiten.size())})
        QVERIFY2(t.contains(soll), qPrintable(QStringLiteral("Seite %1: %2\n%3").arg(s + 1).arg(soll, t)));
      QVERIFY2(t.contains(QStringLiteral("Datum: ") + heute.toString(QStringLiteral("dd.MM.yyyy"))) ||
                   t.contains(QStringLiteral("Datum: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))),
               qPrintable(t));
    }
    const QString alles = seiten.join(QLatin1Char('\n'));
    QVERIFY2(!alles.contains(QStringLiteral("_{")), qPrintable(alles));
    // Inputs as the fields show them, each with its unit; the method boxes' full names.
    const QStringList zeilen = {
        QStringLiteral("Schaftform quadratische Schaftform"),
        QStringLiteral("Profilform kantige Profile"),
        QStringLiteral("Gefachtyp ") + QStringLiteral("Sternfachwerk"),
        QStringLiteral("Außenabmessung b [m] ") + f->Edit9->text(),
        QStringLiteral("Gefachhöhe l [m] ") + f->Edit10->text(),
        QStringLiteral("Breite der Stiele bS [m] ") + f->Edit2->text(),
        QStringLiteral("Breite der Horizontalen bH [m] ") + f->Edit6->text(),
        QStringLiteral("Zuschlag zur Ansichtsfläche [%] ") + f->Edit8->text(),
        QStringLiteral("Völligkeitsgrad φ = A / Ac [–] ") + f->Edit1->text(),
        QStringLiteral("ESDU 81028: vermerkte Unsicherheiten berücksichtigt Ja"),
        QStringLiteral("Gesamtbreite B [m] 0.40"),
        QStringLiteral("Position am Mast innerhalb"),
        QStringLiteral("Anzahl der Kabel [–] 10"),
        QStringLiteral("Antenne ohne Antenne"),
        QStringLiteral("Meldungen der Berechnung"),
        QStringLiteral("Keine."),
    };
    QVERIFY2(einfach(alles).contains(
                 QStringLiteral("Berechnungsverfahren DIN V 4131:2008-09, DIN EN 1993-3-1:2007-02, ESDU 81028 1981-11")),
             qPrintable(alles));
    for (const QString& z : zeilen) QVERIFY2(hatZeileEinfach(alles, z), qPrintable(z + "\n" + alles));
    // Not used at start: circular members' Reynolds numbers and roughness, the slenderness.
    for (const QString& nicht : {QStringLiteral("Reynolds-Zahl"), QStringLiteral("Rauigkeit k"),
                                 QStringLiteral("Tragwerkslänge"), QStringLiteral("Antennenform")})
      QVERIFY2(!alles.contains(nicht), qPrintable(nicht));
    for (int r = 2; r <= 9; ++r)
      QVERIFY2(hatZeileEinfach(alles, tabellenzeile(*f, r)), qPrintable(tabellenzeile(*f, r) + "\n" + alles));
    QVERIFY(zelle(f->StringGrid1, 5, 2) != QStringLiteral("–"));  // 45°: EN 1993 has a value to compare
  }

  // An unticked method leaves the sheet with its name; the others and their columns stay.
  void methodeAbgewaehlt_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("bleiben");
    QTest::newRow("DIN V 4131") << "cb1" << "DIN V 4131" << QStringList{"DIN EN 1993-3-1", "ESDU 81028"};
    QTest::newRow("DIN EN 1993-3-1") << "cb2" << "DIN EN 1993-3-1" << QStringList{"DIN V 4131", "ESDU 81028"};
    QTest::newRow("ESDU 81028") << "cb3" << "ESDU 81028" << QStringList{"DIN V 4131", "DIN EN 1993-3-1"};
  }
  void methodeAbgewaehlt() {
    if (!wind::test::PopplerDa()) QSKIP(kKeinPoppler);
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QStringList, bleiben);
    anwenden(f.get(), {{box, false}});
    f->Auswerten();
    const QString text = drucken(QStringLiteral("ohne.pdf"));
    QVERIFY(!text.isEmpty());
    QVERIFY2(!text.contains(name), qPrintable(text));
    for (const QString& b : bleiben) QVERIFY2(text.contains(b), qPrintable(b + "\n" + text));
    QCOMPARE(text.contains(QStringLiteral("Unsicherheiten")), box != QStringLiteral("cb3"));
    for (int r : {2, 5, 8}) QVERIFY2(hatZeileEinfach(text, tabellenzeile(*f, r)), qPrintable(tabellenzeile(*f, r)));
  }

  // The range messages of the last evaluation stand on the sheet in their order, whole.
  void bereichsmeldungen() {
    if (!wind::test::PopplerDa()) QSKIP(kKeinPoppler);
    anwenden(f.get(), schritteAus(R"([["Edit2","0.05"],["Edit5","0.02"],["Edit6","0.02"]])"));
    f->Auswerten();
    const std::vector<QString> meldungen = f->Ergebnis().Meldungen;
    QVERIFY(std::any_of(meldungen.begin(), meldungen.end(),
                        [](const QString& m) { return m.contains(QStringLiteral("Verfahren nach ESDU")); }));
    nehmen();
    const QString pdf = ordner.filePath(QStringLiteral("meldungen.pdf"));
    QVERIFY(!f->Ergebnisblatt_speichern(pdf));
    const QString text = einfach(wind::test::PdfText(pdf, 0, QStringLiteral("-raw")));
    qsizetype ab = text.indexOf(QStringLiteral("Meldungen der Berechnung"));
    QVERIFY(ab >= 0);
    QVERIFY(!text.mid(ab).startsWith(QStringLiteral("Meldungen der Berechnung Keine.")));
    for (const QString& m : meldungen) {
      const qsizetype i = text.indexOf(QStringLiteral("– ") + einfach(m), ab);
      QVERIFY2(i > ab, qPrintable(m + "\n" + text));
      ab = i;
    }
  }

  // A triangular shaft: DIN V 4131 gives 0°, 90° and 180°, the other rows stay empty.
  void dreieckigerSchaft() {
    if (!wind::test::PopplerDa()) QSKIP(kKeinPoppler);
    anwenden(f.get(), schritteAus(R"([["cb2",false],["cb3",false],["rg2","dreieckige Schaftform"]])"));
    f->Auswerten();
    const QString text = drucken(QStringLiteral("dreieck.pdf"));
    QVERIFY2(hatZeileEinfach(text, QStringLiteral("Schaftform dreieckige Schaftform")), qPrintable(text));
    for (int r : {2, 8, 9}) {
      QVERIFY(zelle(f->StringGrid1, r, 1) != QStringLiteral("–"));
      QVERIFY2(hatZeileEinfach(text, tabellenzeile(*f, r)), qPrintable(tabellenzeile(*f, r) + "\n" + text));
    }
    QVERIFY2(hatZeileEinfach(text, QStringLiteral("45° –")), qPrintable(text));
  }

  // The print dialog: an empty answer writes nothing; a file that cannot be written is
  // reported; unattended without an answer the question is reported as missing.
  void druckdialog() {
    TBlattkopf* kopf = f->Blattkopf;
    const QStringList vorher = QDir(ordner.path()).entryList(QDir::Files);
    f->B_Drucken->click();
    QTest::keyClicks(kopf->Feld_Position, QStringLiteral("Pos. 7"));
    kopf->B_Kopf_Schliessen->click();
    QVERIFY(!kopf->isVisible());
    f->B_Drucken->click();
    QCOMPARE(kopf->Feld_Position->text(), QStringLiteral("Pos. 7"));
    wind::Dialogantwort::setzen(QString());
    kopf->B_Kopf_Drucken->click();
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), vorher);
    QVERIFY(nehmen().isEmpty());

    f->B_Drucken->click();
    wind::Dialogantwort::setzen(QStringLiteral("/nonexistent-dir/blatt.pdf"));
    kopf->B_Kopf_Drucken->click();
    const QList<wind::Meldung> m = nehmen();
    QCOMPARE(m.size(), 1);
    QVERIFY2(m[0].text.contains(QStringLiteral("/nonexistent-dir/blatt.pdf")), qPrintable(m[0].text));

    wind::Dialogantwort::unbeaufsichtigt(true);
    f->B_Drucken->click();
    kopf->B_Kopf_Drucken->click();
    wind::Dialogantwort::unbeaufsichtigt(false);
    QCOMPARE(wind::Dialogantwort::fehlendeNehmen(), std::optional<QString>(QStringLiteral("Ergebnisblatt drucken")));
    QVERIFY(nehmen().isEmpty());

    // A step that answers "Drucken…" with a PDF prints at once, without the header window.
    const QString pdf = ordner.filePath(QStringLiteral("sofort.pdf"));
    wind::Dialogantwort::unbeaufsichtigt(true);
    anwenden(f.get(), {{QStringLiteral("B_Drucken"), pdf}});
    wind::Dialogantwort::unbeaufsichtigt(false);
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(!kopf->isVisible());
    QVERIFY(!wind::Dialogantwort::fehlendeNehmen());
  }

  // The header is part of the project: its steps rebuild it in a new window, and the built
  // program prints it with --calc --pdf.
  void kopfImProjekt() {
    TBlattkopf* kopf = f->Blattkopf;
    f->B_Drucken->click();
    kopf->Feld_Titel->setText(QStringLiteral("Mast Süd, Abschnitt 3"));
    kopf->Feld_Bearbeiter->setText(QStringLiteral("A. Müller"));
    kopf->B_Kopf_Schliessen->click();
    anwenden(f.get(), {{QStringLiteral("Edit9"), QStringLiteral("2.50")}});
    const QList<wind::Schritt> schritte = f->Projektschritte();

    auto neu = ErstelleKraftbeiwerte();
    anwenden(neu.get(), schritte);
    QCOMPARE(neu->Blattkopf->Feld_Titel->text(), QStringLiteral("Mast Süd, Abschnitt 3"));
    QCOMPARE(neu->Blattkopf->Feld_Position->text(), QString());
    QCOMPARE(neu->Blattkopf->Feld_Bearbeiter->text(), QStringLiteral("A. Müller"));
    QVERIFY(!neu->Blattkopf->isVisible());
    QCOMPARE(neu->Edit9->text(), QStringLiteral("2.50"));
    // Without a header nothing of it is written.
    const QList<wind::Schritt> ohneKopf = ErstelleKraftbeiwerte()->Projektschritte();
    QVERIFY(std::none_of(ohneKopf.cbegin(), ohneKopf.cend(),
                         [](const wind::Schritt& s) { return s.ziel.startsWith(QStringLiteral("B_Drucken")); }));
    neu.reset();

    if (!wind::test::PopplerDa()) QSKIP(kKeinPoppler);
    QJsonArray eingaben;
    for (const wind::Schritt& s : schritte) eingaben.append(QJsonArray{s.ziel, s.wert});
    const QString projekt = ordner.filePath(QStringLiteral("mast.json"));
    {
      QFile d(projekt);
      QVERIFY(d.open(QIODevice::WriteOnly));
      d.write(QJsonDocument(QJsonObject{{QStringLiteral("programm"), QStringLiteral("Kraftbeiwerte")},
                                        {QStringLiteral("version"), 1},
                                        {QStringLiteral("eingaben"), eingaben}})
                  .toJson());
    }
    const QString pdf = ordner.filePath(QStringLiteral("mast.pdf"));
    const wind::test::Lauf l = wind::test::Ausfuehren(QStringLiteral(KRAFTBEIWERTE_EXE), {QStringLiteral("--calc"), projekt, QStringLiteral("--pdf"), pdf});
    QCOMPARE(l.exit, 0);
    const QString text = einfach(wind::test::PdfText(pdf, 1));
    for (const QString& soll : {QStringLiteral("Kraftbeiwerte 1.1 – Mast Süd, Abschnitt 3"),
                                QStringLiteral("Position: – Bearbeiter: A. Müller"),
                                QStringLiteral("Projekt: mast.json"), QStringLiteral("Außenabmessung b [m] 2.50")})
      QVERIFY2(text.contains(soll), qPrintable(soll + "\n" + text));
  }

  // --calc --pdf: exit 3 when the sheet cannot be written, the results are printed all the same.
  // Closing the main window ends the program, also while the header window is open.
  void schliessenMitOffenemKopf() {
    f->show();
    f->B_Drucken->click();
    QVERIFY(f->Blattkopf->isVisible());
    QVERIFY(f->close());
    QVERIFY(!f->Blattkopf->isVisible());
  }

  void pdfNichtSchreibbar() {
    const wind::test::Lauf l = wind::test::Ausfuehren(QStringLiteral(KRAFTBEIWERTE_EXE), {QStringLiteral("--calc"), QStringLiteral(KRAFTBEIWERTE_PROJEKTE "/start.json"),
                                            QStringLiteral("--pdf"), QStringLiteral("/nonexistent-dir/x.pdf")});
    QCOMPARE(l.exit, 3);
    const QString fehler = QString::fromUtf8(l.fehler);
    QVERIFY2(fehler.startsWith(QStringLiteral("kraftbeiwerte: ")), qPrintable(fehler));
    QVERIFY2(fehler.contains(QStringLiteral("/nonexistent-dir/x.pdf")), qPrintable(fehler));
    QVERIFY(QJsonDocument::fromJson(l.aus).object()[QStringLiteral("ergebnisse")].toObject().contains(
        QStringLiteral("StringGrid2")));
  }
};

QTEST_MAIN(BlattTest)
#include "blatt_test.moc"
