#include "Ergebnisblatt.h"
#include "Unit1.h"

void TForm1::Drucken() {}

void TForm1::Blatt_drucken() {}

std::optional<QString> TForm1::Ergebnisblatt_speichern(const QString&) { return std::nullopt; }
