// The project driver on a window with every kind of control: each kind applied and reported,
// the reasons of refused files, unattended dialogs, and typing that no person could do.

#include "Dialoge.h"
#include "Eingabepruefung.h"
#include "Meldungen.h"
#include "Projektdatei.h"
#include "Testfenster.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using wind::test::TTestfenster;

namespace {

// The steps are pasted into the document without checks, so a row can carry JSON that the reader
// must reject with a reason.
QByteArray projekt(const QByteArray& eingaben) {
  return R"({"programm": "Test", "version": 1, "eingaben": )" + eingaben + "}";
}

// Every property that `erwartet` names, compared with the driver's report; the differences.
QStringList abweichungen(const QJsonObject& erwartet, const QJsonObject& ist) {
  QStringList abw;
  // The walk goes window, then control, then property of `erwartet`; properties that it does not
  // name are not compared, so a row checks only what it lists.
  for (auto f = erwartet.begin(); f != erwartet.end(); ++f) {
    const QJsonObject steuerelemente = f.value().toObject();
    for (auto s = steuerelemente.begin(); s != steuerelemente.end(); ++s) {
      const QJsonObject eigenschaften = s.value().toObject();
      for (auto e = eigenschaften.begin(); e != eigenschaften.end(); ++e) {
        // A window, control or property that is missing in the report gives an undefined value,
        // which equals no expected value, so it is reported and not skipped.
        const QJsonValue wert = ist[f.key()][s.key()][e.key()];
        if (wert != e.value())
          abw << QStringLiteral("%1.%2.%3: %4 statt %5")
                     .arg(f.key(), s.key(), e.key(),
                          QString::fromUtf8(QJsonDocument(QJsonArray{wert}).toJson(QJsonDocument::Compact)),
                          QString::fromUtf8(QJsonDocument(QJsonArray{e.value()}).toJson(QJsonDocument::Compact)));
      }
    }
  }
  return abw;
}

}  // namespace

// A QtTest class: every private slot is a test function, and a slot ending in _data supplies its
// rows. The temporary folder serves as the project folder for every test.
class ProjekttreiberTest : public QObject {
  Q_OBJECT

  QTemporaryDir ordner;

  // Every project claims to be p.json in this folder, so relative names such as "daten/notiz.txt"
  // resolve here and each error sentence starts with this path.
  QString pfad(const QString& name) const { return ordner.filePath(name); }

  // Reads `daten` as a project of the test window and replays it on a fresh window.
  std::optional<wind::ProjektFehler> spielen(TTestfenster& f, const QByteArray& daten) {
    // A read error returns before the window is touched, so such rows test only the reader.
    auto gelesen = wind::ProjektAusDaten(daten, QStringLiteral("Test"), pfad(QStringLiteral("p.json")));
    if (auto* fehler = std::get_if<wind::ProjektFehler>(&gelesen)) return *fehler;
    // A new driver is made for each replay, on the window passed in.
    wind::Projekttreiber treiber(f.fenster());
    return treiber.abspielen(std::get<wind::Projekt>(gelesen), pfad(QStringLiteral("p.json")));
  }

