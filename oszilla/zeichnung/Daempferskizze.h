#pragma once
// The sketch of the tuned vibration absorber: the main mass m on spring k and dashpot c above a
// hatched base, the absorber mass m_D on top of it with its spring k_D and dashpot c_D.
// Not to scale; the drawing stays inside the canvas breite × hoehe given.

#include "Maler.h"

namespace oszilla {

void DaempferskizzeZeichnen(wind::Maler& m, int breite, int hoehe);

}  // namespace oszilla
