// Project files under random input: the bytes are read as a project file of one program
// (Lastaro3D; the build names Kraftbeiwerte or Oszilla through FUZZ_PROGRAMM and
// FUZZ_PROGRAMM_KOPF) and, when they form one, replayed into a fresh main window on the
// offscreen platform and computed as --calc does (messages recorded, never shown). Nothing may crash, hang or trip a sanitizer; a
// refused file is refused with a reason, and the computed window shows no NaN or infinity.

#ifdef FUZZ_PROGRAMM
#include FUZZ_PROGRAMM_KOPF
#else
#include "Lastaro3D.h"
#define FUZZ_PROGRAMM lastaro3d::Programm
#endif
#include "Meldungen.h"
#include "Programmrahmen.h"
#include "Projektdatei.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir* ordner = nullptr;

[[noreturn]] void fehler(const char* was, const QString& text) {
  std::fprintf(stderr, "projektdatei_fuzz: %s: %s\n", was, text.toLocal8Bit().constData());
  std::abort();
}

// Answers of dialog buttons are paths taken relative to the project's folder: a replay whose
// texts could name a place outside the private folder is only read, never replayed.
bool bleibtImOrdner(const wind::Projekt& projekt) {
  for (const wind::Schritt& s : projekt.schritte) {
    if (s.ziel.contains(u'/') || s.ziel.contains(u'\\')) return false;
    if (s.wert.isString() && (s.wert.toString().contains(u'/') || s.wert.toString().contains(u'\\')))
      return false;
  }
  return true;
}

// A computed value shown as text: "nan", "inf" and their signed forms, whole words only.
void ohneNichtZahlen(const QJsonObject& fenster) {
  static const QRegularExpression nichtZahl(QStringLiteral("(^|[^A-Za-z])[-+]?(nan|inf)([^A-Za-z]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
  for (auto f = fenster.begin(); f != fenster.end(); ++f) {
    const QJsonObject elemente = f.value().toObject();
    for (auto e = elemente.begin(); e != elemente.end(); ++e) {
      const QString text = e.value().toObject().value(QStringLiteral("text")).toString();
      if (nichtZahl.match(text).hasMatch()) fehler("nan/inf im Fenster", f.key() + u'.' + e.key() + u'=' + text);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // A window program without a display: the offscreen platform and a private runtime dir; the
  // German locale where the machine has it, as on an engineer's desktop here.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8")) qputenv("LC_ALL", "de_DE.UTF-8");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ordner = new QTemporaryDir();
  if (!ordner->isValid()) fehler("kein temporärer Ordner", ordner->errorString());
  const QString laufzeit = ordner->filePath(QStringLiteral("xdg"));
  QDir().mkpath(laufzeit);
  QFile::setPermissions(laufzeit, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", laufzeit.toLocal8Bit());
  // Qt's own warnings (fonts, platform) are no findings and would flood the log.
  qInstallMessageHandler([](QtMsgType typ, const QMessageLogContext&, const QString& text) {
    if (typ == QtFatalMsg) fehler("qFatal", text);
  });
  new QApplication(*argc, *argv);  // lives for the whole run
  QApplication::setApplicationName(FUZZ_PROGRAMM().name);
  wind::Meldungsdienst::aufzeichnen(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const QDir arbeit(ordner->filePath(QStringLiteral("lauf")));
  QDir(arbeit.path()).removeRecursively();
  QDir().mkpath(arbeit.path());
  const QString pfad = arbeit.filePath(QStringLiteral("projekt.json"));
  {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) ||
        datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse)) !=
            static_cast<qint64>(groesse))
      fehler("Eingabe nicht geschrieben", pfad);
  }

  const wind::Programm& programm = FUZZ_PROGRAMM();
  auto gelesen = wind::ProjektLesen(pfad, programm.name);
  if (auto* f = std::get_if<wind::ProjektFehler>(&gelesen)) {
    if (f->problem.isEmpty()) fehler("Datei ohne Grund abgelehnt", f->satz());
    return 0;
  }
  if (!bleibtImOrdner(std::get<wind::Projekt>(gelesen))) return -1;  // not added to the corpus

  auto ergebnis = wind::ProjektRechnen(programm, pfad);
  if (auto* f = std::get_if<wind::ProjektFehler>(&ergebnis)) {
    if (f->problem.isEmpty()) fehler("Schritt ohne Grund abgelehnt", f->satz());
  } else {
    ohneNichtZahlen(std::get<QJsonObject>(ergebnis).value(QStringLiteral("fenster")).toObject());
  }
  // Windows deleted later by the replay go now, so memory stays flat over a long run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  wind::Meldungsdienst::nehmen();
  return 0;
}
