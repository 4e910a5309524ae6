#pragma once
// What every program of the suite does with its command line: the window (optionally with a
// project file applied), --calc of one or many files, --help, --version; and the project
// buttons of the window.

#include "Projektdatei.h"

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace wind {

struct Programm {
  QString name;     // "Lastaro3D"; also the "programm" of its project files
  QString befehl;   // "lastaro3d"
  QString version;  // "1.0"
  QString dateifilter;  // "Lastaro3D-Projekte (*.json)"
  // Object names of the main window's buttons that open and save a project ("" when it has
  // none). The frame connects them and marks them as asking for a file name.
  QString oeffnenKnopf;
  QString speichernKnopf;
  // A new main window (with its secondary windows as children) in its start-up state.
  std::function<std::unique_ptr<QWidget>()> erstellen;
  // The program's windows, the main window first.
  std::function<QList<QWidget*>(QWidget*)> fenster;
  // The current inputs as steps that reproduce them from the start-up state.
  std::function<QList<Schritt>(QWidget*)> schritte;
  // What the window computes when the user goes on, run by --calc after the steps.
  std::function<void(QWidget*)> weiterrechnen;
  // The computed values for --calc.
  std::function<QJsonObject(QWidget*)> ergebnisse;
  // Writes the result files of --calc --pdf/--bilder (either may be empty); the reason when a
  // file cannot be written. Empty for programs without result files.
  std::function<std::optional<QString>(QWidget*, const QString& pdf, const QString& bilder)> ausgaben;
};

// A new main window of `programm` in its start-up state, its open and save buttons marked
// with the dynamic property kFragtEigenschaft = kFragtDatei.
std::unique_ptr<QWidget> FensterErstellen(const Programm& programm);

// The main window's dynamic property that holds the path of its project file, set when a
// project is opened, saved or calculated.
inline constexpr char kProjektdateiEigenschaft[] = "projektdatei";

// --calc --arrays: whether a program's `ergebnisse` gives long arrays in full (else it keeps
// them short). Set by ProgrammAusfuehren from the command line; tests may set it.
bool AlleFelderAusgeben();
void AlleFelderAusgebenSetzen(bool an);

// The main of each program.
int ProgrammAusfuehren(int argc, char** argv, const Programm& programm);

// Applies a project file to a fresh main window, headless: the "ergebnisse" document of
// --calc, or the error. Used by --calc and by tests. A dialog that asked for an answer nobody
// gave (outside the steps, which report it themselves) makes the file unusable.
std::variant<QJsonObject, ProjektFehler> ProjektRechnen(const Programm& programm,
                                                        const QString& pfad,
                                                        const std::function<void(QWidget*)>& danach = {});

// A file argument as the program sees it: the name decoded from the command line's bytes,
// or why it cannot be used (a name that is not valid UTF-8).
struct Dateiargument {
  QString pfad;
  std::optional<QString> problem;
};
Dateiargument DateiargumentLesen(const std::string& bytes);

// --calc A.json B.json …: every file in this process from the start-up state (a fresh main
// window each), one compact JSON line each (in the order given) to `zeile`, with "datei" (the
// path as given) beside the keys of ProjektRechnen, or "datei" and "fehler" (the one-line
// reason) for a file that cannot be used. Returns the exit status: 0 all computed, 2 a file
// unusable, 1 an internal failure of a file.
int StapelRechnen(const Programm& programm, const QList<Dateiargument>& dateien,
                  const std::function<void(const QByteArray& zeile)>& zeile);

// Owns the main window of a run; opens projects into a fresh window and saves them.
class Projektsteuerung : public QObject {
  Q_OBJECT
 public:
  explicit Projektsteuerung(const Programm& programm);
  ~Projektsteuerung() override;

  QWidget* hauptfenster() const { return hauptfenster_.get(); }
  // Opens `pfad` into a fresh main window that replaces the current one; when the file
  // cannot be used, shows why and leaves the current window as it is.
  bool oeffnen(const QString& pfad);
  bool speichern(const QString& pfad);

 private:
  void anbinden(QWidget* fenster);
  void oeffnenGeklickt();
  void speichernGeklickt();

  const Programm& programm_;
  std::unique_ptr<QWidget> hauptfenster_;
  QString letzteDatei_;
};

}  // namespace wind
