#pragma once
// The sketches of the six structural systems, drawn upright as the mode chart shows them
// (base at the bottom): hatched fixed supports, triangular pins, point masses as filled dots.
// Not to scale; every drawing stays inside the canvas breite × hoehe given.

#include "Maler.h"

namespace oszilla {

// The sketch of system `systemtyp` (1 … 6) on a canvas breite × hoehe px; nothing for another
// number.
void SystemskizzeZeichnen(wind::Maler& m, int systemtyp, int breite, int hoehe);

// The overview of the system dialog: the six sketches numbered 1 … 6 side by side, in one row
// when the canvas is at least twice as wide as high, else in two rows of three.
void SystemuebersichtZeichnen(wind::Maler& m, int breite, int hoehe);

}  // namespace oszilla
