#include "Blatt.h"
#include "Dialoge.h"
#include "Pdftext.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A table of `n` rows "Zeile-1" … on a portrait sheet with a header of one further line.
wind::Blatt tabellenblatt(int n) {
  wind::Blatt b;
  b.setzeKopf({QStringLiteral("Testprogramm"), QStringLiteral("Tabellenblatt"), QDate(2026, 1, 2),
               {QStringLiteral("Projekt: Halle 3")}});
  b.ueberschrift(QStringLiteral("Ergebnisse"));
  b.text(QStringLiteral("Die Tabelle reicht über mehrere Seiten."));
  wind::Tabelle t;
  t.spalten = {{QStringLiteral("Nr"), 40, Qt::AlignRight},
               {QStringLiteral("Bezeichnung"), 0, Qt::AlignLeft},
               {QStringLiteral("Wert [kN/m²]"), 90, Qt::AlignRight}};
  for (int i = 1; i <= n; ++i)
    t.zeilen << QStringList{QString::number(i), QStringLiteral("Zeile-%1").arg(i), QString::number(i * 0.25, 'f', 2)};
  b.tabelle(t);
  return b;
}

}  // namespace

// Rows flow over three pages: every page has the header, the table's header row and
// "Seite n von 3"; each row appears once, in order.
TEST(Blatt, TabelleUeberDreiSeiten) {
  if (!wind::test::PopplerDa()) GTEST_SKIP() << "pdftotext (poppler-utils) fehlt";
  const wind::Blatt b = tabellenblatt(120);
  ASSERT_EQ(b.seitenzahl(), 3);
  QTemporaryDir ordner;
  const QString pdf = ordner.filePath(QStringLiteral("tabelle.pdf"));
  ASSERT_EQ(b.alsPdf(pdf), std::nullopt);

  QList<int> zeilen;
  for (int s = 1; s <= 3; ++s) {
    const QString text = wind::test::PdfText(pdf, s);
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von 3").arg(s)));
    EXPECT_TRUE(text.contains(QStringLiteral("Testprogramm – Tabellenblatt")));
    EXPECT_TRUE(text.contains(QStringLiteral("Datum: 02.01.2026")));
    EXPECT_TRUE(text.contains(QStringLiteral("Projekt: Halle 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("Bezeichnung")) && text.contains(QStringLiteral("Wert [kN/m²]")));
    EXPECT_EQ(text.contains(QStringLiteral("Ergebnisse")), s == 1);
    for (const auto& m : QRegularExpression(QStringLiteral("Zeile-(\\d+)")).globalMatch(text))
      zeilen << m.captured(1).toInt();
  }
  QList<int> soll;
  for (int i = 1; i <= 120; ++i) soll << i;
  EXPECT_EQ(zeilen, soll);
  EXPECT_TRUE(wind::test::PdfText(pdf, 4).isEmpty());
}

// Picture callbacks get the rect they were placed at, in points, on every output; an oversize
// picture shrinks to the body; a fixed page gets the whole body and stands alone.
TEST(Blatt, ZeichnungErhaeltIhrRechteck) {
  struct Aufruf {
    QRectF rect;
    QRectF aufGeraetInZoll;  // the rect on the device, in inches from the paper's corner
    int dpi;
  };
  QList<Aufruf> aufrufe;
  auto aufzeichnen = [&aufrufe](QPainter& p, const QRectF& r) {
    const double dpi = p.device()->logicalDpiX();
    const QRectF g = p.combinedTransform().mapRect(r);
    aufrufe << Aufruf{r, QRectF(g.topLeft() / dpi, g.size() / dpi), p.device()->logicalDpiY()};
    p.fillRect(r, Qt::red);
  };
  wind::Blatt b(QPageLayout::Landscape);
  b.setzeKopf({QStringLiteral("Test"), QStringLiteral("Bilder"), QDate(2026, 1, 2), {}});
  b.ueberschrift(QStringLiteral("Ansicht"));
  b.zeichnung(QSizeF(200, 100), aufzeichnen);
  b.zeichnung(QSizeF(4000, 100), aufzeichnen);
  b.text(QStringLiteral("vor der festen Seite"));
  b.festeSeite(aufzeichnen);
  b.text(QStringLiteral("nach der festen Seite"));
  ASSERT_EQ(b.seitenzahl(), 3);
  const QRectF rumpf = b.rumpf();
  EXPECT_EQ(b.seitengroesse(), QSizeF(842, 595));

  ASSERT_FALSE(b.pdf().isEmpty());
  ASSERT_EQ(aufrufe.size(), 3);
  EXPECT_EQ(aufrufe[0].rect.size(), QSizeF(200, 100));
  EXPECT_EQ(aufrufe[0].rect.left(), rumpf.left());
  EXPECT_GT(aufrufe[0].rect.top(), rumpf.top() + 10);  // below the heading
  EXPECT_DOUBLE_EQ(aufrufe[1].rect.width(), rumpf.width());
  EXPECT_DOUBLE_EQ(aufrufe[1].rect.height(), 100 * rumpf.width() / 4000);
  EXPECT_GE(aufrufe[1].rect.top(), aufrufe[0].rect.bottom());
  EXPECT_EQ(aufrufe[2].rect, rumpf);
  // Point-size fonts of a chart keep their size only at 72 dpi.
  for (const Aufruf& a : aufrufe) EXPECT_EQ(a.dpi, 72);

  // A printer of high resolution: the same rects at the same place on paper.
  QTemporaryDir ordner;
  const QList<Aufruf> pdfAufrufe = aufrufe;
  aufrufe.clear();
  QPrinter drucker(QPrinter::HighResolution);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(ordner.filePath(QStringLiteral("gedruckt.pdf")));
  b.drucken(drucker);
  ASSERT_EQ(aufrufe.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(aufrufe[i].rect, pdfAufrufe[i].rect);
    EXPECT_EQ(aufrufe[i].dpi, 72);
    const QRectF soll(aufrufe[i].rect.topLeft() / 72, aufrufe[i].rect.size() / 72);
    EXPECT_NEAR(aufrufe[i].aufGeraetInZoll.left(), soll.left(), 0.01);
    EXPECT_NEAR(aufrufe[i].aufGeraetInZoll.top(), soll.top(), 0.01);
    EXPECT_NEAR(aufrufe[i].aufGeraetInZoll.width(), soll.width(), 0.01);
  }

  // Painted on an image of the page's size in points, the picture covers exactly its rect.
  aufrufe.clear();
  QImage seite(842, 595, QImage::Format_RGB32);
  seite.fill(Qt::white);
  {
    QPainter p(&seite);
    b.seiteMalen(p, 0);
  }
  const QRect r = pdfAufrufe[0].rect.toRect();
  EXPECT_EQ(seite.pixelColor(r.center()), QColor(Qt::red));
  EXPECT_EQ(seite.pixelColor(r.right() + 3, r.center().y()), QColor(Qt::white));
}

// The print dialog never waits unattended: a project step's answer is the PDF to write, ""
// cancels, no answer is reported as missing; the preview likewise.
TEST(Blatt, DruckdialogNimmtDieAntwort) {
  namespace antwort = wind::Dialogantwort;
  const wind::Blatt b = tabellenblatt(60);
  QTemporaryDir ordner;
  const QString pdf = ordner.filePath(QStringLiteral("gedruckt.pdf"));
  antwort::unbeaufsichtigt(true);
  antwort::setzen(pdf);
  EXPECT_EQ(b.druckenMitDialog(nullptr, QStringLiteral("Blatt drucken")), std::nullopt);
  EXPECT_TRUE(QFile(pdf).size() > 1000);
  EXPECT_FALSE(antwort::nehmen());

  antwort::setzen(QString());
  EXPECT_EQ(b.druckenMitDialog(nullptr, QStringLiteral("Blatt drucken")), std::nullopt);
  EXPECT_EQ(antwort::fehlendeNehmen(), std::nullopt);

  antwort::setzen(QStringLiteral("/dev/full"));
  const auto fehler = b.druckenMitDialog(nullptr, QStringLiteral("Blatt drucken"));
  ASSERT_TRUE(fehler);
  EXPECT_TRUE(fehler->contains(QStringLiteral("/dev/full")));

  EXPECT_EQ(b.druckenMitDialog(nullptr, QStringLiteral("Blatt drucken")), std::nullopt);
  EXPECT_EQ(antwort::fehlendeNehmen(), QStringLiteral("Blatt drucken"));
  b.vorschau(nullptr, QStringLiteral("Seitenansicht"));
  EXPECT_EQ(antwort::fehlendeNehmen(), QStringLiteral("Seitenansicht"));
  antwort::unbeaufsichtigt(false);

  // The preview shows the sheet's pages.
  std::unique_ptr<QPrintPreviewWidget> vorschau(b.vorschauWidget(nullptr));
  vorschau->updatePreview();
  EXPECT_EQ(vorschau->pageCount(), b.seitenzahl());
  EXPECT_EQ(b.seitenzahl(), 2);
}

// A title too long for the header line beside the date gets smaller and stays whole; one far
// too long is shortened with "…"; the date stays readable in both.
TEST(Blatt, LangerTitelNebenDemDatum) {
  if (!wind::test::PopplerDa()) GTEST_SKIP() << "pdftotext (poppler-utils) fehlt";
  const QString lang = QStringLiteral("Funkmast Hohe Warte, Abschnitt 4 (40 m bis 60 m)");
  const QString zuLang = QStringLiteral("Sehr langer Titel ") + QString(QStringLiteral("x")).repeated(150) + QStringLiteral("ENDE");
  QTemporaryDir ordner;
  for (const QString& titel : {lang, zuLang}) {
    wind::Blatt b;
    b.setzeKopf({QStringLiteral("Testprogramm"), titel, QDate(2026, 1, 2), {}});
    b.text(QStringLiteral("Inhalt"));
    const QString pdf = ordner.filePath(QStringLiteral("titel.pdf"));
    ASSERT_EQ(b.alsPdf(pdf), std::nullopt);
    const QString text = wind::test::PdfText(pdf, 1, QStringLiteral("-raw"));
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("Datum: 02.01.2026")));
    if (titel == lang) {
      EXPECT_TRUE(text.contains(QStringLiteral("Testprogramm – ") + lang));
    } else {
      EXPECT_TRUE(text.contains(QStringLiteral("Testprogramm – Sehr langer Titel xxx")));
      EXPECT_TRUE(text.contains(QStringLiteral("…")));
      EXPECT_FALSE(text.contains(QStringLiteral("ENDE")));
    }
  }
}

// "_{…}" in a sheet's texts is a subscript: printed lowered and smaller, never as markup; an
// unclosed "_{" stays as typed.
TEST(Blatt, Index) {
  EXPECT_EQ(wind::OhneIndexzeichen(QStringLiteral("c_{pe,10} = q_{p}(z_{e})")), QStringLiteral("cpe,10 = qp(ze)"));
  EXPECT_EQ(wind::OhneIndexzeichen(QStringLiteral("a_b, x_{1")), QStringLiteral("a_b, x_{1"));
  if (!wind::test::PopplerDa()) GTEST_SKIP() << "pdftotext (poppler-utils) fehlt";
  wind::Blatt b;
  b.setzeKopf({QStringLiteral("Testprogramm"), QStringLiteral("Index"), QDate(2026, 1, 2), {QStringLiteral("v_{ref} im Kopf")}});
  b.text(QStringLiteral("Beiwert c_{pe,10} im Text"));
  wind::Tabelle t;
  t.spalten = {{QStringLiteral("q_{p}(z_{e})"), 0, Qt::AlignRight}, {QStringLiteral("w"), 0, Qt::AlignLeft}};
  t.zeilen << QStringList{QStringLiteral("w_{e,1}"), QStringLiteral("x")};
  b.tabelle(t);
  QTemporaryDir ordner;
  const QString pdf = ordner.filePath(QStringLiteral("index.pdf"));
  ASSERT_EQ(b.alsPdf(pdf), std::nullopt);
  const QString text = wind::test::PdfText(pdf, 1);
  EXPECT_FALSE(text.contains(QStringLiteral("_{"))) << text.toStdString();
  for (const char* t : {"vref im Kopf", "cpe,10 im Text", "qp(ze)", "we,1"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();

  // The subscript sits lower and is smaller than the text it follows.
  QImage bild(QSize(400, 100), QImage::Format_RGB32);
  bild.fill(Qt::white);
  QPainter p(&bild);
  QFont f = p.font();
  f.setPixelSize(40);
  p.setFont(f);
  p.setPen(Qt::black);
  wind::TextMitIndex(p, QRectF(0, 0, 400, 100), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("H_{HHH}"));
  p.end();
  // Rows of ink: the first letter alone, then the subscript to its right.
  auto tinte = [&](int x0, int x1) {
    int oben = 100, unten = -1;
    for (int y = 0; y < 100; ++y)
      for (int x = x0; x < x1; ++x)
        if (qGray(bild.pixel(x, y)) < 128) {
          oben = std::min(oben, y);
          unten = std::max(unten, y);
        }
    return std::pair{oben, unten};
  };
  const QFontMetrics m(f);
  const int h = m.horizontalAdvance(QStringLiteral("H"));
  const auto [o1, u1] = tinte(0, h);
  const auto [o2, u2] = tinte(h + 1, 400);
  EXPECT_GT(o2, o1);
  EXPECT_GT(u2, u1);
  EXPECT_LT(u2 - o2, u1 - o1);
}
