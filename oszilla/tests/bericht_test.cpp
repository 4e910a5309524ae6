// Oszilla's report: the texts of --calc --pdf read back with poppler, the report filled in the
// window (position number, absorber variant), the engine's errors, and the preview window
// driven by keys and buttons.
#include "Druckausgabe.h"
#include "Meldungen.h"
#include "MyPreview.h"
#include "Userinterface.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "Dialoge.h"
#include "Pdftext.h"

namespace {

QString ausfuehren(const QString& programm, const QStringList& argumente, int* exit = nullptr,
                   QString* fehler = nullptr) {
  QProcess p;
  p.start(programm, argumente);
  p.waitForFinished(120000);
  if (exit) *exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  if (fehler) *fehler = QString::fromLocal8Bit(p.readAllStandardError());
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Page `seite` (1-based; 0 all) of `pdf` as pdftotext lays it out, runs of blanks made one.
QString seitentext(const QString& pdf, int seite = 0) {
  return wind::test::PdfText(pdf, seite).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

QString projekt(const char* name) { return QStringLiteral(OSZILLA_PROJEKTE "/%1.json").arg(QString::fromLatin1(name)); }

}  // namespace

class BerichtTest : public QObject {
  Q_OBJECT

  QTemporaryDir ordner;
  std::unique_ptr<TFormUserinterface> f;

  QString pfad(const QString& name) const { return ordner.filePath(name); }
  // A preview of the window's report with position "0000".
  TFormMyPreview* vorschau() {
    auto bericht = oszilla::BerichtErstellen(*f, QStringLiteral("0000"), QStringLiteral(OSZILLA_BERICHT));
    if (!std::holds_alternative<wind::Blatt>(bericht)) return nullptr;
    auto* v = new TFormMyPreview(std::get<wind::Blatt>(bericht), f.get());
    v->show();
    return v;
  }

 private slots:
  void initTestCase() {
    wind::Meldungsdienst::aufzeichnen(true);
    QVERIFY(ordner.isValid());
  }
  void init() {
    f = ErstelleOszilla();
    wind::Meldungsdienst::nehmen();
  }
  void cleanup() {
    f.reset();
    wind::Dialogantwort::nehmen();
  }

  // --calc FILE --pdf: four pages with the values of the window, "Report2" for system 6.
  void pdfAusgabe_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("seite");
    QTest::addColumn<QStringList>("muster");  // regular expressions, each found on the page
    QTest::addColumn<QStringList>("fehlt");   // texts not on the page
    const QString s1 = projekt("standard");
    QTest::newRow("System 1, Seite 1")
        << s1 << 1
        << QStringList{"Posi\\. 0000", "Länge L ?= 5\\.00 \\[m\\]", "Biegesteifigkeit EI ?= 52857\\.00 \\[kNm²\\]",
                       "Massenbelegung μ ?= 117\\.00 \\[kg/m\\]", "δ ?= 0\\.000",
                       "Eigenfrequenz \\[Hz\\] 15\\.04 94\\.28 263\\.95", "Ersatzmasse \\[kg\\] 146\\.25 146\\.25 146\\.43",
                       "Ersatzsteifigkeit \\[kN/m\\] 1306\\.87 51327\\.11 402751\\.53", "1\\.0 1\\.000 -1\\.000 1\\.000",
                       "Seite 1 von 4"}
        << QStringList{"Biegesteifigkeit unten", "Zweimassenschwinger"};
    QTest::newRow("System 1, Seite 2") << s1 << 2 << QStringList{"Δt ?= 0\\.0001 s", "Belastung"} << QStringList{};
    QTest::newRow("System 1, Seite 3")
        << s1 << 3
        << QStringList{"m ?= 10\\.00 \\[kg\\]", "k ?= 10\\.00 \\[kN/m\\]", "f ?= 5\\.03 \\[Hz\\]", "u\\(0\\) ?= 0 \\[m\\]",
                       "Antwort: Verschiebung"}
        << QStringList{};
    QTest::newRow("System 1, Seite 4") << s1 << 4 << QStringList{"Schwingungsdämpfer", "f ?= 5\\.03 \\[Hz\\]", "Seite 4 von 4"}
                                       << QStringList{};
    QTest::newRow("System 2: beide Teile")
        << projekt("zweiteilig_ei2_null") << 1
        << QStringList{"Biegesteifigkeit unten EI1 ?= 52857\\.00", "Biegesteifigkeit oben EI2 ?= 0\\.00",
                       "Massenbelegung oben μ2 ?= 117\\.00"}
        << QStringList{"Massenbelegung μ"};
    QTest::newRow("System 6: Report2")
        << projekt("zweimassen") << 1
        << QStringList{"Zweimassenschwinger", "Masse unten M1 ?= 117\\.00 \\[kg\\]", "Z1 \\(M1\\) 0\\.32 -3\\.12",
                       "Z2 \\(M2\\) 1\\.00 1\\.00", "Eigenfrequenz \\[Hz\\] 5\\.59 37\\.17"}
        << QStringList{"x/L", "n. Eigenform"};
  }
  void pdfAusgabe() {
    if (!wind::test::PopplerDa()) QSKIP("pdftotext/pdfinfo (poppler-utils) fehlen: der Bericht bleibt ungeprüft.");
    QFETCH(QString, datei);
    QFETCH(int, seite);
    QFETCH(QStringList, muster);
    QFETCH(QStringList, fehlt);
    const QString pdf = pfad(QFileInfo(datei).baseName() + QStringLiteral(".pdf"));
    if (!QFile::exists(pdf)) {
      int exit = -1;
      QString fehler;
      ausfuehren(QStringLiteral(OSZILLA_EXE), {QStringLiteral("--calc"), datei, QStringLiteral("--pdf"), pdf}, &exit, &fehler);
      QVERIFY2(exit == 0, qPrintable(fehler));
    }
    QCOMPARE(wind::test::PdfSeiten(pdf), 4);
    const QString text = seitentext(pdf, seite);
    for (const QString& m : muster)
      QVERIFY2(text.contains(QRegularExpression(m)), qPrintable(m + QStringLiteral("\n") + text));
    for (const QString& t : fehlt) QVERIFY2(!text.contains(t), qPrintable(t));
  }

  // A PDF that cannot be written ends the run with status 3 and the reason naming the file.
  void pdfNichtSchreibbar() {
    const QString ziel = pfad(QStringLiteral("fehlt/bericht.pdf"));
    int exit = -1;
    QString fehler;
    ausfuehren(QStringLiteral(OSZILLA_EXE), {QStringLiteral("--calc"), projekt("standard"), QStringLiteral("--pdf"), ziel},
               &exit, &fehler);
    QCOMPARE(exit, 3);
    QVERIFY2(fehler.contains(ziel), qPrintable(fehler));
  }

  // The ticked absorber variant's grid row fills the seven absorber parameters in order.
  void daempfervariante() {
    if (!wind::test::PopplerDa()) QSKIP("pdftotext/pdfinfo (poppler-utils) fehlen.");
    f->RB_Variante[3]->click();
    const QStringList werte{"0.061", "8.88", "1234.5", "67.89", "4.71", "5.38", "0.3456"};
    for (int s = 0; s < 7; ++s) {
      for (int z : {2 + 3, 2 + 4}) {
        if (!f->StringGridVarianten->item(z, s)) f->StringGridVarianten->setItem(z, s, new QTableWidgetItem);
        f->StringGridVarianten->item(z, s)->setText(z == 5 ? werte[s] : QStringLiteral("999"));
      }
    }
    auto bericht = oszilla::BerichtErstellen(*f, QStringLiteral("12"), QStringLiteral(OSZILLA_BERICHT));
    QVERIFY(std::holds_alternative<wind::Blatt>(bericht));
    QVERIFY(!std::get<wind::Blatt>(bericht).alsPdf(pfad(QStringLiteral("variante.pdf"))));
    const QString text = seitentext(pfad(QStringLiteral("variante.pdf")), 4);
    QVERIFY2(text.contains(werte.join(QLatin1Char(' '))), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("999")));
    QVERIFY(text.contains(QStringLiteral("Posi. 12")));
  }

