/*
 * Fills a report definition from the main window and renders it as a sheet. The definition is
 * loaded into a Berichtsprojekt and the header parameters are set. Drawings are then attached to
 * named picture components: system and damper sketches, the charts, and the two-mass mode shapes.
 * The mode-table memos, value parameters and section visibility follow. Finally either "Report1"
 * or "Report2" is rendered. Every failure is returned as the QString alternative of the variant.
 * BerichtAlsPdf uses the default position, while BtnDruckenClick asks for a position and opens the
 * preview.
 */
#include "Druckausgabe.h"

#include "Daempferskizze.h"
#include "Diagramm.h"
#include "Dialoge.h"
#include "Meldungen.h"
#include "MyPreview.h"
#include "QtMaler.h"
#include "Systemskizzen.h"
#include "Userinterface.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>
#include <qcustomplot.h>

namespace oszilla {

namespace {

// Text of the report parameter Header1.
const QString kHeader1 = QStringLiteral("Oszilla – Schwingungsberechnung");
// Position number used when none is entered, and for the PDF output.
const QString kStandardposition = QStringLiteral("0000");

// Numbers formatted for the report: fixed point with the user's decimal separator and no
// group separator.
QLocale ortsueblich() {
  // Starts from the default locale, so only the group separator is changed.
  QLocale l;
  l.setNumberOptions(QLocale::OmitGroupSeparator);
  return l;
}
// fest(1234.5, 2) gives "1234.50", or "1234,50" under a locale with a decimal comma.
QString fest(long double wert, int stellen) {
  return ortsueblich().toString(static_cast<double>(wert), 'f', stellen);
}
// The shortest general form (up to 15 significant digits; an exponent only below 1e-4 or
// from 1e15 on), with the user's decimal separator: 0.0001 → "0.0001".
QString allgemein(double wert) {
  // QString::number always uses '.', which is then swapped for the locale's separator: 0.5 becomes
  // "0,5" under a decimal comma.
  QString t = QString::number(wert, 'g', 15);
  return t.replace(QLatin1Char('.'), ortsueblich().decimalPoint());
}

// A null table, a missing cell or an empty cell all give an empty string.
QString zellentext(const QTableWidget* t, int zeile, int spalte) {
  const QTableWidgetItem* c = t ? t->item(zeile, spalte) : nullptr;
  return c ? c->text().trimmed() : QString();
}

// A drawing of the suite's painter interface on a canvas of breite × hoehe pixels, scaled into
// the frame with its proportions kept and centred.
template <class Zeichnen>
wind::Blattzeichnung skizze(int breite, int hoehe, const QPalette& palette, Zeichnen zeichnen) {
  // Everything is captured by value, so the drawing can be rendered after this call has returned.
  return [breite, hoehe, palette, zeichnen](QPainter& p, const QRectF& r) {
    // The scale is the smaller of the two ratios. A 276 × 232 canvas in a 300 × 300 frame gives
    // 1.087, so it is drawn 300 × 252 and shifted down by about 24 to centre it.
    const double mass = std::min(r.width() / breite, r.height() / hoehe);
    p.translate(r.center().x() - breite * mass / 2, r.center().y() - hoehe * mass / 2);
    p.scale(mass, mass);
    // Filled after scaling, so white covers only the canvas and not the margins of the frame.
    p.fillRect(QRectF(0, 0, breite, hoehe), Qt::white);
    wind::QtMaler maler(p, palette, 1.0);
    zeichnen(maler);
  };
}

// A chart drawn on white into the frame, as it is when the report is rendered.
wind::Blattzeichnung diagramm(QCustomPlot* plot) {
  // QPointer turns null if the chart is deleted before rendering; the frame then stays empty.
  return [zeiger = QPointer<QCustomPlot>(plot)](QPainter& p, const QRectF& r) {
    if (!zeiger) return;
    p.fillRect(r, Qt::white);
    wind::DiagrammZeichnen(*zeiger, p, r);
  };
}

// The two mode shapes of the two-mass oscillator: per mode the cantilever with the lower mass
// M1 at mid-height and the upper mass M2 at the top, deflected by z1 and z2 (scaled to the
// larger of the two), the undeformed axis dashed.
wind::Blattzeichnung zweimassenBild(std::array<long double, 4> z) {
  // z[0] and z[1] are M1's deflections in modes 1 and 2; z[2] and z[3] are M2's.
  return [z](QPainter& p, const QRectF& r) {
    p.fillRect(r, Qt::white);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(9);
    p.setFont(f);
    const double spalte = r.width() / 2;
    for (int modus = 0; modus < 2; ++modus) {
      const double z1 = static_cast<double>(z[modus]), z2 = static_cast<double>(z[2 + modus]);
      // The 1e-12 floor keeps the division finite when both deflections are zero.
      const double groesst = std::max({std::abs(z1), std::abs(z2), 1e-12});
      // Each mode gets one half of the frame, with its axis at the centre of that half.
      const double x0 = r.left() + spalte * (modus + 0.5);
      const double unten = r.bottom() - 22, oben = r.top() + 24;
      const double mitte = (unten + oben) / 2;
      const double ausschlag = spalte * 0.32;
      // The larger deflection reaches 0.32 of the column width. With z1 = 0.5, z2 = 1 and a 100 px
      // column, M1 sits 16 px and M2 32 px off the axis.
      const QPointF fuss(x0, unten), m1(x0 + z1 / groesst * ausschlag, mitte), m2(x0 + z2 / groesst * ausschlag, oben);
      p.setPen(QPen(Qt::gray, 0.6, Qt::DashLine));
      p.drawLine(QPointF(x0, unten), QPointF(x0, oben));
      p.setPen(QPen(Qt::black, 0.6));
      for (int i = 0; i < 6; ++i)  // the fixed support, hatched
        p.drawLine(QPointF(x0 - 15 + i * 6, unten + 6), QPointF(x0 - 9 + i * 6, unten));
      p.drawLine(QPointF(x0 - 16, unten), QPointF(x0 + 16, unten));
      p.setPen(QPen(Qt::blue, 1.2));
      p.drawPolyline(QList<QPointF>{fuss, m1, m2});
      p.setPen(Qt::black);
      p.setBrush(Qt::black);
      for (const QPointF& m : {m1, m2}) p.drawEllipse(m, 3.5, 3.5);
      p.setBrush(Qt::NoBrush);
      p.drawText(m1 + QPointF(7, 3), QStringLiteral("M1: %1").arg(fest(z[modus], 2)));
      p.drawText(m2 + QPointF(7, 3), QStringLiteral("M2: %1").arg(fest(z[2 + modus], 2)));
      p.drawText(QRectF(x0 - spalte / 2, r.bottom() - 14, spalte, 12), Qt::AlignCenter,
                 QStringLiteral("%1. Eigenform").arg(modus + 1));
    }
  };
}

}  // namespace

// Checks the program folder, then ../share/oszilla, then the data folder, and returns the first
// existing file as an absolute path. If none exists it returns the program-folder path, so loading
// it reports the error.
QString BerichtsdefinitionPfad() {
  const QString ordner = QCoreApplication::applicationDirPath();
  const QString name = QString::fromLatin1(kBerichtsdefinition);
  for (const QString& o : {ordner, ordner + QStringLiteral("/../share/oszilla"), QStringLiteral(OSZILLA_DATENORDNER)}) {
    const QString pfad = o + QLatin1Char('/') + name;
    if (QFileInfo(pfad).isFile()) return QFileInfo(pfad).absoluteFilePath();
  }
  return ordner + QLatin1Char('/') + name;
}

std::variant<wind::Blatt, QString> BerichtErstellen(TFormUserinterface& f, const QString& position,
                                                    const QString& definition) {
  const Eingabemodell& m = f.modell();
  wind::Berichtsprojekt projekt;
  // A definition that fails to load ends the build before anything is filled.
  if (auto fehler = projekt.laden(definition)) return *fehler;
  projekt.parameterSetzen(QStringLiteral("Header1"), kHeader1);
  projekt.parameterSetzen(QStringLiteral("Header2"), QStringLiteral("Posi. ") + position);

  // Systemtyp 6 selects the two-mass report.
  const bool zweimassen = m.Systemtyp == 6;
  const QString bericht = zweimassen ? QStringLiteral("Report2") : QStringLiteral("Report1");
  // Pictures: page, component, drawing.
  auto bild = [&](const char* seite, const char* name, wind::Blattzeichnung zeichnung) {
    if (auto* k = projekt.komponente(QString::fromLatin1(seite), QString::fromLatin1(name))) k->zeichnung = std::move(zeichnung);
  };
  const QPalette palette = f.palette();
  const int systemtyp = m.Systemtyp;
  const wind::Blattzeichnung system = skizze(276, 232, palette, [systemtyp](wind::Maler& maler) {
    SystemskizzeZeichnen(maler, systemtyp, 276, 232);
  });
  const wind::Blattzeichnung daempfer = skizze(300, 220, palette, [](wind::Maler& maler) {
    DaempferskizzeZeichnen(maler, 300, 220);
  });
  // Both reports' components are filled; only the one named by bericht is rendered.
  bild("Report1.Page1", "Bitmap1", system);
  bild("Report1.Page1", "Bitmap2", diagramm(f.ChartEigenform));
  bild("Report2.Page1", "Bitmap2_1", system);
  bild("Report2.Page1", "Bitmap2_2", zweimassenBild(m.Zweimassen_Z));
  bild("Report1.Page2", "Bitmap3", diagramm(f.RChart1));
  bild("Report1.Page2", "Bitmap4", diagramm(f.RChart3));
  bild("Report2.Page2", "Bitmap2_3", diagramm(f.RChart1));
  bild("Report2.Page2", "Bitmap2_4", diagramm(f.RChart3));
  bild("Report1.Page3", "Bitmap5", diagramm(f.RChart4));
  bild("Report1.Page3", "Bitmap6", diagramm(f.RChart5));
  bild("Report2.Page3", "Bitmap2_5", diagramm(f.RChart4));
  bild("Report2.Page3", "Bitmap2_6", diagramm(f.RChart5));
  bild("Report1.Page4", "Bitmap1_7", diagramm(f.RChart6));
  bild("Report1.Page4", "Bitmap1_8", daempfer);
  bild("Report2.Page4", "Bitmap2_7", diagramm(f.RChart6));
  bild("Report2.Page4", "Bitmap2_8", daempfer);

  // The mode table, one memo per column, rows 1 to the last.
  const QTableWidget* tabelle = f.StringGridEigenform;
  // Each memo is cleared first, so lines from the definition do not remain. It then takes one
  // column of the table without row 0; a missing memo is skipped.
  for (int spalte = 0; spalte < 4; ++spalte) {
    auto* memo = projekt.komponente(QStringLiteral("Report1.Page1"), QStringLiteral("Memo%1").arg(spalte + 1));
    if (!memo) continue;
    memo->zeilen.clear();
    for (int z = 1; tabelle && z < tabelle->rowCount(); ++z) memo->zeilen << zellentext(tabelle, z, spalte);
  }

  auto setzen = [&](const char* name, const QString& wert) { projekt.parameterSetzen(QString::fromLatin1(name), wert); };
  auto feld = [](const QLineEdit* e) { return e ? e->text().trimmed() : QString(); };
  // Plain and numbered names carry the same value for the first part. Bending stiffness is given
  // divided by 1000.
  setzen("laenge", fest(m.Laenge1, 2));
  setzen("laenge1", fest(m.Laenge1, 2));
  setzen("laenge2", fest(m.Laenge2, 2));
  setzen("daempfungsdekr", fest(m.Daempfungsdekrement, 3));
  setzen("steifigkeit", fest(m.Biegesteifigkeit1 / 1000.0L, 2));
  setzen("steifigkeit1", fest(m.Biegesteifigkeit1 / 1000.0L, 2));
  setzen("steifigkeit2", fest(m.Biegesteifigkeit2 / 1000.0L, 2));
  setzen("masse", fest(m.Masse1, 2));
  setzen("masse1", fest(m.Masse1, 2));
  setzen("masse2", fest(m.Masse2, 2));
  // These values are the texts shown in the window, trimmed, not recomputed.
  setzen("eigfreq1", feld(f.EditF1));
  setzen("eigfreq2", feld(f.EditF2));
  setzen("eigfreq3", feld(f.EditFN));
  setzen("ermass1", feld(f.EditM1));
  setzen("ermass2", feld(f.EditM2));
  setzen("ermass3", feld(f.EditMN));
  setzen("erei1", feld(f.EditK1));
  setzen("erei2", feld(f.EditK2));
  setzen("erei3", feld(f.EditKN));
  setzen("deltaT", allgemein(m.DeltaT) + QStringLiteral(" s"));
  setzen("EMSmasse", feld(f.Edit9));
  setzen("EMSk", feld(f.Edit10));
  setzen("EMSeigfreq", feld(f.Edit11));
  setzen("ABy", feld(f.Edit12));
  setzen("ABv", feld(f.Edit13));
  setzen("ABu", feld(f.Edit14));
  setzen("Zeitverlauf", f.ComboBox1 ? f.ComboBox1->currentText() : QString());
  // The index of the last checked variant button; 0 if none is checked. That variant's row is
  // variante + 2 of StringGridVarianten, and its seven columns go to the seven names.
  int variante = 0;
  for (int i = 0; i < static_cast<int>(f.RB_Variante.size()); ++i)
    if (f.RB_Variante[i] && f.RB_Variante[i]->isChecked()) variante = i;
  const char* varianten[7] = {"Massenverh", "MD", "kD", "DD", "SDeigfreq1", "SDeigfreq2", "äquilogdäm"};
  for (int s = 0; s < 7; ++s)
    projekt.parameterSetzen(QString::fromUtf8(varianten[s]), zellentext(f.StringGridVarianten, variante + 2, s));
  setzen("z11", fest(m.Zweimassen_Z[0], 2));
  setzen("z12", fest(m.Zweimassen_Z[1], 2));
  setzen("z21", fest(m.Zweimassen_Z[2], 2));
  setzen("z22", fest(m.Zweimassen_Z[3], 2));

  // The single section data, or for the two-part cantilever both parts.
  for (const char* name : {"Section2", "Section3", "Section4"})
    projekt.komponente(QStringLiteral("Report1.Page1"), QString::fromLatin1(name));
  auto* abschnitt5 = projekt.komponente(QStringLiteral("Report1.Page1"), QStringLiteral("Section5"));
  auto* abschnitt6 = projekt.komponente(QStringLiteral("Report1.Page1"), QStringLiteral("Section6"));
  // Section5 is shown for every system except type 2; Section6 only for type 2.
  if (abschnitt5) abschnitt5->sichtbar = m.Systemtyp != 2;
  if (abschnitt6) abschnitt6->sichtbar = m.Systemtyp == 2;

  // Errors the project collected while components were filled stop the build before rendering.
  if (auto fehler = projekt.fehler()) return *fehler;
  auto blatt = projekt.blatt(bericht);
  // If no sheet comes back, the project's error is returned, or an empty text if there is none.
  if (!blatt) return projekt.fehler().value_or(QString());
  return *blatt;
}

std::optional<QString> BerichtAlsPdf(TFormUserinterface& f, const QString& pfad) {
  // Uses the default definition path and position "0000".
  auto bericht = BerichtErstellen(f, kStandardposition);
  if (auto* fehler = std::get_if<QString>(&bericht)) return *fehler;
  return std::get<wind::Blatt>(bericht).alsPdf(pfad);
}

}  // namespace oszilla

// "Drucken": the position number, the report filled from the window, and the preview.
void TFormUserinterface::BtnDruckenClick() {
  // A dialog without an answer falls back to "0000".
  const QString position =
      wind::TextErfragen(this, QStringLiteral("Druckausgabe"), QStringLiteral("Bitte geben sie die Positionsnummer ein!"),
                         oszilla::kStandardposition)
          .value_or(oszilla::kStandardposition);
  auto bericht = oszilla::BerichtErstellen(*this, position);
  if (auto* fehler = std::get_if<QString>(&bericht)) {
    wind::Meldungsdienst::zeigen(this, *fehler, wind::MeldungsArt::Fehler);
    return;
  }
  // Shown modally; an error has already returned above, so only a built sheet reaches the preview.
  auto* vorschau = new TFormMyPreview(std::get<wind::Blatt>(bericht), this);
  wind::FensterModalZeigen(vorschau);
}
