#pragma once
// Set-up shared by every program and window of the suite: the fonts the forms are designed
// in and Qt's own dialogs (print, file, message boxes) in German.

#include <QIcon>

class QApplication;
class QWidget;

namespace wind {

// Font family and pixel size the forms are laid out for.
inline constexpr char kFensterschrift[] = "Arial";
inline constexpr int kFensterschriftPixel = 13;

// Once per program, after the QApplication exists: "MS Sans Serif" and "Arial" are drawn
// with the metric-compatible "Liberation Sans"; Qt's German translation qtbase_de is
// installed from Qt's translations folder. Returns whether the translation was found (the
// package qt6-translations-l10n); without it Qt's dialogs stay English.
bool AnwendungEinrichten(QApplication& app);

// A window of the suite: its font (family kFensterschrift at `pixel` pixels) and, when given,
// its icon.
void FensterEinrichten(QWidget* fenster, const QIcon& symbol = {}, int pixel = kFensterschriftPixel);

}  // namespace wind
