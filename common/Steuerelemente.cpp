/*
 * Builds form controls at fixed pixel positions and keeps a per-run cache of icons and label
 * sizes. Each factory creates a widget under its parent, names it through benannt when given a
 * name, and sets its geometry. Symbol, Standardsymbol and text share one Symbolspeicher. That
 * store is a child of the QCoreApplication, so an application instance must exist. It is created
 * on first use and rebuilt if it has been destroyed with the application. Radiogruppe wraps a
 * QButtonGroup whose button ids equal the item indices.
 */
#include "Steuerelemente.h"

#include "Zahlentext.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHash>
#include <QPointer>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

namespace wind {

Radiogruppe::Radiogruppe(const QString& titel, const QStringList& eintraege, int spalten,
                         QWidget* eltern)
    : QGroupBox(titel, eltern), eintraege_(eintraege), gruppe_(new QButtonGroup(this)) {
  auto* raster = new QGridLayout(this);
  // The larger top margin leaves room for the title; an untitled group gets 4 px.
  raster->setContentsMargins(8, titel.isEmpty() ? 4 : 14, 8, 4);
  raster->setVerticalSpacing(2);
  const int anzahl = static_cast<int>(eintraege.size());
  // Items fill the grid column by column with the row count rounded up: 5 items in 2 columns give
  // 3 rows, and item 3 lands at row 0, column 1.
  const int zeilen = (anzahl + spalten - 1) / std::max(1, spalten);
  for (int i = 0; i < anzahl; ++i) {
    auto* knopf = new QRadioButton(eintraege[i], this);
    // The id equals the item index, so checkedId returns the index directly.
    gruppe_->addButton(knopf, i);
    raster->addWidget(knopf, i % zeilen, i / zeilen);
  }
  // idClicked fires for user clicks and also for the click() in setzeItemIndex.
  connect(gruppe_, &QButtonGroup::idClicked, this, [this](int) { emit geklickt(); });
}

// Returns −1 when no button is checked.
int Radiogruppe::itemIndex() const { return gruppe_->checkedId(); }

QString Radiogruppe::itemText() const {
  const int i = itemIndex();
  // Returns an empty string when nothing is selected.
  return i >= 0 ? eintraege_[i] : QString();
}

void Radiogruppe::setzeItemIndex(int index) {
  // An unknown index finds no button and does nothing. click() is used instead of setChecked so
  // that geklickt is emitted.
  if (auto* k = knopf(index)) k->click();
}

QAbstractButton* Radiogruppe::knopf(int index) const { return gruppe_->button(index); }

void Fensterschrift(QWidget* fenster) {
  QFont schrift(QStringLiteral("Arial"));
  schrift.setPixelSize(13);
  fenster->setFont(schrift);
}

namespace {
// The glyphs read and label sizes measured so far; owned by the application, so they go with it.
class Symbolspeicher : public QObject {
 public:
  using QObject::QObject;
  QHash<QString, QIcon> symbole;
  QHash<QString, QSize> textgroessen;  // natural sizes of the labels made by `text`
};

Symbolspeicher* symbolspeicher() {
  static QPointer<Symbolspeicher> speicher;
  // The QPointer turns null once the application deletes the store, and the next call makes a new
  // one.
  if (!speicher) speicher = new Symbolspeicher(QCoreApplication::instance());
  return speicher.data();
}

QHash<QString, QIcon>& symbole() { return symbolspeicher()->symbole; }
}  // namespace

QIcon Symbol(const QString& pfad) {
  auto& s = symbole();
  auto it = s.constFind(pfad);
  // Each path is loaded into a QIcon only on its first request.
  if (it == s.constEnd()) it = s.insert(pfad, QIcon(pfad));
  return *it;
}

QIcon Standardsymbol(QStyle::StandardPixmap art) {
  // Style glyphs are keyed by their enum value under a prefix, so they share the hash with file
  // paths without colliding with them.
  const QString schluessel = QStringLiteral("standard:%1").arg(static_cast<int>(art));
  auto& s = symbole();
  auto it = s.constFind(schluessel);
  if (it == s.constEnd()) it = s.insert(schluessel, QApplication::style()->standardIcon(art));
  return *it;
}

QLabel* text(QWidget* eltern, const QString& t, int x, int y, const char* name) {
  auto* l = new QLabel(t, eltern);
  if (name) l->setObjectName(QString::fromLatin1(name));
  l->move(x, y);
  // A label's natural size depends only on its text, font and text format here; measured once
  // per run, since laying out the text is most of what building a window costs.
  const QString schluessel = t + QChar(0) + l->font().key() + QChar(0) + QString::number(l->textFormat());
  auto& groessen = symbolspeicher()->textgroessen;
  if (auto it = groessen.constFind(schluessel); it != groessen.constEnd()) {
    // On a cache hit, the stored size is applied without laying out the text again.
    l->resize(*it);
  } else {
    l->adjustSize();
    groessen.insert(schluessel, l->size());
  }
  return l;
}

QLineEdit* feld(QWidget* eltern, const char* name, const QString& t, int x, int y, int breite) {
  auto* f = benannt(new QLineEdit(t, eltern), name);
  f->setGeometry(x, y, breite, 22);
  return f;
}

QRadioButton* option(QWidget* eltern, const char* name, const QString& t, int x, int y, int breite) {
  auto* r = benannt(new QRadioButton(t, eltern), name);
  r->setGeometry(x, y, breite, 20);
  return r;
}

QLineEdit* beschriftung(QWidget* eltern, const char* name, const QString& t, int x, int y, int breite, int hoehe) {
  auto* f = feld(eltern, name, t, x, y, breite);
  // The field starts at 22 px high, then takes the requested height.
  f->resize(breite, hoehe);
  f->setTextMargins(0, 0, 0, 0);
  f->setFrame(false);
  f->setReadOnly(true);
  f->setFocusPolicy(Qt::NoFocus);
  // Cursor position 0 keeps the start of an overlong caption in view.
  f->setCursorPosition(0);
  QPalette p = f->palette();
  // The window colour as the field's base colour lets the caption blend into the form.
  p.setColor(QPalette::Base, p.color(QPalette::Window));
  f->setPalette(p);
  return f;
}

QLabel* farbfeld(QWidget* eltern, const char* name, const QColor& farbe, int x, int y) {
  auto* l = benannt(new QLabel(eltern), name);
  l->setGeometry(x, y, 14, 14);
  // Without autofill the Window colour would not be painted.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, farbe);
  l->setPalette(p);
  return l;
}

void waehleEintrag(QComboBox* liste, int index) {
  liste->setCurrentIndex(index);
  // setCurrentIndex alone does not emit activated, so the signal is emitted here for handlers of
  // user selections. It is emitted even when the index is unchanged.
  emit liste->activated(index);
}

void setzeFeldAktiv(QLineEdit* feld, bool aktiv) {
  feld->setEnabled(aktiv);
  QPalette p = feld->palette();
  // The colour is taken from the style's standard palette, not the field's own, so repeated calls
  // do not build on earlier changes. It is set in all three groups so a disabled field shows the
  // button colour.
  const QPalette standard = feld->style()->standardPalette();
  const QColor farbe = aktiv ? standard.color(QPalette::Active, QPalette::Base)
                             : standard.color(QPalette::Active, QPalette::Button);
  for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    p.setColor(gruppe, QPalette::Base, farbe);
  feld->setPalette(p);
}

void setzeTabstop(QWidget* feld, bool tabstop) {
  // ClickFocus takes the field out of the Tab order but still lets a click focus it.
  feld->setFocusPolicy(tabstop ? Qt::StrongFocus : Qt::ClickFocus);
}

void schreibe(QLineEdit* feld, const std::string& text) {
  feld->setText(QString::fromStdString(text));
}

double lies(const QLineEdit* feld) { return ZahlLesen(feld->text().toStdString()); }

}  // namespace wind
