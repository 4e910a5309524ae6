#pragma once
// A small report engine. A report definition (a JSON file of our own, by custom "*.rav") holds
// reports of fixed-layout pages; each page holds components placed in millimetres on the body
// of an A4 sheet: fixed texts (with "{Name}" replaced by a parameter), parameter texts,
// pictures, memos (lines of text), lines, frames and sections (groups that can be hidden).
// The program sets named text parameters, puts pictures and lines into components it looks up
// by page and name, and renders a report as a wind::Blatt, whose header (title, date, header
// lines) and "Seite n von m" come from the sheet layer.
//
// Definition:
//   {"berichte": [{"name": "Report1", "titel": "{Header1}", "kopfzeilen": ["{Header2}"],
//     "seiten": [{"name": "Page1", "komponenten": [
//       {"name": "Bitmap1", "art": "bild", "rahmen": [x, y, breite, hoehe], "rand": true},
//       {"art": "text", "rahmen": [...], "text": "L = {laenge} m", "groesse": 9, "fett": false,
//        "ausrichtung": "links" | "rechts" | "mitte"},
//       {"art": "parameter", "parameter": "laenge", "rahmen": [...]},
//       {"name": "Memo1", "art": "memo", "rahmen": [...]},
//       {"art": "linie", "rahmen": [x, y, dx, dy]}, {"art": "rahmen", "rahmen": [...], "fuellung": true},
//       {"name": "Section5", "art": "abschnitt", "rahmen": [...], "komponenten": [...]}]}]}]}
// A section's parts are placed relative to the section's corner.

#include "Blatt.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace wind {

enum class Komponentenart { Text, Parameter, Bild, Memo, Linie, Rahmen, Abschnitt };

struct Berichtkomponente {
  QString name;  // may be empty for parts nobody looks up
  Komponentenart art = Komponentenart::Text;
  QRectF rahmen;  // mm; a line runs from the top left to the bottom right corner
  QString text;   // Text: the fixed text; Parameter: the parameter's name
  double groesse = 9.0;  // font size in points
  bool fett = false;
  Qt::Alignment ausrichtung = Qt::AlignLeft;
  bool rand = false;      // a thin frame around a picture, memo or text
  bool fuellung = false;  // a frame filled light grey
  bool sichtbar = true;
  // What the program puts in.
  QImage bild;
  Blattzeichnung zeichnung;  // drawn instead of `bild` when set
  QStringList zeilen;        // a memo's lines
  std::vector<Berichtkomponente> teile;  // a section's parts
};

struct Berichtseite {
  QString name;
  std::vector<Berichtkomponente> komponenten;
};

struct Berichtsvorlage {
  QString name;
  QString titel;           // the sheet's title line, parameters replaced
  QStringList kopfzeilen;  // the further header lines, parameters replaced
  std::vector<Berichtseite> seiten;
};

class Berichtsprojekt {
 public:
  // Reads the definition file. Nothing on success, otherwise a sentence naming the file
  // (missing, unreadable, or what in it is wrong); the project is then empty.
  std::optional<QString> laden(const QString& pfad);
  // The same from the bytes of a definition; `name` stands for the file in messages.
  std::optional<QString> lesen(const QByteArray& json, const QString& name);

  QString datei() const { return datei_; }
  QStringList berichte() const;

  void parameterSetzen(const QString& name, const QString& wert) { parameter_.insert(name, wert); }
  QString parameter(const QString& name) const { return parameter_.value(name); }
  // `text` with every "{Name}" replaced by the parameter's value ("" when it is not set);
  // "_{…}" stays, it marks a subscript.
  QString einsetzen(const QString& text) const;

  // The component `name` on the page "Bericht.Seite" (e.g. "Report1.Page1"), searched inside
  // sections too; nullptr when there is none, and the first such miss is kept as the error.
  Berichtkomponente* komponente(const QString& seite, const QString& name);
  // The first error of the engine since loading: a definition that could not be used or a
  // component that was asked for and is missing.
  std::optional<QString> fehler() const { return fehler_; }

  // The report `name` rendered as a sheet, one fixed page per page of the definition, with
  // the parameters as they are now; nothing (and the error kept) when there is no such report.
  std::optional<Blatt> blatt(const QString& name);

 private:
  QString datei_;
  std::vector<Berichtsvorlage> berichte_;
  QHash<QString, QString> parameter_;
  std::optional<QString> fehler_;
};

// Draws the components of `seite` with `parameter` into `rumpf` (points).
void BerichtseiteMalen(QPainter& p, const QRectF& rumpf, const Berichtseite& seite,
                       const QHash<QString, QString>& parameter);

// Printing a selection of a sheet's pages (0-based, in the order given; pages outside the
// sheet are skipped). The footers keep the page numbers of the whole sheet.
// As PDF (checked write): nothing on success, else a sentence naming the file.
std::optional<QString> SeitenAlsPdf(const Blatt& blatt, const QList<int>& seiten, const QString& pfad);
// On a printer (page format and resolution set here). When more than one copy is wanted and
// the printer cannot make copies itself, the selection is sent that many times with the
// printer set to one copy.
void SeitenDrucken(const Blatt& blatt, const QList<int>& seiten, QPrinter& drucker);
// The print dialog titled `titel`, answered like Blatt::druckenMitDialog (a project step's
// answer is the path of a PDF; "" cancels). Nothing when printed or cancelled or when no page
// is selected, otherwise why the PDF failed.
std::optional<QString> SeitenDruckenMitDialog(const Blatt& blatt, const QList<int>& seiten, QWidget* eltern,
                                              const QString& titel);

}  // namespace wind
