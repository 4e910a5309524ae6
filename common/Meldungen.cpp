/*
 * Keeps one process-wide state: whether messages are recorded, and the list of recorded messages.
 * Each message is either appended to that list or shown as a modal box with an icon that matches
 * its kind. Aufzeichnung switches recording on for a scope and remembers where its own messages
 * begin in the shared list.
 */
#include "Meldungen.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace wind::Meldungsdienst {
namespace {

struct Zustand {
  bool aufzeichnen = false;
  QList<Meldung> meldungen;
};

Zustand& zustand() {
  static Zustand z;
  return z;
}

}  // namespace

void zeigen(QWidget* eltern, const QString& text, MeldungsArt art, const QString& titel) {
  const QString t = titel.isEmpty() ? QCoreApplication::applicationName() : titel;
  if (zustand().aufzeichnen) {
    zustand().meldungen.append({t, text});
    return;
  }
  QMessageBox::Icon symbol = QMessageBox::Information;
  if (art == MeldungsArt::Warnung) symbol = QMessageBox::Warning;
  if (art == MeldungsArt::Fehler) symbol = QMessageBox::Critical;
  QMessageBox box(symbol, t, text, QMessageBox::Ok, eltern);
  box.exec();
}

void aufzeichnen(bool an) { zustand().aufzeichnen = an; }
bool zeichnetAuf() { return zustand().aufzeichnen; }
QList<Meldung> aufgezeichnet() { return zustand().meldungen; }

QList<Meldung> nehmen() {
  QList<Meldung> m;
  m.swap(zustand().meldungen);
  return m;
}

// anfang_ is the length of the list at construction. With 3 messages recorded earlier and 2 during
// the scope, meldungen() returns mid(3), which is those 2.
Aufzeichnung::Aufzeichnung() : vorher_(zustand().aufzeichnen), anfang_(zustand().meldungen.size()) {
  zustand().aufzeichnen = true;
}

Aufzeichnung::~Aufzeichnung() {
  zustand().aufzeichnen = vorher_;
  // Outside a recording run the messages of this scope were only held for the caller.
  if (!vorher_ && zustand().meldungen.size() >= anfang_)
    zustand().meldungen.resize(anfang_);
}

QList<Meldung> Aufzeichnung::meldungen() const {
  const auto& alle = zustand().meldungen;
  if (alle.size() <= anfang_) return {};
  return alle.mid(anfang_);
}

}  // namespace wind::Meldungsdienst
