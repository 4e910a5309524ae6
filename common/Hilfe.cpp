#include "Hilfe.h"

#include "Meldungen.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace wind {

bool HilfeOeffnen(QWidget* eltern, const QString& datei, const QString& fehlertext) {
  const QFileInfo info(QDir::current().absoluteFilePath(datei));
  // Headless runs and tests never start a viewer; the file must still be there.
  const bool geoeffnet =
      info.isFile() && info.isReadable() &&
      (Meldungsdienst::zeichnetAuf() ||
       QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())));
  if (!geoeffnet) Meldungsdienst::zeigen(eltern, fehlertext, MeldungsArt::Fehler);
  return geoeffnet;
}

}  // namespace wind
