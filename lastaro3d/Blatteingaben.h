#pragma once
// The input summary of the result sheet: caption and value of each input, from a plain
// snapshot of what the form shows and the inputs the calculation read. Captions use the
// sheet's subscript markup ("v_{ref}").

#include "Zonenlasten.h"

#include <QList>
#include <QString>
#include <utility>

namespace lastaro3d {

// The texts of the form that the summary shows as they are.
struct Blattstand {
  QString verfahren;  // caption of the chosen method
  QString windzone;
  QString gelaende;   // the terrain list the calculation read
  QString vref, roh, ct, qref;
  bool ueber800m = false;
  QString erhF, hms;
};

QList<std::pair<QString, QString>> Blatteingaben(const Blattstand& stand, const Lasteingaben& e);

// The walls by the names the sheet gives them: vorne, hinten (the gable walls, wind direction
// 1), rechts, links (the eaves walls, wind direction 2).
inline constexpr const char* kWandnamen[4] = {"vorne", "hinten", "rechts", "links"};

}  // namespace lastaro3d
