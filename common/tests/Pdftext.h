#pragma once
// What the tests read back from a PDF the programs wrote, through poppler's command-line
// tools (package poppler-utils).

#include <QString>
#include <QStringList>

namespace wind::test {

// pdftotext and pdfinfo are on the path.
bool PopplerDa();

// The text of `pdf` as pdftotext gives it in `modus` ("-layout" keeps the columns in place,
// "-raw" the order of drawing): page `seite` (1-based), or every page for 0. Empty when
// pdftotext fails.
QString PdfText(const QString& pdf, int seite = 0, const QString& modus = QStringLiteral("-layout"));

// The text of each page (split at the form feeds), without the empty rest after the last.
QStringList PdfSeitentexte(const QString& pdf, const QString& modus = QStringLiteral("-layout"));

// A line of `seite` reads `zeile`, apart from blanks around it.
bool HatZeile(const QString& seite, const QString& zeile);

// The number of pages by pdfinfo; -1 when it cannot tell.
int PdfSeiten(const QString& pdf);

}  // namespace wind::test
