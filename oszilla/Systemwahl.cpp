/*
 * Dialog for choosing the structural system: six radio buttons under a drawn overview write the
 * 1-based system number straight into the shared Eingabemodell, and each show re-checks the button
 * that matches the model, so a system set elsewhere appears when the dialog opens. OK only hides
 * the window; the base class then reports it closed.
 */
#include "Systemwahl.h"

#include "QtMaler.h"
#include "Steuerelemente.h"
#include "Systemskizzen.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const char* const kNamen[oszilla::kAnzahlSysteme] = {"RB_System1", "RB_System2", "RB_System3",
                                                      "RB_System4", "RB_System5", "RB_System6"};

QString beschriftung(int i) {
  static const char* const texte[oszilla::kAnzahlSysteme] = {
      "System 1: Kragarm",
      "System 2: Kragarm aus zwei Hälften",
      "System 3: Einfeldträger, beidseitig gelenkig",
      "System 4: Träger, eingespannt und gelenkig",
      "System 5: Träger, beidseitig eingespannt",
      "System 6: Zweimassenschwinger"};
  return QString::fromUtf8(texte[i]);
}

}  // namespace

TFormSystemwahl::TFormSystemwahl(oszilla::Eingabemodell& modell, QWidget* hauptfenster)
    : Nebenfenster(hauptfenster, "TFormSystemwahl", QStringLiteral("System")), m_(modell) {
  setFixedSize(640, 400);
  GroupSystem = wind::benannt(new QGroupBox(QStringLiteral("System wählen"), this), "GroupSystem");
  GroupSystem->setGeometry(8, 6, 624, 344);

  // The six systems side by side, numbered as the radio buttons below them.
  ImageSysteme = wind::benannt(new QLabel(GroupSystem), "ImageSysteme");
  ImageSysteme->setGeometry(12, 24, 600, 180);
  ImageSysteme->setPixmap(wind::MalerBild(ImageSysteme->size(), palette(), [&](wind::Maler& m, int breite, int hoehe) {
    oszilla::SystemuebersichtZeichnen(m, breite, hoehe);
  }));

  for (int i = 0; i < oszilla::kAnzahlSysteme; ++i) {
    // Two columns of three: column i % 2 at x 16 or 316, row i / 2 at y 214, 250 or 286; system 4
    // (i = 3) sits in the right column, middle row.
    RB_System[i] = wind::option(GroupSystem, kNamen[i], beschriftung(i), 16 + (i % 2) * 300, 214 + (i / 2) * 36, 290);
    connect(RB_System[i], &QRadioButton::clicked, this, [this, i] { RadioClick(i + 1); });
  }
  FormActivate();
  BtnOK = wind::benannt(new QPushButton(QStringLiteral("OK"), this), "BtnOK");
  BtnOK->setGeometry(532, 358, 100, 32);
  BtnOK->setIcon(wind::Symbol(QStringLiteral(":/oszilla/ok.svg")));
  BtnOK->setToolTip(QStringLiteral("zurück zum Hauotformular"));
  connect(BtnOK, &QPushButton::clicked, this, &TFormSystemwahl::BtnOKClick);
}

// FormActivate runs before the base class emits geoeffnet, so the check marks already match the
// model when listeners react.
void TFormSystemwahl::showEvent(QShowEvent* ereignis) {
  FormActivate();
  Nebenfenster::showEvent(ereignis);
}

void TFormSystemwahl::FormActivate() {
  // A Systemtyp outside 1..6 leaves the buttons as they were.
  if (m_.Systemtyp >= 1 && m_.Systemtyp <= oszilla::kAnzahlSysteme) RB_System[m_.Systemtyp - 1]->setChecked(true);
}

void TFormSystemwahl::RadioClick(int systemtyp) { m_.Systemtyp = systemtyp; }

void TFormSystemwahl::BtnOKClick() { hide(); }