  // Numbers formatted for the report take the user's decimal separator and no group
  // separator; the shown texts of the fields stay as they are.
  void dezimaltrennzeichen() {
    if (!wind::test::PopplerDa()) QSKIP("pdftotext/pdfinfo (poppler-utils) fehlen.");
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto bericht = oszilla::BerichtErstellen(*f, QStringLiteral("1"), QStringLiteral(OSZILLA_BERICHT));
    QLocale::setDefault(vorher);
    QVERIFY(std::holds_alternative<wind::Blatt>(bericht));
    const QString pdf = pfad(QStringLiteral("deutsch.pdf"));
    QVERIFY(!std::get<wind::Blatt>(bericht).alsPdf(pdf));
    const QString s1 = seitentext(pdf, 1), s2 = seitentext(pdf, 2);
    for (const char* t : {"5,00 [m]", "52857,00 [kNm²]", "117,00 [kg/m]", "0,000 [-]", "15.04"})
      QVERIFY2(s1.contains(QString::fromUtf8(t)), t);
    QVERIFY2(s2.contains(QStringLiteral("0,0001 s")), qPrintable(s2));
  }

  // The engine's own errors: a missing definition names the file, a missing component names
  // the component; nothing is shown then.
  void definitionsfehler_data() {
    QTest::addColumn<QString>("ersetzen");  // component name made unfindable ("" for no file)
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("Datei fehlt") << QString() << QStringLiteral("weg.rav");
    QTest::newRow("Bitmap4 fehlt") << QStringLiteral("Bitmap4") << QStringLiteral("„Bitmap4“");
    QTest::newRow("Section6 fehlt") << QStringLiteral("Section6") << QStringLiteral("„Section6“");
    QTest::newRow("Memo3 fehlt") << QStringLiteral("Memo3") << QStringLiteral("„Memo3“");
  }
  void definitionsfehler() {
    QFETCH(QString, ersetzen);
    QFETCH(QString, erwartet);
    const QString datei = pfad(QStringLiteral("weg.rav"));
    QFile::remove(datei);
    if (!ersetzen.isEmpty()) {
      QFile quelle(QStringLiteral(OSZILLA_BERICHT));
      QVERIFY(quelle.open(QIODevice::ReadOnly));
      QByteArray json = quelle.readAll();
      json.replace("\"name\": \"" + ersetzen.toUtf8() + "\"", "\"name\": \"Anders\"");
      QFile ziel(datei);
      QVERIFY(ziel.open(QIODevice::WriteOnly));
      ziel.write(json);
    }
    auto bericht = oszilla::BerichtErstellen(*f, QStringLiteral("1"), datei);
    QVERIFY(std::holds_alternative<QString>(bericht));
    QVERIFY2(std::get<QString>(bericht).contains(erwartet), qPrintable(std::get<QString>(bericht)));
  }

