#pragma once
// Project files: the inputs of a study as an ordered list of steps (control, value), replayed
// from the start-up state through the same events a person's keys and clicks send.

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>
#include <variant>

class QWidget;

namespace wind {

struct Schritt {
  QString ziel;  // "Feld_roh", or "TAttika.Feld_At_Wh" for a control of another window
  QJsonValue wert;
};

struct Projekt {
  QString programm;
  int version = 1;
  QList<Schritt> schritte;
  QString ordner;  // the file's folder; relative paths in answers are taken from here
};

struct ProjektFehler {
  QString datei;
  int schritt = 0;  // 1-based; 0 when the file as a whole cannot be used
  QString ziel;
  QString problem;
  // One line naming the file, the step and the problem.
  QString satz() const;
};

inline constexpr int kProjektVersion = 1;

std::variant<Projekt, ProjektFehler> ProjektLesen(const QString& pfad, const QString& programm);
// Writes the file; the problem when it could not be written.
std::optional<QString> ProjektSchreiben(const QString& pfad, const QString& programm,
                                        const QList<Schritt>& schritte);

// Applies steps to the windows of one program and reports their state. The first window is
// the main window (its controls are named without prefix); the others are addressed by their
// objectName, which is their class name.
class Projekttreiber {
 public:
  explicit Projekttreiber(QList<QWidget*> fenster);

  // Applies one step; the problem when it cannot be applied.
  std::optional<QString> anwenden(const Schritt& schritt, const QString& ordner = {});
  // Applies every step in order and stops at the first that cannot be applied.
  std::optional<ProjektFehler> abspielen(const Projekt& projekt, const QString& datei);

  // Every named control of every window with its text, check state, visibility and
  // enabled state.
  QJsonObject fensterZustand() const;

  // A control as shown: it and all its parents are not hidden (a notebook page counts as
  // shown, whichever page is in front), and its window is the main window or is open.
  bool angezeigt(const QWidget* w) const;

  QWidget* finden(const QString& ziel, QString* problem) const;

 private:
  QList<QWidget*> fenster_;
};

// Types `text` into a field as keys, from focusing it to leaving it (used by the driver and
// by tests).
void FeldEintippen(QWidget* feld, const QString& text);

}  // namespace wind
