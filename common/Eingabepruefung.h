#pragma once
// The numeric key filter of the number fields and the exit event of a field.

#include <QObject>
#include <functional>

class QLineEdit;

namespace wind {

inline constexpr const char* kEingabepruefungText =
    "Bitte nur Ziffern und ein(!) Dezimaltrennzeichen eingeben!";

// Key filter `Eingabepruefung`: digits, ".", backspace and Enter pass; "," is typed as ".";
// Enter moves the focus to the next control; any other character is discarded with a
// message. Keys that type nothing (arrows, Tab, Delete) and shortcuts pass; a pasted text
// passes only when it consists of digits, points and commas. A second point is not refused.
class Eingabepruefung : public QObject {
  Q_OBJECT
 public:
  static void installieren(QLineEdit* feld);

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  using QObject::QObject;
};

// Runs `handler` when the focus leaves `feld` for another control of the program (the exit
// event). Focus lost to another application window or to a popup or message box is not an
// exit, so a message shown by the handler does not run it again.
void BeimVerlassen(QLineEdit* feld, std::function<void()> handler);

}  // namespace wind
