#pragma once
// Printed sheets of the programs: A4 pages with a header on every page and "Seite n von m" at
// the foot. Content either flows over the pages as blocks (headings, wrapped text, tables,
// pictures) or fills a page of fixed layout drawn by one callback. Everything is laid out in
// points (1/72 inch), independent of the resolution of the device it is painted on.
// In every text of a sheet (header lines, headings, paragraphs, table cells) "_{…}" marks a
// subscript, so that c_{pe,10} is printed as engineers write it.

#include <QDate>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;
class QPrintPreviewWidget;
class QWidget;

namespace wind {

// Draws into `rect` (points, in the page's coordinates); the painter's unit is one point and a
// font of pixel size n is n points high.
using Blattzeichnung = std::function<void(QPainter& p, const QRectF& rect)>;

// The header of every page: "programm – titel" and the date on the first line, then the
// further lines (project, position, author, …).
struct Blattkopf {
  QString programm;
  QString titel;
  QDate datum;
  QStringList zeilen;
};

struct Tabellenspalte {
  QString kopf;
  double breite = 0.0;  // points; 0 shares the width the other columns leave
  Qt::Alignment ausrichtung = Qt::AlignLeft;
};

struct Tabelle {
  QList<Tabellenspalte> spalten;
  QList<QStringList> zeilen;  // cell texts; a missing cell is empty
  bool kopfzeile = true;      // draw the header row, repeated on every page the table reaches
};

// `text` in `rect` with the alignment `flags` (one line), "_{…}" drawn as a subscript.
void TextMitIndex(QPainter& p, const QRectF& rect, int flags, const QString& text);
// The text without the markup, as it reads (c_{pe} → "cpe").
QString OhneIndexzeichen(const QString& text);

class Blatt {
 public:
  explicit Blatt(QPageLayout::Orientation ausrichtung = QPageLayout::Portrait);
  ~Blatt();
  Blatt(const Blatt&);
  Blatt& operator=(const Blatt&);

  void setzeKopf(const Blattkopf& kopf);
  void setzeRaender(const QMarginsF& punkte);  // default 15 mm on every side
  void setzeSchrift(const QFont& schrift);     // the family of all text; sizes are the sheet's own
  void setzeDokumentname(const QString& name);  // PDF title and print job name

  // Flowing content, in this order.
  void ueberschrift(const QString& text, int stufe = 1);  // stufe 1 … 3
  void text(const QString& text);                         // wraps at the body width
  void tabelle(const Tabelle& tabelle);
  // A picture of `groesse` points; shrunk (keeping its proportions) when larger than the body.
  void zeichnung(const QSizeF& groesse, Blattzeichnung malen);
  void bild(const QImage& bild, const QSizeF& groesse);
  void abstand(double punkte);
  void seitenumbruch();
  // A page whose whole body (between header and footer) is one drawing.
  void festeSeite(Blattzeichnung malen);

  QPageLayout seitenformat() const;  // A4, the orientation, no printer margins
  QSizeF seitengroesse() const;      // points
  QRectF rumpf() const;              // the body between header and footer, points
  int seitenzahl() const;

  // Page `seite` (0-based) with header and footer, on a painter whose unit is one point with
  // the origin at the paper's top left corner.
  void seiteMalen(QPainter& p, int seite) const;

  // The sheet as PDF bytes; empty if Qt could not paint it.
  QByteArray pdf() const;
  // Writes the PDF (checked write); nothing on success, otherwise a sentence naming the file.
  std::optional<QString> alsPdf(const QString& pfad) const;
  // Prints on `drucker` (page format and resolution are set here).
  void drucken(QPrinter& drucker) const;
  // The print dialog titled `titel`. The answer of a project step is the path of a PDF to
  // write ("" cancels); unattended without an answer the question is reported as missing and
  // nothing is shown. Nothing when printed or cancelled, otherwise why the PDF failed.
  std::optional<QString> druckenMitDialog(QWidget* eltern, const QString& titel) const;
  // A modal preview window (with its print button); unattended it is reported as missing.
  void vorschau(QWidget* eltern, const QString& titel) const;
  // A preview widget showing this sheet, for a window of one's own.
  QPrintPreviewWidget* vorschauWidget(QWidget* eltern) const;

 private:
  struct Daten;
  std::unique_ptr<Daten> d_;
};

}  // namespace wind
