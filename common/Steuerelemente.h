#pragma once
// Small control helpers with the behaviour the forms rely on.

#include <QGroupBox>
#include <QIcon>
#include <QStyle>
#include <QStringList>

class QAbstractButton;
class QButtonGroup;
class QColor;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace wind {

// A framed group of exclusive options laid out in columns; `geklickt` fires when the user
// clicks an item and when `setzeItemIndex` selects one in code, as a click would.
class Radiogruppe : public QGroupBox {
  Q_OBJECT
 public:
  Radiogruppe(const QString& titel, const QStringList& eintraege, int spalten, QWidget* eltern);
  int itemIndex() const;
  QString itemText() const;
  void setzeItemIndex(int index);
  const QStringList& eintraege() const { return eintraege_; }
  QAbstractButton* knopf(int index) const;

 signals:
  void geklickt();

 private:
  QStringList eintraege_;
  QButtonGroup* gruppe_;
};

// A control with its object name: the name under which tests and project files find it.
template <typename T>
T* benannt(T* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// Control factories of the forms: each places a control at a fixed position (pixels, as the
// windows are laid out) and names it when a name is given.

// The suite's window font: Arial (Liberation Sans here) at 13 px.
void Fensterschrift(QWidget* fenster);

// A label sized to its text.
QLabel* text(QWidget* eltern, const QString& t, int x, int y, const char* name = nullptr);

// A button glyph from a resource or file, and one of the style's standard glyphs. Each is
// read once per run and then shared: a batch run builds a window per project file.
QIcon Symbol(const QString& pfad);
QIcon Standardsymbol(QStyle::StandardPixmap art);

// An input field 22 px high.
QLineEdit* feld(QWidget* eltern, const char* name, const QString& t, int x, int y, int breite = 60);

// A radio button 20 px high.
QRadioButton* option(QWidget* eltern, const char* name, const QString& t, int x, int y, int breite = 420);

// Borderless read-only text on the window colour, used as a caption; a caption wider than its
// field shows its beginning.
QLineEdit* beschriftung(QWidget* eltern, const char* name, const QString& t, int x, int y, int breite,
                        int hoehe = 22);

// A 14 × 14 px square of one colour (a legend key).
QLabel* farbfeld(QWidget* eltern, const char* name, const QColor& farbe, int x, int y);

// Selects item `index` of a drop-down list as a mouse click would (the list's `activated`).
void waehleEintrag(QComboBox* liste, int index);

// An input field enabled with the window colour, or disabled with the button-face colour.
void setzeFeldAktiv(QLineEdit* feld, bool aktiv);

// Makes a field reachable by Tab or only by the mouse.
void setzeTabstop(QWidget* feld, bool tabstop);

// Writes a field's text; like the field itself, this runs its change handler only when the
// text differs.
void schreibe(QLineEdit* feld, const std::string& text);

// The number in a field's text (see ZahlLesen).
double lies(const QLineEdit* feld);

}  // namespace wind
