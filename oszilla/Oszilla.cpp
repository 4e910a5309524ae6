/*
 * Describes Oszilla to the program frame as a single wind::Programm record: its names and project
 * file filter, the object names of the open and save buttons, a factory for the main window, and
 * callbacks that reach into that window for its dialog windows, replay steps, page walk, JSON
 * results and PDF report.
 */
#include "Oszilla.h"

#include "Daempfung.h"
#include "Druckausgabe.h"
#include "Systemwahl.h"
#include "Userinterface.h"
#include "Zeitintervall.h"

namespace oszilla {

const wind::Programm& Programm() {
  // Built once on the first call and shared afterwards; every callback casts the QWidget it gets
  // to TFormUserinterface without a check, so it must be the window the factory made.
  static const wind::Programm programm{
      QStringLiteral("Oszilla"),
      QStringLiteral("oszilla"),
      QStringLiteral("1.0"),
      QStringLiteral("Oszilla-Projekte (*.json)"),
      QStringLiteral("BtnProjektOeffnen"),
      QStringLiteral("BtnProjektSpeichern"),
      [] { return std::unique_ptr<QWidget>(ErstelleOszilla().release()); },
      [](QWidget* w) {
        auto* f = static_cast<TFormUserinterface*>(w);
        return QList<QWidget*>{f, f->systemwahl(), f->daempfung(), f->zeitintervall()};
      },
      [](QWidget* w) { return static_cast<TFormUserinterface*>(w)->Projektschritte(); },
      [](QWidget* w) { static_cast<TFormUserinterface*>(w)->SeitenDurchgehen(); },
      [](QWidget* w) { return static_cast<TFormUserinterface*>(w)->Ergebnisse(); },
      [](QWidget* w, const QString& pdf, const QString&) -> std::optional<QString> {
        if (pdf.isEmpty()) return std::nullopt;
        return BerichtAlsPdf(*static_cast<TFormUserinterface*>(w), pdf);
      },
  };
  return programm;
}

}  // namespace oszilla
