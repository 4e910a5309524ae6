#pragma once

#include "Programmrahmen.h"

namespace kraftbeiwerte {
// The application title (shown by the desktop beside the window caption).
inline constexpr char kAnwendungstitel[] = "Q u e n t o r a     Aerodynamische Kraftbeiwerte fuer Fachwerkgittermaste";

// Kraftbeiwerte as the command line and the project files see it.
const wind::Programm& Programm();
}  // namespace kraftbeiwerte
