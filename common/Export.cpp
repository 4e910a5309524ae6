/*
 * Turns tables into grids of strings and writes them as delimited text or as an xlsx workbook,
 * always through the checked write of DateiSchreiben. A written file can then be opened with the
 * desktop. RasterAusTabelle feeds RasterAlsText or RasterAlsXlsx. ExportOeffnen goes through a
 * replaceable opener that ExportOeffnerSetzen swaps, with the desktop opener as the default.
 */
#include "Export.h"

#include "Dateien.h"
#include "Meldungen.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <utility>
#include <xlsxwriter.h>

namespace wind {

Raster RasterAusTabelle(const QTableWidget& tabelle, bool kopf) {
  Raster r;
  // With kopf, the first row holds the header texts; a column without a header item is numbered
  // from 1. Missing cells become empty strings, so every row has columnCount entries.
  if (kopf) {
    QStringList k;
    for (int c = 0; c < tabelle.columnCount(); ++c) {
      const QTableWidgetItem* i = tabelle.horizontalHeaderItem(c);
      k << (i ? i->text() : QString::number(c + 1));
    }
    r << k;
  }
  for (int z = 0; z < tabelle.rowCount(); ++z) {
    QStringList zeile;
    for (int c = 0; c < tabelle.columnCount(); ++c) {
      const QTableWidgetItem* i = tabelle.item(z, c);
      zeile << (i ? i->text() : QString());
    }
    r << zeile;
  }
  return r;
}

QByteArray RasterAlsText(const Raster& raster, const Textformat& format) {
  QString text;
  // Every row, the last one included, ends with zeilenende. An empty raster gives an empty byte
  // array, and the text is encoded as UTF-8.
  for (const QStringList& zeile : raster) text += zeile.join(format.spaltentrenner) + format.zeilenende;
  return text.toUtf8();
}

std::optional<QString> RasterAlsTextSchreiben(const QString& pfad, const Raster& raster, const Textformat& format) {
  return DateiSchreiben(pfad, RasterAlsText(raster, format));
}

namespace {

QString xlsxFehler(const QString& pfad, const QString& grund) {
  return Schreibfehler(pfad, grund);
}

}  // namespace

std::optional<QString> RasterAlsXlsx(const QString& pfad, const Raster& raster, const QString& blattname) {
  // Refused before any work, so a FIFO is never opened.
  const QFileInfo ziel(pfad);
  if (ziel.exists() && !ziel.isFile())
    return QStringLiteral("%1 ist keine gewöhnliche Datei und wird nicht beschrieben.").arg(pfad);

  // libxlsxwriter writes to a path of its own; the workbook is built in a private folder and
  // then copied through the checked write, which reports a full disk and replaces atomically.
  QTemporaryDir ordner;
  if (!ordner.isValid()) return xlsxFehler(pfad, QStringLiteral("kein Platz für Zwischendateien"));
  const QString zwischen = ordner.filePath(QStringLiteral("blatt.xlsx"));
  const QByteArray zwischenName = QFile::encodeName(zwischen);
  const QByteArray tmpName = QFile::encodeName(ordner.path());
  lxw_workbook_options optionen{};
  // libxlsxwriter's own intermediate files also go into the private folder. tmpName and
  // zwischenName live until the function returns, past workbook_close.
  optionen.tmpdir = const_cast<char*>(tmpName.constData());
  lxw_workbook* mappe = workbook_new_opt(zwischenName.constData(), &optionen);
  if (!mappe) return xlsxFehler(pfad, QStringLiteral("Arbeitsmappe nicht angelegt"));
  const QByteArray name = blattname.toUtf8();
  const lxw_error namePruefung = workbook_validate_sheet_name(mappe, name.constData());
  // An unacceptable sheet name is reported by name before any cell is written; closing the
  // workbook releases it.
  if (namePruefung != LXW_NO_ERROR) {
    workbook_close(mappe);
    return xlsxFehler(pfad, QStringLiteral("ungültiger Tabellenblattname „%1“").arg(blattname));
  }
  lxw_worksheet* blatt = workbook_add_worksheet(mappe, name.constData());
  lxw_error fehler = blatt ? LXW_NO_ERROR : LXW_ERROR_MEMORY_MALLOC_FAILED;
  // Both loops stop at the first error. Empty cells are skipped, so they stay blank in the sheet.
  for (int z = 0; fehler == LXW_NO_ERROR && z < raster.size(); ++z) {
    for (int s = 0; fehler == LXW_NO_ERROR && s < raster[z].size(); ++s) {
      if (raster[z][s].isEmpty()) continue;
      // Every cell is written as a string, numbers included.
      fehler = worksheet_write_string(blatt, lxw_row_t(z), lxw_col_t(s), raster[z][s].toUtf8().constData(), nullptr);
    }
  }
  const lxw_error schluss = workbook_close(mappe);  // frees the workbook in every case
  // An error from writing the cells takes precedence over one from closing.
  if (fehler == LXW_NO_ERROR) fehler = schluss;
  if (fehler != LXW_NO_ERROR) return xlsxFehler(pfad, QString::fromUtf8(lxw_strerror(fehler)));

  // The finished workbook is read back whole and handed to DateiSchreiben; the temporary folder is
  // removed when ordner goes out of scope.
  QFile datei(zwischen);
  if (!datei.open(QIODevice::ReadOnly)) return xlsxFehler(pfad, datei.errorString());
  return DateiSchreiben(pfad, datei.readAll());
}

namespace {

bool desktopOeffnet(const QUrl& url) {
  // When Meldungsdienst::zeichnetAuf() is true, nothing is opened and the call counts as success.
  return Meldungsdienst::zeichnetAuf() || QDesktopServices::openUrl(url);
}

std::function<bool(const QUrl&)>& oeffner() {
  // A function-local static holds the default from the first call on, and a replacement lasts for
  // the rest of the run.
  static std::function<bool(const QUrl&)> o = desktopOeffnet;
  return o;
}

}  // namespace

// The path is made absolute against the current directory before it is turned into a file URL.
bool ExportOeffnen(const QString& pfad) { return oeffner()(QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath())); }

void ExportOeffnerSetzen(std::function<bool(const QUrl&)> o) {
  // An empty function restores the desktop opener, so oeffner() is never empty.
  oeffner() = o ? std::move(o) : std::function<bool(const QUrl&)>(desktopOeffnet);
}

}  // namespace wind
