#pragma once
// The cross-section sketch of the shaft with its ancillaries (the picture Image7 of the main
// window) and the legend of the coefficient charts (Image6), drawn through the painter
// interface so that their geometry can be checked in tests. Pixels, y downward.

#include "Anbauten.h"
#include "En1993.h"
#include "Maler.h"

namespace kraftbeiwerte {

// What the sketch shows, as the fields read (lengths in metres).
struct Skizzeneingaben {
  float Aussenmass = 0, Stielbreite = 0;  // b, b_S
  bool dreieck = false, kreis = false;    // shaft form, member form
  Hauptwerte h;                           // ticked ancillaries, antenna choice
  AnbauGeometrie g;                       // the ancillaries' dimensions, orientations, positions
  float Fahrstuhl_Radius = 0;             // corner radius of the lift shaft
  int Kabel_Anzahl = 0;                   // number of cables (a text that is no integer reads 0)
  float Leiter_Stielbreite = 0;           // stile width s of the ladder
  float Kabel_Abstand = 0;                // clear gap a between cables
};

// Fill colours of the sketch's parts, and the blue of the ESDU curves.
namespace skizzenfarben {
inline constexpr wind::Farbe kStiel = wind::farben::Schwarz;
inline constexpr wind::Farbe kLeiter = wind::farben::Kastanie;
inline constexpr wind::Farbe kFahrstuhl = wind::farben::Silber;
inline constexpr wind::Farbe kKabelschacht = wind::farben::Gelb;
inline constexpr wind::Farbe kKabel = wind::farben::Petrol;
inline constexpr wind::Farbe kAntenne = wind::Farbe::Rgb(255, 160, 64);
inline constexpr wind::Farbe kBlau = wind::Farbe::Rgb(0, 0, 255);
}  // namespace skizzenfarben

// Pixels per metre of the sketch on a canvas `breite` wide: breite / (b + b_S) − 4, as Single;
// 0 when that is not a positive finite number (nothing is drawn to scale then).
float Skizzenmassstab(const Skizzeneingaben& e, int breite);

// The sketch on a canvas of breite × hoehe pixels (cleared to white first). It is laid out in
// picture pixels at the scale above from the origin (50, 10), the triangular shaft 27 pixels
// further left than the square one, and then reduced as a whole so that it fits the canvas:
// at that scale the shaft alone is nearly as wide as the canvas. The reduction depends only on
// b, b_S and the canvas unless an ancillary reaches further than 15 % of b out of the shaft
// (a quarter of b on the leeward side).
void SchaftskizzeZeichnen(wind::Maler& m, const Skizzeneingaben& e, int breite, int hoehe);

// The legend item of each ticked method on a canvas of breite × hoehe pixels (cleared first).
void LegendeZeichnen(wind::Maler& m, bool din4131, bool en1993, bool esdu, int breite, int hoehe);

}  // namespace kraftbeiwerte
