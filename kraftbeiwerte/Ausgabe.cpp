// Export of the result grid StringGrid2: a text file and a spreadsheet.
#include "Dialoge.h"
#include "Dateien.h"
#include "Export.h"
#include "Meldungen.h"
#include "Unit1.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTableWidget>

namespace {

const QString kTextdatei = QStringLiteral("Ergebnisse.txt");
const QString kMappenVorschlag = QStringLiteral("Kraftbeiwerte.xlsx");
const QString kMappenFilter = QStringLiteral("Excel-Arbeitsmappen (*.xlsx)");
const QString kMappenTitel = QStringLiteral("Beiwerte in EXCEL-Tabelle exportieren");
const QString kNichtGeoeffnet = QStringLiteral(
    "Die Excel-Tabelle wurde als %1 gespeichert, aber kein Tabellenkalkulationsprogramm hat sie "
    "geöffnet. Bitte öffnen Sie die Datei selbst.");

QString zellentext(const QTableWidget& g, int zeile, int spalte) {
  const QTableWidgetItem* z = g.item(zeile, spalte);
  return z ? z->text() : QString();
}

// The text file of the grid: one line per row, CR LF after each. Row 0 (the quantities) puts
// four blanks after every cell; row 1 (the method names) separates the cells with "; ", the
// value rows with ";     ". An empty cell adds four blanks of its own before that, so the
// columns of the file stay roughly in line.
QByteArray ergebnistext(const QTableWidget& g) {
  const QString vier = QStringLiteral("    ");
  const int letzte = g.columnCount() - 1;
  QString text;
  for (int i = 0; i < g.rowCount(); ++i) {
    QString zeile;
    for (int j = 0; j <= letzte; ++j) {
      const QString t = zellentext(g, i, j);
      if (t.isEmpty()) zeile += t + vier;
      if (i == 0) {
        zeile += t + vier;
      } else {
        zeile += t;
        if (j != letzte) zeile += i == 1 ? QStringLiteral("; ") : QStringLiteral(";     ");
      }
    }
    text += zeile + QStringLiteral("\r\n");
  }
  // The cells hold ASCII number texts with "." as decimal point, whatever the locale.
  return text.toUtf8();
}

}  // namespace

void TForm1::BitBtn5Click() {
  Auswertung_nachholen();
  // A relative name: the file goes into the working directory and replaces an older one.
  if (const auto fehler = wind::DateiSchreiben(kTextdatei, ergebnistext(*StringGrid2)))
    wind::Meldungsdienst::zeigen(this, *fehler, wind::MeldungsArt::Fehler);
}

void TForm1::BitBtn3Click() {
  QString pfad = wind::DateinameErfragen(this, kMappenTitel, kMappenFilter, true, kMappenVorschlag);
  if (pfad.isEmpty()) return;
  Auswertung_nachholen();
  if (QFileInfo(pfad).suffix().isEmpty()) pfad += QStringLiteral(".xlsx");
  // One worksheet named after the grid; cell (i, j) of the grid is cell (i + 1, j + 1).
  if (const auto fehler =
          wind::RasterAlsXlsx(pfad, wind::RasterAusTabelle(*StringGrid2, false), StringGrid2->objectName())) {
    wind::Meldungsdienst::zeigen(this, *fehler, wind::MeldungsArt::Fehler);
    return;
  }
  if (!wind::ExportOeffnen(pfad))
    wind::Meldungsdienst::zeigen(
        this, kNichtGeoeffnet.arg(QDir::toNativeSeparators(QFileInfo(pfad).absoluteFilePath())),
        wind::MeldungsArt::Warnung);
}
