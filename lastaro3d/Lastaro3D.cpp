#include "Lastaro3D.h"

#include "Modul1.h"
#include "Traufbereich_neu7.h"
#include "WZKarte.h"

namespace lastaro3d {

const wind::Programm& Programm() {
  static const wind::Programm programm{
      QStringLiteral("Lastaro3D"),
      QStringLiteral("lastaro3d"),
      QStringLiteral("1.0"),
      QStringLiteral("Lastaro3D-Projekte (*.json)"),
      [] { return std::unique_ptr<QWidget>(ErstelleLastaro3D().release()); },
      [](QWidget* w) {
        auto* f = static_cast<TForm1*>(w);
        return QList<QWidget*>{f, f->attika(), f->karte()};
      },
      [](QWidget* w) { return static_cast<TForm1*>(w)->Projektschritte(); },
      [](QWidget* w) { static_cast<TForm1*>(w)->ErgebnisseiteZeigen(); },
      [](QWidget* w) { return static_cast<TForm1*>(w)->Ergebnisse(); },
      [](QWidget* w, const QString& pdf, const QString& bilder) -> std::optional<QString> {
        auto* f = static_cast<TForm1*>(w);
        QString fehler;
        if (!pdf.isEmpty() && !f->Ergebnisblatt_speichern(pdf, &fehler)) return fehler;
        if (!bilder.isEmpty() && !f->Bilder_speichern(bilder, &fehler)) return fehler;
        return std::nullopt;
      },
  };
  return programm;
}

}  // namespace lastaro3d
