/*
 * Finds a help document by searching the working directory first and then the extra folders in
 * order, and hands its URL to a replaceable viewer function. When the file is missing or the
 * viewer refuses it, the failure is reported through Meldungsdienst and the call returns false.
 */
#include "Hilfe.h"

#include "Meldungen.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace wind {
namespace {

bool desktopOeffnet(const QUrl& url) {
  // Headless runs and tests never start a viewer.
  return Meldungsdienst::zeichnetAuf() || QDesktopServices::openUrl(url);
}

Anzeiger& anzeiger() {
  // A function-local static: it holds the desktop default until HilfeAnzeigerSetzen replaces it,
  // and it keeps that replacement for the rest of the process.
  static Anzeiger a = desktopOeffnet;
  return a;
}

}  // namespace

void HilfeAnzeigerSetzen(Anzeiger a) { anzeiger() = a ? std::move(a) : Anzeiger(desktopOeffnet); }

QString HilfeFinden(const QString& datei, const QStringList& weitereOrdner) {
  QStringList ordner{QDir::currentPath()};
  ordner += weitereOrdner;
  for (const QString& o : ordner) {
    // Empty folder names are skipped because QDir("") would mean the working directory again.
    if (o.isEmpty()) continue;
    const QFileInfo info(QDir(o).absoluteFilePath(datei));
    if (info.isFile() && info.isReadable()) return info.absoluteFilePath();
  }
  return {};
}

bool HilfeOeffnen(QWidget* eltern, const QString& datei, const QString& fehlertext,
                  const QStringList& weitereOrdner) {
  const QString pfad = HilfeFinden(datei, weitereOrdner);
  if (pfad.isEmpty()) {
    Meldungsdienst::zeigen(eltern, fehlertext, MeldungsArt::Fehler);
    return false;
  }
  if (!anzeiger()(QUrl::fromLocalFile(pfad))) {
    Meldungsdienst::zeigen(eltern, QString::fromUtf8(kKeinPdfAnzeiger).arg(QDir::toNativeSeparators(pfad)),
                           MeldungsArt::Fehler);
    return false;
  }
  return true;
}

}  // namespace wind
