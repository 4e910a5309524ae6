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
    return Schreibfehler(pfad, datei.errorString());
  if (datei.write(daten) != daten.size() || !datei.commit())
    return Schreibfehler(pfad, datei.errorString());
  return std::nullopt;
}

QString Schreibfehler(const QString& pfad, const QString& grund) {
  QString satz = QStringLiteral("%1 kann nicht geschrieben werden.").arg(pfad);
  if (!grund.isEmpty()) satz += QStringLiteral(" Ursache: %1.").arg(grund);
  return satz;
}

}  // namespace wind
