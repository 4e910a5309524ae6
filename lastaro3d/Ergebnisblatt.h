#pragma once
// The pictures of the result page on any paint device, and the printable result sheet to be
// attached to a structural calculation: A4 pages on the suite's sheet layer with a header
// (program, version, date, title, position, author) and "Seite n von m"; the inputs; per wind
// direction the zone layout, the wall table by height strip and the roof table with their
// coefficients, velocity pressures and loads; the internal pressure; both views of both
// directions from the front and the rear; the caveats of the run.

#include "Ansicht.h"
#include "Blatt.h"
#include "Zonenlasten.h"

#include <QDate>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QString>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace lastaro3d {

// Image1, Image2, Image6, Image7, Image8, Image9 in this order.
inline constexpr int kErgebnisbilder = 6;
using Ergebnisgeraete = std::array<QPaintDevice*, kErgebnisbilder>;
using Ergebnisgroessen = std::array<Bildgroesse, kErgebnisbilder>;

// Draws the result page's pictures of calculation `z` with view `a` onto the devices, each of
// the size given. `strich` 0 draws 1-pixel lines (screen); otherwise lines of that width in
// picture pixels, which stay visible when the pictures are scaled onto paper. The picture with
// index `durchsichtig` gets a transparent ground where the others are cleared to white.
void ErgebnisbilderMalen(const Zonenlasten& z, const Ansichtswerte& a, const Ergebnisgeraete& geraete,
                         const Ergebnisgroessen& groessen, const QPalette& palette, const QFont& schrift,
                         double strich = 0.0, int durchsichtig = -1);

struct Ergebnisblattinhalt {
  Zonenlasten zonenlasten;
  Ansichtswerte ansicht;  // the view of the result page (the sheet draws front and rear at 100 %)
  Ergebnisgroessen groessen;
  QString projektdatei;  // file name of the project, empty when not saved
  QDate datum;
  QString version;                             // of the program
  QString titel, position, bearbeiter;         // the header the user entered
  QList<std::pair<QString, QString>> eingaben;  // the input summary: caption, value
  std::vector<std::string> hinweise;           // the caveats of the run
  QPalette palette;
  QFont schrift;
};

// The sheet on the sheet layer, as many portrait pages as it needs.
wind::Blatt ErgebnisblattErstellen(const Ergebnisblattinhalt& inhalt);
// Writes the sheet as a PDF file through the checked write: false with a sentence naming the
// file when it cannot be written (full disk, FIFO, missing folder).
bool ErgebnisblattAlsPdf(const QString& pfad, const Ergebnisblattinhalt& inhalt, QString* fehler = nullptr);
// The print dialog "Ergebnisblatt drucken"; a project step's answer is the PDF to write ("" cancels),
// unattended without an answer nothing is shown and the question is reported as missing.
// Nothing when printed or cancelled, otherwise why the PDF could not be written.
std::optional<QString> ErgebnisblattDruckdialog(QWidget* eltern, const Ergebnisblattinhalt& inhalt);

}  // namespace lastaro3d
