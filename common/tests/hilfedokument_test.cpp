// The help-document builder on a small source of its own: contents with the right pages, the
// footer on every page, a sketch drawn where the source places it, and refused inputs.
#include "Hilfedokument.h"
#include "Pdftext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFont>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The title is required on every page of the written PDF, so the builder has to repeat it on each
// page and not only print it on the first; the en dash also makes this a check on non-ASCII text
// in the PDF.
const QString kTitel = QStringLiteral("Testprogramm – Kurzhilfe");

// Returns `anzahl` numbered copies of one long paragraph; with 30, 25 and 10 of them the chapters
// run over several pages, which the test needs for at least four pages and for contents entries
// that point past page one.
QString absaetze(int anzahl) {
  QString text;
  for (int i = 0; i < anzahl; ++i)
    text += QStringLiteral("<p>Absatz %1: Die Windlast wirkt auf die Flächen des Gebäudes und wird "
                           "aus dem Geschwindigkeitsdruck und den Druckbeiwerten der Zonen ermittelt, "
                           "getrennt für Außen- und Innendruck und für jede Anströmrichtung.</p>")
                .arg(i + 1);
  return text;
}

class Hilfedokument : public ::testing::Test {
 protected:
  void SetUp() override {
    dokument.titel = kTitel;
    dokument.ersteller = QStringLiteral("Testprogramm");
    // The sketch "kreis" has a size of 200 by 100 and counts its calls in `gezeichnet`; its label
    // "Kreisskizze" is later searched for in the PDF text, which shows the sketch was drawn as
    // text and lines and not as a picture.
    dokument.skizzen[QStringLiteral("kreis")] = {QSizeF(200.0, 100.0), [this](QPainter& p) {
                                                   ++gezeichnet;
                                                   p.drawEllipse(QRectF(10.0, 10.0, 80.0, 80.0));
                                                   QFont f(QStringLiteral("Liberation Sans"));
                                                   f.setPixelSize(10);  // points, the sketch's unit
                                                   p.setFont(f);
                                                   p.drawText(QPointF(100.0, 50.0), QStringLiteral("Kreisskizze"));
                                                 }};
    // The first page holds the title and the "[Inhalt]" paragraph, and the test looks for contents
    // entries there; chapter 1 forces a page break, and the h3 "Ohne Eintrag" must not get an
    // entry.
    dokument.text = QStringLiteral("<p class=\"titel\">Testprogramm</p><p>[Inhalt]</p>") +
                    QStringLiteral("<h1 style=\"page-break-before:always\">1 Anfang</h1>") + absaetze(30) +
                    QStringLiteral("<h2>1.1 Einzelheiten</h2>") + absaetze(25) +
                    QStringLiteral("<h1>2 Skizze</h1><p>Die Skizze zeigt:</p>"
                                   "<p class=\"bild\"><img src=\"skizze:kreis\" width=\"400\"></p>") +
                    absaetze(10) + QStringLiteral("<h3>Ohne Eintrag</h3><h1>3 Ende</h1><p>Schluss.</p>");
    // Only the name is fixed here and nothing is written yet, so the second test can check that a
    // refused document leaves no file at this path.
    pdf = verzeichnis.filePath(QStringLiteral("Hilfe.pdf"));
  }

  wind::Hilfedokument dokument;
  int gezeichnet = 0;
  QTemporaryDir verzeichnis;
  QString pdf;
};

TEST_F(Hilfedokument, InhaltSeitenzahlenUndSkizze) {
  // Success is std::nullopt; any failure comes back as a reason sentence.
  ASSERT_EQ(wind::HilfedokumentSchreiben(dokument, pdf), std::nullopt);
  const QStringList s = wind::test::PdfSeitentexte(pdf);
  // With fewer than four pages, the page checks below could not tell chapters apart; the message
  // gives the file so its text can be inspected with pdftotext.
  ASSERT_GE(s.size(), 4) << "pdftotext " << pdf.toStdString();
  for (int i = 0; i < s.size(); ++i) {
    EXPECT_TRUE(s[i].contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(s.size()))) << "Seite " << i + 1;
    EXPECT_TRUE(s[i].contains(kTitel)) << "Seite " << i + 1;
  }
  int vorige = 1;
  for (const QString& kapitel : {QStringLiteral("1 Anfang"), QStringLiteral("1.1 Einzelheiten"),
                                 QStringLiteral("2 Skizze"), QStringLiteral("3 Ende")}) {
    SCOPED_TRACE(kapitel.toStdString());
    // An entry must be a whole line: the heading, whitespace, a page number and nothing else;
    // escape() keeps the dot in "1.1" literal, so "2 Skizze   3" yields page 3.
    const QRegularExpression eintrag(
        QStringLiteral("^\\s*%1\\s+(\\d+)\\s*$").arg(QRegularExpression::escape(kapitel)),
        QRegularExpression::MultilineOption);
    const auto treffer = eintrag.match(s[0]);
    ASSERT_TRUE(treffer.hasMatch());
    const int seite = treffer.captured(1).toInt();
    // Because `vorige` is set to one less than the last page, a heading may share the page of the
    // one before it but never come earlier; the start value 1 keeps "1 Anfang" off the contents
    // page.
    ASSERT_TRUE(seite > vorige && seite <= s.size()) << seite;
    EXPECT_TRUE(wind::test::HatZeile(s[seite - 1], kapitel)) << "nicht auf Seite " << seite;
    vorige = seite - 1;  // a section may share its chapter's page
    if (kapitel == QStringLiteral("2 Skizze")) {
      // The sketch is drawn as vectors on its chapter's page, kept with its introduction.
      EXPECT_TRUE(s[seite - 1].contains(QStringLiteral("Kreisskizze")));
      EXPECT_TRUE(s[seite - 1].contains(QStringLiteral("Die Skizze zeigt:")));
    }
  }
  // Headings of level h3 get no contents entry.
  EXPECT_FALSE(s[0].contains(QStringLiteral("Ohne Eintrag")));
  // Only "at least once" is required, because the number of times the sketch is drawn is not
  // fixed.
  EXPECT_GT(gezeichnet, 0);
}

TEST_F(Hilfedokument, FremdesBildUndMisslungenesSchreiben) {
  // A copy is changed, so the fixture's document stays valid; "fehlt" is a sketch name that
  // `skizzen` does not have.
  wind::Hilfedokument fremd = dokument;
  fremd.text += QStringLiteral("<p><img src=\"skizze:fehlt\"></p>");
  const auto grund = wind::HilfedokumentSchreiben(fremd, pdf);
  ASSERT_TRUE(grund.has_value());
  EXPECT_TRUE(grund->contains(QStringLiteral("skizze:fehlt"))) << grund->toStdString();
  // A refused document must leave no partial PDF behind.
  EXPECT_FALSE(QFile::exists(pdf));

  // A folder in place of the file: refused with a sentence naming it.
  const QString ordner = verzeichnis.filePath(QStringLiteral("Ordner.pdf"));
  // A folder at the target path makes writing fail, and the reason has to name that path.
  ASSERT_TRUE(QDir().mkdir(ordner));
  const auto schreiben = wind::HilfedokumentSchreiben(dokument, ordner);
  ASSERT_TRUE(schreiben.has_value());
  EXPECT_TRUE(schreiben->contains(ordner)) << schreiben->toStdString();
}

}  // namespace
