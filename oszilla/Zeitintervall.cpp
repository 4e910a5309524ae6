/*
 * Edits the time step ΔT of the shared input model. Each time the dialog is shown, the field is
 * filled from the model and the edited flag is cleared. Only a user edit of the field sets that
 * flag. On OK the step is checked, and the load history is resized to the length that Tmax and ΔT
 * give; it is zeroed if the field was edited. `uebernommen` is then emitted and the dialog hides,
 * so the main window learns of the change before the dialog closes.
 */
#include "Zeitintervall.h"

#include "Meldungen.h"
#include "QtMaler.h"
#include "Steuerelemente.h"
#include "Zahlentext.h"
#include "Zeitschrittskizze.h"
#include "Zeitverlauf.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

const char* const kHinweis =
    "Die Grundeinstellung ist 1/10000 s. \n"
    "\n"
    "Bei einer Änderung des Zeitintervalls geht die bisher eingegebene Belastung verloren!\n"
    "\n"
    "Änderungen des Zeitintervalls wirken sich auf die Qualität der Ergebnisse aus \n"
    "(numerische Integration).\n"
    "Nach den Empfehlungen der baudynamischen Fachliteratur sollte das Zeitintervall\n"
    "1/20 des Kehrwertes der Eigenfrequenz nicht überschritten werden.\n"
    "\n"
    "Bis zu einer Eigenfrequenz des Systems von 500 Hz liefert die Grundeinstellung i.d.R. \n"
    "gute Ergebnisse.";

}  // namespace

TFormZeitintervall::TFormZeitintervall(oszilla::Eingabemodell& modell, QWidget* hauptfenster)
    : Nebenfenster(hauptfenster, "TFormZeitintervall", QStringLiteral("Zeitintervall ändern")), m_(modell) {
  setFixedSize(600, 410);
  GroupZeitintervall = wind::benannt(new QGroupBox(QStringLiteral("Zeitintervall"), this), "GroupZeitintervall");
  GroupZeitintervall->setGeometry(8, 6, 584, 352);
  wind::text(GroupZeitintervall, QStringLiteral("ΔT [s] ="), 16, 33);
  EditDeltaT = wind::feld(GroupZeitintervall, "EditDeltaT", QString(), 84, 30, 90);
  // What the time step is: the load history as the samples the integration sees.
  ImageZeitschritt = wind::benannt(new QLabel(GroupZeitintervall), "ImageZeitschritt");
  ImageZeitschritt->setGeometry(196, 18, 372, 120);
  ImageZeitschritt->setPixmap(wind::MalerBild(ImageZeitschritt->size(), palette(), [&](wind::Maler& m, int breite, int hoehe) {
    oszilla::ZeitschrittskizzeZeichnen(m, breite, hoehe);
  }));
  MemoHinweis = wind::benannt(new QPlainTextEdit(QString::fromUtf8(kHinweis), GroupZeitintervall), "MemoHinweis");
  MemoHinweis->setReadOnly(true);
  MemoHinweis->setGeometry(16, 144, 552, 196);
  BtnOK = wind::benannt(new QPushButton(QStringLiteral("OK"), this), "BtnOK");
  BtnOK->setGeometry(492, 368, 100, 32);
  BtnOK->setIcon(wind::Symbol(QStringLiteral(":/oszilla/ok.svg")));
  // textEdited fires only for user typing, not for the setText in FormActivate, so filling the
  // field never marks it as changed.
  connect(EditDeltaT, &QLineEdit::textEdited, this, [this] { geaendert_ = true; });
  connect(BtnOK, &QPushButton::clicked, this, &TFormZeitintervall::BtnOKClick);
}

void TFormZeitintervall::showEvent(QShowEvent* ereignis) {
  // Runs before the base class shows the window, so the field always shows the model's current ΔT
  // rather than text left from an earlier, refused entry.
  FormActivate();
  Nebenfenster::showEvent(ereignis);
}

void TFormZeitintervall::FormActivate() {
  EditDeltaT->setText(QString::fromStdString(wind::Format(m_.DeltaT, 8, 5)));
  geaendert_ = false;
}

// A refused entry keeps the time step as it was, so that the history always has Tmax/Δt + 1
// entries whatever happens next (the dialog may still be closed by its frame).
void TFormZeitintervall::BtnOKClick() {
  double deltaT = m_.DeltaT;
  bool gelesen = true;
  // An unedited field is not read back, so the model's exact ΔT is kept instead of the rounded
  // text that FormActivate wrote.
  if (geaendert_) {
    const std::optional<double> z = wind::ZahlLesenStreng(EditDeltaT->text().toStdString());
    gelesen = z && std::isfinite(*z);
    if (gelesen) deltaT = *z;
  }
  // An unreadable, non-finite or non-positive step, or one for which Belastungslaenge gives no
  // length, leaves n empty and refuses the entry.
  const std::optional<std::size_t> n =
      gelesen && deltaT > 0 ? oszilla::Belastungslaenge(m_.Tmax, deltaT) : std::nullopt;
  if (!n) {
    wind::Meldungsdienst::zeigen(this, QStringLiteral("Eingabe korrigieren!"), wind::MeldungsArt::Fehler,
                                 QStringLiteral("Fehler"));
    return;
  }
  m_.DeltaT = deltaT;
  // With an unchanged step, resize keeps the existing samples and pads or truncates to n; an
  // edited step then zeroes every sample.
  m_.Belastung.resize(*n, 0.0);
  if (geaendert_) std::fill(m_.Belastung.begin(), m_.Belastung.end(), 0.0);
  emit uebernommen(EditDeltaT->text(), geaendert_);
  hide();
}
