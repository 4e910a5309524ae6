#pragma once
// The zone key panels below the building views: per wind direction a fixed sketch of the roof
// plan, a side wall and the height strips, with the zone dimensions of the current building.

#include "Ansicht.h"
#include "Maler.h"
#include "Zonenlasten.h"

namespace lastaro3d {

// The separator line between the views and the panels (Image7).
void Trennlinie_zeichnen(wind::Maler& m);

// The panel of wind direction `richtung` (1: Image6, 2: Image8) with the values `r` of that
// direction, on a picture of size `groesse`.
void Zonenschluessel_zeichnen(wind::Maler& m, Bildgroesse groesse, int richtung, const Richtungswerte& r,
                              bool satteldach, float Hoehe1);

}  // namespace lastaro3d
