#include "Dialoge.h"

#include <QFileDialog>

namespace wind {
namespace Dialogantwort {
namespace {
std::optional<QString>& ausstehend() {
  static std::optional<QString> antwort;
  return antwort;
}
}  // namespace

void setzen(const QString& antwort) { ausstehend() = antwort; }

std::optional<QString> nehmen() {
  std::optional<QString> a;
  a.swap(ausstehend());
  return a;
}
}  // namespace Dialogantwort

QString DateinameErfragen(QWidget* eltern, const QString& titel, const QString& filter,
                          bool speichern, const QString& vorschlag) {
  if (auto antwort = Dialogantwort::nehmen()) return *antwort;
  return speichern ? QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter)
                   : QFileDialog::getOpenFileName(eltern, titel, vorschlag, filter);
}

}  // namespace wind
