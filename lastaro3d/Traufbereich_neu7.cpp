/*
 * Builds and runs the eaves dialog, which offers three framed options: parapet, rounded eaves and
 * bevelled eaves. Each option has a sketch and value fields that stay disabled until that option
 * is chosen. Choosing an option unchecks the other two and enables only its own fields. The three
 * parapet heights stay consistent while the user types: a change to wall or parapet rewrites the
 * total, a change to the total rewrites wall or parapet, and a guarded chain keeps these writes
 * out of the field being typed. Accepting finishes any typing, drops each chosen option whose
 * values are not all positive, resets the fields of every unchosen option to 0.00, emits
 * Uebernommen and hides the dialog.
 */
#include "Traufbereich_neu7.h"

#include "Eingabepruefung.h"
#include "Eingabeplan.h"
#include "Steuerelemente.h"
#include "Zahlentext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

using wind::Format;

namespace {

using wind::text;

// A value field of the dialog: "0.00", disabled until its option is chosen.
QLineEdit* feld(QWidget* eltern, const char* name, int x, int y) {
  // Each field starts with the start-up parapet text and stays disabled until optionWaehlen
  // enables it for the chosen option.
  auto* f = wind::feld(eltern, name, QString::fromLatin1(lastaro3d::start::kAttikafeld), x, y, 64);
  wind::setzeFeldAktiv(f, false);
  return f;
}

// Small section sketches of the three kinds of eaves (wall in grey, roof slab above).
QPixmap skizze(int art) {
  QPixmap bild(130, 80);
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  // The outlines are drawn in a 150 × 96 design space and shrunk to the 130 × 80 pixmap, so x 150
  // maps to 130 and y 96 maps to 80.
  p.scale(130.0 / 150.0, 80.0 / 96.0);
  QFont f = p.font();
  f.setPixelSize(11);
  p.setFont(f);
  const QColor wand(200, 200, 200);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(wand);
  // Wall on the left, flat roof to the right.
  QPainterPath umriss;
  switch (art) {
    case 1:  // parapet
      umriss.addPolygon(QPolygonF({{30, 90}, {30, 14}, {42, 14}, {42, 36}, {140, 36}, {140, 44}, {42, 44}, {42, 90}}));
      break;
    case 2: {  // rounded eaves
      umriss.moveTo(30, 90);
      umriss.lineTo(30, 50);
      // A quarter circle of the 48 × 48 box centred at (54, 50) with radius 24: it starts at 180°,
      // at (30, 50), and turns −90°, clockwise, to 90° at (54, 26), where the roof edge continues.
      umriss.arcTo(QRectF(30, 26, 48, 48), 180, -90);
      umriss.lineTo(140, 26);
      umriss.lineTo(140, 34);
      umriss.lineTo(42, 34);
      umriss.lineTo(42, 90);
      umriss.closeSubpath();
      break;
    }
    default:  // bevelled eaves
      umriss.addPolygon(QPolygonF({{30, 90}, {30, 50}, {54, 26}, {140, 26}, {140, 34}, {42, 34}, {42, 90}}));
      break;
  }
  p.drawPath(umriss);
  p.setPen(QPen(Qt::darkBlue, 1));
  p.setBrush(Qt::NoBrush);
  // Dimension marks in dark blue over the outline: the height bar with the parapet and wall
  // labels, the radius line from the arc centre, or the angle arc.
  switch (art) {
    case 1:
      p.drawLine(QPointF(12, 14), QPointF(12, 90));
      p.drawLine(QPointF(8, 36), QPointF(16, 36));
      p.drawText(QPointF(48, 28), QStringLiteral("h Attika"));
      p.drawText(QPointF(48, 70), QStringLiteral("h Wand"));
      break;
    case 2:
      p.drawLine(QPointF(54, 50), QPointF(37, 33));
      p.drawText(QPointF(60, 62), QStringLiteral("r"));
      break;
    default:
      // Qt angles are in sixteenths of a degree, so 45 * 16 sweeps 45° up from the horizontal.
      p.drawArc(QRectF(14, 10, 80, 80), 0, 45 * 16);
      p.drawText(QPointF(66, 22), QStringLiteral("\u03B1"));
      break;
  }
  return bild;
}

}  // namespace

double TAttika::Feldwert(const QLineEdit* feld) { return lastaro3d::Attikafeldwert(feld->text()); }

