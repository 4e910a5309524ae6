#pragma once
// Oszilla's printed report: the report definition "Oszilla.rav" filled from the main window
// (parameters, pictures of the charts and sketches, the mode table) and rendered as a sheet;
// "Drucken" shows it in the preview, --calc --pdf writes its four pages.

#include "Bericht.h"

#include <QString>
#include <optional>
#include <variant>

class TFormUserinterface;

namespace oszilla {

inline constexpr char kBerichtsdefinition[] = "Oszilla.rav";

// The report definition: beside the program, else in the data folder of the installation.
QString BerichtsdefinitionPfad();

// The report of the window's current state with the position number `position`, from the
// definition at `definition`: "Report2" for the two-mass oscillator (system 6), "Report1"
// otherwise. The engine's error (a missing or broken file, a missing component) otherwise.
std::variant<wind::Blatt, QString> BerichtErstellen(TFormUserinterface& f, const QString& position,
                                                    const QString& definition = BerichtsdefinitionPfad());

// The four pages with position number "0000" as a PDF; nothing on success, else the reason.
std::optional<QString> BerichtAlsPdf(TFormUserinterface& f, const QString& pfad);

}  // namespace oszilla