  // "Drucken": the position box (cancelled → "0000"), the preview in its start state, and its
  // "Drucken" writing the ticked pages to the PDF of the project step.
  void druckenMitPosition_data() {
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("kopf");
    QTest::newRow("eingegeben") << QStringLiteral("4711-A") << QStringLiteral("Posi. 4711-A");
    QTest::newRow("abgebrochen") << QString() << QStringLiteral("Posi. 0000");
  }
  void druckenMitPosition() {
    if (!wind::test::PopplerDa()) QSKIP("pdftotext/pdfinfo (poppler-utils) fehlen.");
    QFETCH(QString, antwort);
    QFETCH(QString, kopf);
    wind::Dialogantwort::setzen(antwort);
    f->BtnDrucken->click();
    QVERIFY(!wind::Dialogantwort::liegtVor());
    auto* v = f->findChild<TFormMyPreview*>();
    QVERIFY2(v, qPrintable(wind::Meldungsdienst::nehmen().value(0).text));
    QCOMPARE(v->windowTitle(), QStringLiteral("Druckvorschau"));
    QVERIFY(v->windowState() & Qt::WindowMaximized);
    QCOMPARE(v->EditZoom->text(), QStringLiteral("50%"));
    QVERIFY(v->EditZoom->isReadOnly());
    QCOMPARE(v->seite(), 1);
    QCOMPARE(v->seiten(), 4);
    QCOMPARE(v->Druckauswahl(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(v->CheckBoxErgebnisse->text(), QStringLiteral("Ergebisse"));
    const QString pdf = pfad(QStringLiteral("position.pdf"));
    wind::Dialogantwort::setzen(pdf);
    v->BtnDrucken->click();
    QCOMPARE(wind::test::PdfSeiten(pdf), 4);
    QVERIFY2(seitentext(pdf, 3).contains(kopf), qPrintable(seitentext(pdf, 3)));
  }

  // Only the ticked pages are printed, in order; with none ticked nothing is printed.
  void seitenauswahl() {
    if (!wind::test::PopplerDa()) QSKIP("pdftotext/pdfinfo (poppler-utils) fehlen.");
    TFormMyPreview* v = vorschau();
    QVERIFY(v);
    v->CheckBoxBelastung->click();
    v->CheckBoxDaempfer->click();
    const QString pdf = pfad(QStringLiteral("auswahl.pdf"));
    wind::Dialogantwort::setzen(pdf);
    v->BtnDrucken->click();
    QCOMPARE(wind::test::PdfSeiten(pdf), 2);
    QVERIFY(seitentext(pdf, 1).contains(QStringLiteral("Seite 1 von 4")));
    QVERIFY(seitentext(pdf, 2).contains(QStringLiteral("Ergebnisse Einmassenschwinger")));

    for (QCheckBox* c : {v->CheckBoxSystem, v->CheckBoxErgebnisse}) c->click();
    QVERIFY(v->Druckauswahl().isEmpty());
    const QString leer = pfad(QStringLiteral("leer.pdf"));
    wind::Dialogantwort::setzen(leer);
    v->BtnDrucken->click();
    QVERIFY(wind::Dialogantwort::liegtVor());  // not even asked
    QVERIFY(!QFile::exists(leer));
  }

  // Buttons and keys move through the pages and zoom; the window sees the keys first.
  void blaettern() {
    TFormMyPreview* v = vorschau();
    QVERIFY(v);
    struct Schritt {
      std::function<void()> tun;
      int seite;
    };
    // A letter typed into the page field: the window acts on it first.
    auto taste = [v](Qt::Key k) { return [v, k] { QTest::keyClick(v->EditSeite, k); }; };
    const std::vector<Schritt> schritte{
        {[v] { v->BtnNaechste->click(); }, 2}, {[v] { v->BtnLetzte->click(); }, 4},
        {[v] { v->BtnNaechste->click(); }, 4}, {[v] { v->BtnVorherige->click(); }, 3},
        {[v] { v->BtnErste->click(); }, 1},    {[v] { v->BtnVorherige->click(); }, 1},
        {taste(Qt::Key_N), 2},                 {taste(Qt::Key_E), 4},
        {taste(Qt::Key_N), 4},                 {taste(Qt::Key_P), 3},
        {taste(Qt::Key_P), 2},                 {taste(Qt::Key_P), 1},
        {taste(Qt::Key_P), 1},
    };
    for (size_t i = 0; i < schritte.size(); ++i) {
      schritte[i].tun();
      QVERIFY2(v->seite() == schritte[i].seite, qPrintable(QStringLiteral("Schritt %1: Seite %2").arg(i).arg(v->seite())));
      QCOMPARE(v->EditSeite->text(), QString::number(v->seite()));
    }
    // A page number typed into the page field and Enter.
    v->EditSeite->selectAll();
    QTest::keyClicks(v->EditSeite, QStringLiteral("3"));
    QTest::keyClick(v->EditSeite, Qt::Key_Return);
    QCOMPARE(v->seite(), 3);

    // Zoom: the factor with "%".
    v->BtnZoomPlus->click();
    QCOMPARE(v->EditZoom->text(), QStringLiteral("60%"));
    v->BtnZoomMinus->click();
    v->BtnZoomMinus->click();
    QCOMPARE(v->EditZoom->text(), QStringLiteral("40%"));
    QCOMPARE(v->zoom(), 40);

    // Page Down scrolls, and beyond the bottom turns to the next page at its top; Page Up
    // beyond the top returns to the previous page at its bottom.
    v->ZoomSetzen(200);
    QCoreApplication::processEvents();
    QScrollBar* leiste = v->ScrollBox1->verticalScrollBar();
    QVERIFY(leiste->maximum() > 0);
    int tasten = 0;
    while (v->seite() == 3 && tasten < 50) {
      QTest::keyClick(v->ScrollBox1, Qt::Key_PageDown);
      ++tasten;
    }
    QCOMPARE(v->seite(), 4);
    QVERIFY(tasten > 1);
    QCOMPARE(leiste->value(), leiste->minimum());
    QTest::keyClick(v->BtnDrucken, Qt::Key_Up);  // the window sees it, whichever control has it
    QCOMPARE(v->seite(), 3);
    QCoreApplication::processEvents();
    QTest::keyClick(v->ScrollBox1, Qt::Key_Home);
    QCOMPARE(leiste->value(), leiste->minimum());
    QCOMPARE(v->seite(), 3);
  }

  // Characters other than "eEwWfFnNpP+-01234567890.", Enter and backspace never reach a control.
  void zeichenfilter() {
    TFormMyPreview* v = vorschau();
    QVERIFY(v);
    auto* feld = new QLineEdit(v);  // a control that takes any text, seen by the window first
    feld->installEventFilter(v);
    QTest::keyClicks(feld, QStringLiteral("a1w.#F+-9q0Wf"));
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ä"));
    QApplication::sendEvent(feld, &umlaut);
    QCOMPARE(feld->text(), QStringLiteral("1w.F+-90Wf"));
    QTest::keyClick(feld, Qt::Key_Backspace);
    QCOMPARE(feld->text(), QStringLiteral("1w.F+-90W"));
    QCOMPARE(v->seite(), 1);
  }

  // Esc, x and "Abbrechen" close the preview (and free it).
  void schliessen_data() {
    QTest::addColumn<int>("art");
    QTest::newRow("Esc") << 0;
    QTest::newRow("x") << 1;
    QTest::newRow("Abbrechen") << 2;
  }
  void schliessen() {
    QFETCH(int, art);
    QPointer<TFormMyPreview> v = vorschau();
    QVERIFY(v);
    if (art == 0) QTest::keyClick(v->CheckBoxSystem, Qt::Key_Escape);
    else if (art == 1) QTest::keyClick(v->EditSeite, Qt::Key_X);
    else v->BtnAbbrechen->click();
    QTRY_VERIFY(v.isNull());
  }
};

QTEST_MAIN(BerichtTest)
#include "bericht_test.moc"
