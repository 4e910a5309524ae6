#pragma once
// The eaves dialog of a flat roof: parapet, rounded or bevelled eaves. Created once with the
// main window and only shown and hidden, so its fields and values survive between uses. It
// touches no control of the main window: it reports what was accepted, and the main window
// applies it.

#include "Eingabemodell.h"

#include <QWidget>
#include <optional>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TAttika : public QWidget {
  Q_OBJECT
 public:
  explicit TAttika(QWidget* hauptfenster);

  // Values of the dialog, read by the main window and the calculation.
  float Wandhoehe = 0.0f;    // wall height below the parapet [m]
  float Attikahoehe = 0.0f;  // parapet height [m]
  float Gesamthoehe = 0.0f;  // wall plus parapet [m]
  std::string Gesamthoehe_Text;  // the total in layout 4:2, handed to the building height
  float RT_Radius = 0.0f;    // radius of rounded eaves [m]
  float ST_Winkel = 0.0f;    // angle of bevelled eaves [°]
  lastaro3d::Traufart Traufart = lastaro3d::Traufart::scharfkantig;  // kind last accepted (sharp: none yet)

  // A number in one of the dialog's fields. They have no key filter, so a decimal comma is
  // read as a point: "3,5" is 3.5 and not 3.
  static double Feldwert(const QLineEdit* feld);

  // Handlers.
  void Eingabemaske_Attika_anpassen1();
  void Eingabemaske_Attika_anpassen2();
  void Eingabemaske_Attika_anpassen3();
  void Attika_Eingabe_Wandhoehe();
  void Attika_Eingabe_Gesamthoehe();
  void Einlesen_Radius();
  void Einlesen_Winkel();
  void Attikadaten_uebernehmen();

  // The values as accepted, for the main window.
  struct Uebernahme {
    std::optional<std::string> gesamthoehe;  // a valid parapet: wall plus parapet (4:2), the building height
    bool keineTraufe = false;                // no kind holds a valid value: the main window's box is cleared
  };

  // Controls, named as in the designer.
  QGroupBox *GB_Attika = nullptr, *GB_Abgerundet = nullptr, *GB_Abgeschraegt = nullptr;
  QRadioButton *RB_Attika = nullptr, *RB_RT = nullptr, *RB_ST = nullptr;
  QLineEdit *Feld_At_Wh = nullptr, *Feld_At_Ah = nullptr, *Feld_At_Gh = nullptr;
  QLineEdit *Feld_RT_Radius = nullptr, *Feld_ST_Winkel = nullptr;
  QLabel *Image_Attika = nullptr, *Image_RT = nullptr, *Image_ST = nullptr;
  QPushButton* B_Attika_Ende = nullptr;

 signals:
  // "Werte übernehmen" accepted the values (before the dialog closes).
  void Uebernommen(const TAttika::Uebernahme& werte);

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void hideEvent(QHideEvent* ereignis) override;

 private:
  void optionWaehlen(QRadioButton* gewaehlt);
  void abwaehlen(QRadioButton* knopf);
  void hoeheGeaendert(QLineEdit* feld, void (TAttika::*handler)());
  void schreibeHoehe(QLineEdit* feld, const std::string& text);
  void hoeheAbschliessen(QLineEdit* feld);
  void tippenAbschliessen();

  QButtonGroup* optionen_ = nullptr;
  // The parapet field the user is typing into: the chain of its change handler rewrites only
  // the other two. While the total is typed, the rule which height follows it is the one that
  // held when typing began.
  QLineEdit* getippt_ = nullptr;
  int kette_ = 0;
  std::optional<bool> gesamtAendertAttika_;
};
