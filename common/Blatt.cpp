/*
 * Lays out and outputs a sheet of A4 pages. Blatt's adders only append blocks to the shared Daten;
 * each call of seitenzahl, seiteMalen or bemalen runs Setzer over all blocks again, which turns
 * them into per-page lists of elements positioned in page points. seiteAusgeben then draws the
 * header and footer through kopfUndFuss and paints each element with Maler. bemalen maps a PDF
 * writer or printer to points from the paper's corner, and pdf, alsPdf, drucken, the print dialog
 * and both previews all go through it.
 */
#include "Blatt.h"

#include "Dateien.h"
#include "Dialoge.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <variant>

namespace wind {

namespace {

// Header: the title line, then one line per further entry, a rule and a gap to the body.
constexpr double kTitelzeile = 20.0;
// Each further header line adds 16 points, so kopfhoehe is 20 + 16·n + 8; with two header lines
// that is 60 points.
constexpr double kKopfzeile = 16.0;
constexpr double kKopfAbstand = 8.0;
// Footer: "Seite n von m" on the bottom margin's edge, the body ends this far above it.
constexpr double kFuss = 16.0;
// Padding between a table cell's text and its rules, applied on every side, including above and
// below the text.
constexpr double kZellenrand = 2.5;
// Font sizes in pixels, which schriftIn makes equal to points.
constexpr int kTextgroesse = 10;
constexpr int kTabellengroesse = 9;

// Setzer clamps stufe to 1…3 and uses 14, 12 or 10 for it.
struct Ueberschrift {
  QString text;
  int stufe;
};
struct Absatz {
  QString text;
};
// groesse is the wanted size in points; Setzer shrinks it to fit the body but never enlarges it.
struct Zeichnungsblock {
  QSizeF groesse;
  Blattzeichnung malen;
};
struct Bildblock {
  QImage bild;
  QSizeF groesse;
};
struct Abstand {
  double punkte;
};
// Only closes the current page. Several breaks in a row, or one before any content, give no empty
// pages.
struct Umbruch {};
// A page of its own whose callback gets the whole body; whatever follows starts on a new page.
struct Feste {
  Blattzeichnung malen;
};
using Block = std::variant<Ueberschrift, Absatz, Tabelle, Zeichnungsblock, Bildblock, Abstand, Umbruch, Feste>;

// What a laid-out page holds, in page points.
struct Schrift {
  QRectF rect;
  QString text;
  QFont font;
  // Qt alignment flags, handed to TextMitIndex.
  int flags;
};
struct Strich {
  QLineF linie;
  double breite;
};
struct Flaeche {
  QRectF rect;
  QColor farbe;
};
struct Malerei {
  QRectF rect;
  Blattzeichnung malen;
};
struct Bildteil {
  QRectF rect;
  QImage bild;
};
using Element = std::variant<Schrift, Strich, Flaeche, Malerei, Bildteil>;
using Seite = std::vector<Element>;

// The sheet is painted in points, so a font of pixel size n is n points high on every device.
QFont schriftIn(const QFont& basis, int punkte, bool fett = false) {
  QFont f = basis;
  // Setting a pixel size instead of a point size makes the font independent of the device's
  // resolution.
  f.setPixelSize(punkte);
  f.setBold(fett);
  return f;
}

double zeilenhoehe(const QFont& f) { return QFontMetricsF(f).lineSpacing(); }

// `text` broken into lines no wider than `breite`; a line break in the text starts a new line.
QStringList umbrechen(const QString& text, const QFont& f, double breite) {
  QStringList zeilen;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& absatz : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(absatz, f);
    layout.setTextOption(option);
    layout.beginLayout();
    const qsizetype vorher = zeilen.size();
    for (QTextLine z = layout.createLine(); z.isValid(); z = layout.createLine()) {
      // At least one point wide, so a zero or negative width still yields lines rather than
      // failing the layout.
      z.setLineWidth(std::max(1.0, breite));
      // Spaces left at a break are dropped.
      zeilen << absatz.mid(z.textStart(), z.textLength()).trimmed();
    }
    layout.endLayout();
    // An empty paragraph (an empty text, or "a\n\nb" between its breaks) still yields one empty
    // line, so it keeps its height.
    if (zeilen.size() == vorher) zeilen << QString();
  }
  return zeilen;
}

// The parts of a text: plain runs and subscripts ("_{…}").
struct Textteil {
  QString text;
  bool index;
};
// Example: "H_{2}O" gives "H" plain, "2" subscript, "O" plain. A "_{" without a closing brace
// stays in the plain text, "_{}" gives an empty subscript, and an empty text gives no parts.
QList<Textteil> zerlegen(const QString& text) {
  QList<Textteil> teile;
  qsizetype i = 0;
  while (i < text.size()) {
    const qsizetype a = text.indexOf(QStringLiteral("_{"), i);
    const qsizetype e = a < 0 ? -1 : text.indexOf(QLatin1Char('}'), a + 2);
    if (a < 0 || e < 0) {
      teile.append({text.mid(i), false});
      break;
    }
    if (a > i) teile.append({text.mid(i, a - i), false});
    teile.append({text.mid(a + 2, e - a - 2), true});
    i = e + 1;
  }
  return teile;
}

}  // namespace

