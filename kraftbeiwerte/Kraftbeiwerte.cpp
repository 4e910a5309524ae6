#include "Kraftbeiwerte.h"

#include "Blattkopf.h"
#include "Unit1.h"
#include "Unit4.h"

#include <QCoreApplication>

namespace kraftbeiwerte {

const wind::Programm& Programm() {
  static const wind::Programm programm{
      QStringLiteral("Kraftbeiwerte"),
      QStringLiteral("kraftbeiwerte"),
      QStringLiteral("1.1"),
      QStringLiteral("Kraftbeiwerte-Projekte (*.json)"),
      QStringLiteral("B_Projekt_oeffnen"),
      QStringLiteral("B_Projekt_speichern"),
      [] {
        // The application title: message boxes without a title of their own carry it.
        QCoreApplication::setApplicationName(QString::fromUtf8(kAnwendungstitel));
        return std::unique_ptr<QWidget>(ErstelleKraftbeiwerte().release());
      },
      [](QWidget* w) {
        auto* f = static_cast<TForm1*>(w);
        return QList<QWidget*>{f, f->form4(), f->Blattkopf};
      },
      [](QWidget* w) { return static_cast<TForm1*>(w)->Projektschritte(); },
      // The main window repaints once: one evaluation of the inputs as they stand.
      [](QWidget* w) { static_cast<TForm1*>(w)->Auswerten(); },
      [](QWidget* w) { return static_cast<TForm1*>(w)->Ergebnisse(); },
      // The result sheet; Kraftbeiwerte writes no pictures of its own.
      [](QWidget* w, const QString& pdf, const QString& bilder) -> std::optional<QString> {
        QStringList fehler;
        if (!pdf.isEmpty())
          if (auto grund = static_cast<TForm1*>(w)->Ergebnisblatt_speichern(pdf)) fehler << *grund;
        if (!bilder.isEmpty()) fehler << QStringLiteral("Kraftbeiwerte schreibt keine Bilder (--bilder).");
        if (fehler.isEmpty()) return std::nullopt;
        return fehler.join(QLatin1Char(' '));
      },
  };
  return programm;
}

}  // namespace kraftbeiwerte
