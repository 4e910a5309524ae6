#pragma once
// The values that `--calc` reports under "ergebnisse": the site model, the accepted eaves and,
// once calculated, the zone loads and the fitted views. Numbers unrounded, as Single holds them.

#include "Ansicht.h"
#include "Eingabemodell.h"
#include "Zonenlasten.h"

#include <QJsonObject>

namespace lastaro3d {

// The values of the eaves dialog as last accepted.
struct Attikawerte {
  Traufart traufart = Traufart::scharfkantig;
  float Wandhoehe = 0.0f, Attikahoehe = 0.0f, Gesamthoehe = 0.0f, RT_Radius = 0.0f, ST_Winkel = 0.0f;
};

// `rechnung` and `ansicht` are null before the first calculation.
QJsonObject ErgebnisseAlsJson(const Eingabemodell& modell, const Attikawerte& attika, const Zonenlasten* rechnung,
                              const Ansichtswerte* ansicht);

}  // namespace lastaro3d
