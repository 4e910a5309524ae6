#pragma once
// File-name questions of the forms. While a project file is replayed, the answer comes from
// the file instead of a dialog.

#include <QString>
#include <optional>

class QWidget;

namespace wind {

namespace Dialogantwort {
// The answer that the next question takes instead of showing a dialog ("" cancels).
void setzen(const QString& antwort);
std::optional<QString> nehmen();
}  // namespace Dialogantwort

// Asks for a file to open or to save; an empty result means cancelled.
QString DateinameErfragen(QWidget* eltern, const QString& titel, const QString& filter,
                          bool speichern, const QString& vorschlag = {});

}  // namespace wind
