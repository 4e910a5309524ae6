#pragma once

#include <QString>

class QWidget;

namespace wind {

// Opens the help document `datei` (relative to the working directory) with the desktop's
// viewer; shows `fehlertext` when the file is missing or no viewer could be started.
bool HilfeOeffnen(QWidget* eltern, const QString& datei, const QString& fehlertext);

}  // namespace wind
