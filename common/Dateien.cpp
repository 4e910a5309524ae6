#include "Dateien.h"

#include <QFileInfo>
#include <QSaveFile>

namespace wind {

std::optional<QString> DateiSchreiben(const QString& pfad, const QByteArray& daten) {
  const QFileInfo info(pfad);
  if (info.exists() && !info.isFile())
    return QStringLiteral("%1 ist keine gewöhnliche Datei und wird nicht beschrieben.").arg(pfad);
  // QSaveFile writes beside the target and renames it only after every byte and the close
  // succeeded; a failed write leaves the old file untouched.
  QSaveFile datei(pfad);
  if (!datei.open(QIODevice::WriteOnly))
    return QStringLiteral("%1 kann nicht geschrieben werden (%2).").arg(pfad, datei.errorString());
  if (datei.write(daten) != daten.size() || !datei.commit())
    return QStringLiteral("%1 kann nicht geschrieben werden (%2).").arg(pfad, datei.errorString());
  return std::nullopt;
}

}  // namespace wind
