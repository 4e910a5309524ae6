// The program frame with a program of its own: one small window with a number field, a check
// box that makes the calculation ask for a file, a result label and project buttons.
#include "Dateien.h"
#include "Dialoge.h"
#include "Eingabepruefung.h"
#include "Meldungen.h"
#include "Programmrahmen.h"
#include "Steuerelemente.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <sys/stat.h>

namespace {

class TRahmentest : public QWidget {
 public:
  TRahmentest() {
    setObjectName(QStringLiteral("TRahmentest"));
    auto* spalte = new QVBoxLayout(this);
    feld = wind::benannt(new QLineEdit(QStringLiteral("1"), this), "Feld_a");
    wind::Eingabepruefung::installieren(feld);
    fragen = wind::benannt(new QCheckBox(QStringLiteral("fragen"), this), "Check_fragen");
    ergebnis = wind::benannt(new QLabel(this), "L_Ergebnis");
    oeffnen = wind::benannt(new QPushButton(QStringLiteral("Öffnen…"), this), "B_Oeffnen");
    speichern = wind::benannt(new QPushButton(QStringLiteral("Speichern…"), this), "B_Speichern");
    for (QWidget* w : std::initializer_list<QWidget*>{feld, fragen, ergebnis, oeffnen, speichern}) spalte->addWidget(w);
  }
  // The result: twice the field; with the box ticked it first asks where to write it.
  void weiterrechnen() {
    if (fragen->isChecked()) wind::DateinameErfragen(this, QStringLiteral("Ergebnis speichern"), {}, true);
    ergebnis->setText(QString::number(wind::lies(feld) * 2));
  }
  QLineEdit* feld;
  QCheckBox* fragen;
  QLabel* ergebnis;
  QPushButton *oeffnen, *speichern;
};

TRahmentest* als(QWidget* w) { return static_cast<TRahmentest*>(w); }

// How the result files are "written", from the environment of the run: "luege" reports
// success and writes nothing, "fehler" reports a reason; otherwise the sheet is written
// through DateiSchreiben and the folder made.
std::optional<QString> ausgeben(QWidget*, const QString& pdf, const QString& bilder) {
  const QByteArray art = qgetenv("RAHMENTEST_AUSGABE");
  if (art == "luege") return std::nullopt;
  if (art == "fehler") return QStringLiteral("Das Blatt passt nicht aufs Papier.");
  if (!pdf.isEmpty())
    if (auto f = wind::DateiSchreiben(pdf, QByteArrayLiteral("%PDF-1.4 Rahmentest\n"))) return f;
  if (!bilder.isEmpty() && !QDir().mkpath(bilder)) return bilder + QStringLiteral(" kann nicht angelegt werden.");
  return std::nullopt;
}

const wind::Programm& Rahmentest() {
  static const wind::Programm programm{
      QStringLiteral("Rahmentest"),
      QStringLiteral("rahmentest"),
      QStringLiteral("0.1"),
      QStringLiteral("Rahmentest-Projekte (*.json)"),
      QStringLiteral("B_Oeffnen"),
      QStringLiteral("B_Speichern"),
      [] { return std::unique_ptr<QWidget>(new TRahmentest); },
      [](QWidget* w) { return QList<QWidget*>{w}; },
      [](QWidget* w) {
        QList<wind::Schritt> s{{QStringLiteral("Feld_a"), als(w)->feld->text()}};
        if (als(w)->fragen->isChecked()) s.append({QStringLiteral("Check_fragen"), true});
        return s;
      },
      [](QWidget* w) { als(w)->weiterrechnen(); },
      [](QWidget* w) { return QJsonObject{{QStringLiteral("doppelt"), wind::lies(als(w)->feld) * 2}}; },
      ausgeben,
  };
  return programm;
}

QString projektAnlegen(const QTemporaryDir& ordner, const QString& name, const QByteArray& eingaben) {
  QString pfad = ordner.filePath(name);
  QFile f(pfad);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write("{\"programm\": \"Rahmentest\", \"version\": 1, \"eingaben\": " + eingaben + "}");
  return pfad;
}

struct Lauf {
  int exit = -1;
  QByteArray aus, fehler;
};

Lauf ausfuehren(const QStringList& argumente, const QByteArray& ausgabe = {}) {
  QProcess p;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("RAHMENTEST_AUSGABE"), QString::fromLatin1(ausgabe));
  p.setProcessEnvironment(umgebung);
  p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--als-programm")} + argumente);
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
          p.readAllStandardError()};
}