TAttika::TAttika(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Dialog) {
  setObjectName(QStringLiteral("TAttika"));
  setWindowTitle(QStringLiteral("Attika, abgerundetem oder abgeschrägtem Traufbereich"));
  setFixedSize(465, 386);
  setFont(hauptfenster->font());

  // Each option heads its own frame; the handlers make the three mutually exclusive.
  auto rahmen = [&](const char* name, const char* option, const QString& titel, int y, int hoehe,
                    QRadioButton** knopf, QLabel** bild, const char* bildname, int art) {
    auto* g = wind::benannt(new QGroupBox(this), name);
    // Each frame spans the dialog's width, and its sketch sits in the lower right corner, 86
    // pixels above the frame's bottom.
    g->setGeometry(10, y, 445, hoehe);
    *knopf = wind::benannt(new QRadioButton(titel, g), option);
    (*knopf)->setGeometry(10, 4, 260, 22);
    *bild = wind::benannt(new QLabel(g), bildname);
    (*bild)->setGeometry(300, hoehe - 86, 130, 80);
    (*bild)->setPixmap(skizze(art));
    return g;
  };
  // The frames stack with 6-pixel gaps: 6 + 124 = 130 leads to the rounded frame at 136, and 136 +
  // 92 + 6 = 234 to the bevelled one.
  GB_Attika = rahmen("GB_Attika", "RB_Attika", QStringLiteral("Attika"), 6, 124, &RB_Attika, &Image_Attika, "Image_Attika", 1);
  text(GB_Attika, QStringLiteral("Wandhöhe:"), 30, 35);
  Feld_At_Wh = feld(GB_Attika, "Feld_At_Wh", 130, 32);
  text(GB_Attika, QStringLiteral("Attikahöhe:"), 30, 64);
  Feld_At_Ah = feld(GB_Attika, "Feld_At_Ah", 130, 61);
  text(GB_Attika, QStringLiteral("Gesamthöhe:"), 30, 93);
  Feld_At_Gh = feld(GB_Attika, "Feld_At_Gh", 130, 90);
  for (int y : {35, 64, 93}) text(GB_Attika, QStringLiteral("[m]"), 202, y);

  GB_Abgerundet = rahmen("GB_Abgerundet", "RB_RT", QStringLiteral("Abgerundeter Traufbereich"), 136, 92,
                         &RB_RT, &Image_RT, "Image_RT", 2);
  text(GB_Abgerundet, QStringLiteral("Radius:"), 30, 47);
  Feld_RT_Radius = feld(GB_Abgerundet, "Feld_RT_Radius", 130, 44);
  text(GB_Abgerundet, QStringLiteral("[m]"), 202, 47);

  GB_Abgeschraegt = rahmen("GB_Abgeschraegt", "RB_ST", QStringLiteral("Abgeschrägter Traufbereich"), 234, 92,
                           &RB_ST, &Image_ST, "Image_ST", 3);
  text(GB_Abgeschraegt, QStringLiteral("Winkel:"), 30, 47);
  Feld_ST_Winkel = feld(GB_Abgeschraegt, "Feld_ST_Winkel", 130, 44);
  text(GB_Abgeschraegt, QStringLiteral("[°]"), 202, 47);

  B_Attika_Ende = wind::benannt(new QPushButton(QStringLiteral("Werte übernehmen"), this), "B_Attika_Ende");
  B_Attika_Ende->setGeometry(300, 340, 155, 34);
  B_Attika_Ende->setDefault(true);

  QWidget* reihenfolge[] = {RB_Attika, Feld_At_Wh, Feld_At_Ah, Feld_At_Gh, RB_RT, Feld_RT_Radius,
                            RB_ST, Feld_ST_Winkel, B_Attika_Ende};
  // Chains the tab order pair by pair in list order, from the parapet option to the accept button.
  for (std::size_t i = 1; i < std::size(reihenfolge); ++i) setTabOrder(reihenfolge[i - 1], reihenfolge[i]);

  // The options sit in three frames; one group keeps them exclusive as radio buttons are, so
  // clicking the chosen one again leaves it chosen.
  optionen_ = new QButtonGroup(this);
  for (QRadioButton* r : {RB_Attika, RB_RT, RB_ST}) optionen_->addButton(r);
  connect(RB_Attika, &QRadioButton::clicked, this, &TAttika::Eingabemaske_Attika_anpassen1);
  connect(RB_RT, &QRadioButton::clicked, this, &TAttika::Eingabemaske_Attika_anpassen2);
  connect(RB_ST, &QRadioButton::clicked, this, &TAttika::Eingabemaske_Attika_anpassen3);
  // Edits to the wall and to the parapet both recompute the total; only an edit to the total runs
  // the reverse rule.
  connect(Feld_At_Wh, &QLineEdit::textChanged, this, [this] { hoeheGeaendert(Feld_At_Wh, &TAttika::Attika_Eingabe_Wandhoehe); });
  connect(Feld_At_Ah, &QLineEdit::textChanged, this, [this] { hoeheGeaendert(Feld_At_Ah, &TAttika::Attika_Eingabe_Wandhoehe); });
  connect(Feld_At_Gh, &QLineEdit::textChanged, this, [this] { hoeheGeaendert(Feld_At_Gh, &TAttika::Attika_Eingabe_Gesamthoehe); });
  for (QLineEdit* f : {Feld_At_Wh, Feld_At_Ah, Feld_At_Gh})
    wind::BeimVerlassen(f, [this, f] { hoeheAbschliessen(f); });
  connect(Feld_RT_Radius, &QLineEdit::textChanged, this, &TAttika::Einlesen_Radius);
  connect(Feld_ST_Winkel, &QLineEdit::textChanged, this, &TAttika::Einlesen_Winkel);
  connect(B_Attika_Ende, &QPushButton::clicked, this, &TAttika::Attikadaten_uebernehmen);
}

