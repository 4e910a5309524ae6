#pragma once
// The eaves dialog: parapet, rounded or bevelled eaves of a flat roof.

#include <QWidget>
#include <string>

class TAttika : public QWidget {
  Q_OBJECT
 public:
  explicit TAttika(QWidget* hauptfenster);

  // Values of the dialog, read by the main window and the calculation.
  float Wandhoehe = 0.0f;
  float Attikahoehe = 0.0f;
  float Gesamthoehe = 0.0f;
  std::string Gesamthoehe_Text;
  float RT_Radius = 0.0f;
  float ST_Winkel = 0.0f;
  float Traufart = 0.0f;  // 1 parapet, 2 rounded, 3 bevelled
};
