/*
 * Shows a rendered sheet one page at a time as an image in a scroll area, with page buttons, a
 * page entry, and zoom from 10 to 400 % in steps of 10. A selection box with four check boxes
 * chooses which parts go to the print dialog. seite_ and zoom_ hold the state: SeiteZeigen and
 * ZoomSetzen clamp their value and then call neuMalen, which paints the page anew and updates the
 * page entry and status bar. The window filters key presses for itself and its children. Taste
 * scrolls across page boundaries, handles the page letters and x, and swallows printable
 * characters outside the allowed set.
 */
#include "MyPreview.h"

#include "Bericht.h"
#include "Dialoge.h"
#include "Meldungen.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Zoom change per button press, in percent.
constexpr int kZoomSchritt = 10;
constexpr int kZoomMin = 10;
constexpr int kZoomMax = 400;
// The characters that reach the controls (page and zoom entry).
const QString kDurchgelassen = QStringLiteral("eEwWfFnNpP+-01234567890.");

template <class T>
T* benannt(T* w, const char* name) {
  // Controls are given object names so they can be found by name.
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

}  // namespace

TFormMyPreview::TFormMyPreview(const wind::Blatt& bericht, QWidget* eltern)
    : QWidget(eltern, Qt::Window), bericht_(bericht), seiten_(std::max(1, bericht.seitenzahl())) {
  setObjectName(QStringLiteral("TFormMyPreview"));
  // Closing deletes the window, so Abbrechen, Escape and x all destroy it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Druckvorschau"));
  // Maximised; the screen's size as well, for a desktop without a window manager.
  if (const QScreen* schirm = eltern ? eltern->screen() : QGuiApplication::primaryScreen())
    setGeometry(schirm->availableGeometry());
  else
    resize(1000, 760);
  setWindowState(Qt::WindowMaximized);

  auto* haupt = new QVBoxLayout(this);
  haupt->setContentsMargins(0, 0, 0, 0);
  haupt->setSpacing(0);
  auto* mitte = new QHBoxLayout;
  mitte->setContentsMargins(6, 6, 6, 6);
  haupt->addLayout(mitte, 1);

  ScrollBox1 = benannt(new QScrollArea(this), "ScrollBox1");
  ScrollBox1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  ScrollBox1->setBackgroundRole(QPalette::Dark);
  ImageSeite = benannt(new QLabel, "ImageSeite");
  ImageSeite->setAlignment(Qt::AlignCenter);
  ScrollBox1->setWidget(ImageSeite);
  mitte->addWidget(ScrollBox1, 1);

  GroupDruckauswahl = benannt(new QGroupBox(QStringLiteral("Druckauswahl"), this), "GroupDruckauswahl");
  GroupDruckauswahl->setFixedWidth(190);
  auto* rechts = new QVBoxLayout(GroupDruckauswahl);
  BtnDrucken = benannt(new QPushButton(QStringLiteral("Drucken"), GroupDruckauswahl), "BtnDrucken");
  // Its answer in a project file is the PDF printed to.
  BtnDrucken->setProperty(wind::kFragtEigenschaft, QString::fromLatin1(wind::kFragtDruck));
  BtnAbbrechen = benannt(new QPushButton(QStringLiteral("Abbrechen"), GroupDruckauswahl), "BtnAbbrechen");
  rechts->addWidget(BtnDrucken);
  rechts->addWidget(BtnAbbrechen);
  rechts->addSpacing(12);
  // Every check box starts checked; the order of creation gives the indices 0 … 3 used by
  // Druckauswahl.
  auto haken = [&](const char* name, const QString& text) {
    auto* c = benannt(new QCheckBox(text, GroupDruckauswahl), name);
    c->setChecked(true);
    rechts->addWidget(c);
    return c;
  };
  CheckBoxSystem = haken("CheckBoxSystem", QStringLiteral("System"));
  CheckBoxBelastung = haken("CheckBoxBelastung", QStringLiteral("Belastung"));
  CheckBoxErgebnisse = haken("CheckBoxErgebnisse", QStringLiteral("Ergebisse"));
  CheckBoxDaempfer = haken("CheckBoxDaempfer", QStringLiteral("Schwingungsdämpfer"));
  rechts->addStretch(1);
  mitte->addWidget(GroupDruckauswahl);

  PanelUnten = benannt(new QWidget(this), "PanelUnten");
  auto* unten = new QHBoxLayout(PanelUnten);
  unten->setContentsMargins(6, 4, 6, 4);
  auto knopf = [&](const char* name, const QString& text, const QString& hinweis) {
    auto* k = benannt(new QPushButton(text, PanelUnten), name);
    k->setToolTip(hinweis);
    k->setStatusTip(hinweis);
    unten->addWidget(k);
    return k;
  };
  BtnErste = knopf("BtnErste", QStringLiteral("&Erste"), QStringLiteral("First Page"));
  BtnVorherige = knopf("BtnVorherige", QStringLiteral("&Vorherige"), QStringLiteral("Previous Page"));
  BtnNaechste = knopf("BtnNaechste", QStringLiteral("&Nächste"), QStringLiteral("Next Page"));
  BtnLetzte = knopf("BtnLetzte", QStringLiteral("&Letzte"), QStringLiteral("Last Page"));
  unten->addSpacing(16);
  unten->addWidget(new QLabel(QStringLiteral("Seite"), PanelUnten));
  EditSeite = benannt(new QLineEdit(QStringLiteral("1"), PanelUnten), "EditSeite");
  // returnPressed is emitted only for a value the validator accepts, and SeiteZeigen clamps it
  // again.
  EditSeite->setValidator(new QIntValidator(1, seiten_, EditSeite));
  EditSeite->setFixedWidth(48);
  EditSeite->setAlignment(Qt::AlignRight);
  unten->addWidget(EditSeite);
  unten->addSpacing(16);
  unten->addWidget(new QLabel(QStringLiteral("Zoom"), PanelUnten));
  EditZoom = benannt(new QLineEdit(PanelUnten), "EditZoom");
  // Read-only: the zoom changes only through the + and − buttons.
  EditZoom->setReadOnly(true);
  EditZoom->setFixedWidth(60);
  EditZoom->setAlignment(Qt::AlignRight);
  unten->addWidget(EditZoom);
  BtnZoomPlus = knopf("BtnZoomPlus", QStringLiteral("+"), QStringLiteral("Zoom In"));
  BtnZoomMinus = knopf("BtnZoomMinus", QStringLiteral("-"), QStringLiteral("Zoom Out"));
  for (QPushButton* k : {BtnZoomPlus, BtnZoomMinus}) k->setFixedWidth(32);
  unten->addStretch(1);
  haupt->addWidget(PanelUnten);

  StatusBar1 = benannt(new QStatusBar(this), "StatusBar1");
  haupt->addWidget(StatusBar1);

  connect(BtnErste, &QPushButton::clicked, this, &TFormMyPreview::BtnErsteClick);
  connect(BtnVorherige, &QPushButton::clicked, this, &TFormMyPreview::BtnVorherigeClick);
  connect(BtnNaechste, &QPushButton::clicked, this, &TFormMyPreview::BtnNaechsteClick);
  connect(BtnLetzte, &QPushButton::clicked, this, &TFormMyPreview::BtnLetzteClick);
  connect(BtnZoomPlus, &QPushButton::clicked, this, &TFormMyPreview::BtnZoomPlusClick);
  connect(BtnZoomMinus, &QPushButton::clicked, this, &TFormMyPreview::BtnZoomMinusClick);
  connect(BtnDrucken, &QPushButton::clicked, this, &TFormMyPreview::BtnDruckenClick);
  connect(BtnAbbrechen, &QPushButton::clicked, this, &TFormMyPreview::BtnAbbrechenClick);
  connect(EditSeite, &QLineEdit::returnPressed, this, [this] { SeiteZeigen(EditSeite->text().toInt()); });

  // The window sees every key before the control that has the focus.
  installEventFilter(this);
  // Covers the children that exist at this point; widgets created later are not filtered.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

  // seite_ must be set before ZoomSetzen, because that call paints page seite_ − 1. The start zoom
  // is 50 %.
  seite_ = 1;
  ZoomSetzen(50);
}

