#pragma once
// The result sheet of Kraftbeiwerte, to be attached to a structural calculation: A4 pages on
// the suite's sheet layer with a header (program, version, date, title, position, author);
// the inputs of both windows that the evaluation used; the cross-section sketch; the values of
// every ticked method at the directions of StringGrid1; the range messages of the evaluation;
// the legend and both coefficient charts.

#include "Blatt.h"
#include "Schaftskizze.h"

#include <QDate>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QString>
#include <array>
#include <utility>
#include <vector>

class QCustomPlot;
class TBlattkopf;
class TForm1;

namespace kraftbeiwerte {

// One group of inputs: its heading and caption (with unit) and value text of each input.
struct Blattabschnitt {
  QString titel;
  QList<std::pair<QString, QString>> zeilen;
};

// The directions of StringGrid1's value rows: 0° … 90° in steps of 15°, then 180°.
inline constexpr std::array<int, 8> kBlattrichtungen = {0, 15, 30, 45, 60, 75, 90, 180};

// One row of the value table: the cell texts of StringGrid1 at one direction (empty: no value).
struct Blattrichtung {
  int grad = 0;
  QString din4131, en1993, esduW, esduQ;
};

struct Blattinhalt {
  QString version;                      // of the program
  QDate datum;
  QString titel, position, bearbeiter;  // the header the user entered
  QString projektdatei;                 // file name of the project, empty when not saved
  QList<Blattabschnitt> eingaben;       // the main window's groups, then each ticked ancillary
  qsizetype anbautenAb = 0;             // index of the first ancillary's group; the sketch precedes it
  bool din4131 = false, en1993 = false, esdu = false;  // the ticked methods
  QList<Blattrichtung> richtungen;
  std::vector<QString> meldungen;  // range messages of the last evaluation, in order
  Skizzeneingaben skizze;
  // The charts as they stand on the window; without them the sheet leaves them out.
  QCustomPlot *diagramm1 = nullptr, *diagramm2 = nullptr;
  QPalette palette;
  QFont schrift;
};

// The sheet on the sheet layer, as many portrait pages as it needs.
wind::Blatt ErgebnisblattErstellen(const Blattinhalt& inhalt);

// What the main window and the ancillaries window show, read for the sheet.
Blattinhalt BlattinhaltLesen(const TForm1& f);

// The header window of the sheet for the main window; its print button prints the sheet.
TBlattkopf* BlattkopfErstellen(TForm1* f);

}  // namespace kraftbeiwerte