// The text as it reads without the markers, e.g. "H_{2}O" becomes "H2O".
QString OhneIndexzeichen(const QString& text) {
  QString t;
  for (const Textteil& teil : zerlegen(text)) t += teil.text;
  return t;
}

void TextMitIndex(QPainter& p, const QRectF& rect, int flags, const QString& text) {
  // Text without a marker goes straight to drawText with all of its flags; the other path draws a
  // single line and uses only the alignment flags.
  if (!text.contains(QStringLiteral("_{"))) {
    p.drawText(rect, flags, text);
    return;
  }
  const QFont basis = p.font();
  QFont klein = basis;
  // The subscript is 70 % of the base size, e.g. pixel size 10 gives 7, never less than 1.
  if (basis.pixelSize() > 0) klein.setPixelSize(std::max(1, basis.pixelSize() * 7 / 10));
  else klein.setPointSizeF(basis.pointSizeF() * 0.7);
  const QFontMetricsF m(basis, p.device()), mk(klein, p.device());
  const QList<Textteil> teile = zerlegen(text);
  double breite = 0;
  for (const Textteil& t : teile) breite += (t.index ? mk : m).horizontalAdvance(t.text);
  double x = rect.left();
  // Horizontal placement is computed from the summed width of all parts, since they are drawn one
  // after another.
  if (flags & Qt::AlignRight) x = rect.right() - breite;
  else if (flags & Qt::AlignHCenter) x = rect.center().x() - breite / 2;
  double grundlinie = rect.top() + m.ascent();
  if (flags & Qt::AlignBottom) grundlinie = rect.bottom() - m.descent();
  else if (flags & Qt::AlignVCenter) grundlinie = rect.center().y() + (m.ascent() - m.descent()) / 2;
  for (const Textteil& t : teile) {
    p.setFont(t.index ? klein : basis);
    // Subscripts are lowered by 28 % of the base font's ascent below the common baseline.
    p.drawText(QPointF(x, grundlinie + (t.index ? m.ascent() * 0.28 : 0.0)), t.text);
    x += (t.index ? mk : m).horizontalAdvance(t.text);
  }
  // The caller's font is restored, as the loop leaves the last part's font set.
  p.setFont(basis);
}

// All state of a sheet; Blatt's copy constructor and assignment copy it as a whole, blocks and
// callbacks included.
struct Blatt::Daten {
  QPageLayout::Orientation ausrichtung;
  Blattkopf kopf;
  QMarginsF raender{42.5, 42.5, 42.5, 42.5};  // 15 mm
  QFont schrift;
  QString name;
  std::vector<Block> bloecke;

  QSizeF groesse() const {
    const QSize a4 = QPageSize(QPageSize::A4).sizePoints();
    // A4 is 595 × 842 points; landscape swaps the two.
    return ausrichtung == QPageLayout::Landscape ? QSizeF(a4.height(), a4.width()) : QSizeF(a4);
  }
  double kopfhoehe() const { return kTitelzeile + kKopfzeile * kopf.zeilen.size() + kKopfAbstand; }
  // Example: portrait, no header lines, default margins: top 42.5 + 28 = 70.5, width 595 − 85 =
  // 510, height 842 − 70.5 − 42.5 − 16 = 713.
  QRectF rumpf() const {
    const QSizeF s = groesse();
    const double oben = raender.top() + kopfhoehe();
    return QRectF(raender.left(), oben, s.width() - raender.left() - raender.right(),
                  s.height() - oben - raender.bottom() - kFuss);
  }
  std::vector<Seite> setzen() const;
  void kopfUndFuss(QPainter& p, int seite, int seiten) const;
  void seiteAusgeben(QPainter& p, const std::vector<Seite>& seiten, int n) const;
  bool bemalen(QPagedPaintDevice& geraet, int aufloesung, int von = 0, int bis = -1) const;
};