QJsonObject ohneDatei(QJsonObject o) {
  o.remove(QStringLiteral("datei"));
  return o;
}

class Programmrahmen : public ::testing::Test {
 protected:
  QTemporaryDir ordner;
  QString a = projektAnlegen(ordner, QStringLiteral("a.json"), R"([["Feld_a", "21"]])");
  QString b = projektAnlegen(ordner, QStringLiteral("b.json"), R"([["Feld_a", "2.5"], ["Feld_a", "x4"]])");
  QString unbekannt = projektAnlegen(ordner, QStringLiteral("u.json"), R"([["Feld_a", "3"], ["Feld_b", "1"]])");
  QString fragt = projektAnlegen(ordner, QStringLiteral("f.json"), R"([["Check_fragen", true]])");
};

// Several files: one compact line each, in order, with "datei"; an unusable file gives its
// line with the reason and the others go on; exit 2. Each line is what --calc of that file
// alone prints, and each file starts from the start-up state.
TEST_F(Programmrahmen, StapelZeilenUndRueckgabewert) {
  const QString fehlt = ordner.filePath(QStringLiteral("fehlt.json"));
  const QStringList dateien{a, unbekannt, b, fehlt, fragt, a};
  const Lauf stapel = ausfuehren(QStringList{QStringLiteral("--calc")} + dateien);
  EXPECT_EQ(stapel.exit, 2) << stapel.fehler.constData();
  const QList<QByteArray> zeilen = stapel.aus.split('\n');
  ASSERT_EQ(zeilen.size(), dateien.size() + 1);  // each line ends with a newline
  EXPECT_TRUE(zeilen.last().isEmpty());
  for (qsizetype i = 0; i < dateien.size(); ++i) {
    SCOPED_TRACE(dateien[i].toStdString());
    QJsonParseError fehler;
    const QJsonObject zeile = QJsonDocument::fromJson(zeilen[i], &fehler).object();
    ASSERT_EQ(fehler.error, QJsonParseError::NoError);
    EXPECT_EQ(zeilen[i], QJsonDocument(zeile).toJson(QJsonDocument::Compact));
    EXPECT_EQ(zeile[QStringLiteral("datei")].toString(), dateien[i]);
    const Lauf einzeln = ausfuehren({QStringLiteral("--calc"), dateien[i]});
    if (einzeln.exit == 0) {
      EXPECT_EQ(ohneDatei(zeile), QJsonDocument::fromJson(einzeln.aus).object());
      EXPECT_FALSE(zeile.contains(QStringLiteral("fehler")));
    } else {
      EXPECT_EQ(einzeln.exit, 2);
      EXPECT_EQ(ohneDatei(zeile), (QJsonObject{{QStringLiteral("fehler"), QString::fromUtf8(einzeln.fehler).trimmed()}}));
    }
  }
  const auto doppelt = [&](int i) {
    return QJsonDocument::fromJson(zeilen[i]).object()[QStringLiteral("ergebnisse")][QStringLiteral("doppelt")];
  };
  EXPECT_EQ(doppelt(0).toDouble(), 42.0);
  EXPECT_EQ(doppelt(2).toDouble(), 8.0);  // "x" refused with its message, "4" typed
  EXPECT_EQ(QJsonDocument::fromJson(zeilen[2]).object()[QStringLiteral("meldungen")].toArray().size(), 1);
  EXPECT_EQ(doppelt(5).toDouble(), 42.0);  // the same file again, the same line
  EXPECT_EQ(zeilen[5], zeilen[0]);
  EXPECT_TRUE(QJsonDocument::fromJson(zeilen[1]).object()[QStringLiteral("fehler")].toString().contains(QStringLiteral("Feld_b")));
  EXPECT_TRUE(QJsonDocument::fromJson(zeilen[4]).object()[QStringLiteral("fehler")].toString().contains(QStringLiteral("Ergebnis speichern")));

  // All usable: exit 0.
  const Lauf gut = ausfuehren({QStringLiteral("--calc"), a, b});
  EXPECT_EQ(gut.exit, 0);
  EXPECT_EQ(gut.aus.count('\n'), 2);
}

