#pragma once
// Writing the files the programs produce (sheets, pictures, exports, project files): every
// write and the close are checked, so a full disk is reported and never passed as success.

#include <QByteArray>
#include <QString>
#include <optional>

namespace wind {

// Writes `daten` to `pfad`, replacing a regular file atomically. A path that exists and is
// no regular file (a folder, FIFO or device) is refused without opening it, so nothing waits
// on a pipe. Nothing on success, otherwise one German sentence naming the file.
std::optional<QString> DateiSchreiben(const QString& pfad, const QByteArray& daten);

// The sentence of a file that could not be written: "<pfad> kann nicht geschrieben werden.",
// followed by "Ursache: <grund>." when the cause is known.
QString Schreibfehler(const QString& pfad, const QString& grund = {});

}  // namespace wind
