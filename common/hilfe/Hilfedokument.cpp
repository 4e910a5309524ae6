#include "Hilfedokument.h"

#include "Dateien.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextStream>
#include <cmath>
#include <optional>

namespace {

// Page in millimetres: A4 with the text area inside the margins, the footer below it.
constexpr double kSeiteBreite = 210.0, kSeiteHoehe = 297.0;
constexpr double kLinks = 25.0, kRechts = 20.0, kOben = 20.0, kUnten = 25.0;
constexpr double kFusszeile = 13.0;  // from the bottom edge to the footer's baseline
constexpr int kAufloesung = 1200;    // dpi of the PDF device, the document's layout unit

constexpr double mm(double wert) { return wert * kAufloesung / 25.4; }
// The layout takes margins, indents and tab positions in px of 1/96 inch, as on screen.
constexpr double px(double mm) { return mm * 96.0 / 25.4; }

const QString kSkizze = QStringLiteral("skizze:");
const QString kInhaltMarke = QStringLiteral("[Inhalt]");

const char* const kStil = R"(
h1 { font-size: 15pt; font-weight: bold; margin-top: 22px; margin-bottom: 8px; }
h2 { font-size: 12pt; font-weight: bold; margin-top: 16px; margin-bottom: 5px; }
h3 { font-size: 10pt; font-weight: bold; margin-top: 10px; margin-bottom: 3px; }
p { margin-top: 0px; margin-bottom: 6px; }
li { margin-bottom: 2px; }
table { margin-top: 2px; margin-bottom: 8px; }
th { background-color: #e4e4e4; font-weight: bold; }
p.titel { font-size: 26pt; font-weight: bold; margin-top: 150px; margin-bottom: 10px; }
p.untertitel { font-size: 13pt; margin-bottom: 4px; }
p.inhalt { font-size: 13pt; font-weight: bold; margin-top: 60px; margin-bottom: 8px; }
p.bild { margin-top: 8px; margin-bottom: 4px; }
p.unterschrift { font-size: 9pt; margin-bottom: 12px; }
p.formel { margin-left: 24px; margin-top: 3px; margin-bottom: 8px; }
.klein { font-size: 9pt; }
code { font-family: "Liberation Mono"; }
)";

// Draws the images "skizze:NAME" from the program's sketches. Their natural size is the
// sketch's size in points; a width given in the source (px of 1/96 inch) scales them.
class Skizzenbilder : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  explicit Skizzenbilder(const wind::Skizzen& skizzen) : skizzen_(skizzen) {}

  QSizeF intrinsicSize(QTextDocument* dok, int, const QTextFormat& format) override {
    const wind::Skizze* s = skizze(format);
    if (!s) return {};
    const double punkt = dok->documentLayout()->paintDevice()->logicalDpiX() / 72.0;
    const QTextImageFormat bild = format.toImageFormat();
    const double faktor =
        bild.hasProperty(QTextFormat::ImageWidth) ? bild.width() * 72.0 / 96.0 / s->groesse.width() : 1.0;
    return s->groesse * faktor * punkt;
  }

  void drawObject(QPainter* p, const QRectF& rechteck, QTextDocument*, int, const QTextFormat& format) override {
    const wind::Skizze* s = skizze(format);
    if (!s) return;
    p->save();
    p->translate(rechteck.topLeft());
    p->scale(rechteck.width() / s->groesse.width(), rechteck.height() / s->groesse.height());
    p->setRenderHint(QPainter::Antialiasing);
    s->zeichnen(*p);
    p->restore();
  }

  const wind::Skizze* skizze(const QTextFormat& format) const {
    const QString name = format.toImageFormat().name();
    if (!name.startsWith(kSkizze)) return nullptr;
    const auto s = skizzen_.find(name.mid(kSkizze.size()));
    return s != skizzen_.end() && s->second.zeichnen ? &s->second : nullptr;
  }

 private:
  const wind::Skizzen& skizzen_;
};

bool hatBild(const QTextBlock& b) {
  for (auto it = b.begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().isImageFormat()) return true;
  return false;
}

// Every image of the source must be a known sketch.
std::optional<QString> fremdesBild(const QTextDocument& dok, const Skizzenbilder& skizzen) {
  for (QTextBlock b = dok.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (f.isImageFormat() && !skizzen.skizze(f)) return f.toImageFormat().name();
    }
  return std::nullopt;
}

bool istEintrag(const QTextBlock& b) {
  const int stufe = b.blockFormat().headingLevel();
  return stufe == 1 || stufe == 2;
}

int seite(const QTextDocument& dok, double y) { return static_cast<int>(std::floor(y / dok.pageSize().height())); }