// One file keeps its indented document without "datei"; result files only with one file.
TEST_F(Programmrahmen, EineDateiUndNutzungsfehler) {
  const Lauf einzeln = ausfuehren({QStringLiteral("--calc"), a});
  EXPECT_EQ(einzeln.exit, 0);
  const QJsonObject o = QJsonDocument::fromJson(einzeln.aus).object();
  EXPECT_EQ(einzeln.aus, QJsonDocument(o).toJson(QJsonDocument::Indented));
  EXPECT_FALSE(o.contains(QStringLiteral("datei")));
  EXPECT_EQ(o[QStringLiteral("fenster")][QStringLiteral("TRahmentest")][QStringLiteral("L_Ergebnis")][QStringLiteral("text")]
                .toString(),
            QStringLiteral("42"));

  const Lauf zwei = ausfuehren({QStringLiteral("--calc"), a, b, QStringLiteral("--pdf"), ordner.filePath("x.pdf")});
  EXPECT_EQ(zwei.exit, 2);
  EXPECT_TRUE(zwei.aus.isEmpty());
  EXPECT_TRUE(zwei.fehler.contains("--pdf und --bilder gibt es nur mit einer Projektdatei.")) << zwei.fehler.constData();
  EXPECT_FALSE(QFile::exists(ordner.filePath("x.pdf")));
}

// Result files: what the writer reports is exit 3 naming the file, and so is a success the
// writer only claims; a path that is no regular file is refused without waiting on it.
TEST_F(Programmrahmen, Ergebnisdateien) {
  const QString pdf = ordner.filePath(QStringLiteral("blatt.pdf"));
  const QString fifo = ordner.filePath(QStringLiteral("rohr"));
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const struct {
    const char* name;
    QStringList argumente;
    QByteArray ausgabe;
    int exit;
    QString meldung;
  } faelle[] = {
      {"geschrieben", {"--pdf", pdf, "--bilder", ordner.filePath("bilder")}, {}, 0, {}},
      {"Schreiber meldet", {"--pdf", pdf}, "fehler", 3, "Das Blatt passt nicht aufs Papier."},
      {"nur behauptet", {"--pdf", ordner.filePath("nie.pdf")}, "luege", 3, ordner.filePath("nie.pdf") + " wurde nicht geschrieben."},
      {"Bilder nur behauptet", {"--bilder", ordner.filePath("nie")}, "luege", 3, ordner.filePath("nie") + " wurde nicht angelegt."},
      {"FIFO", {"--pdf", fifo}, {}, 3, fifo + " ist keine gewöhnliche Datei und wird nicht beschrieben."},
      {"Geraet", {"--pdf", "/dev/full"}, {}, 3, "/dev/full ist keine gewöhnliche Datei und wird nicht beschrieben."},
      {"Bilderordner ist Datei", {"--bilder", a}, {}, 3, a + " ist kein Ordner und wird nicht beschrieben."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const Lauf l = ausfuehren(QStringList{QStringLiteral("--calc"), a} + f.argumente, f.ausgabe);
    EXPECT_EQ(l.exit, f.exit);
    // The results are printed either way.
    EXPECT_EQ(QJsonDocument::fromJson(l.aus).object()[QStringLiteral("ergebnisse")][QStringLiteral("doppelt")].toDouble(), 42.0);
    if (f.exit == 0) {
      EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.constData();
      EXPECT_TRUE(QFileInfo(pdf).isFile() && QFileInfo(ordner.filePath("bilder")).isDir());
    } else {
      EXPECT_EQ(QString::fromUtf8(l.fehler).trimmed(), QStringLiteral("rahmentest: ") + f.meldung);
    }
  }
  EXPECT_FALSE(QFileInfo(fifo).isFile());
}

// Each file of a batch from the start-up state: a file computed after others gives the line
// it gives alone, an unusable one stops nothing.
TEST_F(Programmrahmen, StapelWieEinzeln) {
  QList<wind::Dateiargument> dateien;
  for (const QString& d : {a, unbekannt, b, a}) dateien.append({d, std::nullopt});
  dateien.append(wind::DateiargumentLesen("kaputt\xff.json"));
  QList<QByteArray> zeilen, einzeln;
  EXPECT_EQ(wind::StapelRechnen(Rahmentest(), dateien, [&](const QByteArray& z) { zeilen << z; }), 2);
  for (const auto& d : dateien) wind::StapelRechnen(Rahmentest(), {d}, [&](const QByteArray& z) { einzeln << z; });
  EXPECT_EQ(zeilen, einzeln);
  ASSERT_EQ(zeilen.size(), 5);
  EXPECT_EQ(zeilen[0], zeilen[3]);
  EXPECT_TRUE(zeilen[4].contains("kein g\xC3\xBCltiger UTF-8-Text")) << zeilen[4].constData();
  EXPECT_FALSE(wind::Dialogantwort::istUnbeaufsichtigt());
}

// A file name from the command line: valid UTF-8 is taken as it is, anything else is named
// as such instead of being looked for.
TEST(Dateiargument, Zeichenkodierung) {
  const struct {
    std::string bytes;
    QString pfad;
    bool gueltig;
  } faelle[] = {
      {"a.json", QStringLiteral("a.json"), true},
      {"Gebäude/ö.json", QStringLiteral("Gebäude/ö.json"), true},
      {"\xff\xfe.json", {}, false},
      {"Geb\xe4ude.json", {}, false},  // Latin-1
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.bytes);
    const wind::Dateiargument d = wind::DateiargumentLesen(f.bytes);
    EXPECT_EQ(!d.problem.has_value(), f.gueltig);
    if (f.gueltig) {
      EXPECT_EQ(d.pfad, f.pfad);
    } else {
      EXPECT_TRUE(d.problem->contains(QStringLiteral("UTF-8")));
    }
  }
}

