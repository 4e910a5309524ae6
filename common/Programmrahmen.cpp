#include "Programmrahmen.h"

#include "Dialoge.h"
#include "Kommandozeile.h"
#include "Meldungen.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPushButton>
#include <cstdio>
#include <exception>

namespace wind {
namespace {

void stilleMeldungen(QtMsgType typ, const QMessageLogContext&, const QString& text) {
  if (typ == QtCriticalMsg || typ == QtFatalMsg)
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

void schreibeStdout(const QByteArray& text) {
  std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
  std::fflush(stdout);
}

void meldungenZeigen(QWidget* eltern, const QList<Meldung>& meldungen) {
  for (const Meldung& m : meldungen) Meldungsdienst::zeigen(eltern, m.text, MeldungsArt::Information, m.titel);
}

}  // namespace

std::variant<QJsonObject, ProjektFehler> ProjektRechnen(const Programm& programm,
                                                        const QString& pfad,
                                                        const std::function<void(QWidget*)>& danach) {
  auto gelesen = ProjektLesen(pfad, programm.name);
  if (auto* f = std::get_if<ProjektFehler>(&gelesen)) return *f;
  const Projekt& projekt = std::get<Projekt>(gelesen);

  Meldungsdienst::Aufzeichnung aufzeichnung;
  std::unique_ptr<QWidget> haupt = programm.erstellen();
  haupt->setProperty(kProjektdateiEigenschaft, pfad);
  Projekttreiber treiber(programm.fenster(haupt.get()));
  if (auto fehler = treiber.abspielen(projekt, pfad)) return *fehler;
  programm.weiterrechnen(haupt.get());
  if (danach) danach(haupt.get());

  QJsonArray meldungen;
  for (const Meldung& m : aufzeichnung.meldungen())
    meldungen.append(QJsonObject{{QStringLiteral("titel"), m.titel}, {QStringLiteral("text"), m.text}});
  QJsonObject ausgabe;
  ausgabe[QStringLiteral("programm")] = programm.name;
  ausgabe[QStringLiteral("version")] = kProjektVersion;
  ausgabe[QStringLiteral("meldungen")] = meldungen;
  ausgabe[QStringLiteral("fenster")] = treiber.fensterZustand();
  ausgabe[QStringLiteral("ergebnisse")] = programm.ergebnisse(haupt.get());
  return ausgabe;
}

Projektsteuerung::Projektsteuerung(const Programm& programm)
    : programm_(programm), hauptfenster_(programm.erstellen()) {
  anbinden(hauptfenster_.get());
}

Projektsteuerung::~Projektsteuerung() = default;

void Projektsteuerung::anbinden(QWidget* fenster) {
  if (auto* k = fenster->findChild<QPushButton*>(QStringLiteral("B_Projekt_oeffnen")))
    connect(k, &QPushButton::clicked, this, &Projektsteuerung::oeffnenGeklickt);
  if (auto* k = fenster->findChild<QPushButton*>(QStringLiteral("B_Projekt_speichern")))
    connect(k, &QPushButton::clicked, this, &Projektsteuerung::speichernGeklickt);
}

bool Projektsteuerung::oeffnen(const QString& pfad) {
  QWidget* alt = hauptfenster_.get();
  auto gelesen = ProjektLesen(pfad, programm_.name);
  if (auto* f = std::get_if<ProjektFehler>(&gelesen)) {
    Meldungsdienst::zeigen(alt, f->satz(), MeldungsArt::Fehler);
    return false;
  }
  std::unique_ptr<QWidget> neu = programm_.erstellen();
  QList<Meldung> unterwegs;
  {
    Meldungsdienst::Aufzeichnung aufzeichnung;
    Projekttreiber treiber(programm_.fenster(neu.get()));
    if (auto fehler = treiber.abspielen(std::get<Projekt>(gelesen), pfad)) {
      neu.reset();
      Meldungsdienst::zeigen(alt, fehler->satz(), MeldungsArt::Fehler);
      return false;
    }
    unterwegs = aufzeichnung.meldungen();
  }
  anbinden(neu.get());
  neu->setProperty(kProjektdateiEigenschaft, pfad);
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
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".json");
  speichern(pfad);
}

int ProgrammAusfuehren(int argc, char** argv, const Programm& programm) {
  std::vector<std::string> argumente(argv + 1, argv + argc);
  const Aufruf aufruf = KommandozeileLesen(argumente);
  const std::string name = programm.name.toStdString();
  switch (aufruf.art) {
    case Aufruf::Art::Hilfe:
      std::printf("%s %s\n\n%s", name.c_str(), programm.version.toStdString().c_str(),
                  Hilfetext(name, programm.befehl.toStdString(), bool(programm.ausgaben)).c_str());
      return 0;
    case Aufruf::Art::Version:
      std::printf("%s %s\n", name.c_str(), programm.version.toStdString().c_str());
      return 0;
    case Aufruf::Art::Fehler:
      std::fprintf(stderr, "%s: %s\n%s --help zeigt die Aufrufe.\n", programm.befehl.toStdString().c_str(),
                   aufruf.fehler.c_str(), programm.befehl.toStdString().c_str());
      return 2;
    default:
      break;
  }
  if ((!aufruf.pdf.empty() || !aufruf.bilder.empty()) && !programm.ausgaben) {
    std::fprintf(stderr, "%s: --pdf und --bilder gibt es hier nicht.\n%s --help zeigt die Aufrufe.\n",
                 programm.befehl.toStdString().c_str(), programm.befehl.toStdString().c_str());
    return 2;
  }
  const bool rechnen = aufruf.art == Aufruf::Art::Rechnen;
  if (rechnen) {
    // No display needed: the windows exist but are never shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(stilleMeldungen);
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(programm.name);
  QApplication::setApplicationVersion(programm.version);
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

  const QString datei = QString::fromLocal8Bit(aufruf.datei.c_str());
  if (rechnen) {
    Meldungsdienst::aufzeichnen(true);
    try {
      const QString pdf = QString::fromLocal8Bit(aufruf.pdf.c_str());
      const QString bilder = QString::fromLocal8Bit(aufruf.bilder.c_str());
      std::optional<QString> ausgabeFehler;
      auto ausgeben = [&](QWidget* haupt) {
        if (!pdf.isEmpty() || !bilder.isEmpty()) ausgabeFehler = programm.ausgaben(haupt, pdf, bilder);
      };
      auto ergebnis = ProjektRechnen(programm, datei, ausgeben);
      if (auto* f = std::get_if<ProjektFehler>(&ergebnis)) {
        std::fprintf(stderr, "%s\n", f->satz().toLocal8Bit().constData());
        return 2;
      }
      schreibeStdout(QJsonDocument(std::get<QJsonObject>(ergebnis)).toJson(QJsonDocument::Indented));
      if (ausgabeFehler) {
        std::fprintf(stderr, "%s: %s\n", programm.befehl.toStdString().c_str(),
                     ausgabeFehler->toLocal8Bit().constData());
        return 3;
      }
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: interner Fehler: %s\n", programm.befehl.toStdString().c_str(), e.what());
      return 1;
    } catch (...) {
      std::fprintf(stderr, "%s: interner Fehler\n", programm.befehl.toStdString().c_str());
      return 1;
    }
  }

  Projektsteuerung steuerung(programm);
  steuerung.hauptfenster()->show();
  if (!datei.isEmpty()) steuerung.oeffnen(datei);
  return app.exec();
}

}  // namespace wind