// Pages (from 0) of the first and the last line of a block. The block's rectangle starts at
// its layout's position; a line pushed to the next page lies below that by its own offset.
std::pair<int, int> seitenDes(const QTextDocument& dok, const QTextBlock& b) {
  const double oben = dok.documentLayout()->blockBoundingRect(b).top();
  const QTextLayout* l = b.layout();
  if (l->lineCount() == 0) return {seite(dok, oben), seite(dok, oben)};
  const QTextLine erste = l->lineAt(0), letzte = l->lineAt(l->lineCount() - 1);
  return {seite(dok, oben + erste.y() + erste.height() / 2.0), seite(dok, oben + letzte.y() + letzte.height() / 2.0)};
}

// Replaces the paragraph "[Inhalt]" by one paragraph per heading of levels 1 and 2, its page
// number (a placeholder until the layout is done) at a right tab at the end of the line.
// Returns the entries' paragraphs, none without that paragraph.
QList<QTextBlock> inhaltEinfuegen(QTextDocument& dok) {
  QTextBlock marke;
  QStringList titel;
  QList<int> stufen;
  for (QTextBlock b = dok.begin(); b.isValid(); b = b.next()) {
    if (!marke.isValid() && b.text().trimmed() == kInhaltMarke) marke = b;
    if (istEintrag(b)) {
      titel.append(b.text().simplified());
      stufen.append(b.blockFormat().headingLevel());
    }
  }
  if (!marke.isValid() || titel.isEmpty()) return {};
  const double breite = px(kSeiteBreite - kLinks - kRechts);
  QTextCursor c(marke);
  c.beginEditBlock();
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  for (int i = 0; i < titel.size(); ++i) {
    const bool kapitel = stufen[i] == 1;
    QTextBlockFormat absatz;
    absatz.setTopMargin(kapitel ? 6 : 1);
    absatz.setBottomMargin(1);
    absatz.setTabPositions({QTextOption::Tab(breite - 0.5, QTextOption::RightTab)});
    QTextCharFormat zeichen;
    zeichen.setFontWeight(kapitel ? QFont::Bold : QFont::Normal);
    if (i > 0) c.insertBlock();
    c.setBlockFormat(absatz);
    c.insertText((kapitel ? QString() : QStringLiteral("\u2003")) + titel[i] + QStringLiteral("\t00"), zeichen);
  }
  c.endEditBlock();
  QList<QTextBlock> eintraege;
  for (QTextBlock b = marke; b.isValid() && eintraege.size() < titel.size(); b = b.next()) eintraege.append(b);
  dok.pageCount();
  return eintraege;
}

void seitenzahlenEintragen(QTextDocument& dok, const QList<QTextBlock>& eintraege) {
  QList<int> seiten;
  for (QTextBlock b = dok.begin(); b.isValid(); b = b.next())
    if (istEintrag(b)) seiten.append(seitenDes(dok, b).first + 1);
  QTextCursor c(&dok);
  c.beginEditBlock();  // one layout for all numbers
  for (int i = 0; i < eintraege.size() && i < seiten.size(); ++i) {
    const QTextBlock& eintrag = eintraege[i];
    c.setPosition(eintrag.position() + static_cast<int>(eintrag.text().lastIndexOf(u'\t')) + 1);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    c.insertText(QString::number(seiten[i]));
  }
  c.endEditBlock();
  dok.pageCount();
}

// Whether a page break belongs before the block: a heading, a figure before its caption, or a
// paragraph introducing what follows (ending in a colon), that ends a page.
bool umbruchDavor(const QTextDocument& dok, const QTextBlock& b) {
  const bool einleitung = b.text().trimmed().endsWith(u':') && !QTextCursor(b).currentTable();
  if (b.blockFormat().headingLevel() == 0 && !hatBild(b) && !einleitung) return false;
  if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
  const QTextBlock folgt = b.next();
  return folgt.isValid() && seitenDes(dok, b).second != seitenDes(dok, folgt).first;
}

void umbruch(const QTextBlock& b, bool davor) {
  QTextBlockFormat format = b.blockFormat();
  format.setPageBreakPolicy(davor ? QTextFormat::PageBreak_AlwaysBefore : QTextFormat::PageBreak_Auto);
  QTextCursor(b).setBlockFormat(format);
}

void zusammenhalten(QTextDocument& dok) {
  QSet<int> gesetzt;  // blocks given a break here
  for (int runde = 0; runde < 500; ++runde) {
    dok.pageCount();  // finishes the layout
    QTextBlock b = dok.begin();
    while (b.isValid() && !umbruchDavor(dok, b)) b = b.next();
    if (!b.isValid()) return;
    umbruch(b, true);
    gesetzt.insert(b.blockNumber());
    // What this block was kept with now moves along with it.
    if (gesetzt.remove(b.next().blockNumber())) umbruch(b.next(), false);
  }
}

void fusszeile(QPainter& p, const QFont& schrift, const QString& titel, int nummer, int seiten) {
  const double links = mm(kLinks), rechts = mm(kSeiteBreite - kRechts), grund = mm(kSeiteHoehe - kFusszeile);
  p.setPen(QPen(QColor(140, 140, 140), mm(0.2)));
  p.drawLine(QPointF(links, grund - mm(4.5)), QPointF(rechts, grund - mm(4.5)));
  QFont f = schrift;
  f.setPointSizeF(8.0);
  p.setFont(f);
  p.setPen(QColor(70, 70, 70));
  p.drawText(QPointF(links, grund), titel);
  const QRectF zeile(links, grund - mm(10.0), rechts - links, mm(10.0));
  p.drawText(zeile, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Seite %1 von %2").arg(nummer).arg(seiten));
}

}  // namespace

