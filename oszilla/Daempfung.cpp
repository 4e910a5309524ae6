/*
 * Builds a damping dialog with three tab pages, one for each part δ1, δ2 and δ3. Each page holds a
 * group box listing the catalogue entries as radio buttons, plus a "free value" radio button with
 * its own text field. Any click on a radio button or change to a free-value text calls
 * Neuberechnen, which asks Teil for each page's part and writes the sum into the model's
 * Daempfungsdekrement and into LabelSumme. Leaving a free-value field empties a text that does not
 * convert. OK does this for all pages, recomputes and hides the dialog; showing the dialog also
 * recomputes.
 */
#include "Daempfung.h"

#include "Eingabepruefung.h"
#include "Steuerelemente.h"
#include "Zahlentext.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

// The damping catalogue of the core (a header of the same name as this module's).
#include "Daempfungskatalog.h"

namespace {

// Object names of the free-value radio button and field, indexed by page (0 … 2).
const char* const kFreiKnopf[3] = {"RB_Frei1", "RB_Frei2", "RB_Frei3"};
const char* const kFreiFeld[3] = {"EditFrei1", "EditFrei2", "EditFrei3"};

// Clicking into a free-value field chooses the free value of its page. Focus that comes back
// with the window or after a popup is no click.
class Hineinklicken : public QObject {
 public:
  // The field is the filter's parent, so the filter is deleted together with the field.
  Hineinklicken(QLineEdit* feld, QRadioButton* knopf) : QObject(feld), knopf_(knopf) {}

 protected:
  // Returns false in every case, so the field still receives its focus event. click() emits
  // clicked and so reaches Neuberechnen; the isChecked test stops a repeated click when the free
  // value is already chosen.
  bool eventFilter(QObject*, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::FocusIn) {
      const auto grund = static_cast<QFocusEvent*>(ereignis)->reason();
      if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && !knopf_->isChecked())
        knopf_->click();
    }
    return false;
  }

 private:
  QRadioButton* knopf_;
};

}  // namespace

TFormDaempfung::TFormDaempfung(oszilla::Eingabemodell& modell, QWidget* hauptfenster)
    : Nebenfenster(hauptfenster, "TFormDaempfung", QStringLiteral("Dämpfung")), m_(modell) {
  setFixedSize(560, 620);
  auto* kopf = wind::text(this, QStringLiteral("Dämpfung in Baustoffen, in Bauteilen und im Baugrund"), 12, 10);
  QFont fett = kopf->font();
  fett.setBold(true);
  fett.setPixelSize(15);
  kopf->setFont(fett);
  kopf->adjustSize();
  wind::text(this,
             QStringLiteral("Mittelwerte nach der Dämpfungstabelle des baudynamischen Schrifttums"),
             12, 36);
  auto* formel = wind::text(this,
                            QStringLiteral("δ = δ<sub>1</sub> + δ<sub>2</sub> + δ<sub>3</sub>"
                                           "&nbsp;&nbsp;&nbsp;&nbsp;(δ: logarithmisches Dämpfungsdekrement)"),
                            12, 58);
  formel->setTextFormat(Qt::RichText);
  formel->adjustSize();

  PageControlDaempfung = wind::benannt(new QTabWidget(this), "PageControlDaempfung");
  PageControlDaempfung->setGeometry(8, 88, 544, 478);
  const auto& katalog = oszilla::Daempfungskatalog();
  const auto& gruppen = oszilla::Daempfungsgruppen();
  const QString reiter[3] = {QStringLiteral("δ1"), QStringLiteral("δ2"), QStringLiteral("δ3")};
  // Page s takes its group title from gruppen[s] and its entries from katalog[s].
  for (int s = 0; s < 3; ++s) {
    auto* seite = new QWidget;
    PageControlDaempfung->addTab(seite, reiter[s]);
    auto* g = new QGroupBox(QString::fromStdString(gruppen[s]), seite);
    GroupDaempfung[s] = g;
    g->setGeometry(6, 6, 526, 436);
    int y = 24;
    // Layout runs top down. A heading gets 22 px and, except at the very top, a 6 px gap before
    // it; each entry gets 24 px. For example, a heading at y = 24 puts the first entry at 46 and
    // the second at 70.
    for (const auto& eintrag : katalog[s]) {
      if (!eintrag.ueberschrift.empty()) {
        if (y > 24) y += 6;
        auto* u = wind::text(g, QString::fromStdString(eintrag.ueberschrift), 12, y);
        QFont f = u->font();
        f.setUnderline(true);
        u->setFont(f);
        u->adjustSize();
        y += 22;
      }
      auto* r = new QRadioButton(QString::fromStdString(eintrag.text), g);
      r->setGeometry(24, y, 480, 20);
      // Katalog[s][i] is the button of katalog[s][i]; Teil relies on this shared index.
      Katalog[s].push_back(r);
      connect(r, &QRadioButton::clicked, this, &TFormDaempfung::Neuberechnen);
      y += 24;
    }
    y += 6;
    // The free button shares the group box with the catalogue buttons, so as auto-exclusive radio
    // buttons at most one of them is checked per page.
    RB_Frei[s] = wind::option(g, kFreiKnopf[s], QStringLiteral("freier Wert:"), 24, y, 110);
    // Each page starts on its free value; setChecked does not emit clicked.
    RB_Frei[s]->setChecked(true);
    connect(RB_Frei[s], &QRadioButton::clicked, this, &TFormDaempfung::Neuberechnen);
    EditFrei[s] = wind::feld(g, kFreiFeld[s], QStringLiteral("0.000"), 140, y - 1, 80);
    EditFrei[s]->setToolTip(QStringLiteral("Wert wählen"));
    EditFrei[s]->installEventFilter(new Hineinklicken(EditFrei[s], RB_Frei[s]));
    connect(EditFrei[s], &QLineEdit::textChanged, this, &TFormDaempfung::Neuberechnen);
    // s is captured by value, so each field reports its own page.
    wind::BeimVerlassen(EditFrei[s], [this, s] { FreiwertVerlassen(s); });
  }
  // Only the page in front can be used, as on screen.
  connect(PageControlDaempfung, &QTabWidget::currentChanged, this, &TFormDaempfung::seiteGewaehlt);
  // Only the first page's group is visible at the start, matching the first tab.
  seiteGewaehlt(0);

  LabelSumme = wind::benannt(new QLabel(this), "LabelSumme");
  LabelSumme->setGeometry(12, 580, 300, 24);
  BtnOK = wind::benannt(new QPushButton(QStringLiteral("OK"), this), "BtnOK");
  BtnOK->setGeometry(452, 576, 100, 32);
  BtnOK->setIcon(wind::Symbol(QStringLiteral(":/oszilla/ok.svg")));
  BtnOK->setToolTip(QStringLiteral("zurück zum Hauptformular"));
  connect(BtnOK, &QPushButton::clicked, this, &TFormDaempfung::BtnOKClick);
  // Must come after LabelSumme is created, because Neuberechnen writes into it.
  Neuberechnen();
}

