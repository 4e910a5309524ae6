#pragma once
// The help documents of the suite's programs, built at build time: a source text (Qt rich text
// or Markdown) and the program's sketches become an A4 PDF with body text in Liberation Sans
// 10 pt, headings, figures and introductory sentences kept on the page of what follows them, a
// table of contents in place of a paragraph reading "[Inhalt]" (headings of levels 1 and 2 with
// their page numbers), and a footer with the title and "Seite n von m" on every page.

#include <QSizeF>
#include <QString>
#include <functional>
#include <map>
#include <optional>

class QPainter;

namespace wind {

// A drawing of the help document, shown where the source has the image "skizze:NAME". It is
// drawn as vectors with a painter whose unit is one point (1/72 inch); `groesse` is its
// natural size in points, which a width given in the source (px of 1/96 inch) scales.
struct Skizze {
  QSizeF groesse;
  std::function<void(QPainter&)> zeichnen;
};

// Sketches by NAME (without the "skizze:" prefix).
using Skizzen = std::map<QString, Skizze>;

struct Hilfedokument {
  QString text;            // the source
  bool markdown = false;   // Markdown instead of rich text
  QString titel;           // the PDF's title and the footer's left text
  QString ersteller;       // the PDF's creator (the program's name)
  Skizzen skizzen;
};

// Lays the document out and writes it to `ausgabe` through DateiSchreiben. Nothing on success,
// otherwise one German sentence: an image of the source that is no sketch, or a failed write
// naming the file. Needs a QGuiApplication.
std::optional<QString> HilfedokumentSchreiben(const Hilfedokument& dokument, const QString& ausgabe);

// The main function of a program's build-time help tool: "WERKZEUG QUELLE AUSGABE.pdf" reads
// QUELLE (Markdown when it ends in ".md") and writes the PDF. Creates the application on the
// offscreen platform; errors go to stderr. Exit code 0, 1 for an error, 2 for wrong arguments.
int HilfewerkzeugAusfuehren(int argc, char** argv, const QString& titel, const QString& ersteller,
                            const Skizzen& skizzen);

}  // namespace wind