namespace {

// Places the blocks page by page.
class Setzer {
 public:
  // A visitor over the blocks. y_ is the next free position on the last page; offen_ tells whether
  // that page still takes content, and any content on a closed page opens a new one.
  Setzer(const QRectF& rumpf, const QFont& basis) : rumpf_(rumpf), basis_(basis) {}

  std::vector<Seite> seiten;

  void operator()(const Ueberschrift& u) {
    static constexpr int kGroesse[3] = {14, 12, 10};
    const QFont f = schriftIn(basis_, kGroesse[std::clamp(u.stufe, 1, 3) - 1], true);
    const QStringList zeilen = umbrechen(u.text, f, rumpf_.width());
    const double h = zeilenhoehe(f);
    // The gap before a heading is left out at the top of a page.
    if (offen_ && y_ > rumpf_.top()) y_ += 6;
    // A heading stays with at least two lines of what follows.
    platz(h * zeilen.size() + 2 * zeilenhoehe(schriftIn(basis_, kTextgroesse)));
    for (const QString& z : zeilen) {
      seite().push_back(Schrift{QRectF(rumpf_.left(), y_, rumpf_.width(), h), z, f, Qt::AlignLeft | Qt::AlignTop});
      y_ += h;
    }
    y_ += 3;
  }

  void operator()(const Absatz& a) {
    const QFont f = schriftIn(basis_, kTextgroesse);
    const double h = zeilenhoehe(f);
    for (const QString& z : umbrechen(a.text, f, rumpf_.width())) {
      // Each line is checked on its own, so a paragraph may split between pages after any line.
      platz(h);
      seite().push_back(Schrift{QRectF(rumpf_.left(), y_, rumpf_.width(), h), z, f, Qt::AlignLeft | Qt::AlignTop});
      y_ += h;
    }
    y_ += 4;
  }