TFormMyPreview::~TFormMyPreview() = default;

QList<int> TFormMyPreview::Druckauswahl() const {
  QList<int> s;
  // Index 0 is System, 1 Belastung, 2 Ergebnisse, 3 Schwingungsdämpfer.
  const QCheckBox* haken[4] = {CheckBoxSystem, CheckBoxBelastung, CheckBoxErgebnisse, CheckBoxDaempfer};
  for (int i = 0; i < 4; ++i)
    if (haken[i]->isChecked()) s << i;
  return s;
}

void TFormMyPreview::BtnErsteClick() { SeiteZeigen(1); }
// Stepping past either end is caught by the clamp in SeiteZeigen.
void TFormMyPreview::BtnVorherigeClick() { SeiteZeigen(seite_ - 1); }
void TFormMyPreview::BtnNaechsteClick() { SeiteZeigen(seite_ + 1); }
void TFormMyPreview::BtnLetzteClick() { SeiteZeigen(seiten_); }
void TFormMyPreview::BtnZoomPlusClick() { ZoomSetzen(zoom_ + kZoomSchritt); }
void TFormMyPreview::BtnZoomMinusClick() { ZoomSetzen(zoom_ - kZoomSchritt); }
void TFormMyPreview::BtnAbbrechenClick() { close(); }

