#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QUrl;

class QWidget;

namespace wind {

// Where the help document `datei` is: in the working directory, else in the first of
// `weitereOrdner` that holds it (beside the executable, the installed data folder). Empty when
// it is nowhere.
QString HilfeFinden(const QString& datei, const QStringList& weitereOrdner);

// Opens the help document found by HilfeFinden with the desktop's viewer. Shows `fehlertext`
// when the document is missing, and kKeinPdfAnzeiger with its path when it is there but
// nothing opens it.
bool HilfeOeffnen(QWidget* eltern, const QString& datei, const QString& fehlertext,
                  const QStringList& weitereOrdner = {});

// %1: the document's full path.
inline constexpr char kKeinPdfAnzeiger[] =
    "Die Kurzhilfe %1 ist vorhanden, aber kein Programm zum Anzeigen von PDF-Dateien ist eingerichtet.";

// What hands a document to the viewer and says whether it was opened. The default asks the
// desktop (QDesktopServices::openUrl), except in headless runs and tests, which start no
// viewer. An empty function restores the default.
using Anzeiger = std::function<bool(const QUrl&)>;
void HilfeAnzeigerSetzen(Anzeiger anzeiger);

}  // namespace wind