  void operator()(const Tabelle& t) {
    if (t.spalten.isEmpty()) return;
    // Column widths: fixed ones as given, the others share what is left; all shrink together
    // when the fixed ones alone are wider than the body.
    double fest = 0;
    int frei = 0;
    for (const Tabellenspalte& s : t.spalten) {
      fest += std::max(0.0, s.breite);
      if (s.breite <= 0) ++frei;
    }
    const double rest = frei > 0 ? std::max(0.0, rumpf_.width() - fest) / frei : 0.0;
    // Example: body 510, columns 100, 0, 0 gives rest (510 − 100) / 2 = 205. Columns 300, 300, 0
    // give mass 510 / 600 = 0.85, i.e. 255 each, and the free column gets 0.
    const double mass = fest > rumpf_.width() ? rumpf_.width() / fest : 1.0;
    // x holds the column edges, one more than there are columns.
    std::vector<double> x{rumpf_.left()};
    for (const Tabellenspalte& s : t.spalten) x.push_back(x.back() + (s.breite > 0 ? s.breite * mass : rest));

    const QFont kopfschrift = schriftIn(basis_, kTabellengroesse, true);
    const QFont zellschrift = schriftIn(basis_, kTabellengroesse);
    struct Zeile {
      std::vector<QStringList> zellen;
      double hoehe;
    };
    // A row is as tall as its cell with the most wrapped lines, plus padding; missing texts count
    // as empty cells.
    auto zeileSetzen = [&](const QStringList& texte, const QFont& f) {
      Zeile z;
      qsizetype n = 1;
      for (int i = 0; i < t.spalten.size(); ++i) {
        z.zellen.push_back(umbrechen(texte.value(i), f, x[i + 1] - x[i] - 2 * kZellenrand));
        n = std::max(n, z.zellen.back().size());
      }
      z.hoehe = n * zeilenhoehe(f) + 2 * kZellenrand;
      return z;
    };
    QStringList koepfe;
    for (const Tabellenspalte& s : t.spalten) koepfe << s.kopf;
    const Zeile kopf = zeileSetzen(koepfe, kopfschrift);

    auto zeileMalen = [&](const Zeile& z, const QFont& f, bool istKopf) {
      // A top rule is drawn only for a header or for a row opening the table on its page;
      // otherwise the previous row's bottom rule serves.
      const bool ersteAufSeite = istKopf || y_ <= rumpf_.top() || !tabelleAufSeite_;
      if (istKopf) seite().push_back(Flaeche{QRectF(x.front(), y_, x.back() - x.front(), z.hoehe), QColor(230, 230, 230)});
      if (ersteAufSeite) seite().push_back(Strich{QLineF(x.front(), y_, x.back(), y_), 0.5});
      const double h = zeilenhoehe(f);
      for (size_t i = 0; i < z.zellen.size(); ++i) {
        // Only the column's horizontal alignment is kept; cell text always starts at the top.
        const Qt::Alignment a = (t.spalten[int(i)].ausrichtung & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
        double yy = y_ + kZellenrand;
        for (const QString& text : z.zellen[i]) {
          seite().push_back(Schrift{QRectF(x[i] + kZellenrand, yy, x[i + 1] - x[i] - 2 * kZellenrand, h), text, f, int(a)});
          yy += h;
        }
      }
      for (double xs : x) seite().push_back(Strich{QLineF(xs, y_, xs, y_ + z.hoehe), 0.5});
      y_ += z.hoehe;
      // The rule under the header row is drawn thicker (0.8) than under data rows (0.5).
      seite().push_back(Strich{QLineF(x.front(), y_, x.back(), y_), istKopf ? 0.8 : 0.5});
      tabelleAufSeite_ = true;
    };

    if (offen_ && y_ > rumpf_.top()) y_ += 4;
    tabelleAufSeite_ = false;
    // The header is due at the start of the table and again at the top of every page the table
    // continues on.
    bool kopfFaellig = t.kopfzeile;
    for (int r = 0; r < t.zeilen.size(); ++r) {
      const Zeile z = zeileSetzen(t.zeilen[r], zellschrift);
      const double vorweg = kopfFaellig ? kopf.hoehe : 0.0;
      // Rows are never split; a row taller than the body is still placed when it stands at the top
      // of a page.
      if (!offen_ || (y_ + vorweg + z.hoehe > rumpf_.bottom() && y_ > rumpf_.top())) {
        neueSeite();
        tabelleAufSeite_ = false;
        kopfFaellig = t.kopfzeile;
      }
      if (kopfFaellig) {
        zeileMalen(kopf, kopfschrift, true);
        kopfFaellig = false;
      }
      zeileMalen(z, zellschrift, false);
    }
    // A table without rows but with a header still shows the header row alone.
    if (t.zeilen.isEmpty() && t.kopfzeile) {
      platz(kopf.hoehe);
      zeileMalen(kopf, kopfschrift, true);
    }
    y_ += 8;
  }

  // The empty rect is filled in by einsetzen.
  void operator()(const Zeichnungsblock& z) { einsetzen(z.groesse, Malerei{{}, z.malen}); }
  void operator()(const Bildblock& b) { einsetzen(b.groesse, Bildteil{{}, b.bild}); }

  void operator()(const Abstand& a) {
    // Spacing at the top of a page, or before any page exists, is dropped.
    if (offen_ && y_ > rumpf_.top()) y_ += a.punkte;
  }
  void operator()(const Umbruch&) { offen_ = false; }
  void operator()(const Feste& f) {
    // Opens a new page directly, without the lazy check in seite().
    neueSeite();
    seite().push_back(Malerei{rumpf_, f.malen});
    offen_ = false;
  }

  // Public because setzen needs it to produce one page for an empty sheet.
  void neueSeite() {
    seiten.emplace_back();
    y_ = rumpf_.top();
    offen_ = true;
  }

 private:
  // Pages open lazily: the first element after a break or at the start creates the page.
  Seite& seite() {
    if (!offen_) neueSeite();
    return seiten.back();
  }
  // Starts a new page unless `hoehe` fits below the current position (or the page is empty).
  void platz(double hoehe) {
    // The tolerance lets an item ending exactly at the bottom fit; the y_ check keeps an item
    // taller than the body on an empty page instead of opening pages without end.
    if (!offen_ || (y_ + hoehe > rumpf_.bottom() + 1e-6 && y_ > rumpf_.top())) neueSeite();
  }
  template <class T>
  void einsetzen(QSizeF g, T element) {
    if (g.width() <= 0 || g.height() <= 0) return;
    // Example: 600 × 300 points in a body of 510 × 713 gives mass 0.85, so it is placed at 510 ×
    // 255.
    const double mass = std::min({1.0, rumpf_.width() / g.width(), rumpf_.height() / g.height()});
    g *= mass;
    if (offen_ && y_ > rumpf_.top()) y_ += 4;
    platz(g.height());
    element.rect = QRectF(QPointF(rumpf_.left(), y_), g);
    seite().push_back(std::move(element));
    y_ += g.height() + 6;
  }

  QRectF rumpf_;
  QFont basis_;
  double y_ = 0;
  bool offen_ = false;
  bool tabelleAufSeite_ = false;
};

}  // namespace

std::vector<Seite> Blatt::Daten::setzen() const {
  Setzer s(rumpf(), schrift);
  for (const Block& b : bloecke) std::visit(s, b);
  // An empty sheet still has one page, so seitenzahl is at least 1 and header and footer get
  // printed.
  if (s.seiten.empty()) s.neueSeite();
  return std::move(s.seiten);
}

void Blatt::Daten::kopfUndFuss(QPainter& p, int seite, int seiten) const {
  const QSizeF s = groesse();
  const double links = raender.left(), breite = s.width() - raender.left() - raender.right();
  double y = raender.top();
  p.setPen(Qt::black);
  QString titel = kopf.programm;
  // The dash appears only when both the program name and the title are set.
  if (!kopf.programm.isEmpty() && !kopf.titel.isEmpty()) titel += QStringLiteral(" – ");
  titel += kopf.titel;
  const QString datum =
      kopf.datum.isValid() ? QStringLiteral("Datum: ") + kopf.datum.toString(QStringLiteral("dd.MM.yyyy")) : QString();
  const QFont datumschrift = schriftIn(schrift, 9);
  // A long title gets smaller to stay clear of the date, down to the size of the header lines;
  // beyond that it is shortened with "…".
  const double frei =
      std::max(1.0, breite - (datum.isEmpty() ? 0.0 : QFontMetricsF(datumschrift).horizontalAdvance(datum) + 12.0));
  // The title starts at 13 px bold and shrinks a step at a time while wider than the room left of
  // the date; below 9 it is elided instead.
  int groesse = 13;
  QFont titelschrift = schriftIn(schrift, groesse, true);
  while (groesse > 9 && QFontMetricsF(titelschrift).horizontalAdvance(titel) > frei)
    titelschrift = schriftIn(schrift, --groesse, true);
  titel = QFontMetricsF(titelschrift).elidedText(titel, Qt::ElideRight, frei);
  p.setFont(titelschrift);
  p.drawText(QRectF(links, y, frei, kTitelzeile), Qt::AlignLeft | Qt::AlignTop, titel);
  p.setFont(datumschrift);
  if (!datum.isEmpty()) p.drawText(QRectF(links, y, breite, kTitelzeile), Qt::AlignRight | Qt::AlignTop, datum);
  y += kTitelzeile;
  for (const QString& z : kopf.zeilen) {
    TextMitIndex(p, QRectF(links, y, breite, kKopfzeile), Qt::AlignLeft | Qt::AlignTop, z);
    y += kKopfzeile;
  }
  p.setPen(QPen(Qt::black, 0.6));
  p.drawLine(QPointF(links, y), QPointF(links + breite, y));

  p.setPen(Qt::black);
  p.setFont(schriftIn(schrift, 8));
  // Page numbers are 1-based and count every page of the layout passed in.
  p.drawText(QRectF(links, s.height() - raender.bottom() - kFuss, breite, kFuss), Qt::AlignRight | Qt::AlignBottom,
             QStringLiteral("Seite %1 von %2").arg(seite + 1).arg(seiten));
}

Blatt::Blatt(QPageLayout::Orientation ausrichtung) : d_(std::make_unique<Daten>()) {
  d_->ausrichtung = ausrichtung;
}
Blatt::~Blatt() = default;
// A deep copy, so previews that hold a copy are not affected by later changes to this sheet.
Blatt::Blatt(const Blatt& o) : d_(std::make_unique<Daten>(*o.d_)) {}
Blatt& Blatt::operator=(const Blatt& o) {
  if (this != &o) *d_ = *o.d_;
  return *this;
}

void Blatt::setzeKopf(const Blattkopf& kopf) { d_->kopf = kopf; }
void Blatt::setzeRaender(const QMarginsF& punkte) { d_->raender = punkte; }
void Blatt::setzeSchrift(const QFont& schrift) { d_->schrift = schrift; }
void Blatt::setzeDokumentname(const QString& name) { d_->name = name; }

// The adders only record blocks; layout happens on each output call.
void Blatt::ueberschrift(const QString& text, int stufe) { d_->bloecke.emplace_back(Ueberschrift{text, stufe}); }
void Blatt::text(const QString& text) { d_->bloecke.emplace_back(Absatz{text}); }
void Blatt::tabelle(const Tabelle& tabelle) { d_->bloecke.emplace_back(tabelle); }
void Blatt::zeichnung(const QSizeF& groesse, Blattzeichnung malen) {
  d_->bloecke.emplace_back(Zeichnungsblock{groesse, std::move(malen)});
}
void Blatt::bild(const QImage& bild, const QSizeF& groesse) { d_->bloecke.emplace_back(Bildblock{bild, groesse}); }
void Blatt::abstand(double punkte) { d_->bloecke.emplace_back(Abstand{punkte}); }
void Blatt::seitenumbruch() { d_->bloecke.emplace_back(Umbruch{}); }
void Blatt::festeSeite(Blattzeichnung malen) { d_->bloecke.emplace_back(Feste{std::move(malen)}); }

// Zero margins: bemalen places everything itself, measuring from the paper's corner.
QPageLayout Blatt::seitenformat() const {
  return QPageLayout(QPageSize(QPageSize::A4), d_->ausrichtung, QMarginsF(0, 0, 0, 0));
}
QSizeF Blatt::seitengroesse() const { return d_->groesse(); }
QRectF Blatt::rumpf() const { return d_->rumpf(); }
// Lays out the whole sheet just to count its pages.
int Blatt::seitenzahl() const { return int(d_->setzen().size()); }

void Blatt::seiteMalen(QPainter& p, int seite) const {
  const std::vector<Seite> seiten = d_->setzen();
  // Numbers outside the laid-out pages paint nothing; the painter is expected to be in page
  // points.
  if (seite >= 0 && seite < int(seiten.size())) d_->seiteAusgeben(p, seiten, seite);
}

namespace {

struct Maler {
  QPainter& p;
  void operator()(const Schrift& s) const {
    p.setFont(s.font);
    TextMitIndex(p, s.rect, s.flags, s.text);
  }
  void operator()(const Strich& s) const {
    p.setPen(QPen(Qt::black, s.breite));
    p.drawLine(s.linie);
    // The pen goes back to plain black so the next element starts from it.
    p.setPen(Qt::black);
  }
  void operator()(const Flaeche& f) const { p.fillRect(f.rect, f.farbe); }
  void operator()(const Malerei& m) const {
    p.save();
    // Clipped to its rect so the callback cannot paint over other elements; save/restore undo the
    // clip.
    p.setClipRect(m.rect, Qt::IntersectClip);
    m.malen(p, m.rect);
    p.restore();
  }
  void operator()(const Bildteil& b) const { p.drawImage(b.rect, b.bild); }
};

}  // namespace

void Blatt::Daten::seiteAusgeben(QPainter& p, const std::vector<Seite>& seiten, int n) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::LosslessImageRendering, true);
  p.setPen(Qt::black);
  kopfUndFuss(p, n, int(seiten.size()));
  for (const Element& e : seiten[n]) {
    // Pen and brush are reset before each element, so settings one element leaves behind do not
    // reach the next.
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    std::visit(Maler{p}, e);
  }
  p.restore();
}