void TFormDaempfung::seiteGewaehlt(int seite) {
  for (int s = 0; s < 3; ++s) GroupDaempfung[s]->setVisible(s == seite);
}

void TFormDaempfung::showEvent(QShowEvent* ereignis) {
  FormActivate();
  Nebenfenster::showEvent(ereignis);
}

void TFormDaempfung::FormActivate() { Neuberechnen(); }

float TFormDaempfung::Teil(int seite) const {
  // An unconvertible free text counts as 0 while its text stays as typed.
  if (RB_Frei[seite]->isChecked()) return oszilla::FreiwertLesen(EditFrei[seite]->text().toStdString()).value_or(0.0F);
  const auto& eintraege = oszilla::Daempfungskatalog()[seite];
  // Returns the catalogue value of the first checked entry. If no button on the page is checked,
  // the part is 0.
  for (std::size_t i = 0; i < Katalog[seite].size(); ++i)
    if (Katalog[seite][i]->isChecked()) return eintraege[i].wert;
  return 0.0F;
}

void TFormDaempfung::Neuberechnen() {
  // The three parts are read fresh from the controls on every call; nothing is cached.
  const float summe = oszilla::DaempfungSumme(Teil(0), Teil(1), Teil(2));
  // Free values near the range of Single may add up beyond it: such a sum is no decrement.
  m_.Daempfungsdekrement = std::isfinite(summe) ? summe : 0.0F;
  LabelSumme->setText(QStringLiteral("δ = %1").arg(QString::fromStdString(wind::FormatMuster(m_.Daempfungsdekrement, "0.000"))));
}

void TFormDaempfung::FreiwertVerlassen(int seite) {
  // clear() changes the text, so textChanged fires and Neuberechnen runs again with the emptied
  // field.
  if (!oszilla::FreiwertLesen(EditFrei[seite]->text().toStdString())) EditFrei[seite]->clear();
}

void TFormDaempfung::BtnOKClick() {
  // Bad free texts are emptied first so the final sum and the model see the same fields the user
  // sees; only then does the dialog hide.
  for (int s = 0; s < 3; ++s) FreiwertVerlassen(s);
  Neuberechnen();
  hide();
}
