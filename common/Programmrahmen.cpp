/*
 * Runs every program of the suite from its command line. --help, --version and usage errors are
 * printed. --calc replays project files headless through ProjektRechnen: a single file is printed
 * as indented JSON, several files go through StapelRechnen as one line each. Any other call gets a
 * Projektsteuerung that shows the main window and wires its open and save buttons. Replays run
 * with messages recorded and dialogs unattended, and scope objects restore both modes afterwards.
 * Exit statuses are 0 for success, 1 for an internal failure, 2 for an unusable file or usage
 * error, and 3 when result files were not written.
 */
#include "Programmrahmen.h"

#include "Dialoge.h"
#include "Fenster.h"
#include "Kommandozeile.h"
#include "Meldungen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <cstdio>
#include <exception>

namespace wind {
namespace {

// Installed only for --calc: critical and fatal Qt messages go to stderr, and debug, info and
// warning messages are dropped.
void stilleMeldungen(QtMsgType typ, const QMessageLogContext&, const QString& text) {
  if (typ == QtCriticalMsg || typ == QtFatalMsg)
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void schreibeStdout(const QByteArray& text) {
  // Flushed after every write, so each batch line appears as soon as its file is done rather than
  // when the buffer fills.
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  std::fflush(stdout);
}

void meldungenZeigen(QWidget* eltern, const QList<Meldung>& meldungen) {
  // Every message is shown as information whatever its kind was, because a Meldung keeps only its
  // title and text.
  for (const Meldung& m : meldungen) Meldungsdienst::zeigen(eltern, m.text, MeldungsArt::Information, m.titel);
}

// Unattended for the lifetime of the object; the previous mode afterwards.
class Unbeaufsichtigt {
 public:
  // The previous mode is saved and restored in the destructor, so a nested use inside a --calc run
  // leaves the outer unattended mode on.
  Unbeaufsichtigt() : vorher_(Dialogantwort::istUnbeaufsichtigt()) { Dialogantwort::unbeaufsichtigt(true); }
  ~Unbeaufsichtigt() { Dialogantwort::unbeaufsichtigt(vorher_); }
  Unbeaufsichtigt(const Unbeaufsichtigt&) = delete;
  Unbeaufsichtigt& operator=(const Unbeaufsichtigt&) = delete;

 private:
  bool vorher_;
};

// Replays `projekt` in `haupt` (a window in its start-up state) and builds the document of
// --calc; `aufzeichnung` has recorded since before the window was made.
std::variant<QJsonObject, ProjektFehler> rechnenIn(const Programm& programm, QWidget* haupt,
                                                   const Projekt& projekt, const QString& pfad,
                                                   const std::function<void(QWidget*)>& danach,
                                                   const Meldungsdienst::Aufzeichnung& aufzeichnung) {
  Unbeaufsichtigt unbeaufsichtigt;
  // Clears any question left unanswered from before, so the check after the replay sees only
  // questions raised by this file.
  Dialogantwort::fehlendeNehmen();
  haupt->setProperty(kProjektdateiEigenschaft, pfad);
  Projekttreiber treiber(programm.fenster(haupt));
  // A failed step ends the run with the replay's own error, before weiterrechnen or any result is
  // reached.
  if (auto fehler = treiber.abspielen(projekt, pfad)) return *fehler;
  programm.weiterrechnen(haupt);
  // A question that was raised outside the steps and never answered makes the whole file unusable.
  if (auto frage = Dialogantwort::fehlendeNehmen())
    return ProjektFehler{pfad, 0, {},
                         QStringLiteral("Der Dialog „%1“ wartet auf eine Antwort, die die Datei nicht gibt.").arg(*frage)};
  // danach (for --calc, the writer of --pdf/--bilder) runs after the computation and before the
  // results are collected.
  if (danach) danach(haupt);

  QJsonArray meldungen;
  // Only messages recorded since the caller's Aufzeichnung was made are included, so in a batch
  // the messages of earlier files stay out.
  for (const Meldung& m : aufzeichnung.meldungen())
    meldungen.append(QJsonObject{{QStringLiteral("titel"), m.titel}, {QStringLiteral("text"), m.text}});
  QJsonObject ausgabe;
  ausgabe[QStringLiteral("programm")] = programm.name;
  ausgabe[QStringLiteral("version")] = kProjektVersion;
  ausgabe[QStringLiteral("meldungen")] = meldungen;
  ausgabe[QStringLiteral("fenster")] = treiber.fensterZustand();
  ausgabe[QStringLiteral("ergebnisse")] = programm.ergebnisse(haupt);
  return ausgabe;
}

// One line of a batch run, with its newline.
QByteArray stapelzeile(const QString& datei, const std::variant<QJsonObject, ProjektFehler>& ergebnis) {
  QJsonObject zeile;
  if (const auto* o = std::get_if<QJsonObject>(&ergebnis)) {
    zeile = *o;
  } else {
    QString satz = std::get<ProjektFehler>(ergebnis).satz();
    // Newlines in the reason become spaces so that each file stays a single output line; for
    // example "a\nb" becomes "a b".
    satz.replace(QLatin1Char('\n'), QLatin1Char(' '));
    zeile[QStringLiteral("fehler")] = satz;
  }
  zeile[QStringLiteral("datei")] = datei;
  // Compact JSON contains no newlines of its own, so the appended '\n' gives exactly one line per
  // file.
  return QJsonDocument(zeile).toJson(QJsonDocument::Compact) + '\n';
}

QByteArray internerFehler(const QString& datei, const QString& grund) {
  return stapelzeile(datei, ProjektFehler{datei, 0, {}, QStringLiteral("interner Fehler: %1").arg(grund)});
}

// A batch file: a fresh window in its start-up state; the exit status of the file and its line.
std::pair<int, QByteArray> stapeldateiRechnen(const Programm& programm, const Dateiargument& d) {
  // A file name that cannot be decoded is never opened; it counts as unusable, with status 2.
  if (d.problem) return {2, stapelzeile(d.pfad, ProjektFehler{d.pfad, 0, {}, *d.problem})};
  // Exceptions are caught per file: the failing file gets status 1 and a "fehler" line, and the
  // batch goes on with the next file.
  try {
    const std::variant<QJsonObject, ProjektFehler> ergebnis = ProjektRechnen(programm, d.pfad);
    return {std::holds_alternative<QJsonObject>(ergebnis) ? 0 : 2, stapelzeile(d.pfad, ergebnis)};
  } catch (const std::exception& e) {
    return {1, internerFehler(d.pfad, QString::fromLocal8Bit(e.what()))};
  } catch (...) {
    return {1, internerFehler(d.pfad, QStringLiteral("unbekannte Ausnahme"))};
  }
}

}  // namespace

std::unique_ptr<QWidget> FensterErstellen(const Programm& programm) {
  std::unique_ptr<QWidget> haupt = programm.erstellen();
  for (const QString& name : {programm.oeffnenKnopf, programm.speichernKnopf}) {
    if (name.isEmpty()) continue;
    // A button name that finds no QPushButton is skipped without notice.
    if (auto* k = haupt->findChild<QPushButton*>(name)) k->setProperty(kFragtEigenschaft, QString::fromLatin1(kFragtDatei));
  }
  return haupt;
}

std::variant<QJsonObject, ProjektFehler> ProjektRechnen(const Programm& programm,
                                                        const QString& pfad,
                                                        const std::function<void(QWidget*)>& danach) {
  // The file is read and checked before any window is built, so a broken file creates no window.
  auto gelesen = ProjektLesen(pfad, programm.name);
  if (auto* f = std::get_if<ProjektFehler>(&gelesen)) return *f;
  // Recording starts before the window is created, so messages from its construction reach the
  // document. Because haupt is declared after aufzeichnung, the window is destroyed first.
  Meldungsdienst::Aufzeichnung aufzeichnung;
  std::unique_ptr<QWidget> haupt = FensterErstellen(programm);
  return rechnenIn(programm, haupt.get(), std::get<Projekt>(gelesen), pfad, danach, aufzeichnung);
}

Dateiargument DateiargumentLesen(const std::string& bytes) {
  const QByteArray b = QByteArray::fromStdString(bytes);
  // The decoded name is encoded back; if that does not give the same bytes, the decoding lost
  // information and the name is refused.
  Dateiargument a{QFile::decodeName(b), std::nullopt};
  if (QFile::encodeName(a.pfad) != b)
    a.problem = QStringLiteral("Der Dateiname ist kein gültiger UTF-8-Text und kann nicht gelesen werden.");
  return a;
}

int StapelRechnen(const Programm& programm, const QList<Dateiargument>& dateien,
                  const std::function<void(const QByteArray& zeile)>& zeile) {
  int ergebnis = 0;
  for (const Dateiargument& d : dateien) {
    const auto [status, text] = stapeldateiRechnen(programm, d);
    // The worst status wins: 1 over 2, and 2 over 0. Statuses 0, 2, 1, 2 give 0, then 2, then 1,
    // then stay 1. Every file is still run and its line passed on.
    if (status == 1) ergebnis = 1;
    else if (status == 2 && ergebnis == 0) ergebnis = 2;
    zeile(text);
  }
  return ergebnis;
}

Projektsteuerung::Projektsteuerung(const Programm& programm)
    : programm_(programm), hauptfenster_(FensterErstellen(programm)) {
  // Connects the first window's buttons; oeffnen connects each replacement window the same way.
  anbinden(hauptfenster_.get());
}

Projektsteuerung::~Projektsteuerung() = default;

void Projektsteuerung::anbinden(QWidget* fenster) {
  if (programm_.oeffnenKnopf.isEmpty() == false)
    if (auto* k = fenster->findChild<QPushButton*>(programm_.oeffnenKnopf))
      connect(k, &QPushButton::clicked, this, &Projektsteuerung::oeffnenGeklickt);
  if (programm_.speichernKnopf.isEmpty() == false)
    if (auto* k = fenster->findChild<QPushButton*>(programm_.speichernKnopf))
      connect(k, &QPushButton::clicked, this, &Projektsteuerung::speichernGeklickt);
}

bool Projektsteuerung::oeffnen(const QString& pfad) {
  QWidget* alt = hauptfenster_.get();
  // The file is read before a new window is built; if it is broken, the error appears over the
  // current window, which stays as it was.
  auto gelesen = ProjektLesen(pfad, programm_.name);
  if (auto* f = std::get_if<ProjektFehler>(&gelesen)) {
    Meldungsdienst::zeigen(alt, f->satz(), MeldungsArt::Fehler);
    return false;
  }
  std::unique_ptr<QWidget> neu = FensterErstellen(programm_);
  QList<Meldung> unterwegs;
  {
    // Recording and unattended mode cover only the replay. Both end at the closing brace, before
    // the new window is shown.
    Meldungsdienst::Aufzeichnung aufzeichnung;
    Unbeaufsichtigt unbeaufsichtigt;  // the replay asks nobody
    Projekttreiber treiber(programm_.fenster(neu.get()));
    if (auto fehler = treiber.abspielen(std::get<Projekt>(gelesen), pfad)) {
      // On failure the half-built window is destroyed first, so the error box has only the old
      // window as its parent.
      neu.reset();
      Meldungsdienst::zeigen(alt, fehler->satz(), MeldungsArt::Fehler);
      return false;
    }
    // The messages are copied out here because the Aufzeichnung's destructor trims them from the
    // shared list.
    unterwegs = aufzeichnung.meldungen();
  }
  anbinden(neu.get());
  neu->setProperty(kProjektdateiEigenschaft, pfad);
  // The new window takes the old one's place on screen only if the old one was visible; otherwise
  // it stays hidden as well.
  if (alt->isVisible()) {
    neu->setGeometry(alt->geometry());
    neu->show();
  }
  // The old window may be the sender of the click that got here: delete it later.
  QWidget* altesFenster = hauptfenster_.release();
  hauptfenster_ = std::move(neu);
  altesFenster->hide();
  altesFenster->deleteLater();
  letzteDatei_ = pfad;
  // Messages of the replay are shown once it is done (headless they are already recorded).
  if (!Meldungsdienst::zeichnetAuf()) meldungenZeigen(hauptfenster_.get(), unterwegs);
  return true;
}

bool Projektsteuerung::speichern(const QString& pfad) {
  // What is saved comes from the current window's steps, not from the file the window was opened
  // from.
  if (auto problem = ProjektSchreiben(pfad, programm_.name, programm_.schritte(hauptfenster_.get()))) {
    Meldungsdienst::zeigen(hauptfenster_.get(),
                           QStringLiteral("Das Projekt konnte nicht gespeichert werden: %1\n%2")
                               .arg(pfad, *problem),
                           MeldungsArt::Fehler);
    return false;
  }
  letzteDatei_ = pfad;
  hauptfenster_->setProperty(kProjektdateiEigenschaft, pfad);
  return true;
}

void Projektsteuerung::oeffnenGeklickt() {
  const QString pfad = DateinameErfragen(hauptfenster_.get(), QStringLiteral("Projekt öffnen"),
                                         programm_.dateifilter, false, letzteDatei_);
  if (!pfad.isEmpty()) oeffnen(pfad);
}

void Projektsteuerung::speichernGeklickt() {
  QString pfad = DateinameErfragen(hauptfenster_.get(), QStringLiteral("Projekt speichern"),
                                   programm_.dateifilter, true, letzteDatei_);
  if (pfad.isEmpty()) return;
  // A name without a suffix gets ".json": "proj" becomes "proj.json", while "proj.txt" stays as it
  // is.
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".json");
  speichern(pfad);
}

namespace {

// Why `pfad` cannot take a result file (`ordner`: a folder of pictures), before anything is
// opened: a path that exists as something else (a FIFO would make the writer wait forever).
std::optional<QString> zielPruefen(const QString& pfad, bool ordner) {
  const QFileInfo info(pfad);
  // A path that does not exist yet is accepted, because the writer creates it.
  if (!info.exists()) return std::nullopt;
  if (ordner && !info.isDir()) return QStringLiteral("%1 ist kein Ordner und wird nicht beschrieben.").arg(pfad);
  if (!ordner && !info.isFile())
    return QStringLiteral("%1 ist keine gewöhnliche Datei und wird nicht beschrieben.").arg(pfad);
  return std::nullopt;
}

// Writes the result files through the program and checks what it claims: a sheet that is
// not there as a non-empty file, or a picture folder that is not there, is a failure too.
std::optional<QString> ergebnisdateienSchreiben(const Programm& programm, QWidget* haupt, QString pdf,
                                               QString bilder) {
  QStringList fehler;
  // An unsuitable target is cleared so that the program is asked only for the other one. If both
  // are cleared, the program is not called at all.
  if (auto f = zielPruefen(pdf, false)) {
    fehler << *f;
    pdf.clear();
  }
  if (auto f = zielPruefen(bilder, true)) {
    fehler << *f;
    bilder.clear();
  }
  if (pdf.isEmpty() && bilder.isEmpty()) return fehler.join(QLatin1Char(' '));
  // When the program reports its own failure, that reason stands alone. Only when it claims
  // success are the files checked on disk.
  if (auto f = programm.ausgaben(haupt, pdf, bilder)) {
    fehler << *f;
  } else {
    const QFileInfo blatt(pdf);
    // A sheet of zero bytes counts as not written.
    if (!pdf.isEmpty() && !(blatt.isFile() && blatt.size() > 0))
      fehler << QStringLiteral("%1 wurde nicht geschrieben.").arg(pdf);
    if (!bilder.isEmpty() && !QFileInfo(bilder).isDir())
      fehler << QStringLiteral("%1 wurde nicht angelegt.").arg(bilder);
  }
  if (fehler.isEmpty()) return std::nullopt;
  return fehler.join(QLatin1Char(' '));
}

int nutzungsfehler(const Programm& programm, const std::string& text) {
  const std::string befehl = programm.befehl.toStdString();
  std::fprintf(stderr, "%s: %s\n%s --help zeigt die Aufrufe.\n", befehl.c_str(), text.c_str(), befehl.c_str());
  return 2;
}

}  // namespace

namespace {
// A process-wide flag, set from the command line before any window exists.
bool alleFelder = false;
}  // namespace

bool AlleFelderAusgeben() { return alleFelder; }
void AlleFelderAusgebenSetzen(bool an) { alleFelder = an; }

int ProgrammAusfuehren(int argc, char** argv, const Programm& programm) {
  std::vector<std::string> argumente(argv + 1, argv + argc);
  const Aufruf aufruf = KommandozeileLesen(argumente);
  const std::string name = programm.name.toStdString();
  const std::string befehl = programm.befehl.toStdString();
  switch (aufruf.art) {
    case Aufruf::Art::Hilfe:
      std::printf("%s %s\n\n%s", name.c_str(), programm.version.toStdString().c_str(),
                  Hilfetext(name, befehl, bool(programm.ausgaben)).c_str());
      return 0;
    case Aufruf::Art::Version:
      std::printf("%s %s\n", name.c_str(), programm.version.toStdString().c_str());
      return 0;
    case Aufruf::Art::Fehler:
      return nutzungsfehler(programm, aufruf.fehler);
    default:
      break;
  }
  // --pdf and --bilder are refused before a QApplication is made when the program has no ausgaben
  // to write them.
  if ((!aufruf.pdf.empty() || !aufruf.bilder.empty()) && !programm.ausgaben)
    return nutzungsfehler(programm, "--pdf und --bilder gibt es hier nicht.");
  const Dateiargument pdf = DateiargumentLesen(aufruf.pdf), bilder = DateiargumentLesen(aufruf.bilder);
  if (pdf.problem) return nutzungsfehler(programm, "Der Name nach --pdf ist kein gültiger UTF-8-Text.");
  if (bilder.problem) return nutzungsfehler(programm, "Der Name nach --bilder ist kein gültiger UTF-8-Text.");

  const bool rechnen = aufruf.art == Aufruf::Art::Rechnen;
  AlleFelderAusgebenSetzen(aufruf.alleFelder);
  if (rechnen) {
    // No display needed: the windows exist but are never shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(stilleMeldungen);
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(programm.name);
  QApplication::setApplicationVersion(programm.version);
  // The result is ignored: a missing translation only leaves Qt's dialogs in English.
  AnwendungEinrichten(app);

  if (rechnen) {
    // Nothing waits for a person: messages are recorded, questions without an answer fail.
    Meldungsdienst::aufzeichnen(true);
    Dialogantwort::unbeaufsichtigt(true);
    QList<Dateiargument> dateien;
    for (const std::string& d : aufruf.dateien) dateien.append(DateiargumentLesen(d));
    try {
      // Several files go through the batch and its one-line output. A single file gets the
      // indented document and may write result files.
      if (dateien.size() > 1) return StapelRechnen(programm, dateien, schreibeStdout);

      const Dateiargument& datei = dateien.front();
      std::optional<QString> ausgabeFehler;
      auto ausgeben = [&](QWidget* haupt) {
        if (!pdf.pfad.isEmpty() || !bilder.pfad.isEmpty())
          ausgabeFehler = ergebnisdateienSchreiben(programm, haupt, pdf.pfad, bilder.pfad);
      };
      // A name that cannot be decoded gives the error directly, without reading the file.
      auto ergebnis = datei.problem ? std::variant<QJsonObject, ProjektFehler>(
                                          ProjektFehler{datei.pfad, 0, {}, *datei.problem})
                                    : ProjektRechnen(programm, datei.pfad, ausgeben);
      if (auto* f = std::get_if<ProjektFehler>(&ergebnis)) {
        std::fprintf(stderr, "%s\n", f->satz().toLocal8Bit().constData());
        return 2;
      }
      // The JSON is printed even when result files failed; exit status 3 then reports that those
      // files are missing.
      schreibeStdout(QJsonDocument(std::get<QJsonObject>(ergebnis)).toJson(QJsonDocument::Indented));
      if (ausgabeFehler) {
        std::fprintf(stderr, "%s: %s\n", befehl.c_str(), ausgabeFehler->toLocal8Bit().constData());
        return 3;
      }
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: interner Fehler: %s\n", befehl.c_str(), e.what());
      return 1;
    } catch (...) {
      std::fprintf(stderr, "%s: interner Fehler\n", befehl.c_str());
      return 1;
    }
  }

  // The window is shown before any file is opened, so errors while opening have a visible parent.
  Projektsteuerung steuerung(programm);
  steuerung.hauptfenster()->show();
  const Dateiargument datei = DateiargumentLesen(aufruf.datei);
  if (datei.problem)
    Meldungsdienst::zeigen(steuerung.hauptfenster(), ProjektFehler{datei.pfad, 0, {}, *datei.problem}.satz(),
                           MeldungsArt::Fehler);
  else if (!datei.pfad.isEmpty())
    steuerung.oeffnen(datei.pfad);
  // The return value of oeffnen is not needed here: a failure has already been shown, and the
  // start-up window stays.
  return app.exec();
}

}  // namespace wind
