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
};

// The sketch on a canvas of breite × hoehe pixels (cleared to white first).
void SchaftskizzeZeichnen(wind::Maler& m, const Skizzeneingaben& e, int breite, int hoehe);

// The legend item of each ticked method on a canvas of breite × hoehe pixels (cleared first).
void LegendeZeichnen(wind::Maler& m, bool din4131, bool en1993, bool esdu, int breite, int hoehe);

}  // namespace kraftbeiwerte
