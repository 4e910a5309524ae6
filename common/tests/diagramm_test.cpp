// The chart helper on a plot that is never shown (as on a hidden tab): its look, its range with
// margin, and drawing at explicit sizes into images of screen and of print resolution.
#include "Diagramm.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <qcustomplot.h>
#include <vector>

namespace {

const QColor kRot(255, 0, 0);

bool istRot(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80; }

// Bounding box of the curve's pixels.
QRect roteFlaeche(const QImage& bild) {
  QRect r;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (istRot(bild.pixel(x, y))) r |= QRect(x, y, 1, 1);
  return r;
}

class Diagramm : public ::testing::Test {
 protected:
  void SetUp() override {
    wind::DiagrammEinrichten(plot, QStringLiteral("x [m]"), QStringLiteral("y [kN]"));
    std::vector<double> x, y;
    for (int i = 0; i <= 100; ++i) {
      x.push_back(i / 10.0);
      y.push_back(i / 10.0);
    }
    wind::KurveHinzufuegen(plot, QStringLiteral("Last"), x, y, kRot, 2.0);
    wind::BereichAnpassen(plot, 0.05);
  }
  QCustomPlot plot;
};

TEST_F(Diagramm, BereichMitRandAufAllenAchsen) {
  for (QCPAxis* a : {plot.xAxis, plot.yAxis, plot.xAxis2, plot.yAxis2}) {
    EXPECT_DOUBLE_EQ(a->range().lower, -0.5);
    EXPECT_DOUBLE_EQ(a->range().upper, 10.5);
  }
  EXPECT_EQ(plot.xAxis->label(), QStringLiteral("x [m]"));
  EXPECT_FALSE(plot.legend->visible());
  wind::DiagrammEinrichten(plot, QString(), QString(), true);
  EXPECT_TRUE(plot.legend->visible());
}

TEST_F(Diagramm, BildZeigtKurveInnerhalbDesRandes) {
  const QImage bild = wind::DiagrammAlsBild(plot, QSize(400, 300));
  ASSERT_EQ(bild.size(), QSize(400, 300));
  const QRect kurve = roteFlaeche(bild);
  ASSERT_FALSE(kurve.isEmpty()) << "keine Pixel in der Farbe der Kurve";
  // The layout of the last drawing: the curve starts and ends a margin inside the axis frame.
  const QRect rahmen = plot.axisRect()->rect();
  EXPECT_NEAR(kurve.left(), plot.xAxis->coordToPixel(0.0), 3.0);
  EXPECT_NEAR(kurve.right(), plot.xAxis->coordToPixel(10.0), 3.0);
  EXPECT_GT(kurve.left(), rahmen.left() + 5);
  EXPECT_LT(kurve.right(), rahmen.right() - 5);
  EXPECT_GT(kurve.top(), rahmen.top() + 5);
  EXPECT_LT(kurve.bottom(), rahmen.bottom() - 5);
  EXPECT_GT(kurve.width(), 200);
  EXPECT_EQ(bild.pixelColor(2, 2), QColor(Qt::white));
  EXPECT_TRUE(wind::DiagrammAlsBild(plot, QSize(0, 300)).isNull());
}

TEST_F(Diagramm, GitterGepunktet) {
  ASSERT_EQ(plot.xAxis->grid()->pen().style(), Qt::DotLine);
  ASSERT_EQ(plot.yAxis->grid()->pen().style(), Qt::DotLine);
  const QImage bild = wind::DiagrammAlsBild(plot, QSize(400, 300));
  // Along a vertical grid line away from the curve: dots and gaps alternate.
  const int x = static_cast<int>(std::lround(plot.xAxis->coordToPixel(2.0)));
  const QRect rahmen = plot.axisRect()->rect();
  const int vonY = static_cast<int>(plot.yAxis->coordToPixel(10.0)), bisY = rahmen.bottom() - 2;
  int punkte = 0, luecken = 0;
  for (int y = vonY; y <= bisY; ++y) {
    const QColor c = bild.pixelColor(x, y);
    if (c == QColor(Qt::white))
      ++luecken;
    else if (!istRot(c.rgb()))
      ++punkte;
  }
  EXPECT_GT(punkte, (bisY - vonY) / 5);
  EXPECT_GT(luecken, (bisY - vonY) / 5);
}

// On a device of four times the resolution the drawing is the same, only finer: the frame and
// curve take the same share of the rectangle (labels do not grow with the resolution), and
// nothing is drawn outside the rectangle.
TEST_F(Diagramm, PainterInRechteckUnabhaengigVonAufloesung) {
  const QRect schirm = roteFlaeche(wind::DiagrammAlsBild(plot, QSize(400, 300)));

  QImage druck(QSize(2000, 1500), QImage::Format_ARGB32_Premultiplied);
  druck.fill(Qt::white);
  druck.setDotsPerMeterX(4 * 3780);
  druck.setDotsPerMeterY(4 * 3780);
  {
    QPainter p(&druck);
    p.scale(2.0, 2.0);  // painter units of half a device pixel: the rectangle is 1600 × 1200 px
    wind::DiagrammZeichnen(plot, p, QRectF(100.0, 75.0, 800.0, 600.0));
  }
  const QRect fein = roteFlaeche(druck);
  ASSERT_FALSE(fein.isEmpty());
  const QRect ziel(200, 150, 1600, 1200);
  EXPECT_TRUE(ziel.contains(fein));
  EXPECT_NEAR((fein.left() - ziel.left()) / 1600.0, schirm.left() / 400.0, 0.02);
  EXPECT_NEAR((fein.right() - ziel.left()) / 1600.0, schirm.right() / 400.0, 0.02);
  EXPECT_NEAR((fein.top() - ziel.top()) / 1200.0, schirm.top() / 300.0, 0.02);
  EXPECT_NEAR((fein.bottom() - ziel.top()) / 1200.0, schirm.bottom() / 300.0, 0.02);
  for (const QPoint ecke : {QPoint(5, 5), QPoint(1990, 1490), QPoint(100, 700), QPoint(1900, 700)})
    EXPECT_EQ(druck.pixelColor(ecke), QColor(Qt::white)) << ecke.x() << "," << ecke.y();
}

TEST(DiagrammLeer, OhneDatenEinBereich) {
  QCustomPlot plot;
  wind::DiagrammEinrichten(plot, QString(), QString());
  plot.addGraph();
  wind::BereichAnpassen(plot);
  EXPECT_LT(plot.xAxis->range().lower, plot.xAxis->range().upper);
  EXPECT_FALSE(wind::DiagrammAlsBild(plot, QSize(200, 100)).isNull());
}

}  // namespace
