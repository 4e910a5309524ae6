#include "Ergebnisblatt.h"

#include "Ergebnisbild.h"
#include "MalerAufzeichnung.h"
#include "QtMaler.h"
#include "Zahlentext.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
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

// Sheet layout in points (A4 landscape 842 × 595 pt); the body starts below the header.
constexpr double kRand = 28.0;
constexpr double kSpalteRechts = 612.0;  // input summary and legend, from the left margin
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

// The body of the sheet below the layer's header: views, key panels, internal pressures, inputs
// and legend, laid out from the body's top left corner `r`.
void rumpfZeichnen(QPainter& p, const QRectF& r, const Ergebnisblattinhalt& in) {
  // The pictures on paper have a white button face (no grey panels).
  QPalette papier = in.palette;
  papier.setColor(QPalette::Active, QPalette::Button, Qt::white);

  const QFont basis = in.schrift;
  p.save();
  p.setPen(Qt::black);
  p.setRenderHint(QPainter::Antialiasing, true);

  const double links = r.left(), rechts = r.right(), spalteRechts = links + kSpalteRechts;
  const QFont klein = schriftIn(basis, 8);

  // Both building views.
  const bool rueck = in.ansicht.Rueckansicht == 1.0f;
  const QString sicht = rueck ? QStringLiteral(" – Rückansicht") : QStringLiteral(" – Vorderansicht");
  const double yAnsicht = r.top();
  const double faktor = kAnsichtBreite / in.groessen[0].breite;
  const double x2 = links + kAnsichtBreite + kAbstand;
  textzeile(p, links, yAnsicht, QStringLiteral("Windrichtung 1: Anströmung der Seite B") + sicht, klein);
  textzeile(p, x2, yAnsicht, QStringLiteral("Windrichtung 2: Anströmung der Seite L") + sicht, klein);
  const double yBild = yAnsicht + 12;
  bildEinsetzen(p, in, papier, 0, links, yBild, faktor, true);
  bildEinsetzen(p, in, papier, 1, x2, yBild, kAnsichtBreite / in.groessen[1].breite, true);

  // Key panels.
  const double ySchluessel = yBild + in.groessen[0].hoehe * faktor + 8;
  textzeile(p, links, ySchluessel, QStringLiteral("Abmessungen der Lastzonen [m]"), schriftIn(basis, 9, true));
  const double yPanel = ySchluessel + 14;
  bildEinsetzen(p, in, papier, 2, links, yPanel, faktor, false);
  bildEinsetzen(p, in, papier, 4, x2, yPanel, faktor, false);

  // Internal pressure.
  const double yInnen = yPanel + in.groessen[2].hoehe * faktor + 8;
  textzeile(p, links, yInnen, QStringLiteral("Innendruck bei Windanströmung von: [kN/m²]"), schriftIn(basis, 9, true));
  static const char* const kWand[4] = {"vorne", "hinten", "rechts", "links"};
  for (int wand = 0; wand < 4; ++wand)
    textzeile(p, links + wand * 150.0, yInnen + 14,
              QString::fromUtf8(kWand[wand]) + QStringLiteral(":  ") +
                  QString::fromStdString(Innendrucktext(in.zonenlasten.Innendruck[wand])),
              schriftIn(basis, 9));

  // Inputs.
  double y = yAnsicht;
  y += textzeile(p, spalteRechts, y, QStringLiteral("Eingaben"), schriftIn(basis, 10, true)) + 2;
  for (const auto& [titel, wert] : in.eingaben) {
    textzeile(p, spalteRechts, y, titel, klein);
    // Long values wrap within the column.
    const QRectF feld(spalteRechts + 78, y, rechts - spalteRechts - 78, 100);
    QRectF belegt;
    p.drawText(feld, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, wert, &belegt);
    y += std::max(belegt.height(), QFontMetricsF(klein, p.device()).lineSpacing());
  }

  // Legend.
  y += 12;
  y += textzeile(p, spalteRechts, y, QStringLiteral("Winddruck [kN/m²]"), schriftIn(basis, 10, true)) + 2;
  const std::pair<QColor, QString> legende[3] = {
      {QColor(255, 0, 0), QStringLiteral("Druck")},
      {in.palette.color(QPalette::Active, QPalette::Highlight), QStringLiteral("Sog")},
      {QColor(128, 0, 128), QStringLiteral("Druck / Sog")}};
  for (const auto& [farbe, text] : legende) {
    p.setPen(QPen(Qt::black, 0.5));
    p.setBrush(farbe);
    p.drawRect(QRectF(spalteRechts, y + 1, 9, 9));
    y += textzeile(p, spalteRechts + 15, y, text, schriftIn(basis, 9)) + 3;
  }
  p.restore();
}

}  // namespace

wind::Blatt ErgebnisblattErstellen(const Ergebnisblattinhalt& inhalt) {
  wind::Blatt blatt(QPageLayout::Landscape);
  blatt.setzeRaender(QMarginsF(kRand, kRand, kRand, kRand));
  blatt.setzeSchrift(inhalt.schrift);
  blatt.setzeDokumentname(QStringLiteral("Lastaro3D Ergebnisblatt"));
  blatt.setzeKopf({QStringLiteral("Lastaro3D"), QStringLiteral("Windlasten auf Gebäude nach DIN 1055-4"), inhalt.datum,
                   {QStringLiteral("Projekt: ") +
                    (inhalt.projektdatei.isEmpty() ? QStringLiteral("nicht gespeichert") : inhalt.projektdatei)}});
  blatt.festeSeite([inhalt](QPainter& p, const QRectF& r) { rumpfZeichnen(p, r, inhalt); });
  return blatt;
}

bool ErgebnisblattAlsPdf(const QString& pfad, const Ergebnisblattinhalt& inhalt, QString* fehler) {
  const std::optional<QString> grund = ErgebnisblattErstellen(inhalt).alsPdf(pfad);
  if (grund && fehler) *fehler = *grund;
  return !grund;
}

std::optional<QString> ErgebnisblattDruckdialog(QWidget* eltern, const Ergebnisblattinhalt& inhalt) {
  return ErgebnisblattErstellen(inhalt).druckenMitDialog(eltern, QStringLiteral("Ergebnisblatt drucken"));
}

}  // namespace lastaro3d
