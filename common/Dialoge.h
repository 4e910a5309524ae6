#pragma once
// Questions of the forms that open a dialog (file names, print, a line of text). While a
// project file is replayed or the program runs headless nothing may wait for a person: the
// answer comes from the project step, and a question without an answer is a failure of the
// step, not a dialog.

#include <QString>
#include <optional>

class QWidget;

namespace wind {

namespace Dialogantwort {
// The answer that the next question takes instead of showing a dialog ("" cancels).
void setzen(const QString& antwort);
std::optional<QString> nehmen();

// Unattended: set while steps are replayed and for the whole of a headless run. A question
// that finds no answer then shows nothing; it reports itself with `fehlt` and is cancelled.
void unbeaufsichtigt(bool an);
bool istUnbeaufsichtigt();
// Records that the dialog `frage` (its title) wanted an answer that nobody gave.
void fehlt(const QString& frage);
// The dialog that wanted an answer since the last call, and clears it.
std::optional<QString> fehlendeNehmen();
}  // namespace Dialogantwort

// Controls that open a dialog carry this dynamic property; its value says what the answer
// of a project step is: kFragtDatei (a path, relative to the project's folder), kFragtText
// (the text typed into an input box), kFragtDruck (the path of the PDF that is printed).
inline constexpr char kFragtEigenschaft[] = "fragt";
inline constexpr char kFragtDatei[] = "Datei";
inline constexpr char kFragtText[] = "Text";
inline constexpr char kFragtDruck[] = "Druck";

// Asks for a file to open or to save; an empty result means cancelled.
QString DateinameErfragen(QWidget* eltern, const QString& titel, const QString& filter,
                          bool speichern, const QString& vorschlag = {});

// An input box: one line of text; nothing when cancelled.
std::optional<QString> TextErfragen(QWidget* eltern, const QString& titel, const QString& frage,
                                    const QString& vorgabe = {});

}  // namespace wind
