#pragma once
// The sketches of Kraftbeiwerte's help document: the bracing types, the wind direction and
// forces on the two shaft forms, and the dimensions of the ladder and the cable route. Each is
// drawn with a QPainter whose unit is one point (1/72 inch), so that it prints as vectors.

#include "Hilfedokument.h"

namespace kraftbeiwerte {

// All sketches of the help document, by the NAME of "skizze:NAME".
wind::Skizzen HilfeSkizzen();

}  // namespace kraftbeiwerte
