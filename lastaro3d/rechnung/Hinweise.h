#pragma once
// Caveats of a calculation as texts for the engineer: what the run changed in the inputs and
// where DIN 1055-4 or the chosen method does not cover the case as entered.

#include "Eingabemodell.h"
#include "Zonenlasten.h"

#include <string>
#include <vector>

namespace lastaro3d {

// Caveats that depend only on the inputs: the simplified method on the North Sea islands
// above 10 m (not covered by DIN 1055-4, 10.2, Tab. 2); a site above 1100 m (altitude factor held
// at its value for 1100 m). `modell` supplies the terrain code and the altitude.
std::vector<std::string> EingabeHinweise(const Lasteingaben& e, const Eingabemodell& modell);

// All caveats of a run: the corrections it made (`k`, from the inputs `e` before correction),
// the input caveats, and the simplified method ignoring c_t and the altitude factor.
std::vector<std::string> Hinweise(const Lasteingaben& e, const Eingabemodell& modell, const Korrekturen& k);

}  // namespace lastaro3d
