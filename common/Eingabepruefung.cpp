/*
 * Event filters for the number fields. Eingabepruefung sits on a QLineEdit and decides each key
 * press and paste before the field sees it: Enter becomes Tab, a comma becomes a point, and any
 * other character is stopped with a message. Verlassen calls a handler when the field loses focus
 * for a reason that counts as leaving it. Both filters are created as children of the field, so
 * they are deleted with it.
 */
#include "Eingabepruefung.h"

#include "Meldungen.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace wind {
namespace {

// Only ASCII digits and the point are allowed; a minus sign or an exponent is refused.
bool zulaessig(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; }

class Verlassen : public QObject {
 public:
  Verlassen(QLineEdit* feld, std::function<void()> handler)
      : QObject(feld), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject*, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::FocusOut) {
      const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
      if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason &&
          grund != Qt::MenuBarFocusReason)
        handler_();
    }
    // Always false, so the field still handles its focus change itself.
    return false;
  }

 private:
  std::function<void()> handler_;
};

}  // namespace

void Eingabepruefung::installieren(QLineEdit* feld) {
  feld->installEventFilter(new Eingabepruefung(feld));
  feld->setAcceptDrops(false);
}

bool Eingabepruefung::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() != QEvent::KeyPress) return false;
  auto* feld = qobject_cast<QLineEdit*>(objekt);
  if (!feld) return false;
  auto* taste = static_cast<QKeyEvent*>(ereignis);

  if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
    // Enter is consumed and moves on like Tab.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The synthetic Tab runs through this filter again, but it has no text, so it passes at the
    // empty-text check and the field moves the focus.
    QCoreApplication::sendEvent(feld, &tab);
    return true;
  }
  if (taste->matches(QKeySequence::Paste)) {
    // Commas become points before the check, so "3,5" pastes as "3.5". One disallowed character
    // rejects the whole paste, and a valid text is inserted directly instead of through the
    // field's own paste.
    QString text = QApplication::clipboard()->text();
    text.replace(u',', u'.');
    for (QChar c : text) {
      if (!zulaessig(c)) {
        Meldungsdienst::zeigen(feld->window(), kEingabepruefungText);
        return true;
      }
    }
    feld->insert(text);
    return true;
  }
  const QString text = taste->text();
  if (text.isEmpty()) return false;
  // Shortcuts such as Ctrl+C or Ctrl+A pass; paste was already caught above.
  if (taste->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
  // Keys that type nothing pass: backspace, Tab, Escape, Delete ("\x7f").
  if (text.size() == 1 && !text[0].isPrint()) return false;
  if (text == QStringLiteral(",")) {
    QKeyEvent punkt(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    // The point key press also goes through this filter, where "." is allowed, so the field types
    // it.
    QCoreApplication::sendEvent(feld, &punkt);
    return true;
  }
  // A text of several characters is checked as a whole, and one bad character discards all of it.
  for (QChar c : text)
    if (!zulaessig(c)) {
      Meldungsdienst::zeigen(feld->window(), kEingabepruefungText);
      return true;
    }
  return false;
}

void BeimVerlassen(QLineEdit* feld, std::function<void()> handler) {
  feld->installEventFilter(new Verlassen(feld, std::move(handler)));
}

}  // namespace wind
