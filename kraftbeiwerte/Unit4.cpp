/*
 * A second window for the mast's ancillaries: ladder, lift shaft, one or two cable shafts, cable
 * route and antenna. Each group's inputs feed one computation (leiter, fahrstuhl, kabelschacht,
 * kabel, antenne), which gets the main window's values through the reader installed by
 * setHauptwerte and werte_, and writes its areas, widths and solidities into read-only fields.
 * Leaving a field runs its checks, then its group's computation, then emits neuBewerten; a
 * combo-box choice skips the checks. Geometrie gathers the current field contents, computed ones
 * included, for the main window. Messages from the computations appear once per distinct text.
 */
#include "Unit4.h"

#include "Eingabepruefung.h"
#include "Fenster.h"
#include "Meldungen.h"
#include "Steuerelemente.h"
#include "Zahlentext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

using namespace kraftbeiwerte;
using wind::benannt;

namespace {

constexpr int kZeile = 26;      // row pitch inside a group
constexpr int kFeldX = 232;     // left edge of the fields
constexpr int kEinheitX = 298;  // left edge of the unit labels
constexpr int kBildX = 330;     // left edge of the component pictures

// Tooltip of the lift-shaft group.
const QString kHinweisFahrstuhl =
    QStringLiteral("Die Exzentrisitaet der Fahrstuhl wird bei der Berechnung nicht beruecksichtigt.");
// Tooltip of the antenna group; Antennenwahl clears it for choice 1 and restores it for choice 0.
const QString kHinweisAntenne =
    QStringLiteral("Die Antennebreite wird auf  der Bereite des Mastschaftes begrenzt.");

// A field's number as the computations store it.
float wert(const QLineEdit* feld) { return wind::Single(wind::lies(feld)); }

// `muster` is handed to wind::FormatMuster as it stands: "0.00" for solidities and widths, "0.000"
// for areas.
void zeige(QLineEdit* feld, long double wert, const char* muster) {
  wind::schreibe(feld, wind::FormatMuster(static_cast<double>(wert), muster));
}

// Sketches of the four components in plan or elevation, with the names of their dimensions.
QPixmap skizze(int bauteil) {
  // 100 × 120 is exactly the size that `bild` gives each picture label.
  QPixmap bild(100, 120);
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f = p.font();
  f.setPixelSize(11);
  f.setItalic(true);
  p.setFont(f);
  const QPen kante(Qt::black, 1.2);
  const QPen mass(Qt::darkBlue, 0.8);
  const QColor bauteilfarbe(190, 190, 190);
  // Dimension line with short end ticks perpendicular to it, 3 px to each side. For
  // {22,112}–{78,112}, d = (56,0) and quer = (0,56)/56·3 = (0,3), so each tick is 6 px tall.
  // Clamping the length to at least 1 keeps the division finite when both points coincide.
  auto massLinie = [&](QPointF a, QPointF b, const QString& name, QPointF beschriftung) {
    p.setPen(mass);
    p.drawLine(a, b);
    const QPointF d = b - a;
    const QPointF quer = QPointF(-d.y(), d.x()) / std::max(1.0, std::hypot(d.x(), d.y())) * 3.0;
    p.drawLine(a - quer, a + quer);
    p.drawLine(b - quer, b + quer);
    p.drawText(beschriftung, name);
  };
  switch (bauteil) {
    case 1: {  // ladder in elevation: two stiles, rungs at spacing L
      p.setPen(kante);
      p.setBrush(bauteilfarbe);
      p.drawRect(QRectF(22, 16, 8, 88));
      p.drawRect(QRectF(70, 16, 8, 88));
      // Rungs start at y 26, 50, 74 and 98. The one at 98 ends at 104, the stiles' lower edge.
      for (int y = 26; y < 104; y += 24) p.drawRect(QRectF(30, y, 40, 6));
      massLinie({22, 112}, {78, 112}, QStringLiteral("B"), {46, 110});
      massLinie({88, 29}, {88, 53}, QStringLiteral("L"), {91, 45});
      massLinie({12, 50}, {12, 56}, QStringLiteral("d"), {3, 47});
      massLinie({22, 9}, {30, 9}, QStringLiteral("s"), {34, 12});
      break;
    }
    case 2: {  // lift shaft in plan: square with rounded corners
      p.setPen(kante);
      p.setBrush(bauteilfarbe);
      QPainterPath schacht;
      schacht.addRoundedRect(QRectF(18, 18, 66, 66), 12, 12);
      schacht.addRect(QRectF(24, 24, 54, 54));
      // With odd-even filling, the inner square is cut out of the rounded square, which leaves
      // only the shaft wall shaded.
      schacht.setFillRule(Qt::OddEvenFill);
      p.drawPath(schacht);
      massLinie({18, 100}, {84, 100}, QStringLiteral("b"), {48, 114});
      p.setPen(mass);
      // A short diagonal toward the rounded corner marks the radius r.
      p.drawLine(QPointF(30, 30), QPointF(21.5, 21.5));
      p.drawText(QPointF(32, 40), QStringLiteral("r"));
      break;
    }
    case 3: {  // two cable shafts in plan
      p.setPen(kante);
      p.setBrush(bauteilfarbe);
      p.drawRect(QRectF(14, 10, 22, 76));
      p.drawRect(QRectF(48, 58, 44, 28));
      massLinie({14, 96}, {36, 96}, QStringLiteral("b1"), {17, 112});
      massLinie({6, 10}, {6, 86}, QStringLiteral("d1"), {17, 50});
      massLinie({48, 96}, {92, 96}, QStringLiteral("b2"), {63, 112});
      massLinie({95, 58}, {95, 86}, QStringLiteral("d2"), {63, 52});
      break;
    }
    // Any component number other than 1 to 3 draws the antenna; the constructor passes 4.
    default: {  // antenna: face of width b, depth t
      p.setPen(kante);
      p.setBrush(bauteilfarbe);
      p.drawRect(QRectF(16, 14, 56, 70));
      p.setBrush(bauteilfarbe.darker(115));
      QPolygonF seite({{72, 14}, {86, 6}, {86, 76}, {72, 84}});
      p.drawPolygon(seite);
      massLinie({16, 96}, {72, 96}, QStringLiteral("b"), {41, 112});
      massLinie({74, 92}, {88, 84}, QStringLiteral("t"), {86, 104});
      break;
    }
  }
  return bild;
}

}  // namespace