namespace wind {

std::optional<QString> HilfedokumentSchreiben(const Hilfedokument& dokument, const QString& ausgabe) {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&puffer);
    pdf.setResolution(kAufloesung);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(dokument.titel);
    pdf.setCreator(dokument.ersteller);

    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont grundschrift(QStringLiteral("Liberation Sans"));
    grundschrift.setStyleHint(QFont::SansSerif);
    grundschrift.setPointSizeF(10.0);

    QTextDocument dok;
    dok.documentLayout()->setPaintDevice(&pdf);
    Skizzenbilder skizzen(dokument.skizzen);
    dok.documentLayout()->registerHandler(QTextFormat::ImageObject, &skizzen);
    dok.setUseDesignMetrics(true);
    dok.setDocumentMargin(0);
    dok.setDefaultFont(grundschrift);
    dok.setDefaultStyleSheet(QString::fromLatin1(kStil));
    if (dokument.markdown)
      dok.setMarkdown(dokument.text);
    else
      dok.setHtml(dokument.text);
    if (auto bild = fremdesBild(dok, skizzen))
      return QStringLiteral("Bild \"%1\" ist keine Skizze des Programms.").arg(*bild);
    // Pages are whole sheets with the margins of the root frame on every page, as when Qt
    // prints a document: whatever the layout draws beyond a page's text area (it draws the last
    // line above its clip as well) then falls outside the sheet rather than invisibly into its
    // margin.
    QTextFrameFormat rand = dok.rootFrame()->frameFormat();
    rand.setLeftMargin(px(kLinks));
    rand.setRightMargin(px(kRechts));
    rand.setTopMargin(px(kOben));
    rand.setBottomMargin(px(kUnten));
    dok.rootFrame()->setFrameFormat(rand);
    dok.setPageSize(QSizeF(mm(kSeiteBreite), mm(kSeiteHoehe)));
    // The layout runs lazily; an edit while it is unfinished leaves the rest of the document
    // without lines. So it is finished before every edit.
    dok.pageCount();

    const QList<QTextBlock> inhalt = inhaltEinfuegen(dok);
    zusammenhalten(dok);
    seitenzahlenEintragen(dok, inhalt);

    QPainter p;
    if (!p.begin(&pdf)) return QStringLiteral("Kann %1 nicht schreiben.").arg(ausgabe);
    const int seiten = dok.pageCount();
    const QSizeF bereich = dok.pageSize();
    for (int i = 0; i < seiten; ++i) {
      if (i > 0) pdf.newPage();
      p.save();
      p.translate(0.0, -i * bereich.height());
      const QRectF blatt(0.0, i * bereich.height(), bereich.width(), bereich.height());
      p.setClipRect(blatt);
      QAbstractTextDocumentLayout::PaintContext kontext;
      kontext.clip = blatt;
      kontext.palette.setColor(QPalette::Text, Qt::black);
      dok.documentLayout()->draw(&p, kontext);
      p.restore();
      fusszeile(p, grundschrift, dokument.titel, i + 1, seiten);
    }
    if (!p.end()) return QStringLiteral("Kann %1 nicht schreiben.").arg(ausgabe);
  }
  return DateiSchreiben(ausgabe, puffer.data());
}

int HilfewerkzeugAusfuehren(int argc, char** argv, const QString& titel, const QString& ersteller,
                            const Skizzen& skizzen) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream fehler(stderr);
  if (argc != 3) {
    const QString werkzeug = argc > 0 ? QFileInfo(QString::fromLocal8Bit(argv[0])).fileName() : QString();
    fehler << "Aufruf: " << werkzeug << " QUELLE AUSGABE.pdf\n";
    return 2;
  }
  const QString quellname = QString::fromLocal8Bit(argv[1]), ausgabe = QString::fromLocal8Bit(argv[2]);
  QFile quelle(quellname);
  if (!quelle.open(QIODevice::ReadOnly)) {
    fehler << "Kann " << quellname << " nicht lesen.\n";
    return 1;
  }
  Hilfedokument dokument;
  dokument.text = QString::fromUtf8(quelle.readAll());
  dokument.markdown = quellname.endsWith(QStringLiteral(".md"), Qt::CaseInsensitive);
  dokument.titel = titel;
  dokument.ersteller = ersteller;
  dokument.skizzen = skizzen;
  if (const auto grund = HilfedokumentSchreiben(dokument, ausgabe)) {
    fehler << quellname << " -> " << ausgabe << ": " << *grund << "\n";
    return 1;
  }
  return 0;
}

}  // namespace wind

#include "Hilfedokument.moc"
