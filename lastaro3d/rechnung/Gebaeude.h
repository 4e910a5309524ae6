#pragma once
// Building geometry derived from the inputs of the main window.

#include <optional>

namespace lastaro3d {

// Pitch α [°] of a duo-pitch roof with ridge height hoehe1, eaves height hoehe2 and gable
// width breite [m]: α = atan((H_F − H_T) / (B / 2)). Nothing for a width of 0 or a result
// that is no number.
std::optional<double> Dachneigung(double hoehe1, double hoehe2, double breite);

// A flat roof with a parapet takes the total of wall and parapet [m] as its building height
// when that total is positive (a parapet was accepted).
bool AttikaGibtHoehe(double gesamthoehe);

}  // namespace lastaro3d