// Paints pages `von` … `bis` on a paged device of resolution `aufloesung`: the painter's
// unit becomes one point with the origin at the paper's corner, whatever margins the device keeps.
bool Blatt::Daten::bemalen(QPagedPaintDevice& geraet, int aufloesung, int von, int bis) const {
  const std::vector<Seite> seiten = setzen();
  // A negative or too large bis means the last page; von is clamped into 0…bis, e.g. with 3 pages,
  // von 5 and bis 1 become 1 and 1.
  if (bis < 0 || bis >= int(seiten.size())) bis = int(seiten.size()) - 1;
  von = std::clamp(von, 0, bis);
  QPainter p;
  if (!p.begin(&geraet)) return false;
  const QPageLayout layout = geraet.pageLayout();
  const QSizeF s = groesse();
  for (int n = von; n <= bis; ++n) {
    // A new page is started before each page except the first, as the device already opened one.
    if (n > von) geraet.newPage();
    p.resetTransform();
    p.setWindow(QRect(0, 0, qRound(s.width()), qRound(s.height())));
    // The window is the page in points; the viewport is the whole paper in device pixels, shifted
    // by the printable area's corner, so point (0, 0) lands on the paper's corner.
    p.setViewport(layout.fullRectPixels(aufloesung).translated(-layout.paintRectPixels(aufloesung).topLeft()));
    seiteAusgeben(p, seiten, n);
  }
  return p.end();
}

