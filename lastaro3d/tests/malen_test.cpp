// The building-view primitives painted through the QPainter painter into pictures of the
// result page's size: every colour a block should have must be there. With the environment
// variable WIND_BILDER_AUSGABE set to a folder, the pictures are also saved there as PNG files
// to look at.

#include "Ansicht.h"
#include "Primitive.h"
#include "QtMaler.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace lastaro3d {
namespace {

constexpr QRgb kHervorhebung = qRgb(0, 120, 215);

// The default building as a duo-pitch roof: 20 × 30 m, eaves 8 m, ridge 12 m.
Ansichtswerte ansicht(float rueckansicht) {
  Ansichtswerte a;
  a.BreiteW1 = 20, a.TiefeW1 = 30, a.BreiteW2 = 30, a.TiefeW2 = 20;
  a.Hoehe1 = 12, a.Hoehe2 = 8;
  a.alpha = std::atan(4.0f / 10.0f);
  a.Rueckansicht = rueckansicht;
  Ansicht_einrichten(a, {505, 457}, {505, 457}, -0.8f, 1.0f);
  return a;
}

// Paints both views with `zeichnen` and counts the pixels of each colour.
struct Bilder {
  QImage bild1{505, 457, QImage::Format_RGB32}, bild2{505, 457, QImage::Format_RGB32};

  Bilder(const Ansichtswerte& a, const std::function<void(Ansichtszeichner&)>& zeichnen) {
    bild1.fill(Qt::white);
    bild2.fill(Qt::white);
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(kHervorhebung));
    palette.setColor(QPalette::Button, QColor(240, 240, 240));
    QPainter p1(&bild1), p2(&bild2);
    p1.setFont(QFont(QStringLiteral("Arial")));
    p2.setFont(QFont(QStringLiteral("Arial")));
    wind::QtMaler m1(p1, palette), m2(p2, palette);
    Ansichtszeichner z(a, m1, m2);
    zeichnen(z);
  }

  static int anzahl(const QImage& bild, QRgb farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
      const QRgb* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
      for (int x = 0; x < bild.width(); ++x) n += (zeile[x] & 0xFFFFFF) == (farbe & 0xFFFFFF);
    }
    return n;
  }

  void speichern(const QString& name) const {
    const QString ordner = qEnvironmentVariable("WIND_BILDER_AUSGABE");
    if (ordner.isEmpty()) return;
    QDir().mkpath(ordner);
    bild1.save(QDir(ordner).filePath(name + "_W1.png"));
    bild2.save(QDir(ordner).filePath(name + "_W2.png"));
  }
};

