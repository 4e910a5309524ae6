/*
 * Describes the program to the shared frame: its names, version, project file filter and the
 * object names of its open and save buttons. It also gives callbacks that create the main form
 * and, handed that form back as a plain QWidget, list its windows, give its project steps, show
 * the result page, report JSON results and write the PDF and pictures. Each callback casts the
 * widget to TForm1, so the frame may only pass widgets that the creation callback made.
 */
#include "Lastaro3D.h"

#include "Blattkopf.h"
#include "Modul1.h"
#include "Traufbereich_neu7.h"
#include "WZKarte.h"

namespace lastaro3d {

const wind::Programm& Programm() {
  // Function-local static: built on the first call and shared by every later one.
  static const wind::Programm programm{
      QStringLiteral("Lastaro3D"),
      QStringLiteral("lastaro3d"),
      QStringLiteral("1.0"),
      QStringLiteral("Lastaro3D-Projekte (*.json)"),
      QStringLiteral("B_Projekt_oeffnen"),
      QStringLiteral("B_Projekt_speichern"),
      [] { return std::unique_ptr<QWidget>(ErstelleLastaro3D().release()); },
      [](QWidget* w) {
        // The main form first, then the eaves dialog, the zone map and the sheet header.
        auto* f = static_cast<TForm1*>(w);
        return QList<QWidget*>{f, f->attika(), f->karte(), f->blattkopf()};
      },
      [](QWidget* w) { return static_cast<TForm1*>(w)->Projektschritte(); },
      [](QWidget* w) { static_cast<TForm1*>(w)->ErgebnisseiteZeigen(); },
      [](QWidget* w) { return static_cast<TForm1*>(w)->Ergebnisse(); },
      [](QWidget* w, const QString& pdf, const QString& bilder) -> std::optional<QString> {
        // Both are attempted; the reasons of what failed are reported together.
        auto* f = static_cast<TForm1*>(w);
        QStringList fehler;
        QString grund;
        // An empty path skips that output. grund is reused, and each failure appends its sentence
        // before the next write can overwrite it.
        if (!pdf.isEmpty() && !f->Ergebnisblatt_speichern(pdf, &grund)) fehler << grund;
        if (!bilder.isEmpty() && !f->Bilder_speichern(bilder, &grund)) fehler << grund;
        if (fehler.isEmpty()) return std::nullopt;
        return fehler.join(QLatin1Char(' '));
      },
  };
  return programm;
}

}  // namespace lastaro3d
