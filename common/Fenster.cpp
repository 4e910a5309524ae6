/*
 * Sets up the application once per program, after the QApplication exists, and gives each window
 * the suite's font and, when one is given, its icon.
 */
#include "Fenster.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

namespace wind {

bool AnwendungEinrichten(QApplication& app) {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  // The programs speak German whatever the system locale is, and so do Qt's dialogs.
  auto* uebersetzung = new QTranslator(&app);
  // When the German translation cannot be loaded, the translator is deleted at once instead of
  // staying a child of the application, and false tells the caller that Qt's dialogs stay English.
  if (!uebersetzung->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzung;
    return false;
  }
  return QCoreApplication::installTranslator(uebersetzung);
}

void FensterEinrichten(QWidget* fenster, const QIcon& symbol, int pixel) {
  QFont schrift(QString::fromLatin1(kFensterschrift));
  schrift.setPixelSize(pixel);
  fenster->setFont(schrift);
  if (!symbol.isNull()) fenster->setWindowIcon(symbol);
}

}  // namespace wind
