#pragma once
// The factors behind the zone loads of a calculation, for the result sheet and the reported
// results: q_p at each strip and at the building height, c_pe of every zone (c_pe,10, c_pe,1 and
// the value at the load area) and the internal pressure coefficients, so that every load
// w = c · q_p can be checked by hand.

#include "Zonenlasten.h"

#include <array>

namespace lastaro3d {

struct Richtungsbeiwerte {
  // q_p(z_e) [kN/m²] of each strip (index as Richtungswerte::ze; 0 beyond the count), for the
  // side walls A–C; the Solari method gives D and E their own decay factors, see qpZone.
  std::array<float, 7> qp{};
  std::array<std::array<float, 7>, 5> qpZone{};  // zones A … E, each by strip
  std::array<float, 5> cpe{};                     // walls A … E at the load area
  std::array<float, 10> cpe10{}, cpe1{}, cpeDach{};  // roof zones in the order of kDachzonen
  float qpDach = 0.0f;                            // q_p(h) of the roof
};

// Internal pressure for wind onto one wall: μ (share of the openings that are not windward),
// c_pi for the positive and the negative case, q_p(h).
struct Innendruckbeiwerte {
  float mu = 0.0f, cpiPlus = 0.0f, cpiMinus = 0.0f, qp = 0.0f;
};

struct Blattwerte {
  Richtungsbeiwerte W1, W2;
  std::array<Innendruckbeiwerte, 4> innen{};  // wind onto front, rear, right, left wall
};

// The factors of calculation `z` (its corrected inputs and its model).
Blattwerte Beiwerte(const Zonenlasten& z);

// Whether roof zone `zone` (index into kDachzonen) belongs to the roof of `z` for wind from
// `richtung`: the flat roof has F, G, H, I suction and I pressure; a duo-pitch roof with wind
// onto the gable wall F, G, H, I suction and I pressure; onto the eaves wall all ten.
bool Dachzone(const Zonenlasten& z, Richtung richtung, int zone);

}  // namespace lastaro3d
