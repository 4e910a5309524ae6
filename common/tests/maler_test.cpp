// The painter's pen width, line styles and ellipses on a picture, and their record: a thin
// solid pen draws exactly as before they existed, so the existing drawings stay unchanged.

#include "MalerAufzeichnung.h"
#include "QtMaler.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

namespace {

using wind::Linienart;
using wind::Punkt;

QImage bild(const std::function<void(wind::QtMaler&)>& zeichnen) {
  QImage b(40, 20, QImage::Format_RGB32);
  b.fill(Qt::white);
  QPainter p(&b);
  wind::QtMaler m(p, QPalette());
  zeichnen(m);
  return b;
}

int weissePunkte(const QImage& b, int y) {
  int n = 0;
  for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
  return n;
}

TEST(QtMaler, StiftbreiteLinienstilUndEllipse) {
  const auto linie = [](wind::QtMaler& m) { m.Linie({0, 5}, {39, 5}); };
  const QImage vorher = bild(linie);
  EXPECT_EQ(weissePunkte(vorher, 5), 0);
  // Back to 1 px solid after a wide dashed pen: the same pixels as a fresh painter.
  EXPECT_EQ(bild([&](wind::QtMaler& m) {
              m.Stiftbreite(6);
              m.Linienstil(Linienart::Strichpunkt);
              m.Stiftbreite(1);
              m.Linienstil(Linienart::durchgezogen);
              linie(m);
            }),
            vorher);
  // Dashes and dash-dots leave gaps.
  for (const Linienart art : {Linienart::gestrichelt, Linienart::Strichpunkt}) {
    const QImage b = bild([&](wind::QtMaler& m) {
      m.Linienstil(art);
      linie(m);
    });
    EXPECT_GT(weissePunkte(b, 5), 5);
    EXPECT_LT(weissePunkte(b, 5), 30);
  }
  // A zero-length line in a wide pen is a dot of that width.
  const QImage punkt = bild([](wind::QtMaler& m) {
    m.Stift(wind::farben::Gruen);
    m.Stiftbreite(6);
    m.Linie({17, 10}, {17, 10});
  });
  for (const QPoint q : {QPoint(17, 10), QPoint(15, 10), QPoint(19, 10), QPoint(17, 8), QPoint(17, 12)})
    EXPECT_EQ(punkt.pixel(q), qRgb(0, 128, 0)) << q.x() << "," << q.y();
  for (const QPoint q : {QPoint(12, 10), QPoint(22, 10), QPoint(17, 5), QPoint(17, 15)})
    EXPECT_EQ(punkt.pixel(q), qRgb(255, 255, 255)) << q.x() << "," << q.y();
  // An ellipse is filled with the brush inside its rectangle only.
  const QImage ellipse = bild([](wind::QtMaler& m) {
    m.Pinsel(wind::farben::Rot);
    m.Ellipse(10, 2, 30, 18);
  });
  EXPECT_EQ(ellipse.pixel(20, 10), qRgb(255, 0, 0));
  EXPECT_EQ(ellipse.pixel(11, 3), qRgb(255, 255, 255));
  EXPECT_EQ(ellipse.pixel(5, 10), qRgb(255, 255, 255));
}

// The record keeps pen width and style per call; a painter without ellipses of its own draws a
// polygon inside the rectangle.
TEST(MalerAufzeichnung, StiftbreiteLinienstilEllipse) {
  wind::MalerAufzeichnung m;
  m.Stiftbreite(6);
  m.Linienstil(Linienart::gestrichelt);
  m.Linie({1, 1}, {1, 1});
  m.Ellipse(2, 3, 12, 9);
  ASSERT_EQ(m.aufrufe().size(), 2U);
  EXPECT_EQ(m.aufrufe()[0].stiftbreite, 6);
  EXPECT_EQ(m.aufrufe()[0].linienart, Linienart::gestrichelt);
  EXPECT_EQ(m.aufrufe()[1].art, wind::Malaufruf::Art::Ellipse);
  EXPECT_EQ(m.aufrufe()[1].punkte, (std::vector<Punkt>{{2, 3}, {12, 9}}));

  struct OhneEllipse : wind::MalerAufzeichnung {
    void Ellipse(int l, int o, int r, int u) override { Maler::Ellipse(l, o, r, u); }  // NOLINT(bugprone-parent-virtual-call)
  } p;
  p.Ellipse(2, 3, 12, 9);
  const auto polygone = p.aufrufe(wind::Malaufruf::Art::Polygon);
  ASSERT_EQ(polygone.size(), 1U);
  EXPECT_EQ(polygone[0].punkte.size(), 32U);
  for (const Punkt q : polygone[0].punkte) {
    EXPECT_GE(q.x, 2);
    EXPECT_LE(q.x, 12);
    EXPECT_GE(q.y, 3);
    EXPECT_LE(q.y, 9);
  }
  EXPECT_EQ(polygone[0].punkte[0], (Punkt{12, 6}));
}

}  // namespace
