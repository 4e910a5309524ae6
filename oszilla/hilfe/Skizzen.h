#pragma once
// The sketches of the help document. Each is drawn with a QPainter whose unit is one point
// (1/72 inch), so that it prints as vectors; its size is given in points as well.

#include "Hilfedokument.h"

namespace oszilla {

// All sketches of the help document, by the NAME of "skizze:NAME".
wind::Skizzen HilfeSkizzen();

}  // namespace oszilla
