#pragma once
// Export of a grid of cell texts (a result table, a string grid) as a text file for other
// programs and as an Excel workbook.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QTableWidget;
class QUrl;

namespace wind {

// Rows of cell texts; rows may differ in length.
using Raster = QList<QStringList>;

// The cell texts of `tabelle`, row by row; with `kopf` its horizontal header labels first.
Raster RasterAusTabelle(const QTableWidget& tabelle, bool kopf = true);

struct Textformat {
  QString spaltentrenner = QStringLiteral("\t");
  QString zeilenende = QStringLiteral("\r\n");  // after every row, the last one too
};

// The grid as UTF-8 text.
QByteArray RasterAlsText(const Raster& raster, const Textformat& format = {});

// Writes the text (checked write); nothing on success, otherwise a sentence naming the file.
std::optional<QString> RasterAlsTextSchreiben(const QString& pfad, const Raster& raster,
                                              const Textformat& format = {});

// Writes an .xlsx workbook with one worksheet `blattname` (at most 31 characters, none of
// []:*?/\), every cell as text. Nothing on success, otherwise a sentence naming the file.
std::optional<QString> RasterAlsXlsx(const QString& pfad, const Raster& raster, const QString& blattname);

// Hands an exported file to the desktop's program for its type (QDesktopServices::openUrl);
// false when none opened it. Headless runs and tests (messages recorded) start no program
// and count as opened.
bool ExportOeffnen(const QString& pfad);
// Replaces what ExportOeffnen hands the file to; an empty function restores the desktop.
void ExportOeffnerSetzen(std::function<bool(const QUrl&)> oeffner);

}  // namespace wind