void TAttika::keyPressEvent(QKeyEvent* ereignis) {
  // Enter accepts the values, as the default button of a dialog does.
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    B_Attika_Ende->click();
    return;
  }
  QWidget::keyPressEvent(ereignis);
}

void TAttika::hideEvent(QHideEvent* ereignis) {
  // Closed by its frame while a height was being typed.
  tippenAbschliessen();
  QWidget::hideEvent(ereignis);
}

void TAttika::tippenAbschliessen() {
  // A height still being typed is finished as leaving its field would finish it.
  for (QLineEdit* f : {Feld_At_Wh, Feld_At_Ah, Feld_At_Gh})
    if (f->isModified()) hoeheAbschliessen(f);
}

void TAttika::abwaehlen(QRadioButton* knopf) {
  // The exclusive group would not let its checked option be cleared.
  optionen_->setExclusive(false);
  knopf->setChecked(false);
  optionen_->setExclusive(true);
}

void TAttika::optionWaehlen(QRadioButton* gewaehlt) {
  // Does nothing unless the option is checked, so fields are never enabled for an unchosen option.
  if (!gewaehlt->isChecked()) return;
  const std::pair<QRadioButton*, QList<QLineEdit*>> optionen[] = {
      {RB_Attika, {Feld_At_Wh, Feld_At_Ah, Feld_At_Gh}},
      {RB_RT, {Feld_RT_Radius}},
      {RB_ST, {Feld_ST_Winkel}}};
  for (const auto& [knopf, felder] : optionen) {
    // Every other option is unchecked and its fields disabled. The values stay in those fields
    // until acceptance resets them to 0.00.
    if (knopf != gewaehlt) abwaehlen(knopf);
    for (QLineEdit* f : felder) wind::setzeFeldAktiv(f, knopf == gewaehlt);
  }
}

void TAttika::Eingabemaske_Attika_anpassen1() { optionWaehlen(RB_Attika); }
void TAttika::Eingabemaske_Attika_anpassen2() { optionWaehlen(RB_RT); }
void TAttika::Eingabemaske_Attika_anpassen3() { optionWaehlen(RB_ST); }

void TAttika::hoeheGeaendert(QLineEdit* feld, void (TAttika::*handler)()) {
  // A change the user typed starts a chain; the writes of the chain do not touch that field.
  const bool anfang = kette_ == 0;
  // Only the outermost call records the field. A nested call, fired when a write of the chain
  // changes another field, sees kette_ above zero and keeps the record. A change made by code is
  // not marked modified, so getippt_ stays null and every field may be rewritten.
  if (anfang) getippt_ = feld->isModified() ? feld : nullptr;
  ++kette_;
  (this->*handler)();
  --kette_;
  if (anfang) getippt_ = nullptr;
}

void TAttika::schreibeHoehe(QLineEdit* feld, const std::string& text) {
  if (feld != getippt_) wind::schreibe(feld, text);
}

void TAttika::hoeheAbschliessen(QLineEdit* feld) {
  // Dropping the latched rule lets the next typing of the total decide afresh which height follows
  // it.
  if (feld == Feld_At_Gh) gesamtAendertAttika_.reset();
  wind::schreibe(feld, Format(Feldwert(feld), 4, 2));
}

void TAttika::Attika_Eingabe_Wandhoehe() {
  Wandhoehe = wind::Single(Feldwert(Feld_At_Wh));
  Attikahoehe = wind::Single(Feldwert(Feld_At_Ah));
  // Summed in double and stored as float: wall 3.00 and parapet 0.80 give 3.80, which is written
  // to the total field unless the user is typing there.
  Gesamthoehe = wind::Single(static_cast<double>(Wandhoehe) + Attikahoehe);
  Gesamthoehe_Text = Format(Gesamthoehe, 4, 2);
  schreibeHoehe(Feld_At_Gh, Gesamthoehe_Text);
}

