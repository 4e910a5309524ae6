/*
 * Test helpers that run a built program in `--calc` mode on a project fixture and compare its JSON
 * output with the fixture's expected document. FixturPruefen pairs a project file with its
 * `.erwartet.json`, starts the program, checks the exit status and, on success, hands the
 * "ergebnisse" and "fenster" parts to the recursive JsonVergleichen, which adds one line per
 * deviation to a shared list. Fixturen lists the project files to feed it, Ausfuehren runs any
 * program with a timeout, and schritteAus and texte convert steps and messages for unit tests.
 */
#include "Fixturen.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <algorithm>
#include <cmath>

namespace wind::test {

// Each element must be a pair array: its first entry is taken as a string and its second is kept
// as a JSON value. Text that is not a JSON array gives an empty list, because array() of a failed
// parse is empty.
QList<Schritt> schritteAus(const char* json) {
  QList<Schritt> s;
  for (const auto& paar : QJsonDocument::fromJson(json).array())
    s.append({paar.toArray()[0].toString(), paar.toArray()[1]});
  return s;
}

QStringList texte(const QList<Meldung>& meldungen) {
  QStringList t;
  for (const auto& m : meldungen) t << m.text;
  return t;
}

void JsonVergleichen(const QString& pfad, const QJsonValue& soll, const QJsonValue& ist, QStringList& abw) {
  if (soll.isUndefined()) return;  // nothing expected
  if (soll.isObject()) {
    const QJsonObject o = soll.toObject();
    if (!ist.isObject()) {
      abw << QStringLiteral("%1: kein Objekt").arg(pfad);
      return;
    }
    for (auto it = o.begin(); it != o.end(); ++it)
      JsonVergleichen(pfad + QLatin1Char('.') + it.key(), it.value(), ist.toObject().value(it.key()), abw);
  } else if (soll.isArray()) {
    const QJsonArray a = soll.toArray();
    const QJsonArray b = ist.toArray();
    // A size mismatch is reported once, and the common prefix is still compared. An actual value
    // that is not an array counts as zero values, for example "x: 0 Werte statt 3".
    if (!ist.isArray() || b.size() != a.size())
      abw << QStringLiteral("%1: %2 Werte statt %3").arg(pfad).arg(b.size()).arg(a.size());
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
      JsonVergleichen(QStringLiteral("%1[%2]").arg(pfad).arg(i), a[i], b[i], abw);
  } else if (soll.isNull()) {
    if (!ist.isNull()) abw << QStringLiteral("%1: %2 statt null").arg(pfad, ist.toVariant().toString());
  } else if (soll.isString() || soll.isBool()) {
    // QJsonValue equality also compares the type, so the string "1" does not match the boolean
    // true.
    if (ist != soll)
      abw << QStringLiteral("%1: %2 statt %3").arg(pfad, ist.toVariant().toString(), soll.toVariant().toString());
  } else {
    const double s = soll.toDouble();
    // An actual value that is not a number becomes NaN, and the negated comparison below turns
    // that into a deviation.
    const double i = ist.isDouble() ? ist.toDouble() : std::nan("");
    // The tolerance is relative above magnitude 1 and absolute below it. For an expected 2000 it
    // is 0.002, and for 0.5 it is 1e-6.
    if (!(std::abs(i - s) <= 1e-6 * std::max(1.0, std::abs(s))))
      abw << QStringLiteral("%1: %2 statt %3").arg(pfad).arg(i, 0, 'g', 9).arg(s, 0, 'g', 9);
  }
}

QStringList Fixturen(const QString& ordner) {
  QStringList dateien;
  // Only regular files are listed, sorted by name, and the expected-result documents are left out.
  for (const QFileInfo& d : QDir(ordner).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
    if (!d.fileName().endsWith(QStringLiteral(".erwartet.json"))) dateien << d.absoluteFilePath();
  return dateien;
}

QStringList FixturPruefen(const QString& exe, const QString& projekt, QJsonObject* aus) {
  QStringList abw;
  QString erwartetPfad = projekt;
  // The project path ends in ".json" (as Fixturen gives it), and those five characters are
  // replaced, so "a.json" becomes "a.erwartet.json".
  erwartetPfad.replace(erwartetPfad.size() - 5, 5, QStringLiteral(".erwartet.json"));
  QFile e(erwartetPfad);
  if (!e.open(QIODevice::ReadOnly)) return {erwartetPfad + QStringLiteral(": nicht lesbar")};
  const QJsonObject erwartet = QJsonDocument::fromJson(e.readAll()).object();

  QProcess p;
  p.start(exe, {QStringLiteral("--calc"), projekt});
  if (!p.waitForFinished(60000)) return {QStringLiteral("%1 --calc %2: kein Ende").arg(exe, projekt)};
  // A fixture without "exit" expects 0.
  const int exitSoll = erwartet.value(QStringLiteral("exit")).toInt();
  // A crash is a deviation even when its exit code happens to match.
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != exitSoll)
    abw << QStringLiteral("exit: %1 statt %2").arg(p.exitCode()).arg(exitSoll);
  const QByteArray stdoutText = p.readAllStandardOutput();
  // A failing run must fail quietly: it must give exactly one stderr line containing the expected
  // text and an empty stdout, and no results are compared.
  if (exitSoll != 0) {
    const QString fehler = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (!fehler.contains(erwartet.value(QStringLiteral("stderr")).toString()))
      abw << QStringLiteral("stderr: %1").arg(fehler);
    if (fehler.contains(QLatin1Char('\n'))) abw << QStringLiteral("stderr: mehr als eine Zeile");
    if (!stdoutText.isEmpty()) abw << QStringLiteral("stdout ist nicht leer");
    return abw;
  }
  // Unparseable stdout gives an empty object, so every expected member is then reported as
  // missing.
  const QJsonObject dokument = QJsonDocument::fromJson(stdoutText).object();
  if (aus) *aus = dokument;
  JsonVergleichen(QStringLiteral("ergebnisse"), erwartet.value(QStringLiteral("ergebnisse")),
                  dokument.value(QStringLiteral("ergebnisse")), abw);
  JsonVergleichen(QStringLiteral("fenster"), erwartet.value(QStringLiteral("fenster")),
                  dokument.value(QStringLiteral("fenster")), abw);
  const QJsonArray meldungen = dokument.value(QStringLiteral("meldungen")).toArray();
  const QJsonArray meldungenSoll = erwartet.value(QStringLiteral("meldungen")).toArray();
  // Messages must match exactly, order included. Both sides are shown compactly in the deviation
  // line.
  if (meldungen != meldungenSoll)
    abw << QStringLiteral("meldungen: %1 statt %2")
               .arg(QString::fromUtf8(QJsonDocument(meldungen).toJson(QJsonDocument::Compact)),
                    QString::fromUtf8(QJsonDocument(meldungenSoll).toJson(QJsonDocument::Compact)));
  return abw;
}

Lauf Ausfuehren(const QString& exe, const QStringList& argumente, const QString& ordner, int ms) {
  QProcess p;
  if (!ordner.isEmpty()) p.setWorkingDirectory(ordner);
  p.start(exe, argumente);
  // On timeout the process is killed and reaped, and the default Lauf (exit -1, no output) is
  // returned.
  if (!p.waitForFinished(ms)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
          p.readAllStandardError()};
}

}  // namespace wind::test
