#include "Eingabepruefung.h"
#include "Meldungen.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace {

// A key as the platform delivers it, with the text it carries.
void taste(QLineEdit* feld, int key, const QString& text, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QKeyEvent druck(QEvent::KeyPress, key, mod, text);
  QCoreApplication::sendEvent(feld, &druck);
  QKeyEvent los(QEvent::KeyRelease, key, mod, text);
  QCoreApplication::sendEvent(feld, &los);
}

struct Fall {
  const char* name;
  int key;
  QString text;
  int cursor;     // cursor position before the key, in "12.5"
  QString danach;  // the field's text after the key
  bool meldung;
};

// Keys that type nothing edit the field as in any field; characters other than digits and
// the decimal separator are refused with the message.
TEST(Eingabepruefung, TastenImFeld) {
  const Fall faelle[] = {
      {"Entf mit Steuerzeichen", Qt::Key_Delete, QStringLiteral("\x7f"), 1, QStringLiteral("1.5"), false},
      {"Entf ohne Text", Qt::Key_Delete, QString(), 0, QStringLiteral("2.5"), false},
      {"Rueckschritt", Qt::Key_Backspace, QStringLiteral("\b"), 2, QStringLiteral("1.5"), false},
      {"Pfeil links", Qt::Key_Left, QString(), 2, QStringLiteral("12.5"), false},
      {"Ziffer", Qt::Key_7, QStringLiteral("7"), 4, QStringLiteral("12.57"), false},
      {"Komma wird Punkt", Qt::Key_Comma, QStringLiteral(","), 0, QStringLiteral(".12.5"), false},
      {"Buchstabe", Qt::Key_A, QStringLiteral("a"), 4, QStringLiteral("12.5"), true},
      {"Leerzeichen", Qt::Key_Space, QStringLiteral(" "), 4, QStringLiteral("12.5"), true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QLineEdit feld(QStringLiteral("12.5"));
    wind::Eingabepruefung::installieren(&feld);
    feld.setCursorPosition(f.cursor);
    wind::Meldungsdienst::nehmen();
    taste(&feld, f.key, f.text);
    EXPECT_EQ(feld.text(), f.danach);
    const auto m = wind::Meldungsdienst::nehmen();
    EXPECT_EQ(m.size(), f.meldung ? 1 : 0);
    if (f.meldung && !m.isEmpty()) {
      EXPECT_EQ(m[0].text, QString::fromUtf8(wind::kEingabepruefungText));
    }
  }
}

// Delete as QTest types it, over a selection: the selected digits go.
TEST(Eingabepruefung, EntfLoeschtAuswahl) {
  QLineEdit feld(QStringLiteral("1234"));
  wind::Eingabepruefung::installieren(&feld);
  feld.setSelection(1, 2);
  wind::Meldungsdienst::nehmen();
  QTest::keyClick(&feld, Qt::Key_Delete);
  EXPECT_EQ(feld.text(), QStringLiteral("14"));
  EXPECT_TRUE(wind::Meldungsdienst::nehmen().isEmpty());
}

}  // namespace