void TFormMyPreview::BtnDruckenClick() {
  const QList<int> auswahl = Druckauswahl();
  // With no part selected nothing is printed and no message is shown.
  if (auswahl.isEmpty()) return;
  if (auto fehler = wind::SeitenDruckenMitDialog(bericht_, auswahl, this, QStringLiteral("Drucken")))
    wind::Meldungsdienst::zeigen(this, *fehler, wind::MeldungsArt::Fehler);
}

void TFormMyPreview::SeiteZeigen(int seite) {
  seite_ = std::clamp(seite, 1, seiten_);
  neuMalen();
}

void TFormMyPreview::ZoomSetzen(int prozent) {
  // 400 + 10 stays 400, and 10 − 10 stays 10.
  zoom_ = std::clamp(prozent, kZoomMin, kZoomMax);
  EditZoom->setText(QString::number(zoom_) + QLatin1Char('%'));
  neuMalen();
}

// The page at the zoom: 100 % shows the paper at its size on a 96-dpi screen.
void TFormMyPreview::neuMalen() {
  // Pixels per point: 96/72 ≈ 1.333 at 100 %. At 50 % an A4 page of 595 × 842 pt becomes 397 × 561
  // px, times the device pixel ratio.
  const double punkt = zoom_ / 100.0 * 96.0 / 72.0;
  const QSizeF papier = bericht_.seitengroesse();
  const double dpr = devicePixelRatioF();
  QImage bild((papier * punkt * dpr).toSize(), QImage::Format_RGB32);
  bild.setDevicePixelRatio(dpr);
  // The image claims the resolution at which it shows the paper at its size, so that charts
  // are laid out for the paper and scaled, as on the printer, not for the small picture.
  const int dpm = qRound(96.0 * zoom_ / 100.0 * dpr / 0.0254);
  bild.setDotsPerMeterX(dpm);
  bild.setDotsPerMeterY(dpm);
  bild.fill(Qt::white);
  {
    QPainter p(&bild);
    // After scaling, the sheet paints in its own point units.
    p.scale(punkt, punkt);
    bericht_.seiteMalen(p, seite_ - 1);
  }
  ImageSeite->setPixmap(QPixmap::fromImage(bild));
  // Resizing the label lets the scroll area update its scroll bars to the new image.
  ImageSeite->adjustSize();
  EditSeite->setText(QString::number(seite_));
  StatusBar1->showMessage(QStringLiteral("Seite %1 von %2").arg(seite_).arg(seiten_));
}

