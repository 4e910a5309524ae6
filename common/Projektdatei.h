#pragma once
// Project files: the inputs of a study as an ordered list of steps (control, value), replayed
// from the start-up state through the same events a person's keys and clicks send.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>
#include <variant>

class QTableWidget;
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
  // One line naming the file, the step and the problem (control characters shown escaped).
  QString satz() const;
};

inline constexpr int kProjektVersion = 1;
// The longest text a step may carry: more than any number or name of a form needs.
inline constexpr qsizetype kHoechsteTextlaenge = 1000;

// Reads a project file. Directories, pipes and devices are refused without being opened for
// a wait; duplicate keys in any JSON object are refused.
std::variant<Projekt, ProjektFehler> ProjektLesen(const QString& pfad, const QString& programm);
// The same for a file's content already in memory; `pfad` names it in the reasons, and its
// folder is the folder of relative answers.
std::variant<Projekt, ProjektFehler> ProjektAusDaten(const QByteArray& daten, const QString& programm,
                                                     const QString& pfadFuerMeldungen);
// Writes the file; the problem when it could not be written.
std::optional<QString> ProjektSchreiben(const QString& pfad, const QString& programm,
                                        const QList<Schritt>& schritte);

// `text` with control characters (NUL, line breaks, …) written as escapes ("\u0000", "\n"),
// so that a reason stays one readable line.
QString Lesbar(const QString& text);

// Applies steps to the windows of one program and reports their state. The first window is
// the main window (its controls are named without prefix); the others are addressed by their
// objectName, which is their class name. A control behind an open modal window cannot be
// reached. A window not in the list that a button opened (a
// dialog shown with FensterModalZeigen or show()) is found by its objectName while it is
// open.
//
// Values by control: edit field – text typed key by key (at most kHoechsteTextlaenge
// characters; a key filter's message is shown once per step; typing stops with a problem
// when the field is hidden or disabled on the way); drop-down list, radio group – the item's
// text; radio button – true; check box – true/false; page control – the page's caption;
// scroll bar or slider – a whole number within its range, set as a drag would; button –
// "klick"; a button with the property kFragtEigenschaft (see Dialoge.h) – the answer of its
// dialog: for kFragtText the text, for kFragtDatei and kFragtDruck a path relative to the
// project folder, "" cancels, and "klick" clicks without an answer.
class Projekttreiber {
 public:
  explicit Projekttreiber(QList<QWidget*> fenster);

  // Applies one step; the problem when it cannot be applied.
  std::optional<QString> anwenden(const Schritt& schritt, const QString& ordner = {});
  // Applies every step in order, unattended (see Dialogantwort), and stops at the first that
  // cannot be applied, or that opened a dialog without giving it an answer.
  std::optional<ProjektFehler> abspielen(const Projekt& projekt, const QString& datei);

  // Every named control of every window (and of every open dialog that a window opened)
  // with its text, check state, the cells of a string grid ("zellen": rows of texts),
  // visibility and enabled state.
  QJsonObject fensterZustand() const;

  // A control as shown: it and all its parents are not hidden (a notebook page counts as
  // shown, whichever page is in front), and its window is the main window or is open.
  bool angezeigt(const QWidget* w) const;

  QWidget* finden(const QString& ziel, QString* problem) const;

 private:
  QWidget* fensterFinden(const QString& name) const;
  std::optional<QString> eintippen(QWidget* feld, const QString& name, const QString& text);

  QList<QWidget*> fenster_;
};

// Types `text` into a field as keys, from focusing it to leaving it (used by the driver and
// by tests).
void FeldEintippen(QWidget* feld, const QString& text);

// The texts of every cell of a table, row by row ("" for a cell without an item), as the
// window state and --calc report them.
QJsonArray Zellentexte(const QTableWidget& tabelle);

}  // namespace wind
