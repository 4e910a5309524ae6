#pragma once
// Project fixtures of the three programs: a project file projekte/NAME.json beside the
// document NAME.erwartet.json with what `--calc` must give for it, checked against the
// built program.

#include "Meldungen.h"
#include "Projektdatei.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace wind::test {

// Steps written as in a project file's "eingaben": [["Feld_roh", "1.3"], …].
QList<Schritt> schritteAus(const char* json);

// The texts of recorded messages, in order.
QStringList texte(const QList<Meldung>& meldungen);

// Compares an expected JSON value with the actual one and adds a line for each deviation
// to `abw`: numbers to 1e-6 relative, texts, booleans and null exactly, objects member by
// member (only the members the expected value names), arrays element by element; an
// undefined expected value asks for nothing.
void JsonVergleichen(const QString& pfad, const QJsonValue& soll, const QJsonValue& ist, QStringList& abw);

// The project files in `ordner` (every *.json that is not an *.erwartet.json).
QStringList Fixturen(const QString& ordner);

// Runs `exe --calc projekt` and compares it with the fixture's expected document: the exit
// status; for an unusable file one line on stderr containing "stderr" and nothing on stdout;
// otherwise "ergebnisse", the window state "fenster" as far as the fixture names it, and
// "meldungen" exactly. The deviations, empty when the run is as expected; `aus` receives
// the program's output document.
QStringList FixturPruefen(const QString& exe, const QString& projekt, QJsonObject* aus = nullptr);

// One run of a built program: its exit status (-1 when it did not end normally or in time),
// stdout and stderr.
struct Lauf {
  int exit = -1;
  QByteArray aus, fehler;
};
// Runs `exe` with `argumente`, in `ordner` when one is given, and waits up to `ms`; a run that
// takes longer is killed.
Lauf Ausfuehren(const QString& exe, const QStringList& argumente, const QString& ordner = {}, int ms = 60000);

}  // namespace wind::test