// Scrolls by schritt. Forward at the bottom moves to the top of the next page; backward at the top
// moves to the bottom of the previous page. At the first or last page nothing happens at the end.
void TFormMyPreview::Blaettern(bool vor, int schritt) {
  QScrollBar* leiste = ScrollBox1->verticalScrollBar();
  if (vor) {
    if (leiste->value() >= leiste->maximum()) {
      if (seite_ < seiten_) {
        SeiteZeigen(seite_ + 1);
        leiste->setValue(leiste->minimum());
      }
    } else {
      leiste->setValue(leiste->value() + schritt);
    }
  } else if (leiste->value() <= leiste->minimum()) {
    if (seite_ > 1) {
      SeiteZeigen(seite_ - 1);
      leiste->setValue(leiste->maximum());
    }
  } else {
    leiste->setValue(leiste->value() - schritt);
  }
}

// Returns true when the key is consumed and goes no further.
bool TFormMyPreview::Taste(QKeyEvent* e) {
  QScrollBar* senkrecht = ScrollBox1->verticalScrollBar();
  QScrollBar* waagrecht = ScrollBox1->horizontalScrollBar();
  switch (e->key()) {
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_PageDown:
      Blaettern(true, senkrecht->pageStep());
      return true;
    case Qt::Key_PageUp:
      Blaettern(false, senkrecht->pageStep());
      return true;
    case Qt::Key_Down:
      Blaettern(true, senkrecht->singleStep());
      return true;
    case Qt::Key_Up:
      Blaettern(false, senkrecht->singleStep());
      return true;
    case Qt::Key_Home:
      senkrecht->setValue(senkrecht->minimum());
      return true;
    case Qt::Key_End:
      senkrecht->setValue(senkrecht->maximum());
      return true;
    case Qt::Key_Left:
      waagrecht->setValue(waagrecht->value() - waagrecht->singleStep());
      return true;
    case Qt::Key_Right:
      waagrecht->setValue(waagrecht->value() + waagrecht->singleStep());
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
      // Left to the focused control, such as Return in the page entry and Backspace for editing.
      return false;
    default:
      break;
  }
  // Shortcuts with Alt or Ctrl (the buttons' mnemonics) are left to Qt.
  if (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
  const QString t = e->text();
  // Keys with no single printable character pass on.
  if (t.size() != 1 || !t.at(0).isPrint()) return false;
  const QChar c = t.at(0);
  // Only lower-case x closes the window; upper-case X is not in the allowed set and is swallowed.
  if (c == QLatin1Char('x')) {
    close();
    return true;
  }
  // The page letters act here and go no further: no control of the window takes letters,
  // and a key ignored by a control would reach the window's filter a second time.
  const QChar klein = c.toLower();
  if (klein == QLatin1Char('e')) {
    BtnLetzteClick();
    return true;
  }
  if (klein == QLatin1Char('n')) {
    if (seite_ < seiten_) BtnNaechsteClick();
    return true;
  }
  if (klein == QLatin1Char('p')) {
    if (seite_ > 1) BtnVorherigeClick();
    return true;
  }
  // Any other printable character is swallowed unless it is in kDurchgelassen, which lets digits,
  // signs and a few letters reach the focused control.
  return !kDurchgelassen.contains(c);
}

bool TFormMyPreview::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(objekt);
    // Only key presses of widgets in this window go to Taste; everything else takes the default
    // path.
    if (w && w->window() == this) return Taste(static_cast<QKeyEvent*>(ereignis));
  }
  return QWidget::eventFilter(objekt, ereignis);
}
