/*
 * Builds the printable result sheet of the main window from what the windows show.
 * BlattinhaltLesen copies the header fields, the ticked methods, the input groups of the main
 * window and of the ancillaries window, the direction rows of StringGrid1, the messages, the
 * sketch inputs and the two chart pointers into a Blattinhalt. ErgebnisblattErstellen lays that
 * value out on a wind::Blatt: the header, the input tables with the cross-section sketch placed
 * between the main groups and the ancillaries, the value table, the messages, and finally the
 * legend and both charts as one drawing. TForm1::Drucken opens the header window first, and its
 * print signal leads to Blatt_drucken. Blatt_drucken and Ergebnisblatt_speichern both call
 * Auswertung_nachholen before reading, so the sheet matches the window.
 */
#include "Ergebnisblatt.h"

#include "Blattkopf.h"
#include "Diagramm.h"
#include "Dialoge.h"
#include "Kraftbeiwerte.h"
#include "Meldungen.h"
#include "Programmrahmen.h"
#include "QtMaler.h"
#include "Steuerelemente.h"
#include "Unit1.h"
#include "Unit4.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>
#include <cmath>
#include <functional>

#include "qcustomplot.h"

namespace kraftbeiwerte {

namespace {

// Turns the UTF-8 literals of this file into QString; they contain °, φ, λ, ψ, umlauts and en
// dashes.
QString qs(const char* s) { return QString::fromUtf8(s); }

// Width of the body of an A4 portrait page with the layer's margins of 15 mm, in points.
constexpr double kRumpfbreite = 595.0 - 2 * 42.5;
// The window's pictures in pixels: the sketch (Image7), the legend (Image6), a chart.
constexpr double kSkizzeB = 249, kSkizzeH = 189;
constexpr double kLegendeB = 337, kLegendeH = 28;
// A chart keeps its window aspect ratio on paper. At the full body width of 510 pt it is 510 · 201
// / 385 ≈ 266.3 pt high; this is hd below.
constexpr double kDiagrammB = 385, kDiagrammH = 201;
// The sketch on paper is 249 · 1.4 = 348.6 pt wide and 189 · 1.4 = 264.6 pt high, so it fits
// inside the 510-pt body.
constexpr double kSkizzeMass = 1.4;  // the sketch on paper, points per pixel
// Also the reference for the caption font: a caption of height 16 pt gets pixel size 10.
constexpr double kTitelhoehe = 16;   // a picture's caption, points

// The sketch and the legend on paper: lines of one picture pixel, which stay visible scaled.
void bildZeichnen(QPainter& p, const QRectF& r, double breite, double hoehe, const Blattinhalt& in,
                  const std::function<void(wind::Maler&)>& malen) {
  // The painter is translated and scaled so that the picture's own pixel coordinates 0…breite ×
  // 0…hoehe fill r. The clip keeps the drawing inside the picture.
  p.save();
  p.translate(r.topLeft());
  p.scale(r.width() / breite, r.height() / hoehe);
  p.setClipRect(QRectF(0, 0, breite, hoehe));
  p.setFont(in.schrift);
  {
    wind::QtMaler m(p, in.palette, 1.0);
    malen(m);
  }
  p.restore();
  // The frame is drawn after restore, so its 0.5-pt grey pen is in page units and is neither
  // scaled nor clipped.
  p.save();
  p.setPen(QPen(QColor(160, 160, 160), 0.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  p.restore();
}

// A caption above a picture, in the bold of the sheet's third heading level.
void bildtitel(QPainter& p, const Blattinhalt& in, const QRectF& r, const QString& text) {
  p.save();
  QFont f = in.schrift;
  // The font size follows the caption box. At f = 1 the box is 16 pt high, which gives size 10; at
  // f = 0.8 it is 12.8 pt, which gives lround(8.0) = 8.
  f.setPixelSize(static_cast<int>(std::lround(10 * r.height() / kTitelhoehe)));
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  wind::TextMitIndex(p, r, Qt::AlignLeft | Qt::AlignTop, text);
  p.restore();
}

// An empty value shows as an en dash; the note under the value table explains that mark.
QString oderStrich(const QString& t) { return t.isEmpty() ? qs("–") : t; }

}  // namespace

wind::Blatt ErgebnisblattErstellen(const Blattinhalt& in) {
  wind::Blatt blatt(QPageLayout::Portrait);
  blatt.setzeSchrift(in.schrift);
  blatt.setzeDokumentname(qs("Kraftbeiwerte Ergebnisblatt"));
  // The version is appended only when it is known, giving for example "Kraftbeiwerte 2.1" instead
  // of plain "Kraftbeiwerte".
  const QString programm = in.version.isEmpty() ? qs("Kraftbeiwerte") : qs("Kraftbeiwerte %1").arg(in.version);
  blatt.setzeKopf({programm,
                   in.titel.isEmpty() ? qs("Aerodynamische Kraftbeiwerte") : in.titel,
                   in.datum,
                   {qs("Position: ") + oderStrich(in.position) + qs("    Bearbeiter: ") + oderStrich(in.bearbeiter),
                    qs("Aerodynamische Kraftbeiwerte für Fachwerkgittermaste · Projekt: ") +
                        (in.projektdatei.isEmpty() ? qs("nicht gespeichert") : in.projektdatei)}});

  // The cross section as the window sketches it, with its caption in the same block.
  auto skizzeZeichnen = [&blatt, &in] {
    // The inner drawing callback captures copies of in and skizze, so it does not refer to this
    // function's argument when the sheet runs it.
    const Skizzeneingaben skizze = in.skizze;
    blatt.abstand(8);
    blatt.zeichnung(QSizeF(kRumpfbreite, kTitelhoehe + kSkizzeH * kSkizzeMass),
                    [in, skizze](QPainter& p, const QRectF& r) {
                      // f scales every size by the real body width. For example, if r.width() is
                      // 459 pt, then f = 0.9.
                      const double f = r.width() / kRumpfbreite;  // shrunk when the body is narrower
                      // Centres the sketch. At f = 1 the sketch is 348.6 pt wide, so x = left +
                      // (510 − 348.6) / 2 = left + 80.7.
                      const double x = r.left() + (r.width() - kSkizzeB * kSkizzeMass * f) / 2;
                      bildtitel(p, in, QRectF(x, r.top(), kSkizzeB * kSkizzeMass * f, kTitelhoehe * f),
                                qs("Querschnitt mit Ein- und Anbauten"));
                      bildZeichnen(p,
                                   QRectF(x, r.top() + kTitelhoehe * f, kSkizzeB * kSkizzeMass * f,
                                          kSkizzeH * kSkizzeMass * f),
                                   kSkizzeB, kSkizzeH, in, [&skizze](wind::Maler& m) {
                                     SchaftskizzeZeichnen(m, skizze, static_cast<int>(kSkizzeB),
                                                          static_cast<int>(kSkizzeH));
                                   });
                    });
  };
  // Gives the number of groups after which the sketch is drawn. With three main groups and
  // anbautenAb = 3, the sketch follows group index 2. A value of 0 or one past the end puts it
  // after the last group.
  const qsizetype skizzeNach =
      in.anbautenAb > 0 && in.anbautenAb <= in.eingaben.size() ? in.anbautenAb : in.eingaben.size();
  blatt.ueberschrift(qs("Eingaben"));
  for (qsizetype i = 0; i < in.eingaben.size(); ++i) {
    const Blattabschnitt& a = in.eingaben[i];
    blatt.ueberschrift(a.titel, 3);
    wind::Tabelle t;
    t.kopfzeile = false;
    t.spalten = {{QString(), 230, Qt::AlignLeft}, {QString(), 0, Qt::AlignLeft}};
    for (const auto& [titel, wert] : a.zeilen) t.zeilen << QStringList{titel, oderStrich(wert)};
    blatt.tabelle(t);
    // The cross section after the main window's groups, before the ancillaries it shows.
    if (i + 1 == skizzeNach) skizzeZeichnen();
  }
  // With no input groups the loop never reaches skizzeNach, so the sketch is drawn here instead.
  if (in.eingaben.isEmpty()) skizzeZeichnen();

  // The values of each ticked method at the directions of StringGrid1.
  blatt.ueberschrift(qs("Aerodynamische Ersatzflächen C_{w}·a und C_{q}·a [m²/m]"));
  // With no method ticked, a sentence replaces the value table.
  if (!in.din4131 && !in.en1993 && !in.esdu) {
    blatt.text(qs("Kein Berechnungsverfahren gewählt."));
  } else {
    wind::Tabelle t;
    // The columns follow the ticks: the direction, then DIN, EN and two ESDU columns. The cell
    // appends at 416–418 must keep this same order and condition.
    t.spalten = {{qs("Windrichtung\n[°]"), 70, Qt::AlignLeft}};
    if (in.din4131) t.spalten.append({qs("DIN V 4131\nC_{w}·a [m²/m]"), 0, Qt::AlignRight});
    if (in.en1993) t.spalten.append({qs("DIN EN 1993-3-1\nC_{w}·a [m²/m]"), 0, Qt::AlignRight});
    if (in.esdu) {
      t.spalten.append({qs("ESDU 81028\nC_{w}·a [m²/m]"), 0, Qt::AlignRight});
      t.spalten.append({qs("ESDU 81028\nC_{q}·a [m²/m]"), 0, Qt::AlignRight});
    }
    for (const Blattrichtung& r : in.richtungen) {
      // Writes the direction as a number with a degree sign, for example 45 → "45°".
      QStringList zeile{qs("%1°").arg(r.grad)};
      if (in.din4131) zeile << oderStrich(r.din4131);
      if (in.en1993) zeile << oderStrich(r.en1993);
      if (in.esdu) zeile << oderStrich(r.esduW) << oderStrich(r.esduQ);
      t.zeilen << zeile;
    }
    blatt.tabelle(t);
    blatt.text(qs("C_{w}·a längs zur Windrichtung, C_{q}·a quer dazu, je Meter Schafthöhe; "
                  "– : kein Wert für diese Richtung."));
  }

  blatt.ueberschrift(qs("Meldungen der Berechnung"));
  // "Keine." appears only for an empty list; otherwise each message gets its own dash line.
  if (in.meldungen.empty()) blatt.text(qs("Keine."));
  for (const QString& m : in.meldungen) blatt.text(qs("– ") + m);

  // The legend and both charts in one block: on a page of their own when the rest leaves too
  // little room, never split.
  if (in.diagramm1 || in.diagramm2) {
    // The flags are copied into locals so the drawing callback can capture them by value.
    const bool din = in.din4131, en = in.en1993, esdu = in.esdu;
    QCustomPlot* d1 = in.diagramm1;
    QCustomPlot* d2 = in.diagramm2;
    const double hd = kRumpfbreite * kDiagrammH / kDiagrammB;
    // Height of the chart block. With both charts it is 16 + 28 + 2 · (8 + 266.3) ≈ 592.6 pt; a
    // missing chart drops its 8-pt gap and its height.
    const double hoehe = kTitelhoehe + kLegendeH + (d1 ? 8 + hd : 0) + (d2 ? 8 + hd : 0);
    blatt.abstand(8);
    // The callback captures in by value, so it copies the whole Blattinhalt. The charts are
    // captured only as pointers to the window's plots.
    blatt.zeichnung(QSizeF(kRumpfbreite, hoehe), [in, din, en, esdu, d1, d2, hd](QPainter& p, const QRectF& r) {
      const double f = r.width() / kRumpfbreite;
      double y = r.top();
      bildtitel(p, in, QRectF(r.left(), y, r.width(), kTitelhoehe * f),
                qs("Diagramme: C_{w}·a längs und C_{q}·a quer zur Windrichtung [m²/m]"));
      y += kTitelhoehe * f;
      // Centres the legend at 1 pt per legend pixel when f = 1.
      const double xl = r.left() + (r.width() - kLegendeB * f) / 2;
      bildZeichnen(p, QRectF(xl, y, kLegendeB * f, kLegendeH * f), kLegendeB, kLegendeH, in, [&](wind::Maler& m) {
        LegendeZeichnen(m, din, en, esdu, static_cast<int>(kLegendeB), static_cast<int>(kLegendeH));
      });
      y += kLegendeH * f;
      // Draws chart 1 above chart 2. A null chart is skipped without leaving its gap.
      for (QCustomPlot* d : {d1, d2}) {
        if (!d) continue;
        y += 8 * f;
        wind::DiagrammZeichnen(*d, p, QRectF(r.left(), y, r.width(), hd * f));
        y += hd * f;
      }
    });
  }
  return blatt;
}

namespace {

// Leading and trailing blanks are dropped, so a field holding only blanks prints as an en dash.
QString feld(const QLineEdit* f) { return f->text().trimmed(); }

// The value text of a StringGrid1 cell, empty when there is none.
QString zelle(const QTableWidget* g, int zeile, int spalte) {
  const QTableWidgetItem* z = g->item(zeile, spalte);
  return z ? z->text().trimmed() : QString();
}

}  // namespace

Blattinhalt BlattinhaltLesen(const TForm1& f) {
  Blattinhalt b;
  b.version = Programm().version;
  b.datum = QDate::currentDate();
  if (const TBlattkopf* k = f.Blattkopf) {
    b.titel = k->Titel();
    b.position = k->Position();
    b.bearbeiter = k->Bearbeiter();
  }
  // Only the file name goes on the sheet, not the directory. An empty property gives an empty
  // name, which the header shows as "nicht gespeichert".
  b.projektdatei = QFileInfo(f.property(wind::kProjektdateiEigenschaft).toString()).fileName();
  b.palette = f.palette();
  b.schrift = f.font();
  b.din4131 = f.cb1->isChecked();
  b.en1993 = f.cb2->isChecked();
  b.esdu = f.cb3->isChecked();
  // Index 1 of rg3 is treated as circular members. The roughness row and the Reynolds group depend
  // on it.
  const bool kreis = f.rg3->itemIndex() == 1;

  Blattabschnitt schaft{qs("Berechnungsverfahren und Schaft"), {}};
  QStringList verfahren;
  for (const QCheckBox* c : {f.cb1, f.cb2, f.cb3})
    if (c->isChecked()) verfahren << c->text();
  auto& z = schaft.zeilen;
  z << std::pair{qs("Berechnungsverfahren"), verfahren.isEmpty() ? qs("keines") : verfahren.join(qs(", "))};
  // This row appears only when ESDU is ticked.
  if (b.esdu) z << std::pair{qs("ESDU 81028: vermerkte Unsicherheiten berücksichtigt"), f.RadioGroup1->itemText()};
  z << std::pair{qs("Schaftform"), f.rg2->itemText()} << std::pair{qs("Profilform"), f.rg3->itemText()}
    << std::pair{qs("Gefachtyp"), f.ComboBox1->currentText()}
    << std::pair{qs("Außenabmessung b [m]"), feld(f.Edit9)} << std::pair{qs("Gefachhöhe l [m]"), feld(f.Edit10)}
    << std::pair{qs("Breite der Stiele b_{S} [m]"), feld(f.Edit2)}
    << std::pair{qs("Breite der Diagonalen b_{D} [m]"), feld(f.Edit5)};
  // The diamond lattice has no horizontals.
  if (f.ComboBox1->currentIndex() != 1) z << std::pair{qs("Breite der Horizontalen b_{H} [m]"), feld(f.Edit6)};
  // The allowance is given either in m² or in per cent; "-" marks the unused field.
  if (feld(f.Edit7) != qs("-"))
    z << std::pair{qs("Zuschlag zur Ansichtsfläche [m²]"), feld(f.Edit7)};
  else
    z << std::pair{qs("Zuschlag zur Ansichtsfläche [%]"), feld(f.Edit8)};
  z << std::pair{qs("Projizierte Fläche A [m²]"), feld(f.Edit11)}
    << std::pair{qs("Eingeschlossene Fläche A_{c} = b · l [m²]"), feld(f.Edit12)}
    << std::pair{qs("Völligkeitsgrad φ = A / A_{c} [–]"), feld(f.Edit1)}
    << std::pair{qs("Effektive Breite a = A / l [m²/m]"), feld(f.Edit18)};
  // Roughness of circular members: read by ESDU 81028 only.
  if (b.esdu && kreis) z << std::pair{qs("Effektive Rauigkeit k [mm]"), feld(f.Edit17)};
  b.eingaben << schaft;

  // The slenderness reduction of DIN 1055-4: read by DIN V 4131, which also computes λ and ψ.
  if (f.CheckBox5->isChecked() && (b.din4131 || b.en1993)) {
    // This group appears only when CheckBox5 is ticked and DIN V 4131 or DIN EN 1993 is ticked.
    Blattabschnitt s{qs("Abminderungsfaktor für Schlankheit (DIN 1055-4)"), {}};
    s.zeilen << std::pair{qs("Tragwerkslänge L [m]"), feld(f.Edit3)}
             << std::pair{qs("Mittlere Breite b_{m} [m]"), feld(f.Edit22)};
    // λ, φ_{ges} and ψ_{λ} are listed only for DIN V 4131.
    if (b.din4131)
      s.zeilen << std::pair{qs("Effektive Schlankheit λ [–]"), feld(f.Edit4)}
               << std::pair{qs("Völligkeit inkl. Anbauten φ_{ges} [–]"), feld(f.Edit21)}
               << std::pair{qs("Abminderungsfaktor ψ_{λ} [–]"), feld(f.Edit14)};
    b.eingaben << s;
  }

  // Circular members: the methods read the Reynolds numbers of the gust velocity pressure.
  if (kreis && (b.din4131 || b.en1993 || b.esdu)) {
    Blattabschnitt r{qs("Reynolds-Zahl auf Höhe des Tragwerksabschnitts"), {}};
    r.zeilen << std::pair{qs("Böengeschwindigkeitsdruck q [kN/m²]"), feld(f.Edit13)}
             << std::pair{qs("Luftdichte ρ [kg/m³]"), feld(f.Edit15)}
             << std::pair{qs("Reynolds-Zahl Re (b_{S}) [–]"), feld(f.Edit16)}
             << std::pair{qs("Kleinster Stabdurchmesser b_{min} [m]"), feld(f.Edit19)}
             << std::pair{qs("Reynolds-Zahl Re (b_{min}) [–]"), feld(f.Edit20)};
    b.eingaben << r;
  }

  // Marks the end of the main window's groups, so it is 1 to 3. For example, shaft plus Reynolds
  // gives 2. The sheet places the sketch here.
  b.anbautenAb = b.eingaben.size();
  // The ancillaries window supplies the remaining fields. It is read in each ticked branch and in
  // both antenna cases.
  const TForm4* a = f.form4();
  if (f.CheckBox1->isChecked()) {
    Blattabschnitt l{qs("Steigleiter"), {}};
    l.zeilen << std::pair{qs("Gesamtbreite B [m]"), feld(a->Edit2)}
             << std::pair{qs("Sprossenabstand L [m]"), feld(a->Edit3)}
             << std::pair{qs("Stielbreite [m]"), feld(a->Edit5)} << std::pair{qs("Sprossenbreite [m]"), feld(a->Edit1)}
             << std::pair{qs("Völligkeitsgrad [–]"), feld(a->Edit4)}
             << std::pair{qs("Ansichtsfläche quer [m²]"), feld(a->Edit24)}
             << std::pair{qs("Ausrichtung bzgl. 0°"), a->ComboBox1->currentText()}
             << std::pair{qs("Position am Mast"), a->ComboBox5->currentText()};
    b.eingaben << l;
  }
  if (f.CheckBox2->isChecked()) {
    Blattabschnitt l{qs("Fahrstuhlschacht"), {}};
    l.zeilen << std::pair{qs("Breite b [m]"), feld(a->Edit6)}
             << std::pair{qs("Abrundungsradius r [m]"), feld(a->Edit7)}
             << std::pair{qs("Völligkeitsgrad [–]"), feld(a->Edit10)}
             << std::pair{qs("Ansichtsfläche [m²]"), feld(a->Edit25)};
    b.eingaben << l;
  }
  if (f.CheckBox3->isChecked()) {
    Blattabschnitt l{qs("Kabelschacht"), {}};
    l.zeilen << std::pair{qs("Breite b_{1} [m]"), feld(a->Edit11)} << std::pair{qs("Tiefe d_{1} [m]"), feld(a->Edit12)}
             << std::pair{qs("Ansichtsfläche quer [m²]"), feld(a->Edit26)}
             << std::pair{qs("Ansichtsfläche längs [m²]"), feld(a->Edit29)};
    if (a->CheckBox1->isChecked())
      l.zeilen << std::pair{qs("zweiter Kabelschacht: Breite b_{2} [m]"), feld(a->Edit8)}
               << std::pair{qs("zweiter Kabelschacht: Tiefe d_{2} [m]"), feld(a->Edit9)}
               << std::pair{qs("zweiter Kabelschacht: Ansichtsfläche quer [m²]"), feld(a->Edit27)}
               << std::pair{qs("zweiter Kabelschacht: Ansichtsfläche längs [m²]"), feld(a->Edit30)};
    b.eingaben << l;
  }
  if (f.CheckBox4->isChecked()) {
    Blattabschnitt l{qs("Kabeltrasse"), {}};
    l.zeilen << std::pair{qs("Anzahl der Kabel [–]"), feld(a->Edit15)}
             << std::pair{qs("Kabeldurchmesser [m]"), feld(a->Edit16)}
             << std::pair{qs("Kabelzwischenraum [m]"), feld(a->Edit17)}
             << std::pair{qs("Kabelrauigkeit [mm]"), feld(a->Edit32)} << std::pair{qs("Breite [m]"), feld(a->Edit14)}
             << std::pair{qs("Völligkeitsgrad [–]"), feld(a->Edit13)}
             << std::pair{qs("Ansichtsfläche quer [m²]"), feld(a->Edit28)}
             << std::pair{qs("Ausrichtung bzgl. 0°"), a->ComboBox2->currentText()}
             << std::pair{qs("Position am Mast"), a->ComboBox7->currentText()};
    b.eingaben << l;
  }
  const int antenne = f.RadioGroup2->itemIndex();
  // The antenna group is always added. Any choice other than index 0 or 1 adds only the choice
  // itself.
  Blattabschnitt an{qs("Antenne"), {{qs("Antenne"), f.RadioGroup2->itemText()}}};
  if (antenne == 0) {
    an.zeilen << std::pair{qs("Antennenform"), a->ComboBox3->currentText()}
              << std::pair{qs("Ausrichtung bzgl. 0°"), a->ComboBox4->currentText()}
              << std::pair{qs("Völligkeitsgrad [–]"), feld(a->Edit18)}
              << std::pair{qs("Antennenbreite bzw. -durchmesser b [m]"), feld(a->Edit19)}
              << std::pair{qs("Antennentiefe t [m]"), feld(a->Edit23)}
              << std::pair{qs("Exzentrizität e [m]"), feld(a->Edit20)}
              << std::pair{qs("Kraftbeiwert (frontaler Windangriff) [–]"), feld(a->Edit21)}
              << std::pair{qs("Kraftbeiwert (seitlicher Windangriff) [–]"), feld(a->Edit22)}
              << std::pair{qs("Ansichtsfläche [m²]"), feld(a->Edit31)};
  } else if (antenne == 1) {
    an.zeilen << std::pair{qs("Völligkeitsgrad [–]"), feld(a->Edit18)}
              << std::pair{qs("Antennenbreite b [m]"), feld(a->Edit19)}
              << std::pair{qs("Ansichtsfläche [m²]"), feld(a->Edit31)};
  }
  b.eingaben << an;

  // StringGrid1: rows 2 … 8 hold 0° … 90°, row 9 holds 180°; columns 1, 2, 3, 5 the methods.
  for (size_t i = 0; i < kBlattrichtungen.size(); ++i) {
    // Row r = 2 + i, so i = 7 (180°) reads row 9. Column 4 is not read; ESDU cross-wind comes from
    // column 5.
    const int r = 2 + static_cast<int>(i);
    const QTableWidget* g = f.StringGrid1;
    b.richtungen << Blattrichtung{kBlattrichtungen[i], zelle(g, r, 1), zelle(g, r, 2), zelle(g, r, 3),
                                  zelle(g, r, 5)};
  }
  b.meldungen = f.Ergebnis().Meldungen;
  b.skizze = f.Skizzeneingaben();
  // Only pointers to the live charts are stored. The sheet draws them as they stand when it is
  // painted.
  b.diagramm1 = f.RChart1;
  b.diagramm2 = f.RChart2;
  return b;
}

// The header window gets f as parent. Its Drucken signal runs Blatt_drucken on the main window.
TBlattkopf* BlattkopfErstellen(TForm1* f) {
  auto* k = new TBlattkopf(f);
  QObject::connect(k, &TBlattkopf::Drucken, f, &TForm1::Blatt_drucken);
  return k;
}

}  // namespace kraftbeiwerte

// Shows the header window; printing itself happens only through its signal, or directly when a
// step answer is already waiting.
void TForm1::Drucken() {
  // A step that answers this button with a PDF prints at once, with the header as it stands.
  if (wind::Dialogantwort::liegtVor()) {
    Blatt_drucken();
    return;
  }
  // The header of the sheet first; its print button goes on to Blatt_drucken.
  if (!Blattkopf->isVisible())
    Blattkopf->move(mapToGlobal(rect().center()) - QPoint(Blattkopf->width() / 2, Blattkopf->height() / 2));
  // The header is centred on the main window only when it is hidden. A visible header keeps the
  // place the user moved it to.
  wind::FensterModalZeigen(Blattkopf);
  Blattkopf->activateWindow();
  Blattkopf->Feld_Titel->setFocus();
}

void TForm1::Blatt_drucken() {
  // The sheet shows what the window shows.
  Auswertung_nachholen();
  // A project step answers with the PDF to write; unattended without one nothing is shown.
  const wind::Blatt blatt = kraftbeiwerte::ErgebnisblattErstellen(kraftbeiwerte::BlattinhaltLesen(*this));
  // Any error text from printing is shown as an error message; success shows nothing.
  if (auto fehler = blatt.druckenMitDialog(this, QStringLiteral("Ergebnisblatt drucken")))
    wind::Meldungsdienst::zeigen(this, *fehler, wind::MeldungsArt::Fehler);
}

// Builds the same sheet as printing does and passes on alsPdf's result unchanged, for the caller
// to report.
std::optional<QString> TForm1::Ergebnisblatt_speichern(const QString& pdf) {
  Auswertung_nachholen();
  return kraftbeiwerte::ErgebnisblattErstellen(kraftbeiwerte::BlattinhaltLesen(*this)).alsPdf(pdf);
}
