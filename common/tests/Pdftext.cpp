/*
 * Reads back PDFs through the poppler command-line tools, run as child processes whose standard
 * output is captured. PdfText extracts text, PdfSeitentexte splits it into pages, and PdfSeiten
 * parses the page count from pdfinfo.
 */
#include "Pdftext.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace wind::test {

namespace {

// Standard output of a poppler tool; empty when it fails.
QString ausgabe(const QString& werkzeug, const QStringList& argumente) {
  QProcess p;
  p.start(werkzeug, argumente);
  // A timeout of 30 s, an abnormal end or a nonzero exit code all give empty text, which callers
  // treat as failure.
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

bool PopplerDa() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QString PdfText(const QString& pdf, int seite, const QString& modus) {
  QStringList a{modus};
  // "-f" and "-l" set the first and last page to the same number, which selects that single page.
  if (seite > 0) a << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l") << QString::number(seite);
  // The output file "-" makes pdftotext write to stdout.
  return ausgabe(QStringLiteral("pdftotext"), a << pdf << QStringLiteral("-"));
}

QStringList PdfSeitentexte(const QString& pdf, const QString& modus) {
  const QString text = PdfText(pdf, 0, modus);
  if (text.isEmpty()) return {};
  QStringList s = text.split(QLatin1Char('\f'));
  // pdftotext ends every page with a form feed, so the split leaves a trailing blank piece.
  if (!s.isEmpty() && s.last().trimmed().isEmpty()) s.removeLast();
  return s;
}

bool HatZeile(const QString& seite, const QString& zeile) {
  for (const QString& z : seite.split(QLatin1Char('\n')))
    if (z.trimmed() == zeile) return true;
  return false;
}

int PdfSeiten(const QString& pdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(ausgabe(QStringLiteral("pdfinfo"), {pdf}));
  // pdfinfo prints a "Pages:" line, and failure or a missing line gives -1.
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace wind::test
