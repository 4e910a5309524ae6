#include "Dialoge.h"

#include <QFileDialog>
#include <QInputDialog>

namespace wind {
namespace Dialogantwort {
namespace {
struct Zustand {
  std::optional<QString> antwort;
  bool unbeaufsichtigt = false;
  std::optional<QString> fehlend;
};
Zustand& zustand() {
  static Zustand z;
  return z;
}
}  // namespace

void setzen(const QString& antwort) { zustand().antwort = antwort; }

std::optional<QString> nehmen() {
  std::optional<QString> a;
  a.swap(zustand().antwort);
  return a;
}

void unbeaufsichtigt(bool an) { zustand().unbeaufsichtigt = an; }
bool istUnbeaufsichtigt() { return zustand().unbeaufsichtigt; }
void fehlt(const QString& frage) {
  if (!zustand().fehlend) zustand().fehlend = frage;
}
std::optional<QString> fehlendeNehmen() {
  std::optional<QString> f;
  f.swap(zustand().fehlend);
  return f;
}
}  // namespace Dialogantwort

QString DateinameErfragen(QWidget* eltern, const QString& titel, const QString& filter,
                          bool speichern, const QString& vorschlag) {
  if (auto antwort = Dialogantwort::nehmen()) return *antwort;
  if (Dialogantwort::istUnbeaufsichtigt()) {
    Dialogantwort::fehlt(titel);
    return {};
  }
  return speichern ? QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter)
                   : QFileDialog::getOpenFileName(eltern, titel, vorschlag, filter);
}

std::optional<QString> TextErfragen(QWidget* eltern, const QString& titel, const QString& frage,
                                    const QString& vorgabe) {
  if (auto antwort = Dialogantwort::nehmen()) {
    if (antwort->isEmpty()) return std::nullopt;
    return *antwort;
  }
  if (Dialogantwort::istUnbeaufsichtigt()) {
    Dialogantwort::fehlt(titel);
    return std::nullopt;
  }
  bool ok = false;
  const QString text = QInputDialog::getText(eltern, titel, frage, QLineEdit::Normal, vorgabe, &ok);
  if (!ok) return std::nullopt;
  return text;
}

}  // namespace wind
