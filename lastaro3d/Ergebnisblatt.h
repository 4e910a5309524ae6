#pragma once
// The pictures of the result page on any paint device, and the printable result sheet: one A4
// landscape page with the inputs, both building views, the zone key panels, the internal
// pressures and the legend, for the engineer's structural calculation.

#include "Ansicht.h"
#include "Zonenlasten.h"

#include <QDate>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QString>
#include <array>
#include <utility>

class QPaintDevice;
class QPainter;
class QPrinter;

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
  Ansichtswerte ansicht;
  Ergebnisgroessen groessen;
  QString projektdatei;  // file name of the project, empty when not saved
  QDate datum;
  QList<std::pair<QString, QString>> eingaben;  // the input summary: caption, value
  QPalette palette;
  QFont schrift;
};

// A4 landscape, the margins of the sheet.
void ErgebnisblattEinrichten(QPrinter& drucker);
// The sheet on a page `breite` points wide (A4 landscape), the painter's coordinates in points.
void ErgebnisblattZeichnen(QPainter& p, double breite, const Ergebnisblattinhalt& inhalt);
// Prints the sheet on a printer set up by ErgebnisblattEinrichten (and the print dialog).
void ErgebnisblattDrucken(QPrinter& drucker, const Ergebnisblattinhalt& inhalt);
// Writes the sheet as a PDF file; false with the reason when the file cannot be written.
bool ErgebnisblattAlsPdf(const QString& pfad, const Ergebnisblattinhalt& inhalt, QString* fehler = nullptr);

}  // namespace lastaro3d