// Headless: a question nobody answers makes the file unusable instead of waiting; the
// unattended mode ends with the run.
TEST_F(Programmrahmen, UnbeaufsichtigtOhneAntwort) {
  ASSERT_FALSE(wind::Dialogantwort::istUnbeaufsichtigt());
  bool waehrenddessen = false;
  auto e = wind::ProjektRechnen(Rahmentest(), fragt, [&](QWidget*) { waehrenddessen = wind::Dialogantwort::istUnbeaufsichtigt(); });
  ASSERT_TRUE(std::holds_alternative<wind::ProjektFehler>(e));
  EXPECT_EQ(std::get<wind::ProjektFehler>(e).problem,
            QStringLiteral("Der Dialog „Ergebnis speichern“ wartet auf eine Antwort, die die Datei nicht gibt."));
  EXPECT_FALSE(wind::Dialogantwort::istUnbeaufsichtigt());
  auto gut = wind::ProjektRechnen(Rahmentest(), a, [&](QWidget*) { waehrenddessen = wind::Dialogantwort::istUnbeaufsichtigt(); });
  EXPECT_TRUE(std::holds_alternative<QJsonObject>(gut));
  EXPECT_TRUE(waehrenddessen);
  EXPECT_FALSE(wind::Dialogantwort::fehlendeNehmen());
}

// The buttons the program declares: marked as asking for a file, and wired to open and save.
TEST_F(Programmrahmen, ProjektknoepfeDesProgramms) {
  wind::Projektsteuerung steuerung(Rahmentest());
  auto* fenster = als(steuerung.hauptfenster());
  for (QPushButton* k : {fenster->oeffnen, fenster->speichern})
    EXPECT_EQ(k->property(wind::kFragtEigenschaft).toString(), QString::fromLatin1(wind::kFragtDatei));
  EXPECT_FALSE(wind::FensterErstellen(Rahmentest())->findChild<QLabel*>()->property(wind::kFragtEigenschaft).isValid());

  wind::Dialogantwort::setzen(a);
  fenster->oeffnen->click();
  auto* neu = als(steuerung.hauptfenster());
  ASSERT_NE(neu, fenster);
  EXPECT_EQ(neu->feld->text(), QStringLiteral("21"));
  EXPECT_EQ(neu->property(wind::kProjektdateiEigenschaft).toString(), a);

  const QString gespeichert = ordner.filePath(QStringLiteral("neu"));
  wind::Dialogantwort::setzen(gespeichert);
  neu->speichern->click();
  auto wieder = wind::ProjektRechnen(Rahmentest(), gespeichert + QStringLiteral(".json"));
  ASSERT_TRUE(std::holds_alternative<QJsonObject>(wieder));
  EXPECT_EQ(std::get<QJsonObject>(wieder)[QStringLiteral("ergebnisse")][QStringLiteral("doppelt")].toDouble(), 42.0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int TestprogrammAusfuehren(int argc, char** argv) { return wind::ProgrammAusfuehren(argc, argv, Rahmentest()); }
