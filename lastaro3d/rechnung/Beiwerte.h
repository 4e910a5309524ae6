#pragma once
// External pressure coefficients c_pe of walls, flat roofs and duo-pitch roofs
// (DIN 1055-4, Tab. 3, 4 and 6) with the load-area rule, and the internal pressure
// coefficient c_pi from the share of openings (DIN 1055-4, 12.1.8).

#include "Eingabemodell.h"

#include <string_view>

namespace lastaro3d {

// What the coefficients read besides the zone and its ratio.
struct Beiwertlage {
  float Area = 10.0f;     // load area A [m²]
  Traufart Attika = Traufart::scharfkantig;  // eaves of a flat roof
  Richtung richtung = Richtung::W1;         // W1 wind onto the gable wall, W2 onto the eaves wall
  bool satteldach = false;
};

// Straight line through (x1, y1) and (x2, y2) at x; x1 ≠ x2.
float Interpol(float x, float x1, float x2, float y1, float y2);

// Wall zone "A" … "E" at h/d = hzud.
float C_Wand(std::string_view Bereich, float hzud, const Beiwertlage& lage);

// Roof zone "F-", "F+", … "J+" ("-" suction, "+" pressure). Zusatz selects the column:
// flat roof with parapet h_p/h, rounded eaves r/h, bevelled eaves the angle [°]; duo-pitch
// roof the pitch α [°]. A zone the table does not hold gives 0.
float C_Dach(std::string_view Bereich, float Zusatz, const Beiwertlage& lage);

// c_pi for the windward opening area Luv out of all openings Alle (> 0); vorz selects the
// positive or the negative value.
float Innendruck(float Luv, float Alle, Vorzeichen vorz);

}  // namespace lastaro3d
