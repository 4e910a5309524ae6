#pragma once
// The input summary of the result sheet: caption and value of each input, from a plain
// snapshot of what the form shows and the inputs the calculation read.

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

}  // namespace lastaro3d