void TAttika::Attika_Eingabe_Gesamthoehe() {
  Wandhoehe = wind::Single(Feldwert(Feld_At_Wh));
  Attikahoehe = wind::Single(Feldwert(Feld_At_Ah));
  Gesamthoehe = wind::Single(Feldwert(Feld_At_Gh));
  // With a wall height and no parapet yet the total sets the parapet, otherwise the wall.
  bool attika = Wandhoehe != 0.0f && Attikahoehe == 0.0f;
  // The rule is latched on the first change while the user types the total. Example: wall 3.00,
  // parapet 0.00. Typing 4 sets the parapet to 1.00. Typing on to 4.5 would otherwise change the
  // wall, because the parapet is no longer zero, but the latch keeps the parapet following and
  // sets it to 1.50.
  if (getippt_ == Feld_At_Gh) {
    if (!gesamtAendertAttika_) gesamtAendertAttika_ = attika;
    attika = *gesamtAendertAttika_;
  }
  if (attika)
    Attikahoehe = wind::Single(static_cast<double>(Gesamthoehe) - Wandhoehe);
  else
    Wandhoehe = wind::Single(static_cast<double>(Gesamthoehe) - Attikahoehe);
  // Both heights go through schreibeHoehe, which leaves out whichever field the user is typing in.
  schreibeHoehe(Feld_At_Wh, Format(Wandhoehe, 4, 2));
  schreibeHoehe(Feld_At_Ah, Format(Attikahoehe, 4, 2));
}

void TAttika::Einlesen_Radius() { RT_Radius = wind::Single(Feldwert(Feld_RT_Radius)); }

void TAttika::Einlesen_Winkel() { ST_Winkel = wind::Single(Feldwert(Feld_ST_Winkel)); }

void TAttika::Attikadaten_uebernehmen() {
  // A half-typed height is finished first, so the values read below match the reformatted fields.
  tippenAbschliessen();

  Uebernahme werte;
  if (RB_Attika->isChecked()) {
    Traufart = lastaro3d::Traufart::Attika;
    Wandhoehe = wind::Single(Feldwert(Feld_At_Wh));
    Attikahoehe = wind::Single(Feldwert(Feld_At_Ah));
    Gesamthoehe = wind::Single(Feldwert(Feld_At_Gh));
    // All three heights must be positive, and the negated comparisons also reject NaN. Otherwise
    // the option is unchecked and the block below zeroes its fields and values.
    if (!(Wandhoehe > 0.0f) || !(Attikahoehe > 0.0f) || !(Gesamthoehe > 0.0f)) {
      abwaehlen(RB_Attika);
    } else {
      // Only a valid parapet hands its total on to the main window as the building height.
      werte.gesamthoehe = Format(Gesamthoehe, 4, 2);
    }
  }
  // This block also runs right after an invalid parapet was unchecked above, so those fields end
  // at 0.00.
  if (!RB_Attika->isChecked()) {
    for (QLineEdit* f : {Feld_At_Wh, Feld_At_Ah, Feld_At_Gh}) wind::schreibe(f, "0.00");
    Wandhoehe = Attikahoehe = Gesamthoehe = 0.0f;
  }
  if (RB_RT->isChecked()) {
    Traufart = lastaro3d::Traufart::abgerundet;
    RT_Radius = wind::Single(Feldwert(Feld_RT_Radius));
    if (!(RT_Radius > 0.0f)) abwaehlen(RB_RT);
  }
  if (!RB_RT->isChecked()) {
    wind::schreibe(Feld_RT_Radius, "0.00");
    RT_Radius = 0.0f;
  }
  if (RB_ST->isChecked()) {
    Traufart = lastaro3d::Traufart::abgeschraegt;
    ST_Winkel = wind::Single(Feldwert(Feld_ST_Winkel));
    if (!(ST_Winkel > 0.0f)) abwaehlen(RB_ST);
  }
  if (!RB_ST->isChecked()) {
    wind::schreibe(Feld_ST_Winkel, "0.00");
    ST_Winkel = 0.0f;
  }
  // The signal goes out on every acceptance, even when no kind is left valid.
  werte.keineTraufe = !RB_Attika->isChecked() && !RB_RT->isChecked() && !RB_ST->isChecked();
  emit Uebernommen(werte);
  hide();
}
