#pragma once
// The one way the programs show a message: a modal box in the window, recorded instead
// while headless (--calc), in tests and while a project file is being replayed.

#include <QList>
#include <QString>

class QWidget;

namespace wind {

enum class MeldungsArt { Information, Warnung, Fehler };

struct Meldung {
  QString titel;
  QString text;
};

namespace Meldungsdienst {

// Shows `text` (modal) or records it. An empty title means the program's name.
void zeigen(QWidget* eltern, const QString& text, MeldungsArt art = MeldungsArt::Information,
            const QString& titel = {});

// Switches recording on or off for the whole run (headless runs and tests).
void aufzeichnen(bool an);
bool zeichnetAuf();
// The messages recorded so far, in order; `nehmen` also clears them.
QList<Meldung> aufgezeichnet();
QList<Meldung> nehmen();

// Records for the lifetime of the object and restores the previous mode afterwards.
class Aufzeichnung {
 public:
  Aufzeichnung();
  ~Aufzeichnung();
  Aufzeichnung(const Aufzeichnung&) = delete;
  Aufzeichnung& operator=(const Aufzeichnung&) = delete;
  // The messages recorded since this object was made.
  QList<Meldung> meldungen() const;

 private:
  bool vorher_;
  qsizetype anfang_;
};

}  // namespace Meldungsdienst
}  // namespace wind
