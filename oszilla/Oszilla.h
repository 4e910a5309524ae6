#pragma once

#include "Programmrahmen.h"

namespace oszilla {
// Oszilla as the command line and the project files see it.
const wind::Programm& Programm();
}  // namespace oszilla
