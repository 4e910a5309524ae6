#pragma once
// The pictures of the result page: both building views with their load blocks (Image1,
// Image2), the zone key panels (Image6, Image8), the separator (Image7) and the internal
// pressures (Image9), drawn from one calculation through the painter interface.

#include "Ansicht.h"
#include "Maler.h"
#include "Primitive.h"
#include "Zonenlasten.h"

namespace lastaro3d {

// A picture to draw on and its client size.
struct Leinwand {
  wind::Maler& maler;
  Bildgroesse groesse;
};

// View 1 into `bild1` and view 2 into `bild2`: cleared, wind arrows, the q label of view 2,
// every wall block by face, zone and strip, the building body and the roof blocks, each view
// in the painter's order of the front or rear view. `a` is the view set up for `z`.
void Ansichten_zeichnen(const Zonenlasten& z, const Ansichtswerte& a, Leinwand bild1, Leinwand bild2);
// The same with the blocks drawn by `zeichner` (whose view values are used).
void Ansichten_zeichnen(Ansichtszeichner& zeichner, const Zonenlasten& z, Leinwand bild1, Leinwand bild2);

// The internal pressure of wind onto each wall, "+w+ / w−", on the button face.
void Innendruck_zeichnen(const Zonenlasten& z, Leinwand bild9);

struct Ergebnisleinwaende {
  Leinwand bild1, bild2, bild6, bild7, bild8, bild9;
};

// Everything the calculation draws on the result page, in this order: the views, the
// separator, the key panels of direction 1 and 2, the internal pressures.
void Ergebnis_zeichnen(const Zonenlasten& z, const Ansichtswerte& a, const Ergebnisleinwaende& l);

// q_p at the building height, as the label of view 2 states it.
float Boeendruck_Gebaeudehoehe(const Zonenlasten& z);

}  // namespace lastaro3d
