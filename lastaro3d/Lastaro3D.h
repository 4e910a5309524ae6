#pragma once

#include "Programmrahmen.h"

namespace lastaro3d {
// Lastaro3D as the command line and the project files see it.
const wind::Programm& Programm();
}  // namespace lastaro3d
