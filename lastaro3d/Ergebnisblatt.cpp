#include "Ergebnisblatt.h"

#include "Blatteingaben.h"
#include "Blattwerte.h"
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

// Width of the body of an A4 portrait page with the layer's margins of 15 mm, in points.
constexpr double kRumpfbreite = 595.0 - 2 * 42.5;
// The standard and its edition, before each clause the sheet cites.
const QString kNorm = QStringLiteral("DIN 1055-4:2005-03");

QString zahl(float w, int d) { return QString::fromStdString(wind::Format(w, 1, d)); }
QString qs(const char* s) { return QString::fromUtf8(s); }

// Picture `bild` of the result page with view `a`, scaled by `faktor` with its top left corner
// at (x, y), drawn as vectors: the whole drawing pass runs with only this picture's canvas real,
// the others only recorded.
void bildEinsetzen(QPainter& p, const Ergebnisblattinhalt& in, const Ansichtswerte& a, const QPalette& palette,
                   int bild, double x, double y, double faktor, bool rahmen) {
  const Bildgroesse g = in.groessen[bild];
  p.save();
  p.translate(x, y);
  p.scale(faktor, faktor);
  // Image2 lies over Image1 on screen and writes its q_p label a little left of its own edge.
  const double links = bild == 1 ? -40.0 : 0.0;
  p.setClipRect(QRectF(links, 0, g.breite - links, g.hoehe));
  p.setFont(in.schrift);
  {
    wind::QtMaler echt(p, palette, 1.0);
    std::array<wind::MalerAufzeichnung, kErgebnisbilder> blind;
    auto l = [&](int i) { return i == bild ? Leinwand{echt, in.groessen[i]} : Leinwand{blind[i], in.groessen[i]}; };
    Ergebnis_zeichnen(in.zonenlasten, a, {l(0), l(1), l(2), l(3), l(4), l(5)});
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

QFont schriftIn(const QFont& basis, int punkte, bool fett = false) {
  QFont f = basis;
  f.setPixelSize(punkte);
  f.setBold(fett);
  return f;
}

// The pictures on paper have a white button face (no grey panels).
QPalette papier(const QPalette& palette) {
  QPalette p = palette;
  p.setColor(QPalette::Active, QPalette::Button, Qt::white);
  return p;
}

// Picture `bild` with a caption above it, at `mass` of its size and centred on the body.
void bildBlock(wind::Blatt& blatt, const Ergebnisblattinhalt& in, const Ansichtswerte& a, int bild,
               const QString& titel, double mass, bool rahmen) {
  const Bildgroesse g = in.groessen[bild];
  constexpr double kKopf = 14.0;
  blatt.zeichnung(QSizeF(kRumpfbreite, kKopf + g.hoehe * mass),
                  [in, a, bild, titel, mass, rahmen, g](QPainter& p, const QRectF& r) {
                    const double f = r.width() / kRumpfbreite;  // the layer shrinks a drawing wider than the body
                    p.save();
                    p.translate(r.topLeft());
                    p.scale(f, f);
                    p.setRenderHint(QPainter::Antialiasing, true);
                    p.setPen(Qt::black);
                    p.setFont(schriftIn(in.schrift, 10, true));
                    const double x = (kRumpfbreite - g.breite * mass) / 2;
                    p.drawText(QRectF(x, 0, g.breite * mass, kKopf), Qt::AlignLeft | Qt::AlignTop, titel);
                    bildEinsetzen(p, in, a, papier(in.palette), bild, x, kKopf, mass, rahmen);
                    p.restore();
                  });
}

// The zones present on the side walls: B and C only where the layout has them.
bool wandzoneDa(const Richtungswerte& w, int zone) {
  if (zone == 1) return w.LaengeB > 0.0f;
  if (zone == 2) return w.LaengeC > 0.0f;
  return true;
}

// The strips of a direction from the top down: indices into ze.
QList<int> streifenVonOben(const Richtungswerte& w) {
  QList<int> k;
  for (int i = 0; i < w.Streifen && i < 7; ++i) k << i;
  std::sort(k.begin(), k.end(), [&](int a, int b) { return w.ze[a] > w.ze[b]; });
  return k;
}

void richtungAbschnitt(wind::Blatt& blatt, const Ergebnisblattinhalt& in, const Ansichtswerte& ansicht,
                       const Richtungsbeiwerte& b, Richtung richtung) {
  const Zonenlasten& z = in.zonenlasten;
  const Lasteingaben& e = z.eingaben;
  const Richtungswerte& w = richtung == Richtung::W1 ? z.W1 : z.W2;
  const bool w1 = richtung == Richtung::W1;
  blatt.ueberschrift(w1 ? qs("Windrichtung 1: Anströmung der Giebelwand (Seite B)")
                        : qs("Windrichtung 2: Anströmung der Traufwand (Seite L)"));
  blatt.text(qs("Breite quer zum Wind b = %1 m, Tiefe d = %2 m, Höhe h = %3 m; e = min(b; 2h) = %4 m; "
                "h/d = %5; e/d = %6.")
                 .arg(zahl(w.Breite, 2), zahl(w.Tiefe, 2), zahl(e.Hoehe1, 2), zahl(w.e, 2), zahl(w.hd, 3),
                      zahl(w.ed, 3)));
  QStringList laengen;
  const float laenge[3] = {w.LaengeA, w.LaengeB, w.LaengeC};
  for (int i = 0; i < 3; ++i)
    if (laenge[i] > 0.0f) laengen << qs("%1 = %2 m").arg(QString::fromLatin1(kWandzonen[i]), zahl(laenge[i], 2));
  blatt.text(qs("Zonenlängen der Seitenwände ab der Luvkante: ") + laengen.join(QStringLiteral(", ")) +
             qs("; D luvseitige, E leeseitige Wand."));
  // The zone key of this direction (Image6 or Image8 of the result page).
  const int schluessel = w1 ? 2 : 4;
  bildBlock(blatt, in, ansicht, schluessel, qs("Abmessungen der Lastzonen [m]"),
            std::min(1.0, kRumpfbreite / in.groessen[schluessel].breite), false);

  // Walls.
  blatt.ueberschrift(qs("Wände – ") + kNorm + qs(", 12.1.2, Tab. 3; Höhenstreifen Bild 3"), 3);
  const bool solariEigen = e.wahl.verfahren == Verfahren::Solari &&
                           (b.qpZone[3] != b.qpZone[0] || b.qpZone[4] != b.qpZone[0]);
  wind::Tabelle t;
  t.spalten = {{qs("Streifen"), 62, Qt::AlignLeft},
               {qs("z_{e} [m]"), 48, Qt::AlignRight},
               {qs("q_{p}(z_{e}) [kN/m²]"), 92, Qt::AlignRight}};
  for (int zone = 0; zone < 5; ++zone) t.spalten.append({QString::fromLatin1(kWandzonen[zone]), 0, Qt::AlignRight});
  QStringList beiwerte = {qs("c_{pe}"), QString(), QString()};
  for (int zone = 0; zone < 5; ++zone) beiwerte << (wandzoneDa(w, zone) ? zahl(b.cpe[zone], 3) : qs("–"));
  t.zeilen << beiwerte;
  const QList<int> streifen = streifenVonOben(w);
  for (int k : streifen) {
    // Strip numbers from the bottom: the lowest is 1, the top strip the highest number.
    const int nummer = k == 0 ? 1 : k == 1 ? w.Streifen : k;
    QStringList zeile = {qs("w_{e}, %1").arg(nummer), zahl(w.ze[k], 2), zahl(b.qp[k], 3)};
    for (int zone = 0; zone < 5; ++zone) zeile << (wandzoneDa(w, zone) ? zahl(w.w[zone][k], 3) : qs("–"));
    t.zeilen << zeile;
  }
  blatt.tabelle(t);
  QString text = qs("w_{e} = c_{pe} · q_{p}(z_{e}) [kN/m²]; c_{pe} für A = %1 m² (12.1.1).").arg(zahl(e.Area, 1));
  if (solariEigen) {
    // The Solari method gives the windward and the leeward wall their own decay factors.
    QStringList teile;
    for (int zone : {3, 4}) {
      QStringList werte;
      for (int k : streifen) werte << zahl(b.qpZone[zone][k], 3);
      teile << qs("Zone %1: %2").arg(QString::fromLatin1(kWandzonen[zone]), werte.join(QStringLiteral(" / ")));
    }
    text += qs(" Verfahren nach Solari, D und E mit eigenem Abklingfaktor, q_{p}(z_{e}) von oben nach unten: ") +
            teile.join(QStringLiteral("; ")) + qs(" kN/m².");
  }
  blatt.text(text);

  // Roof.
  QString dach;
  if (e.satteldach) {
    dach = qs("Satteldach – ") + kNorm + qs(", 12.1.5, Tab. 6; Dachneigung α = %1°").arg(zahl(e.alphaGrad, 1));
  } else {
    dach = qs("Flachdach – ") + kNorm + qs(", 12.1.3, Tab. 4; ");
    switch (e.Attika) {
      case Traufart::Attika: dach += qs("Attika, h_{p}/h = %1").arg(zahl(z.ZusatzDach, 3)); break;
      case Traufart::abgerundet: dach += qs("abgerundete Traufe, r/h = %1").arg(zahl(z.ZusatzDach, 3)); break;
      case Traufart::abgeschraegt: dach += qs("abgeschrägte Traufe, α = %1°").arg(zahl(z.ZusatzDach, 1)); break;
      case Traufart::scharfkantig: dach += qs("scharfkantige Traufe"); break;
    }
  }
  blatt.ueberschrift(dach, 3);
  blatt.text(qs("q_{p}(h) = %1 kN/m² (h = %2 m); c_{pe} = c_{pe,1} + (c_{pe,10} − c_{pe,1}) · lg A für A = %3 m² "
                "(12.1.1); w_{e} = c_{pe} · q_{p}(h).")
                 .arg(zahl(b.qpDach, 3), zahl(e.Hoehe1, 2), zahl(e.Area, 1)));
  wind::Tabelle d;
  d.spalten = {{qs("Zone"), 110, Qt::AlignLeft},
               {qs("c_{pe,10}"), 0, Qt::AlignRight},
               {qs("c_{pe,1}"), 0, Qt::AlignRight},
               {qs("c_{pe} (A = %1 m²)").arg(zahl(e.Area, 1)), 0, Qt::AlignRight},
               {qs("w_{e} [kN/m²]"), 0, Qt::AlignRight}};
  for (int i = 0; i < 10; ++i) {
    if (!Dachzone(z, richtung, i)) continue;
    // kDachzonen: "F-" suction, "F+" pressure, …
    const bool sog = kDachzonen[i][1] == '-';
    d.zeilen << QStringList{QString(QLatin1Char(kDachzonen[i][0])) + (sog ? qs(" – Sog") : qs(" – Druck")),
                            zahl(b.cpe10[i], 3), zahl(b.cpe1[i], 3), zahl(b.cpeDach[i], 3), zahl(w.wDach[i], 3)};
  }
  blatt.tabelle(d);
}

void innendruckAbschnitt(wind::Blatt& blatt, const Zonenlasten& z, const Blattwerte& b) {
  const Lasteingaben& e = z.eingaben;
  blatt.ueberschrift(qs("Innendruck – ") + kNorm + qs(", 12.1.8"));
  if (!e.oeffnungen) {
    blatt.text(qs("Keine Öffnungen > 1 % je Wandfläche: ohne Innendruck gerechnet."));
    return;
  }
  if (z.oeffnungenUnter1Prozent) {
    blatt.text(qs("Keine Öffnungen > 1 %: der Öffnungsanteil ist in allen Außenwänden kleiner als 1 %; bei "
                  "gleichmäßig verteilten Öffnungen ist der Innendruck nicht zu berücksichtigen."));
    return;
  }
  blatt.text(qs("μ = Fläche der Öffnungen im Lee und parallel zum Wind / Fläche aller Öffnungen; "
                "w_{i} = c_{pi} · q_{p}(h)."));
  wind::Tabelle t;
  t.spalten = {{qs("Wind auf"), 0, Qt::AlignLeft},       {qs("Öffnungen [m²]"), 72, Qt::AlignRight},
               {qs("μ"), 48, Qt::AlignRight},             {qs("q_{p}(h) [kN/m²]"), 78, Qt::AlignRight},
               {qs("c_{pi} (+)"), 50, Qt::AlignRight},    {qs("w_{i} (+) [kN/m²]"), 78, Qt::AlignRight},
               {qs("c_{pi} (−)"), 50, Qt::AlignRight},    {qs("w_{i} (−) [kN/m²]"), 78, Qt::AlignRight}};
  const float luv[4] = {e.OefGw1, e.OefGw2, e.OefTw1, e.OefTw2};
  for (int wand = 0; wand < 4; ++wand) {
    const Innendruckbeiwerte& i = b.innen[wand];
    t.zeilen << QStringList{QString::fromLatin1(kWandnamen[wand]),
                            zahl(luv[wand], 2),
                            zahl(i.mu, 3),
                            zahl(i.qp, 3),
                            zahl(i.cpiPlus, 3),
                            zahl(z.Innendruck[wand][0], 3),
                            zahl(i.cpiMinus, 3),
                            zahl(z.Innendruck[wand][1], 3)};
  }
  blatt.tabelle(t);
}

}  // namespace

wind::Blatt ErgebnisblattErstellen(const Ergebnisblattinhalt& in) {
  wind::Blatt blatt(QPageLayout::Portrait);
  blatt.setzeSchrift(in.schrift);
  blatt.setzeDokumentname(QStringLiteral("Lastaro3D Ergebnisblatt"));
  auto oderStrich = [](const QString& t) { return t.isEmpty() ? qs("–") : t; };
  const QString programm = in.version.isEmpty() ? qs("Lastaro3D") : qs("Lastaro3D %1").arg(in.version);
  blatt.setzeKopf({programm, in.titel.isEmpty() ? qs("Windlasten auf Gebäude nach DIN 1055-4") : in.titel, in.datum,
                   {qs("Position: ") + oderStrich(in.position) + qs("    Bearbeiter: ") + oderStrich(in.bearbeiter),
                    qs("Windlasten auf Gebäude nach ") + kNorm + qs(" · Projekt: ") +
                        (in.projektdatei.isEmpty() ? qs("nicht gespeichert") : in.projektdatei)}});

  const Zonenlasten& z = in.zonenlasten;
  const Blattwerte b = Beiwerte(z);

  blatt.ueberschrift(qs("Eingaben"));
  wind::Tabelle eingaben;
  eingaben.kopfzeile = false;
  eingaben.spalten = {{QString(), 190, Qt::AlignLeft}, {QString(), 0, Qt::AlignLeft}};
  for (const auto& [titel, wert] : in.eingaben) eingaben.zeilen << QStringList{titel, wert};
  blatt.tabelle(eingaben);

  blatt.ueberschrift(qs("Hinweise"));
  if (in.hinweise.empty()) blatt.text(qs("Keine."));
  // The caveats name c_t in plain text; the sheet writes it with its subscript.
  for (const std::string& h : in.hinweise)
    blatt.text(qs("– ") + QString::fromStdString(h).replace(QStringLiteral("c_t"), QStringLiteral("c_{t}")));

  // With the openings it depends on, before the pages of the two directions.
  innendruckAbschnitt(blatt, z, b);

  // Each wind direction starts a page, so that its zone key and tables stand together.
  const Bildgroesse g1 = in.groessen[0], g2 = in.groessen[1];
  const Ansichtswerte vorne = Ansicht_einrichten(z, {g1.breite, g1.hoehe}, {g2.breite, g2.hoehe}, {false, kZoomStart});
  blatt.seitenumbruch();
  richtungAbschnitt(blatt, in, vorne, b.W1, Richtung::W1);
  blatt.seitenumbruch();
  richtungAbschnitt(blatt, in, vorne, b.W2, Richtung::W2);

  // Both directions from the front and from the rear: above 27° the far slope of a duo-pitch
  // roof hides behind the body in one of them.
  blatt.seitenumbruch();
  blatt.ueberschrift(qs("Ansichten"));
  blatt.text(qs("Rot Druck, blau Sog, violett Druck oder Sog; Werte w_{e} in kN/m²."));
  // Two views to a page, as large as that allows.
  const double mass = std::min(kRumpfbreite / g1.breite, 300.0 / g1.hoehe);
  for (bool rueck : {false, true}) {
    const Ansichtswerte a = Ansicht_einrichten(z, {g1.breite, g1.hoehe}, {g2.breite, g2.hoehe}, {rueck, kZoomStart});
    const QString sicht = rueck ? qs(" – Rückansicht") : qs(" – Vorderansicht");
    bildBlock(blatt, in, a, 0, qs("Windrichtung 1") + sicht, mass, true);
    bildBlock(blatt, in, a, 1, qs("Windrichtung 2") + sicht, mass, true);
  }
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
