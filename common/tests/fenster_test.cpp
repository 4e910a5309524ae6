/*
 * Tests the start-up helpers. wind::AnwendungEinrichten maps Arial and MS Sans Serif to Liberation
 * Sans and, when Qt's German translation file is installed, gives Qt's standard buttons German
 * texts. wind::FensterEinrichten gives a widget an Arial font of 13 pixels, or a given pixel size,
 * and a window icon.
 */
#include "Fenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace {

// After the set-up Qt's own dialogs speak German and the forms' fonts are substituted.
TEST(Fenster, AnwendungEinrichten) {
  // The set-up takes a QApplication, so the test binary must create one, not just a
  // QCoreApplication.
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_TRUE(app);
  const bool deutsch = wind::AnwendungEinrichten(*app);
  EXPECT_EQ(QFont::substitute(QStringLiteral("Arial")).toLower(), QStringLiteral("liberation sans"));
  EXPECT_EQ(QFont::substitute(QStringLiteral("MS Sans Serif")).toLower(), QStringLiteral("liberation sans"));
  const QString qm = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm");
  // The font checks come before this skip, so they still run without the translations package.
  if (!QFileInfo::exists(qm)) GTEST_SKIP() << "qt6-translations-l10n fehlt: " << qm.toStdString();
  EXPECT_TRUE(deutsch);
  QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("Weiter?"),
                  QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
  // Button texts carry '&' before the shortcut letter; it is removed before comparing.
  auto text = [&](QMessageBox::StandardButton k) { return box.button(k)->text().remove(QLatin1Char('&')); };
  EXPECT_EQ(text(QMessageBox::Cancel), QStringLiteral("Abbrechen"));
  EXPECT_EQ(text(QMessageBox::Yes), QStringLiteral("Ja"));
  EXPECT_EQ(text(QMessageBox::No), QStringLiteral("Nein"));
}

TEST(Fenster, FensterEinrichten) {
  QWidget w;
  QPixmap bild(16, 16);
  bild.fill(Qt::red);
  wind::FensterEinrichten(&w, QIcon(bild));
  EXPECT_EQ(w.font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(w.font().pixelSize(), 13);
  EXPECT_FALSE(w.windowIcon().isNull());
  QWidget klein;
  wind::FensterEinrichten(&klein, {}, 11);
  EXPECT_EQ(klein.font().pixelSize(), 11);
}

}  // namespace