// Blocks of every kind around the body: wall blocks on the gable walls (view 1) and on the
// gable sides (view 2), roof blocks on both slopes, a flat-roof pair and the dimensions.
void gebaeude(Ansichtszeichner& z) {
  const Ansichtswerte& a = z.werte();
  const float x1 = a.X0W1, y1 = a.Y0W1, x2 = a.X0W2, y2 = a.Y0W2, g = a.AbstandW1, lf = a.LastfaktorW1;
  // View 1: leeward gable block behind, side blocks left, the body, side blocks right, windward in front.
  z.DrFrUW1(x1, y1, a.TiefeW1 + g, a.BreiteW1, 0.5f * lf, a.Hoehe1, 14, -0.5f, a.Rueckansicht == 1 ? 1 : 5);
  z.Quader(x1 - 0.8f * lf - g, y1, 0, 0.8f * lf, 4, a.Hoehe2, 14, -0.8f, 4);
  z.QSDW1(x1, y1 - a.Hoehe2, 0, a.BreiteW1 / 2, 3, a.alpha, -0.9f, 0.2f, 1);
  z.DrFrUW1(x1, y1, 0, a.BreiteW1, a.TiefeW1, a.Hoehe1, 25, 0, 0);
  z.Quader(x1 + a.BreiteW1 + g, y1, 0, 0.8f * lf, 4, a.Hoehe2, 14, -0.8f, 2);
  z.Quader(x1 + a.BreiteW1 + g, y1, 4, 0.5f * lf, 26, a.Hoehe2, 14, -0.5f, 2);
  z.DrFrUW1(x1, y1, -0.7f * lf - g, a.BreiteW1, 0.7f * lf, a.Hoehe2 + 2, 12, 0.7f, a.Rueckansicht == 1 ? 5 : 1);
  z.DrFrOW1(x1 + a.BreiteW1 / 2, y1 - a.Hoehe1, -0.7f * lf - g, a.BreiteW1, 0.7f * lf, 2, 12, 0.7f, 1);
  const float gd = g / 4;
  const float xL = x1 - std::sin(a.alpha) * gd, yL = y1 - a.Hoehe2 - std::cos(a.alpha) * gd;
  z.QSDW1b(xL, yL, 3, a.BreiteW1 / 2, 27, a.alpha, -0.6f, 0.2f, 5);
  z.QSDW1b(xL, yL, 0, 5, 3, a.alpha, -0.9f, 0.2f, 2);
  z.QSDW1b(xL + 5, yL - std::tan(a.alpha) * 5, 0, 5, 3, a.alpha, -0.8f, 0.0f, 3);
  // View 2: leeward eaves wall, gable side blocks left, body, right, windward eaves wall.
  z.Quader2(x2, y2, a.TiefeW2 + g, a.BreiteW2, 0.4f * lf, a.Hoehe2, 14, -0.4f, 5);
  z.SeiteW2(x2 - 0.8f * lf - g, y2, 0, 0.8f * lf, 4, a.Hoehe1, 14, -0.8f, 4);
  z.SeiteW2(x2, y2, 0, a.BreiteW2, a.TiefeW2, a.Hoehe1, 25, 0, 0);
  z.SeiteW2(x2 + a.BreiteW2 + g, y2, 0, 0.8f * lf, 4, a.Hoehe1, 14, -0.8f, 2);
  z.SeiteW2(x2 + a.BreiteW2 + g, y2, 4, 0.5f * lf, 16, a.Hoehe1, 14, -0.5f, 2);
  z.Quader2(x2, y2, -0.7f * lf - g, a.BreiteW2, 0.7f * lf, a.Hoehe2, 12, 0.7f, a.Rueckansicht == 1 ? 5 : 1);
  const float s = std::sin(a.alpha), c = std::cos(a.alpha);
  z.QSDW2(x2, y2 - a.Hoehe1 - c * gd, a.TiefeW2 / 2 + s * gd, a.BreiteW2, 10, -a.alpha, -0.5f, 0, 5);
  z.QSDW2(x2, y2 - a.Hoehe2 - c * gd, -s * gd, a.BreiteW2, 10, a.alpha, -0.6f, 0.2f, 3);
}

TEST(Malen, SatteldachgebaeudeZeigtAlleFarben) {
  for (float rueck : {0.0f, 1.0f}) {
    const Bilder b(ansicht(rueck), gebaeude);
    b.speichern(rueck == 0 ? "satteldach_vorn" : "satteldach_hinten");
    for (const QImage* bild : {&b.bild1, &b.bild2}) {
      const char* name = bild == &b.bild1 ? "Ansicht 1" : "Ansicht 2";
      EXPECT_GT(Bilder::anzahl(*bild, qRgb(128, 128, 128)), 5000) << name << " body";
      EXPECT_GT(Bilder::anzahl(*bild, qRgb(255, 0, 0)), 300) << name << " windward pressure";
      EXPECT_GT(Bilder::anzahl(*bild, kHervorhebung), 1000) << name << " suction";
      EXPECT_GT(Bilder::anzahl(*bild, qRgb(128, 0, 128)), 300) << name << " roof suction with pressure";
      EXPECT_GT(Bilder::anzahl(*bild, qRgb(0, 0, 0)), 500) << name << " outlines and labels";
    }
  }
}

TEST(Malen, QuaderFarbcodesUndBeschriftungAufWeiss) {
  Ansichtswerte a = ansicht(0);
  const Bilder b(a, [&](Ansichtszeichner& z) {
    for (int code = 10; code <= 25; ++code)
      z.Quader(a.X0W1 + (code - 10) * 1.3f, a.Y0W1, 0, 1.2f, 2, 3 + (code % 3), static_cast<float>(code), 0.5f,
               code == 25 ? 5 : 4);
  });
  b.speichern("farbcodes");
  const QRgb farben[] = {qRgb(0, 0, 0),     qRgb(255, 255, 255), qRgb(255, 0, 0),   qRgb(255, 255, 0),
                         kHervorhebung,     qRgb(0, 255, 0),     qRgb(128, 0, 0),   qRgb(128, 128, 0),
                         qRgb(0, 0, 128),   qRgb(0, 128, 0),     qRgb(0, 255, 255), qRgb(0, 128, 128),
                         qRgb(255, 0, 255), qRgb(128, 0, 128),   qRgb(192, 192, 192), qRgb(128, 128, 128)};
  for (int i = 0; i < 16; ++i) EXPECT_GT(Bilder::anzahl(b.bild1, farben[i]), 100) << "code " << 10 + i;
}

}  // namespace
}  // namespace lastaro3d
