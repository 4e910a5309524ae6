#pragma once
// Start-up values of Lastaro3D's windows, and the plan of project steps that brings a window
// from that start-up state to a given state. The form builds its controls from these values,
// and the plan reads them, so a changed default changes both.

#include "Boeendruck.h"
#include "Eingabemodell.h"
#include "Projektdatei.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace lastaro3d {

// Texts and choices of the windows at start-up.
namespace start {
inline constexpr char kAbkling[] = "4.5";  // Edit8 … Edit11
inline constexpr char kVref[] = "25.0";
inline constexpr char kQref[] = "0.39";
inline constexpr char kRoh[] = "1.25";
inline constexpr char kCt[] = "1.00";
inline constexpr char kHMS[] = "800";
inline constexpr char kErhF[] = "1.00";
inline constexpr char kBreite[] = "20.00";
inline constexpr char kLaenge[] = "30.00";
inline constexpr char kHoehe1[] = "12.00";
inline constexpr char kHoehe2[] = "10.50";
inline constexpr char kAlpha[] = "5.00";
inline constexpr char kOeffnung[] = "0.00";
inline constexpr char kArea[] = "10.0";
inline constexpr char kAttikafeld[] = "0.00";  // every value field of the eaves dialog
inline constexpr int kZone = 1;                // Windzone II
inline constexpr int kGelaende = 1;            // Geländekategorie II
}  // namespace start

// The items of the zone list.
const QStringList& Windzonen();

// A number in a field of the eaves dialog; a decimal comma is read as a point.
double Attikafeldwert(const QString& text);

// What the input controls of the main window and the eaves dialog hold, and the parts of the
// site model that no field shows (whether the site handlers have run).
struct Eingabestand {
  // Main window.
  Verfahren verfahren = Verfahren::Allgemein;
  std::array<QString, 4> abkling;  // Edit8 … Edit11
  int zone = start::kZone;
  // The four terrain lists (the six-item list, then the simplified lists of zone I, zones
  // II/III and zone IV): the item each holds, shown or not, their items, and which is shown.
  std::array<QString, 4> gelaende;
  std::array<QStringList, 4> gelaendeEintraege;
  int sichtbareListe = 0;
  int gkModell = 2;               // the terrain code of the model
  int flaeche = 0;                // RB_Area1 … RB_Area3
  QString area;
  QString roh, ct, hms;
  QString expLage;                // item of ExpLageBox
  bool ueber800m = false;
  bool satteldach = false;
  bool hoehe1Aktiv = true;
  QString breite, laenge, hoehe1, hoehe2, alpha;
  bool oeffnungen = false;
  std::array<QString, 4> oeffnung;  // Feld_OefGw1, Feld_OefGw2, Feld_OefTw1, Feld_OefTw2
  bool attikaHaken = false;
  bool rueckansicht = false;
  int zoomstufe = 3;
  // Site model: v_ref set by a zone choice, the q_ref chain run, the altitude read.
  float vrefModell = 0.0f, rohModell = 0.0f, hmsModell = 0.0f;
  // Eaves dialog: kind last accepted, the option chosen now (-1 none; 0 parapet, 1 rounded,
  // 2 bevelled), the texts of its value fields (wall and parapet height; radius; angle) and
  // whether it is open.
  Traufart traufart = Traufart::scharfkantig;
  int attikaOption = -1;
  std::array<std::array<QString, 2>, 3> attikafelder;
  QString attikaGesamt;  // the parapet total as the flat roof takes it into the height field
  bool attikaOffen = false;
  // Header of the result sheet: title, position, author.
  std::array<QString, 3> blattkopf;
};

// The steps that reproduce `stand` when replayed from the start-up state.
QList<wind::Schritt> Projektschritte(const Eingabestand& stand);

}  // namespace lastaro3d
