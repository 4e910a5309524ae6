// The help document built beside the program: its chapters, and a table of contents that
// sends the reader to the right page.
#include "Pdftext.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

namespace {

// The text of each page, as pdftotext lays it out.
QStringList seiten() { return wind::test::PdfSeitentexte(QStringLiteral(LASTARO3D_HILFE_PDF)); }

const QStringList kKapitel{
    QStringLiteral("1 Was Lastaro3D berechnet"),   QStringLiteral("2 Eingaben"),
    QStringLiteral("3 Die drei Berechnungsverfahren"), QStringLiteral("4 Zonen der Wände und Dächer"),
    QStringLiteral("5 Höhenstaffelung"),             QStringLiteral("6 Innendruck"),
    QStringLiteral("7 Ergebnisse"),                  QStringLiteral("8 Grenzen und Meldungen"),
    QStringLiteral("8.3 Lasteinzugsflächen > 10m²"), QStringLiteral("9 Normbezug")};

}  // namespace

TEST(Hilfe, KapitelStehenAufDenSeitenDesInhaltsverzeichnisses) {
  const QStringList s = seiten();
  ASSERT_GT(s.size(), 5) << "pdftotext " LASTARO3D_HILFE_PDF;
  ASSERT_TRUE(s[0].contains(QStringLiteral("Lastaro3D – Kurzhilfe")));
  for (int i = 0; i < s.size(); ++i)
    EXPECT_TRUE(s[i].contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(s.size()))) << "Seite " << i + 1;
  for (const QString& kapitel : kKapitel) {
    SCOPED_TRACE(kapitel.toStdString());
    const QRegularExpression eintrag(QStringLiteral("^\\s*%1\\s+(\\d+)\\s*$").arg(QRegularExpression::escape(kapitel)),
                                     QRegularExpression::MultilineOption);
    const auto treffer = eintrag.match(s[0]);
    ASSERT_TRUE(treffer.hasMatch());
    const int seite = treffer.captured(1).toInt();
    ASSERT_TRUE(seite >= 2 && seite <= s.size());
    EXPECT_TRUE(wind::test::HatZeile(s[seite - 1], kapitel)) << "nicht auf Seite " << seite;
  }
  // The load-area message of the form points here.
  const QString alles = s.join(QLatin1Char('\n'));
  EXPECT_TRUE(alles.contains(QStringLiteral("Informationen hierzu erhalten Sie in der")));
}
