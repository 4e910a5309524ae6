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
// Whether an answer waits for the next question (it stays there).
bool liegtVor();

// Unattended: set while steps are replayed and for the whole of a headless run. A question
// that finds no answer then shows nothing; it reports itself with `fehlt` and is cancelled.
// While unattended, any dialog that is run modally with exec() (a print dialog, a dialog of
// a program that asks Qt directly) is also cancelled at once and reported with `fehlt`
// under its window title, so that nothing waits for a person.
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

// For a print button, before its print dialog: the path of the PDF to write instead of
// printing when a project step gave one ("" cancels); unattended without an answer the
// missing answer is recorded under `titel` and "" (cancel) comes back; nothing when a person
// is asked, i.e. the caller shows its print dialog.
std::optional<QString> DruckzielErfragen(const QString& titel);

// Shows a secondary window or dialog window-modal without a nested event loop (no exec()):
// the call returns at once, so a project replay goes on and addresses its controls as
// "Fenster.Steuerelement". A QDialog is opened with open() (its finished() signal tells the
// result); any other window is made window-modal, shown and raised.
void FensterModalZeigen(QWidget* fenster);

}  // namespace wind