QByteArray Blatt::pdf() const {
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    // The inner scope ends the writer before the buffer's bytes are taken.
    QPdfWriter pdf(&puffer);
    pdf.setPageLayout(seitenformat());
    // At 72 dpi a device pixel is a point: fonts given in points by picture callbacks (charts)
    // keep their size.
    pdf.setResolution(72);
    pdf.setTitle(d_->name);
    pdf.setCreator(d_->kopf.programm);
    // Failure yields an empty array, which alsPdf reports.
    if (!d_->bemalen(pdf, pdf.resolution())) return {};
  }
  return puffer.data();
}

std::optional<QString> Blatt::alsPdf(const QString& pfad) const {
  const QByteArray daten = pdf();
  if (daten.isEmpty()) return Schreibfehler(pfad, QStringLiteral("PDF nicht erzeugt"));
  return DateiSchreiben(pfad, daten);
}

void Blatt::drucken(QPrinter& drucker) const {
  drucker.setPageLayout(seitenformat());
  drucker.setResolution(72);
  if (!d_->name.isEmpty()) drucker.setDocName(d_->name);
  // The printer's range is 1-based and turned into bemalen's 0-based pages; a from-page of 0 means
  // the whole sheet.
  const bool bereich = drucker.printRange() == QPrinter::PageRange && drucker.fromPage() > 0;
  d_->bemalen(drucker, drucker.resolution(), bereich ? drucker.fromPage() - 1 : 0,
                bereich ? drucker.toPage() - 1 : -1);
}

