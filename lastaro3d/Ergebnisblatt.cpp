#include "Ergebnisblatt.h"

#include "Ergebnisbild.h"
#include "MalerAufzeichnung.h"
#include "QtMaler.h"
#include "Zahlentext.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <optional>

namespace lastaro3d {

void ErgebnisbilderMalen(const Zonenlasten& z, const Ansichtswerte& a, const Ergebnisgeraete& geraete,
                         const Ergebnisgroessen& groessen, const QPalette& palette, const QFont& schrift,
                         double strich, int durchsichtig) {
  std::array<std::optional<QPainter>, kErgebnisbilder> maler;
  std::array<std::optional<wind::QtMaler>, kErgebnisbilder> leinwand;
  for (int i = 0; i < kErgebnisbilder; ++i) {
    maler[i].emplace(geraete[i]);
    maler[i]->setFont(schrift);
    leinwand[i].emplace(*maler[i], palette, strich);
    if (i == durchsichtig) leinwand[i]->WeissDurchsichtig(true);
  }
  auto l = [&](int i) { return Leinwand{*leinwand[i], groessen[i]}; };
  Ergebnis_zeichnen(z, a, {l(0), l(1), l(2), l(3), l(4), l(5)});
}

namespace {

// Sheet layout in points (A4 landscape 842 × 595 pt).
constexpr double kRand = 28.0;
constexpr double kSpalteRechts = 640.0;  // input summary and legend
constexpr double kAnsichtBreite = 294.0;
constexpr double kAbstand = 8.0;

// The sheet is painted in points, so a font of n points is n units high.
QFont schriftIn(const QFont& basis, int punkte, bool fett = false) {
  QFont f = basis;
  f.setPixelSize(punkte);
  f.setBold(fett);
  return f;
}

// Picture `bild` of the result page, scaled by `faktor` with its top left corner at (x, y),
// drawn as vectors: the whole drawing pass runs with only this picture's canvas real, the
// others only recorded.
void bildEinsetzen(QPainter& p, const Ergebnisblattinhalt& in, const QPalette& palette, int bild, double x,
                   double y, double faktor, bool rahmen) {
  const Bildgroesse g = in.groessen[bild];
  p.save();
  p.translate(x, y);
  p.scale(faktor, faktor);
  p.setClipRect(QRectF(0, 0, g.breite, g.hoehe));
  p.setFont(in.schrift);
  {
    wind::QtMaler echt(p, palette, 1.0);
    std::array<wind::MalerAufzeichnung, kErgebnisbilder> blind;
    auto l = [&](int i) { return i == bild ? Leinwand{echt, in.groessen[i]} : Leinwand{blind[i], in.groessen[i]}; };
    Ergebnis_zeichnen(in.zonenlasten, in.ansicht, {l(0), l(1), l(2), l(3), l(4), l(5)});
  }
  p.restore();
  if (rahmen) {
    p.save();
    p.setPen(QPen(QColor(160, 160, 160), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(x, y, g.breite * faktor, g.hoehe * faktor));
    p.restore();
  }
}

double textzeile(QPainter& p, double x, double y, const QString& text, const QFont& f) {
  p.setFont(f);
  const QFontMetricsF m(f, p.device());
  p.drawText(QPointF(x, y + m.ascent()), text);
  return m.lineSpacing();
}

}  // namespace

void ErgebnisblattZeichnen(QPainter& p, double breite, const Ergebnisblattinhalt& in) {
  // The pictures on paper have a white button face (no grey panels).
  QPalette papier = in.palette;
  papier.setColor(QPalette::Active, QPalette::Button, Qt::white);

  const QFont basis = in.schrift;
  p.save();
  p.setPen(Qt::black);
  p.setRenderHint(QPainter::Antialiasing, true);

  // Title, date and project.
  const double rechts = breite - kRand;
  textzeile(p, kRand, kRand, QStringLiteral("Lastaro3D – Windlasten auf Gebäude nach DIN 1055-4"),
            schriftIn(basis, 13, true));
  const QFont klein = schriftIn(basis, 8);
  {
    p.setFont(schriftIn(basis, 9));
    const QString datum = QStringLiteral("Datum: ") + in.datum.toString(QStringLiteral("dd.MM.yyyy"));
    p.drawText(QRectF(kRand, kRand, rechts - kRand, 20), Qt::AlignRight | Qt::AlignTop, datum);
  }
  textzeile(p, kRand, kRand + 20,
            QStringLiteral("Projekt: ") +
                (in.projektdatei.isEmpty() ? QStringLiteral("nicht gespeichert") : in.projektdatei),
            schriftIn(basis, 9));
  p.setPen(QPen(Qt::black, 0.6));
  p.drawLine(QPointF(kRand, kRand + 36), QPointF(rechts, kRand + 36));

  // Both building views.
  const bool rueck = in.ansicht.Rueckansicht == 1.0f;
  const QString sicht = rueck ? QStringLiteral(" – Rückansicht") : QStringLiteral(" – Vorderansicht");
  const double yAnsicht = kRand + 44;
  const double faktor = kAnsichtBreite / in.groessen[0].breite;
  const double x2 = kRand + kAnsichtBreite + kAbstand;
  textzeile(p, kRand, yAnsicht, QStringLiteral("Windrichtung 1: Anströmung der Seite B") + sicht, klein);
  textzeile(p, x2, yAnsicht, QStringLiteral("Windrichtung 2: Anströmung der Seite L") + sicht, klein);
  const double yBild = yAnsicht + 12;
  bildEinsetzen(p, in, papier, 0, kRand, yBild, faktor, true);
  bildEinsetzen(p, in, papier, 1, x2, yBild, kAnsichtBreite / in.groessen[1].breite, true);

  // Key panels.
  const double ySchluessel = yBild + in.groessen[0].hoehe * faktor + 8;
  textzeile(p, kRand, ySchluessel, QStringLiteral("Abmessungen der Lastzonen [m]"), schriftIn(basis, 9, true));
  const double yPanel = ySchluessel + 14;
  bildEinsetzen(p, in, papier, 2, kRand, yPanel, faktor, false);
  bildEinsetzen(p, in, papier, 4, x2, yPanel, faktor, false);

  // Internal pressure.
  const double yInnen = yPanel + in.groessen[2].hoehe * faktor + 8;
  textzeile(p, kRand, yInnen, QStringLiteral("Innendruck bei Windanströmung von: [kN/m²]"), schriftIn(basis, 9, true));
  static const char* const kWand[4] = {"vorne", "hinten", "rechts", "links"};
  for (int wand = 0; wand < 4; ++wand)
    textzeile(p, kRand + wand * 150.0, yInnen + 14,
              QString::fromUtf8(kWand[wand]) + QStringLiteral(":  ") +
                  QString::fromStdString(Innendrucktext(in.zonenlasten.Innendruck[wand])),
              schriftIn(basis, 9));

  // Inputs.
  double y = yAnsicht;
  y += textzeile(p, kSpalteRechts, y, QStringLiteral("Eingaben"), schriftIn(basis, 10, true)) + 2;
  for (const auto& [titel, wert] : in.eingaben) {
    textzeile(p, kSpalteRechts, y, titel, klein);
    // Long values wrap within the column.
    const QRectF feld(kSpalteRechts + 78, y, rechts - kSpalteRechts - 78, 100);
    QRectF belegt;
    p.drawText(feld, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, wert, &belegt);
    y += std::max(belegt.height(), QFontMetricsF(klein, p.device()).lineSpacing());
  }

  // Legend.
  y += 12;
  y += textzeile(p, kSpalteRechts, y, QStringLiteral("Winddruck [kN/m²]"), schriftIn(basis, 10, true)) + 2;
  const std::pair<QColor, QString> legende[3] = {
      {QColor(255, 0, 0), QStringLiteral("Druck")},
      {in.palette.color(QPalette::Active, QPalette::Highlight), QStringLiteral("Sog")},
      {QColor(128, 0, 128), QStringLiteral("Druck / Sog")}};
  for (const auto& [farbe, text] : legende) {
    p.setPen(QPen(Qt::black, 0.5));
    p.setBrush(farbe);
    p.drawRect(QRectF(kSpalteRechts, y + 1, 9, 9));
    y += textzeile(p, kSpalteRechts + 15, y, text, schriftIn(basis, 9)) + 3;
  }
  p.restore();
}

namespace {

QPageLayout blattformat() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

}  // namespace

void ErgebnisblattEinrichten(QPrinter& drucker) {
  drucker.setPageLayout(blattformat());
  drucker.setDocName(QStringLiteral("Lastaro3D Ergebnisblatt"));
}

namespace {

// Paints the sheet on a device whose page is A4 landscape, in points.
void aufSeite(QPainter& p, const QRectF& seitePunkte, const Ergebnisblattinhalt& inhalt) {
  p.setWindow(QRect(0, 0, qRound(seitePunkte.width()), qRound(seitePunkte.height())));
  ErgebnisblattZeichnen(p, seitePunkte.width(), inhalt);
}

}  // namespace

void ErgebnisblattDrucken(QPrinter& drucker, const Ergebnisblattinhalt& inhalt) {
  QPainter p(&drucker);
  const QRectF seite = drucker.pageLayout().fullRect(QPageLayout::Point);
  const QRect geraet = drucker.pageLayout().fullRectPixels(drucker.resolution());
  p.setViewport(geraet.translated(-drucker.pageLayout().paintRectPixels(drucker.resolution()).topLeft()));
  aufSeite(p, seite, inhalt);
}

bool ErgebnisblattAlsPdf(const QString& pfad, const Ergebnisblattinhalt& inhalt, QString* fehler) {
  QPdfWriter pdf(pfad);
  pdf.setPageLayout(blattformat());
  pdf.setTitle(QStringLiteral("Lastaro3D Ergebnisblatt"));
  pdf.setCreator(QStringLiteral("Lastaro3D"));
  QPainter p;
  if (!p.begin(&pdf)) {
    if (fehler) *fehler = QStringLiteral("%1 kann nicht geschrieben werden.").arg(pfad);
    return false;
  }
  const QRectF seite = pdf.pageLayout().fullRect(QPageLayout::Point);
  p.setViewport(QRect(0, 0, pdf.width(), pdf.height()));
  aufSeite(p, seite, inhalt);
  return p.end();
}

}  // namespace lastaro3d
