#include "Dialoge.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QPointer>
#include <QThread>

namespace wind {
namespace {
// Marks a window shown by FensterModalZeigen: it never blocks.
constexpr char kNichtBlockierend[] = "wind_nichtBlockierend";
}  // namespace

namespace Dialogantwort {
namespace {

// Cancels dialogs run with exec() while unattended. A dialog is shown before exec() starts
// its event loop; a call queued at the show runs inside that loop only when the dialog
// blocks, so a deeper loop level at that time tells exec() from a plain show().
class Dialogwaechter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::Show) return false;
    auto* dialog = qobject_cast<QDialog*>(objekt);
    if (!dialog || !dialog->isWindow() || dialog->windowModality() == Qt::NonModal ||
        dialog->property(kNichtBlockierend).toBool())
      return false;
    const int ebene = QThread::currentThread()->loopLevel();
    QPointer<QDialog> zeiger(dialog);
    QMetaObject::invokeMethod(
        dialog,
        [zeiger, ebene] {
          if (!zeiger || !zeiger->isVisible()) return;
          if (QThread::currentThread()->loopLevel() <= ebene) return;  // shown, not run
          if (QApplication::activeModalWidget() != zeiger) return;  // a later dialog runs
          fehlt(zeiger->windowTitle());
          zeiger->reject();
        },
        Qt::QueuedConnection);
    return false;
  }
};

struct Zustand {
  std::optional<QString> antwort;
  bool unbeaufsichtigt = false;
  std::optional<QString> fehlend;
  QPointer<Dialogwaechter> waechter;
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
bool liegtVor() { return zustand().antwort.has_value(); }

void unbeaufsichtigt(bool an) {
  Zustand& z = zustand();
  z.unbeaufsichtigt = an;
  if (an && !z.waechter && qApp) {
    z.waechter = new Dialogwaechter(qApp);
    qApp->installEventFilter(z.waechter);
  } else if (!an && z.waechter) {
    qApp->removeEventFilter(z.waechter);
    delete z.waechter.data();
  }
}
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

std::optional<QString> DruckzielErfragen(const QString& titel) {
  if (auto antwort = Dialogantwort::nehmen()) return antwort;
  if (Dialogantwort::istUnbeaufsichtigt()) {
    Dialogantwort::fehlt(titel);
    return QString();
  }
  return std::nullopt;
}

void FensterModalZeigen(QWidget* fenster) {
  fenster->setProperty(kNichtBlockierend, true);
  if (auto* dialog = qobject_cast<QDialog*>(fenster)) {
    dialog->open();
    return;
  }
  if (fenster->windowModality() != Qt::WindowModal) {
    fenster->hide();  // the modality of a shown window applies from its next show
    fenster->setWindowModality(Qt::WindowModal);
  }
  fenster->show();
  fenster->raise();
  fenster->activateWindow();
}

}  // namespace wind
