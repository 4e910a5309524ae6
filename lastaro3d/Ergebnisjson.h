#pragma once
// The values that `--calc` reports under "ergebnisse": the site model, the accepted eaves and,
// once calculated, the zone loads and the fitted views. Numbers unrounded, as Single holds them.

#include "Ansicht.h"
#include "Eingabemodell.h"
#include "Zonenlasten.h"

#include <QJsonObject>
#include <string>
#include <vector>

namespace lastaro3d {

// The values of the eaves dialog as last accepted.
struct Attikawerte {
  Traufart traufart = Traufart::scharfkantig;
  float Wandhoehe = 0.0f, Attikahoehe = 0.0f, Gesamthoehe = 0.0f, RT_Radius = 0.0f, ST_Winkel = 0.0f;
};

// `rechnung` and `ansicht` are null before the first calculation; `hinweise` are the caveats
// of that calculation. Per direction also q_p of each strip ("qp"), c_pe of the walls ("cpe")
// and of the roof ("cpeDach") at the load area.
QJsonObject ErgebnisseAlsJson(const Eingabemodell& modell, const Attikawerte& attika, const Zonenlasten* rechnung,
                              const Ansichtswerte* ansicht, const std::vector<std::string>& hinweise = {});

}  // namespace lastaro3d