std::optional<QString> Blatt::druckenMitDialog(QWidget* eltern, const QString& titel) const {
  if (auto ziel = DruckzielErfragen(titel)) {
    // An answer that is an empty path means cancel; any other path is written as PDF and no dialog
    // is shown.
    if (ziel->isEmpty()) return std::nullopt;
    return alsPdf(*ziel);
  }
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageLayout(seitenformat());
  if (!d_->name.isEmpty()) drucker.setDocName(d_->name);
  QPrintDialog dialog(&drucker, eltern);
  dialog.setWindowTitle(titel);
  // The dialog offers pages 1 to the sheet's page count.
  dialog.setMinMax(1, seitenzahl());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // "Print to file" goes through the checked write, so a full disk is reported.
  if (drucker.outputFormat() == QPrinter::PdfFormat && !drucker.outputFileName().isEmpty())
    return alsPdf(drucker.outputFileName());
  drucken(drucker);
  return std::nullopt;
}

void Blatt::vorschau(QWidget* eltern, const QString& titel) const {
  // Without anyone at the screen, no dialog is opened and Dialogantwort::fehlt gets the title.
  if (Dialogantwort::istUnbeaufsichtigt()) {
    Dialogantwort::fehlt(titel);
    return;
  }
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setPageLayout(seitenformat());
  QPrintPreviewDialog dialog(&drucker, eltern);
  dialog.setWindowTitle(titel);
  // The dialog paints from a copy taken when it opens.
  const Blatt kopie(*this);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&kopie](QPrinter* p) { kopie.drucken(*p); });
  dialog.exec();
}

QPrintPreviewWidget* Blatt::vorschauWidget(QWidget* eltern) const {
  auto* w = new QPrintPreviewWidget(eltern);
  // The lambda shares ownership of this copy, so the widget can repaint even after this Blatt is
  // gone.
  auto kopie = std::make_shared<Blatt>(*this);
  QObject::connect(w, &QPrintPreviewWidget::paintRequested, w, [kopie](QPrinter* p) { kopie->drucken(*p); });
  return w;
}

}  // namespace wind