// Qt::Window makes this a separate top-level window, although the main window is its parent.
TForm4::TForm4(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Window) {
  setObjectName(QStringLiteral("TForm4"));
  setWindowTitle(QStringLiteral("Ein- und Anbauten"));
  wind::FensterEinrichten(this);
  setFixedSize(904, 682);

  // State shared by the lambdas below. neueGruppe resets it, so each group starts its rows at y 22
  // with the default field edge.
  int zeile = 0;  // row of the group being filled
  int feldX = kFeldX;
  QWidget* gruppe = nullptr;
  auto neueGruppe = [&](QGroupBox*& g, const char* name, const QString& titel, int x, int y, int hoehe) {
    g = benannt(new QGroupBox(titel, this), name);
    g->setGeometry(x, y, 440, hoehe);
    gruppe = g;
    zeile = 0;
    feldX = kFeldX;
  };
  // Top of the current row: with zeile 3 it is 22 + 3·26 = 100.
  auto y = [&] { return 22 + zeile * kZeile; };
  // One row: label, field with the key filter, unit (empty: the unit is in the label).
  auto eingabe = [&](QLineEdit*& f, const char* name, const QString& beschriftung, const QString& einheit,
                     const QString& start, bool nurLesen = false) {
    // The label sits 3 px lower so that its text lines up with the field's text.
    QLabel* l = wind::text(gruppe, beschriftung, 10, y() + 3);
    f = wind::feld(gruppe, name, start, feldX, y());
    f->setReadOnly(nurLesen);
    wind::Eingabepruefung::installieren(f);
    // No unit label is made when the unit is already part of the caption. The returned pair lets
    // callers keep the row's labels so they can hide them.
    QLabel* e = einheit.isEmpty() ? nullptr : wind::text(gruppe, einheit, kEinheitX, y() + 3);
    ++zeile;
    return std::pair{l, e};
  };
  auto liste = [&](QComboBox*& c, const char* name, const QString& beschriftung, const QStringList& eintraege,
                   const QString& start) {
    QLabel* l = wind::text(gruppe, beschriftung, 10, y() + 3);
    c = benannt(new QComboBox(gruppe), name);
    c->addItems(eintraege);
    // Selects the entry whose text equals `start`.
    c->setCurrentText(start);
    c->setGeometry(feldX, y(), 104, 22);
    ++zeile;
    return l;
  };
  auto bild = [&](QLabel*& b, const char* name, int bauteil, int yb) {
    b = benannt(new QLabel(gruppe), name);
    b->setGeometry(kBildX, yb, 100, 120);
    b->setPixmap(skizze(bauteil));
  };
  const QStringList querLaengs{QStringLiteral("quer"), QStringLiteral("laengs")};
  const QStringList position{QStringLiteral("innerhalb"), QStringLiteral("ausserhalb")};
  const QString m = QStringLiteral("[m]"), m2 = QStringLiteral("[m²]"), eins = QStringLiteral("[-]");

  neueGruppe(GroupBox1, "GroupBox1", QStringLiteral("Steigleiter"), 8, 6, 236);
  bild(Image1, "Image1", 1, 22);
  eingabe(Edit2, "Edit2", QStringLiteral("Gesamtbreite: B"), m, QStringLiteral("0.40"));
  eingabe(Edit3, "Edit3", QStringLiteral("Sprossenabstand: L"), m, QStringLiteral("0.25"));
  eingabe(Edit5, "Edit5", QStringLiteral("Stielbreite"), m, QStringLiteral("0.05"));
  eingabe(Edit1, "Edit1", QStringLiteral("Sprossenbreite"), m, QStringLiteral("0.05"));
  // Read-only result fields start empty. The group's computation fills them.
  eingabe(Edit4, "Edit4", QStringLiteral("Völligkeitsgrad"), eins, {}, true);
  eingabe(Edit24, "Edit24", QStringLiteral("Ansichtsfläche quer"), m2, {}, true);
  liste(ComboBox1, "ComboBox1", QStringLiteral("Ausrichtung bzgl. 0°"), querLaengs, QStringLiteral("laengs"));
  liste(ComboBox5, "ComboBox5", QStringLiteral("Position am Mast"), position, QStringLiteral("innerhalb"));

  neueGruppe(GroupBox2, "GroupBox2", QStringLiteral("Fahrstuhlschacht"), 8, 248, 132);
  GroupBox2->setToolTip(kHinweisFahrstuhl);
  bild(Image2, "Image2", 2, 10);
  eingabe(Edit6, "Edit6", QStringLiteral("Breite: b"), m, QStringLiteral("0.9"));
  eingabe(Edit7, "Edit7", QStringLiteral("Abrundungsradius: r"), m, QStringLiteral("0"));
  eingabe(Edit10, "Edit10", QStringLiteral("Völligkeitsgrad"), eins, QStringLiteral("1.0"));
  eingabe(Edit25, "Edit25", QStringLiteral("Ansichtsfläche"), m2, {}, true);

  neueGruppe(GroupBox5, "GroupBox5", QStringLiteral("Antenne"), 8, 386, 256);
  GroupBox5->setToolTip(kHinweisAntenne);
  // Stays in force for the antenna group only; the next neueGruppe resets it.
  feldX = 262;  // the antenna's labels carry their units and are longer
  bild(Image4, "Image4", 4, 128);
  QLabel* form = liste(ComboBox3, "ComboBox3", QStringLiteral("Antennenform"),
                       {QStringLiteral("quadratisch"), QStringLiteral("kreisfoemig")}, QStringLiteral("quadratisch"));
  QLabel* ausrichtung = liste(ComboBox4, "ComboBox4", QStringLiteral("Ausrichtung bzgl. 0°"), querLaengs,
                              QStringLiteral("quer"));
  eingabe(Edit18, "Edit18", QStringLiteral("Völligkeitsgrad [-]"), {}, QStringLiteral("0.4"));
  eingabe(Edit19, "Edit19", QStringLiteral("Antennenbreite bzw. -durchmesser: b [m]"), {}, QStringLiteral("1.1"));
  const auto tiefe = eingabe(Edit23, "Edit23", QStringLiteral("Antennentiefe: t [m]"), {}, QStringLiteral("0.2"));
  const auto exz = eingabe(Edit20, "Edit20", QStringLiteral("Exzentrizität: e [m]"), {}, QStringLiteral("0"));
  const auto front = eingabe(Edit21, "Edit21", QStringLiteral("Kraftbeiwert (frontaler Windangriff) [-]"), {},
                             QStringLiteral("1.0"));
  const auto seite = eingabe(Edit22, "Edit22", QStringLiteral("Kraftbeiwert (seitlicher Windangriff) [-]"), {},
                             QStringLiteral("0.65"));
  eingabe(Edit31, "Edit31", QStringLiteral("Ansichtsfläche [m²]"), {}, {}, true);
  // The controls that only make sense for antenna choice 0. Antennenwahl shows or hides all of
  // them together.
  einzelantenne_ = {Image4, form, ComboBox3, ausrichtung, ComboBox4, tiefe.first, Edit23, exz.first, Edit20,
                    front.first, Edit21, seite.first, Edit22};
  // As loaded: picture, orientation, eccentricity and force coefficients hidden.
  const QList<QWidget*> verborgen{Image4, ausrichtung, ComboBox4, exz.first, Edit20,
                                  front.first, Edit21, seite.first, Edit22};
  // The shape list, width, depth, solidity and area rows stay visible.
  for (QWidget* w : verborgen)
    w->hide();

  neueGruppe(GroupBox3, "GroupBox3", QStringLiteral("Kabelschacht"), 456, 6, 262);
  bild(Image3, "Image3", 3, 22);
  eingabe(Edit11, "Edit11", QStringLiteral("Breite: b1"), m, QStringLiteral("0.2"));
  eingabe(Edit12, "Edit12", QStringLiteral("Tiefe: d1"), m, QStringLiteral("1.0"));
  eingabe(Edit26, "Edit26", QStringLiteral("Ansichtsfläche quer"), m2, {}, true);
  eingabe(Edit29, "Edit29", QStringLiteral("Ansichtsfläche längs"), m2, {}, true);
  // The check box takes a full row, hence the manual ++zeile.
  CheckBox1 = benannt(new QCheckBox(QStringLiteral("zweiter Kabelschacht"), gruppe), "CheckBox1");
  CheckBox1->setGeometry(10, y(), 200, 22);
  ++zeile;
  for (auto [f, name, beschriftung, start] :
       {std::tuple{&Edit8, "Edit8", QStringLiteral("Breite: b2 [m]"), QStringLiteral("0.6")},
        std::tuple{&Edit9, "Edit9", QStringLiteral("Tiefe: d2 [m]"), QStringLiteral("0.2")},
        std::tuple{&Edit27, "Edit27", QStringLiteral("Ansichtsfläche quer [m²]"), QString()},
        std::tuple{&Edit30, "Edit30", QStringLiteral("Ansichtsfläche längs [m²]"), QString()}}) {
    // Fields whose start text is empty are the area results and become read-only. Each row's label
    // and field go into zweiterSchacht_, which stays hidden until CheckBox1 is ticked.
    zweiterSchacht_ << eingabe(*f, name, beschriftung, {}, start, start.isEmpty()).first << *f;
  }
  for (QWidget* w : zweiterSchacht_) w->hide();
  // Same rule as Antennenwahl: choice 2 hides the antenna group. The value comes from whatever
  // reader is installed at this point, and Antennenwahl keeps it in step later.
  GroupBox5->setVisible(hauptwerte().antennenwahl != 2);

  neueGruppe(GroupBox4, "GroupBox4", QStringLiteral("Kabeltrasse"), 456, 274, 262);
  eingabe(Edit15, "Edit15", QStringLiteral("Anzahl der Kabel"), eins, QStringLiteral("10"));
  eingabe(Edit16, "Edit16", QStringLiteral("Kabeldurchmesser"), m, QStringLiteral("0.051"));
  eingabe(Edit17, "Edit17", QStringLiteral("Kabelzwischenraum"), m, QStringLiteral("0.01"));
  eingabe(Edit32, "Edit32", QStringLiteral("Kabelrauigkeit"), QStringLiteral("[mm]"), QStringLiteral("6"));
  eingabe(Edit14, "Edit14", QStringLiteral("Breite"), m, {}, true);
  eingabe(Edit13, "Edit13", QStringLiteral("Völligkeitsgrad"), eins, {}, true);
  eingabe(Edit28, "Edit28", QStringLiteral("Ansichtsfläche quer"), m2, {}, true);
  liste(ComboBox2, "ComboBox2", QStringLiteral("Ausrichtung bzgl. 0°"), querLaengs, QStringLiteral("quer"));
  liste(ComboBox7, "ComboBox7", QStringLiteral("Position am Mast"), position, QStringLiteral("innerhalb"));

  // Untitled frame that holds only the close button.
  GroupBox6 = benannt(new QGroupBox(this), "GroupBox6");
  GroupBox6->setGeometry(456, 590, 440, 52);
  BitBtn1 = benannt(new QPushButton(QStringLiteral("Fenster schließen"), GroupBox6), "BitBtn1");
  BitBtn1->setIcon(wind::Symbol(QStringLiteral(":/kraftbeiwerte/schliessen.svg")));
  BitBtn1->setGeometry(270, 12, 160, 30);

  // Leaving a field: its checks, then its group's computation, then the main window.
  const struct {
    QLineEdit* feld;
    QLineEdit* bezug;
    void (TForm4::*rechnung)();
  } ausgaenge[] = {
      {Edit2, nullptr, &TForm4::leiter},        {Edit3, nullptr, &TForm4::leiter},
      {Edit5, Edit2, &TForm4::leiter},          {Edit1, Edit3, &TForm4::leiter},
      {Edit6, nullptr, &TForm4::fahrstuhl},     {Edit7, nullptr, &TForm4::fahrstuhl},
      {Edit10, nullptr, &TForm4::fahrstuhl},    {Edit11, nullptr, &TForm4::kabelschacht},
      {Edit12, nullptr, &TForm4::kabelschacht}, {Edit8, nullptr, &TForm4::kabelschacht},
      {Edit9, nullptr, &TForm4::kabelschacht},  {Edit15, nullptr, &TForm4::kabel},
      {Edit16, nullptr, &TForm4::kabel},        {Edit17, nullptr, &TForm4::kabel},
      {Edit32, nullptr, &TForm4::kabel},        {Edit18, nullptr, &TForm4::antenne},
      {Edit19, nullptr, &TForm4::antenne},      {Edit23, nullptr, &TForm4::antenne},
      {Edit20, nullptr, &TForm4::antenne},      {Edit21, nullptr, &TForm4::antenne},
      {Edit22, nullptr, &TForm4::antenne},
  };
  for (const auto& a : ausgaenge) {
    // `a` is captured by copy because `ausgaenge` is local and ends with the constructor.
    wind::BeimVerlassen(a.feld, [this, a] {
      // The check runs first, so any replacement text it writes is what the computation reads. The
      // main window is told last, after the result fields hold the new values.
      pruefen(a.feld, a.bezug);
      (this->*a.rechnung)();
      emit neuBewerten();
    });
  }

  const struct {
    QComboBox* liste;
    void (TForm4::*rechnung)();
  } listen[] = {{ComboBox1, &TForm4::leiter}, {ComboBox5, &TForm4::leiter}, {ComboBox2, &TForm4::kabel},
                {ComboBox3, &TForm4::antenne}, {ComboBox4, &TForm4::antenne}, {ComboBox7, &TForm4::antenne}};
  for (const auto& l : listen) {
    // QComboBox::activated fires only on a user's choice. Setting the text by code therefore
    // triggers neither the computation nor neuBewerten.
    connect(l.liste, &QComboBox::activated, this, [this, r = l.rechnung] {
      (this->*r)();
      emit neuBewerten();
    });
  }
  connect(CheckBox1, &QCheckBox::clicked, this, &TForm4::CheckBox1Click);
  // Closing the window does not change any values.
  connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void TForm4::setHauptwerte(std::function<Hauptwerte()> lesen) { lesen_ = std::move(lesen); }

// With no reader installed, the computations work on a default-constructed Hauptwerte.
Hauptwerte TForm4::hauptwerte() const { return lesen_ ? lesen_() : Hauptwerte{}; }

void TForm4::pruefen(QLineEdit* feld, QLineEdit* bezug) {
  // Without a reference field, an empty text is passed.
  const std::string bezugText = bezug ? bezug->text().toStdString() : std::string();
  for (const Korrektur& k :
       Feldpruefung(feld->objectName().toStdString(), feld->text().toStdString(), hauptwerte(), bezugText)) {
    // Each correction replaces the field's text and is then announced. An empty correction list
    // leaves the field as typed.
    wind::schreibe(feld, k.ersatz);  // the replacement first, then the message
    wind::Meldungsdienst::zeigen(this, QString::fromUtf8(k.meldung));
  }
}

void TForm4::melden(const std::vector<std::string>& meldungen) {
  for (const std::string& m : meldungen) {
    const QString text = QString::fromStdString(m);
    // A text already in gezeigt_ is skipped. Repeated exits with the same out-of-range input
    // therefore show the message only once.
    if (gezeigt_.contains(text)) continue;
    gezeigt_.insert(text);
    wind::Meldungsdienst::zeigen(this, text);
  }
}

void TForm4::leiter() {
  // The four inputs go in the order total width, rung spacing, stile width, rung width, together
  // with the main values and werte_.
  const LeiterAnzeige a = Leiter(hauptwerte(), {wert(Edit2), wert(Edit3), wert(Edit5), wert(Edit1)}, werte_);
  melden(a.meldungen);
  zeige(Edit4, a.phi, "0.00");
  zeige(Edit24, a.Ansichtsflaeche, "0.000");
}

void TForm4::fahrstuhl() {
  const FahrstuhlAnzeige a = Fahrstuhl(hauptwerte(), {wert(Edit6), wert(Edit7), wert(Edit10)}, werte_);
  zeige(Edit25, a.Ansichtsflaeche, "0.000");
  melden(a.meldungen);
  // When the computation reports radiusNull, the radius field is set back to "0".
  if (a.radiusNull) wind::schreibe(Edit7, "0");
}

void TForm4::kabelschacht() {
  // The check box state is passed along. All four area fields are written even while the second
  // shaft's rows are hidden.
  const KabelschachtAnzeige a = Kabelschacht(
      hauptwerte(), {wert(Edit11), wert(Edit12), wert(Edit8), wert(Edit9), CheckBox1->isChecked()}, werte_);
  zeige(Edit26, a.quer1, "0.000");
  zeige(Edit29, a.laengs1, "0.000");
  zeige(Edit27, a.quer2, "0.000");
  zeige(Edit30, a.laengs2, "0.000");
}

void TForm4::kabel() {
  const KabelAnzeige a = Kabel(hauptwerte(), {wert(Edit15), wert(Edit16), wert(Edit17), wert(Edit32)}, werte_);
  zeige(Edit14, a.B, "0.00");
  zeige(Edit13, a.phi, "0.00");
  zeige(Edit28, a.Ansichtsflaeche, "0.000");
}

void TForm4::antenne() {
  // Index 1 of ComboBox3 is its second entry, the circular shape. The eccentricity Edit20 is not
  // among the inputs.
  const AntennenAnzeige a = Antenne(
      hauptwerte(),
      {ComboBox3->currentIndex() == 1, wert(Edit18), wert(Edit19), wert(Edit23), wert(Edit21), wert(Edit22)},
      werte_);
  zeige(Edit31, a.Ansichtsflaeche, "0.000");
}

// Reads the fields as they stand. Computed ones such as Edit4, Edit13, Edit14, Edit24, Edit28 and
// Edit31 hold the result of their group's last computation, empty until one has run. Combo boxes
// are compared by their entry text, so any other text counts as false.
AnbauGeometrie TForm4::Geometrie() const {
  const auto ist = [](const QComboBox* liste, const char* eintrag) {
    return liste->currentText() == QLatin1String(eintrag);
  };
  AnbauGeometrie g;
  g.Leiter_B = wert(Edit2);
  g.Leiter_d = wert(Edit1);
  g.Leiter_phi = wert(Edit4);
  g.leiterQuer = ist(ComboBox1, "quer");
  g.leiterInnen = ist(ComboBox5, "innerhalb");
  g.Fahrstuhl_b = wert(Edit6);
  g.Fahrstuhl_phi = wert(Edit10);
  g.b1 = wert(Edit11);
  g.d1 = wert(Edit12);
  g.b2 = wert(Edit8);
  g.d2 = wert(Edit9);
  g.zweiterKabelschacht = CheckBox1->isChecked();
  g.Kabel_B = wert(Edit14);
  g.Kabel_d = wert(Edit16);
  g.Kabel_phi = wert(Edit13);
  g.kabelQuer = ist(ComboBox2, "quer");
  g.kabelInnen = ist(ComboBox7, "innerhalb");
  g.antenneKreis = ComboBox3->currentIndex() == 1;
  g.antenneQuer = ist(ComboBox4, "quer");
  g.Antenne_b = wert(Edit19);
  g.Antenne_phi = wert(Edit18);
  g.Antenne_t = wert(Edit23);
  g.Antenne_e = wert(Edit20);
  g.A_Leiter_quer = wert(Edit24);
  g.A_Kabel_quer = wert(Edit28);
  g.A_Antenne = wert(Edit31);
  return g;
}

void TForm4::CheckBox1Click() {
  // The second shaft's labels and fields follow the tick. Its areas are then recomputed, and the
  // main window re-evaluates.
  for (QWidget* w : zweiterSchacht_) w->setVisible(CheckBox1->isChecked());
  kabelschacht();
  emit neuBewerten();
}

void TForm4::GruppeZeigen(int gruppe, bool sichtbar) {
  QGroupBox* gruppen[] = {GroupBox1, GroupBox2, GroupBox3, GroupBox4};
  // Groups 1 to 4 are ladder, lift shaft, cable shaft and cable route; any other number is
  // ignored. The antenna group is handled by Antennenwahl.
  if (gruppe >= 1 && gruppe <= 4) gruppen[gruppe - 1]->setVisible(sichtbar);
}

void TForm4::Antennenwahl(int wahl) {
  GroupBox5->setVisible(wahl != 2);
  // Choice 2 hides the whole group. Choice 0 shows the single-antenna controls and tooltip, and
  // choice 1 hides them and clears the tooltip. Any other value only shows the group.
  if (wahl == 0 || wahl == 1) {
    for (QWidget* w : einzelantenne_) w->setVisible(wahl == 0);
    GroupBox5->setToolTip(wahl == 0 ? kHinweisAntenne : QString());
  }
}