 private slots:
  void initTestCase() {
    QVERIFY(ordner.isValid());
    // Messages are recorded instead of shown, so a test can count them and no message box stops
    // the run.
    wind::Meldungsdienst::aufzeichnen(true);
    // The file of the row "Dateiname relativ zum Projektordner" is created once for all tests.
    QDir(ordner.path()).mkdir(QStringLiteral("daten"));
    QFile text(pfad(QStringLiteral("daten/notiz.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Inhalt der Notiz\n");
  }
  // Recorded messages are taken and dropped before each test row, so each row's count starts at
  // zero.
  void init() { wind::Meldungsdienst::nehmen(); }

  // Each kind of control: the steps, then what the driver reports of the window.
  void steuerelemente_data() {
    QTest::addColumn<QByteArray>("eingaben");
    QTest::addColumn<QByteArray>("erwartet");
    // The comma typed as "1,25" ends up as "1.25", and leaving the field writes L_Verlassen, as
    // the expected report shows.
    QTest::newRow("Feld mit Tastenfilter und Verlassen")
        << QByteArray(R"([["Feld1", "1,25"]])")
        << QByteArray(R"({"TTestfenster": {"Feld1": {"text": "1.25", "sichtbar": true, "aktiv": true},
                                          "L_Verlassen": {"text": "verlassen 1: 1.25"}}})");
    QTest::newRow("Feld geleert") << QByteArray(R"([["Feld1", ""]])")
                                  << QByteArray(R"({"TTestfenster": {"Feld1": {"text": ""}}})");
    QTest::newRow("Liste") << QByteArray(R"([["Auswahl", "zwei"]])")
                           << QByteArray(R"({"TTestfenster": {"Auswahl": {"text": "zwei"},
                                                              "L_Ereignis": {"text": "Auswahl: zwei"}}})");
    QTest::newRow("Radiogruppe") << QByteArray(R"([["Gruppe", "rechts"]])")
                                 << QByteArray(R"({"TTestfenster": {"Gruppe": {"text": "rechts"},
                                                                    "L_Ereignis": {"text": "Gruppe: rechts"}}})");
    QTest::newRow("Optionsfeld") << QByteArray(R"([["RB_B", true]])")
                                 << QByteArray(R"({"TTestfenster": {"RB_A": {"checked": false}, "RB_B": {"checked": true},
                                                                    "L_Ereignis": {"text": "Art B"}}})");
    // A second true keeps the box ticked instead of toggling it, so only the final false turns the
    // surcharge off.
    QTest::newRow("Kontrollkästchen an und aus")
        << QByteArray(R"([["Check1", true], ["Check1", true], ["Check1", false]])")
        << QByteArray(R"({"TTestfenster": {"Check1": {"checked": false}, "L_Ereignis": {"text": "Zuschlag aus"}}})");
    // The button is found by its caption and clicked twice, so the counter reads 2.
    QTest::newRow("Knopf nach Beschriftung")
        << QByteArray(R"([["Knopf drücken", "klick"], ["Knopf drücken", "klick"]])")
        << QByteArray(R"({"TTestfenster": {"L_Zaehler": {"text": "2"}}})");
    // The relative name is resolved against the project folder, where initTestCase wrote the note.
    QTest::newRow("Dateiname relativ zum Projektordner")
        << QByteArray(R"([["B_Oeffnen", "daten/notiz.txt"]])")
        << QByteArray(R"({"TTestfenster": {"L_Ereignis": {"text": "geöffnet: notiz.txt: Inhalt der Notiz"}}})");
    // An empty string answers the file dialog with Cancel.
    QTest::newRow("Dateidialog abgebrochen")
        << QByteArray(R"([["B_Oeffnen", ""]])")
        << QByteArray(R"({"TTestfenster": {"L_Ereignis": {"text": "Öffnen abgebrochen"}}})");
    QTest::newRow("Eingabebox") << QByteArray(R"([["B_Name", "Halle 3"]])")
                                << QByteArray(R"({"TTestfenster": {"L_Ereignis": {"text": "Name: Halle 3"}}})");
    // For an input box, "klick" is text to type and not a click.
    QTest::newRow("Eingabebox: klick ist ein Text")
        << QByteArray(R"([["B_Name", "klick"]])")
        << QByteArray(R"({"TTestfenster": {"L_Ereignis": {"text": "Name: klick"}}})");
    QTest::newRow("Eingabebox abgebrochen")
        << QByteArray(R"([["B_Name", ""]])")
        << QByteArray(R"({"TTestfenster": {"L_Ereignis": {"text": "Name abgebrochen"}}})");
    QTest::newRow("Drucken in eine PDF")
        << QByteArray(R"([["B_Drucken", "blatt.pdf"]])")
        << QByteArray(R"({"TTestfenster": {"L_Ereignis": {"text": "gedruckt: blatt.pdf"}}})");
    QTest::newRow("Drucken abgebrochen")
        << QByteArray(R"([["B_Drucken", ""]])")
        << QByteArray(R"({"TTestfenster": {"L_Ereignis": {"text": "Druck abgebrochen"}}})");
    // The page is found by its caption without the '&' of its shortcut, while the report keeps
    // "&Zweite Seite".
    QTest::newRow("Seite nach Beschriftung ohne Kürzel")
        << QByteArray(R"([["Seiten", "Zweite Seite"], ["Feld_S2", "3"]])")
        << QByteArray(R"({"TTestfenster": {"Seiten": {"text": "&Zweite Seite"}, "Feld_S2": {"text": "3", "sichtbar": true},
                                          "L_Ereignis": {"text": "Seite: &Zweite Seite"}}})");
    // The value is applied as a drag would be, so the release handler reports 42.
    QTest::newRow("Schieber wie gezogen")
        << QByteArray(R"([["Schieber", 42]])")
        << QByteArray(R"({"TTestfenster": {"Schieber": {"text": "42"},
                                          "L_Ereignis": {"text": "Schieber losgelassen bei 42"}}})");
    // With no steps, the row checks only the table's initial cells and state.
    QTest::newRow("Tabelle")
        << QByteArray(R"([])")
        << QByteArray(R"({"TTestfenster": {"Tabelle": {"zellen": [["a1", "b1", "c1"], ["a2", "", "c2"]],
                                                       "sichtbar": true, "aktiv": true}}})");
    QTest::newRow("Zweitfenster")
        << QByteArray(R"([["B_Zweitfenster", "klick"], ["TZweitfenster.Feld1", "12"]])")
        << QByteArray(R"({"TZweitfenster": {"Feld1": {"text": "12", "sichtbar": true}}})");
    // A closing "\n" presses Enter, which closes the window; the newline itself is not part of the
    // text.
    QTest::newRow("Zweitfenster mit Enter geschlossen")
        << QByteArray(R"([["B_Zweitfenster", "klick"], ["TZweitfenster.Feld1", "12\n"]])")
        << QByteArray(R"({"TZweitfenster": {"Feld1": {"text": "12", "sichtbar": false}}})");
    QTest::newRow("Dialog offen")
        << QByteArray(R"([["B_Dialog", "klick"], ["TDialog.Feld", "7"]])")
        << QByteArray(R"({"TDialog": {"Feld": {"text": "7", "sichtbar": true}}})");
    QTest::newRow("Dialog angenommen")
        << QByteArray(R"([["B_Dialog", "klick"], ["TDialog.Feld", "7"], ["TDialog.B_OK", "klick"]])")
        << QByteArray(R"({"TTestfenster": {"L_Ereignis": {"text": "Dialog: 7"}}})");
  }
  void steuerelemente() {
    QFETCH(QByteArray, eingaben);
    QFETCH(QByteArray, erwartet);
    // A PDF left by an earlier row is removed, so the check below proves that this row wrote it.
    QFile::remove(pfad(QStringLiteral("blatt.pdf")));
    TTestfenster f;
    const auto fehler = spielen(f, projekt(eingaben));
    QVERIFY2(!fehler, fehler ? qPrintable(fehler->satz()) : "");
    // After the replay, unattended mode must be off again.
    QVERIFY(!wind::Dialogantwort::istUnbeaufsichtigt());  // restored after the replay
    QJsonParseError p;
    const QJsonObject soll = QJsonDocument::fromJson(erwartet, &p).object();
    QVERIFY2(p.error == QJsonParseError::NoError, qPrintable(p.errorString()));
    // A second driver serves only to report the window's state.
    const QStringList abw = abweichungen(soll, wind::Projekttreiber(f.fenster()).fensterZustand());
    QVERIFY2(abw.isEmpty(), qPrintable(abw.join(u'\n')));
    // No row may cause a message.
    QCOMPARE(wind::Meldungsdienst::nehmen().size(), 0);
    if (QTest::currentDataTag() == QByteArray("Drucken in eine PDF")) {
      QFile pdf(pfad(QStringLiteral("blatt.pdf")));
      QVERIFY(pdf.open(QIODevice::ReadOnly));
      QVERIFY(pdf.read(5) == "%PDF-");
    }
  }

  // Files that cannot be used: the one-line reason names what is wrong.
  void dateifehler_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("grund");
    QTest::newRow("NUL im Namen") << projekt(R"([["Feld\u0000x", "1"]])")
                                  << R"(Ein Steuerelement "Feld\u0000x" gibt es nicht.)";
    QTest::newRow("Zeilenumbruch im Eintrag") << projekt(R"([["Auswahl", "zw\nei"]])")
                                              << R"("Auswahl" hat keinen Eintrag "zw\nei".)";
    // Only exactly 1 is accepted, and the number is quoted as written, not rounded.
    QTest::newRow("Version wörtlich")
        << QByteArray(R"({"programm": "Test", "version": 1.0000001, "eingaben": []})")
        << "Version 1.0000001 wird nicht unterstützt (erwartet 1).";
    QTest::newRow("Version als Text")
        << QByteArray(R"({"programm": "Test", "version": "1", "eingaben": []})")
        << "Version ein Text wird nicht unterstützt";
    QTest::newRow("programm kein Text") << QByteArray(R"({"programm": 5, "version": 1, "eingaben": []})")
                                        << R"("programm" ist eine Zahl, kein Text)";
    QTest::newRow("programm fehlt") << QByteArray(R"({"version": 1, "eingaben": []})") << R"("programm" fehlt)";
    QTest::newRow("Optionsfeld mit false") << projekt(R"([["RB_B", false]])")
                                           << "ist ein Optionsfeld: es wird mit true gewählt";
    QTest::newRow("Fenster ohne Steuerelement") << projekt(R"([["TZweitfenster.", "1"]])")
                                                << "Nach dem Punkt fehlt der Name des Steuerelements";
    QTest::newRow("Steuerelement ohne Fenster") << projekt(R"([[".Feld1", "1"]])")
                                                << "Vor dem Punkt fehlt der Name des Fensters";
    QTest::newRow("Fenster unbekannt") << projekt(R"([["TForm9.Feld1", "1"]])")
                                       << R"(Ein Fenster "TForm9" gibt es nicht.)";
    // Duplicate keys are refused, also when the second one is spelled with an escape or sits deep
    // inside a step.
    QTest::newRow("doppelter Schlüssel oben")
        << QByteArray(R"({"programm": "Test", "version": 1, "eingaben": [], "version": 2})")
        << R"(Der Schlüssel "version" steht zweimal im selben Objekt)";
    QTest::newRow("doppelter Schlüssel mit Escape")
        << QByteArray(R"({"programm": "Test", "version": 1, "eingaben": [], "versio\u006e": 1})")
        << R"(Der Schlüssel "version" steht zweimal)";
    QTest::newRow("doppelter Schlüssel tief")
        << projekt(R"([["Feld1", [{"a": 1, "b": {"a": 2}}, {"x": 1, "x": 2}]]])")
        << R"(Der Schlüssel "x" steht zweimal)";
    // Equal keys in sibling objects are allowed, so this file gets past the duplicate scan and
    // fails only on the type of the value.
    QTest::newRow("gleiche Schlüssel in Geschwistern erlaubt")
        << projekt(R"([["Feld1", [{"a": 1}, {"a": 2}]]])") << R"("Feld1" erwartet einen Text, nicht eine Liste.)";
    // 1001 characters are refused; 1000, the limit, is typed in abgelehnteTastenEinmalImFenster.
    QTest::newRow("Text zu lang") << projekt("[[\"Feld1\", \"" + QByteArray(1001, '1') + "\"]]")
                                  << "1001 Zeichen lang; mehr als 1000 braucht keine Eingabe.";
    QTest::newRow("Schieber außerhalb") << projekt(R"([["Schieber", 101]])")
                                        << R"("Schieber" erwartet eine ganze Zahl von 0 bis 100, nicht 101.)";
    QTest::newRow("Schieber Bruch") << projekt(R"([["Schieber", 1.5]])") << "nicht 1.5.";
    QTest::newRow("Seite fehlt") << projekt(R"([["Seiten", "Dritte Seite"]])")
                                 << R"("Seiten" hat keine Seite "Dritte Seite".)";
    QTest::newRow("Eingabebox mit Zahl") << projekt(R"([["B_Name", 3]])")
                                         << R"("B_Name" erwartet den Text für seine Eingabebox, nicht eine Zahl.)";
    QTest::newRow("Druckknopf mit true") << projekt(R"([["B_Drucken", true]])")
                                         << R"("B_Drucken" erwartet den Namen der PDF-Datei)";
    QTest::newRow("Tabelle nimmt nichts") << projekt(R"([["Tabelle", "x"]])") << "nimmt keine Eingabe an.";
    QTest::newRow("Feld nicht aktiv") << projekt(R"([["Feld_Aus", "1"]])") << R"("Feld_Aus" ist nicht aktiv.)";
    QTest::newRow("Zweitfenster geschlossen") << projekt(R"([["TZweitfenster.Feld1", "1"]])")
                                              << R"("TZweitfenster.Feld1" ist nicht sichtbar.)";
    // Steps count from 1: the dialog opened by step 1 blocks step 2.
    QTest::newRow("Hauptfenster hinter offenem Dialog")
        << projekt(R"([["B_Dialog", "klick"], ["Auswahl", "zwei"]])")
        << R"(Schritt 2 (Auswahl): "Auswahl" ist nicht erreichbar, solange das Fenster "TDialog" offen ist.)";
    QTest::newRow("Dialog nicht offen") << projekt(R"([["TDialog.Feld", "1"]])")
                                        << R"(Ein Fenster "TDialog" gibt es nicht.)";
  }
  void dateifehler() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, grund);
    TTestfenster f;
    const auto fehler = spielen(f, inhalt);
    QVERIFY(fehler);
    const QString satz = fehler->satz();
    // Every sentence starts with the project path and ": ".
    QVERIFY2(satz.startsWith(pfad(QStringLiteral("p.json")) + QStringLiteral(": ")), qPrintable(satz));
    QVERIFY2(satz.contains(grund), qPrintable(satz));
    // No character below U+0020 may remain, so the reason always stays on one line.
    for (QChar c : satz) QVERIFY2(c.unicode() >= 0x20, qPrintable(satz));
  }

  // What the path names when it is no project file; a FIFO is not waited on.
  void keineDatei_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("grund");
    QTest::newRow("fehlt") << "fehlt" << "Die Datei gibt es nicht.";
    QTest::newRow("Ordner") << "ordner" << "Das ist ein Ordner, keine Datei.";
    QTest::newRow("FIFO") << "fifo" << "Das ist eine benannte Pipe (FIFO), keine Datei";
    QTest::newRow("Gerät") << "geraet" << "Das ist ein Gerät, keine Datei.";
  }
  void keineDatei() {
    QFETCH(QString, art);
    QFETCH(QString, grund);
    QString ziel = pfad(QStringLiteral("gibt-es-nicht.json"));
    if (art == QStringLiteral("ordner")) ziel = pfad(QStringLiteral("daten"));
    // /dev/null serves as the device.
    if (art == QStringLiteral("geraet")) ziel = QStringLiteral("/dev/null");
    if (art == QStringLiteral("fifo")) {
      ziel = pfad(QStringLiteral("rohr.json"));
      // mkfifo fails on an existing path, so any earlier pipe is removed first.
      QFile::remove(ziel);
      QCOMPARE(::mkfifo(QFile::encodeName(ziel).constData(), 0600), 0);
    }
    auto gelesen = wind::ProjektLesen(ziel, QStringLiteral("Test"));
    auto* fehler = std::get_if<wind::ProjektFehler>(&gelesen);
    QVERIFY(fehler);
    // The FIFO reason goes on after the fixed part, so a prefix is enough.
    QVERIFY2(fehler->satz() == ziel + QStringLiteral(": ") + grund ||
                 fehler->satz().startsWith(ziel + QStringLiteral(": ") + grund),
             qPrintable(fehler->satz()));
  }

  // The duplicate-key scan and the reader in memory agree with the reader of files.
  void ausDatenWieAusDatei() {
    // 20000 keys, each with an object whose string holds "}", an escaped quote and "{"; a scan
    // that counted braces or ended strings at any quote would go wrong on it.
    QByteArray gross = R"({"programm": "Test", "version": 1, "eingaben": [], "zusatz": {)";
    for (int i = 0; i < 20000; ++i) gross += (i ? ", " : "") + QByteArray("\"k") + QByteArray::number(i) + "\": [1, {\"k\": \"}\\\"{\"}]";
    gross += "}}";
    QFile d(pfad(QStringLiteral("gross.json")));
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.write(gross);
    d.close();
    auto ausDatei = wind::ProjektLesen(d.fileName(), QStringLiteral("Test"));
    if (auto* f = std::get_if<wind::ProjektFehler>(&ausDatei)) QFAIL(qPrintable(f->satz()));
    // The project's folder is the folder that holds the file.
    QCOMPARE(std::get<wind::Projekt>(ausDatei).ordner, ordner.path());
    // A trailing space after the document is still accepted.
    auto ausDaten = wind::ProjektAusDaten(gross + " ", QStringLiteral("Test"), d.fileName());
    QVERIFY(std::holds_alternative<wind::Projekt>(ausDaten));
    // A second "k19999" is put just before the closing braces of "zusatz"; the scan has to find it
    // at the very end and name it.
    gross.insert(gross.size() - 2, ", \"k19999\": 0");
    auto doppelt = wind::ProjektAusDaten(gross, QStringLiteral("Test"), d.fileName());
    QVERIFY(std::holds_alternative<wind::ProjektFehler>(doppelt));
    QVERIFY(std::get<wind::ProjektFehler>(doppelt).problem.contains(QStringLiteral("\"k19999\" steht zweimal")));
  }

  // Unattended, a step that opens a dialog without an answer fails instead of waiting.
  void dialogOhneAntwort_data() {
    QTest::addColumn<QByteArray>("eingaben");
    QTest::addColumn<QString>("grund");
    QTest::addColumn<QString>("ereignis");
    // "klick" opens the print dialog without an answer: the step fails, the dialog is cancelled,
    // and the window shows the cancel event.
    QTest::newRow("Druckknopf mit klick")
        << QByteArray(R"([["B_Drucken", "klick"]])")
        << R"(Schritt 1 (B_Drucken): Der Schritt öffnet den Dialog "Testblatt drucken" und gibt ihm keine Antwort)"
        << "Druck abgebrochen";
    QTest::newRow("Dateiknopf mit klick")
        << QByteArray(R"([["B_Oeffnen", "klick"]])") << R"(den Dialog "Datei öffnen")" << "Öffnen abgebrochen";
    // Step 2 fails, so step 3 never runs and the list keeps "drei".
    QTest::newRow("Dialog mit exec")
        << QByteArray(R"([["Auswahl", "drei"], ["B_Blockiert", "klick"], ["Auswahl", "eins"]])")
        << R"(Schritt 2 (B_Blockiert): Der Schritt öffnet den Dialog "Blockierender Dialog")"
        << "blockiert: abgebrochen";
  }
  void dialogOhneAntwort() {
    QFETCH(QByteArray, eingaben);
    QFETCH(QString, grund);
    QFETCH(QString, ereignis);
    TTestfenster f;
    const auto fehler = spielen(f, projekt(eingaben));
    QVERIFY(fehler);
    QVERIFY2(fehler->satz().contains(grund), qPrintable(fehler->satz()));
    QCOMPARE(f.L_Ereignis->text(), ereignis);
    // After the failure, unattended mode is off and no missing answer is left to be taken.
    QVERIFY(!wind::Dialogantwort::istUnbeaufsichtigt());
    QVERIFY(!wind::Dialogantwort::fehlendeNehmen());
    // Replay stopped at the failing step.
    if (eingaben.contains("drei")) QCOMPARE(f.Auswahl->currentText(), QStringLiteral("drei"));
  }

  // A dialog shown without exec() stays open while unattended, also when a later step runs
  // another dialog with exec(): only that one is cancelled and named.
  void offenerDialogBleibt() {
    TTestfenster f;
    const auto fehler = spielen(f, projekt(R"([["B_Dialog", "klick"], ["TDialog.B_Nachfrage", "klick"]])"));
    QVERIFY(fehler);
    QVERIFY2(fehler->satz().contains(QStringLiteral("Schritt 2 (TDialog.B_Nachfrage): Der Schritt öffnet den Dialog \"Nachfrage\"")),
             qPrintable(fehler->satz()));
    // Pending events run first, so a deferred close would already have happened before the
    // visibility check.
    QCoreApplication::processEvents();
    auto* d = f.findChild<wind::test::TDialog*>(QStringLiteral("TDialog"));
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QCOMPARE(d->windowModality(), Qt::WindowModal);
  }

  // Refused keys show the filter's message once per step, and the messages before stay.
  void abgelehnteTastenEinmal() {
    TTestfenster f;
    // A message shown before the replay has to survive it.
    wind::Meldungsdienst::zeigen(&f, QStringLiteral("vorher"));
    QVERIFY(!spielen(f, projekt(R"([["Feld1", "1x2y3z"], ["Feld1", "4ä"]])")));
    // The second step replaces the text of the first, so only "4" remains and the "ä" is refused.
    QCOMPARE(f.Feld1->text(), QStringLiteral("4"));
    const auto m = wind::Meldungsdienst::nehmen();
    QStringList texte;
    for (const auto& e : m) texte << e.text;
    // Step 1 has three refused letters but gives one message, and step 2 gives one more.
    QCOMPARE(texte, (QStringList{QStringLiteral("vorher"), QString::fromUtf8(wind::kEingabepruefungText),
                                 QString::fromUtf8(wind::kEingabepruefungText)}));
  }

  // Opening a project in a person's window records only for the replay (a scope inside a
  // run that does not record): 1000 refused keys, the longest text a step may carry, give
  // one message there too.
  void abgelehnteTastenEinmalImFenster() {
    // Global recording is switched off, so only the scoped Aufzeichnung below collects messages.
    wind::Meldungsdienst::aufzeichnen(false);
    TTestfenster f;
    QList<wind::Meldung> m;
    {
      wind::Meldungsdienst::Aufzeichnung aussen;
      wind::Projekttreiber treiber(f.fenster());
      // A single step is applied directly, without a project; an empty result means success even
      // though every key is refused.
      QVERIFY(!treiber.anwenden({QStringLiteral("Feld1"), QString(QStringLiteral("x")).repeated(1000)}));
      m = aussen.meldungen();
    }
    // Recording is switched back on for the test functions that follow.
    wind::Meldungsdienst::aufzeichnen(true);
    QCOMPARE(m.size(), 1);
    // No "x" was accepted, and the field ends with "0".
    QCOMPARE(f.Feld1->text(), QStringLiteral("0"));
  }

  // A field that an earlier key of the step closed or disabled takes no more keys.
  void tippenEndet() {
    TTestfenster f;
    // After "5", the Enter key closes the second window, so "7" cannot be typed and the step fails
    // after 2 of 3 characters.
    const auto fehler = spielen(f, projekt(R"([["B_Zweitfenster", "klick"], ["TZweitfenster.Feld1", "5\n7"]])"));
    QVERIFY(fehler);
    QVERIFY2(fehler->satz().contains(
                 QStringLiteral("Schritt 2 (TZweitfenster.Feld1): Nach 2 von 3 Zeichen ist \"TZweitfenster.Feld1\" "
                                "nicht mehr sichtbar")),
             qPrintable(fehler->satz()));
    QCOMPARE(f.Zweitfenster->Feld1->text(), QStringLiteral("5"));

    TTestfenster g;
    // The field is disabled as soon as it holds "12", so the third key cannot be typed.
    QObject::connect(g.Feld1, &QLineEdit::textChanged, g.Feld1, [&g](const QString& t) {
      if (t == QStringLiteral("12")) g.Feld1->setEnabled(false);
    });
    const auto aus = spielen(g, projekt(R"([["Feld1", "123"]])"));
    QVERIFY(aus);
    QVERIFY2(aus->satz().contains(QStringLiteral("Nach 2 von 3 Zeichen ist \"Feld1\" nicht mehr aktiv")),
             qPrintable(aus->satz()));
    QCOMPARE(g.Feld1->text(), QStringLiteral("12"));
  }

  void lesbar() {
    // Lesbar escapes tab, NUL and the line separator U+2028, and leaves "ä" as it is.
    QCOMPARE(wind::Lesbar(QStringLiteral("a\tb")), QStringLiteral("a\\tb"));
    QCOMPARE(wind::Lesbar(QString(QChar(0)) + QChar(0x2028) + QStringLiteral("ä")), QStringLiteral("\\u0000\\u2028ä"));
    // Path, step number, step name and problem are joined into "path: Schritt n (name): problem",
    // each part escaped with the rules above.
    const wind::ProjektFehler f{QStringLiteral("a\nb.json"), 3, QStringLiteral("x\ry"), QStringLiteral("p\0q")};
    QCOMPARE(f.satz(), QStringLiteral("a\\nb.json: Schritt 3 (x\\ry): p\\u0000q"));
  }
};

// QTEST_MAIN creates the application and runs the private slots; because Q_OBJECT sits in this
// .cpp file, the generated .moc file has to be included.
QTEST_MAIN(ProjekttreiberTest)
#include "projekttreiber_test.moc"
