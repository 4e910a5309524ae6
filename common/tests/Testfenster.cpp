/*
 * Builds a test main window whose controls are named through benannt so the project driver can
 * find them, and whose handlers write what they saw into L_Ereignis, L_Verlassen or L_Zaehler for
 * the tests to read back. Buttons cover the three ways a program opens further windows: a window
 * shown modally through FensterModalZeigen, a heap dialog reported through its finished signal,
 * and dialogs run with a nested exec(). The question buttons carry a property naming the kind of
 * answer they ask for and call the shared question functions from Dialoge. fenster() gives the
 * list of top-level windows.
 */
#include "Testfenster.h"

#include "Dialoge.h"
#include "Eingabepruefung.h"
#include "Steuerelemente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wind::test {

// Qt::Window makes this child of the main window a separate top-level window.
TZweitfenster::TZweitfenster(QWidget* eltern) : QWidget(eltern, Qt::Window) {
  setObjectName(QStringLiteral("TZweitfenster"));
  setWindowTitle(QStringLiteral("Zweitfenster"));
  auto* layout = new QVBoxLayout(this);
  Feld1 = benannt(new QLineEdit(this), "Feld1");
  B_Uebernehmen = benannt(new QPushButton(QStringLiteral("Übernehmen"), this), "B_Uebernehmen");
  layout->addWidget(Feld1);
  layout->addWidget(B_Uebernehmen);
  Feld1->installEventFilter(this);
  connect(B_Uebernehmen, &QPushButton::clicked, this, &QWidget::hide);
}

bool TZweitfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == Feld1 && ereignis->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    // Both Return and the keypad Enter key click the button, which hides the window. Returning
    // true consumes the key so the line edit never sees it.
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
      B_Uebernehmen->click();
      return true;
    }
  }
  return false;
}

TDialog::TDialog(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("TDialog"));
  setWindowTitle(QStringLiteral("Testdialog"));
  auto* layout = new QVBoxLayout(this);
  Feld = benannt(new QLineEdit(this), "Feld");
  B_OK = benannt(new QPushButton(QStringLiteral("OK"), this), "B_OK");
  B_Nachfrage = benannt(new QPushButton(QStringLiteral("Nachfragen…"), this), "B_Nachfrage");
  layout->addWidget(Feld);
  layout->addWidget(B_OK);
  layout->addWidget(B_Nachfrage);
  connect(B_OK, &QPushButton::clicked, this, &QDialog::accept);
  // The follow-up dialog runs its own nested event loop inside the already open TDialog.
  connect(B_Nachfrage, &QPushButton::clicked, this, [this] {
    QDialog nachfrage(this);
    nachfrage.setWindowTitle(QStringLiteral("Nachfrage"));
    nachfrage.exec();
  });
}

TTestfenster::TTestfenster() {
  setObjectName(QStringLiteral("TTestfenster"));
  setWindowTitle(QStringLiteral("Testfenster"));
  auto* layout = new QVBoxLayout(this);
  // Adds each control to the layout in creation order and gives it its driver name.
  auto neu = [&](auto* w, const char* name) {
    layout->addWidget(w);
    return benannt(w, name);
  };

  Feld1 = neu(new QLineEdit(QStringLiteral("0"), this), "Feld1");
  Eingabepruefung::installieren(Feld1);
  BeimVerlassen(Feld1, [this] {
    // The counter rises on each exit, so the label tells how many times the handler ran, for
    // example "verlassen 2: 1.5".
    L_Verlassen->setText(QStringLiteral("verlassen %1: %2").arg(++verlassen_).arg(Feld1->text()));
  });
  Feld_Aus = neu(new QLineEdit(this), "Feld_Aus");
  Feld_Aus->setEnabled(false);
  L_Verlassen = neu(new QLabel(this), "L_Verlassen");
  L_Ereignis = neu(new QLabel(this), "L_Ereignis");

  Auswahl = neu(new QComboBox(this), "Auswahl");
  Auswahl->addItems({QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
  connect(Auswahl, &QComboBox::activated, this, [this] { ereignis(QStringLiteral("Auswahl: ") + Auswahl->currentText()); });

  Gruppe = neu(new Radiogruppe(QStringLiteral("Lage"), {QStringLiteral("links"), QStringLiteral("mitte"), QStringLiteral("rechts")}, 3, this),
               "Gruppe");
  connect(Gruppe, &Radiogruppe::geklickt, this, [this] { ereignis(QStringLiteral("Gruppe: ") + Gruppe->itemText()); });

  RB_A = neu(new QRadioButton(QStringLiteral("Art A"), this), "RB_A");
  RB_B = neu(new QRadioButton(QStringLiteral("Art B"), this), "RB_B");
  RB_A->setChecked(true);
  connect(RB_B, &QRadioButton::clicked, this, [this] { ereignis(QStringLiteral("Art B")); });

  Check1 = neu(new QCheckBox(QStringLiteral("mit Zuschlag"), this), "Check1");
  connect(Check1, &QCheckBox::clicked, this, [this](bool an) { ereignis(an ? QStringLiteral("Zuschlag an") : QStringLiteral("Zuschlag aus")); });

  // The "&" makes "d" the mnemonic, and the driver finds this button by its caption alone.
  B_Knopf = new QPushButton(QStringLiteral("Knopf &drücken"), this);  // no designer name: found by caption
  layout->addWidget(B_Knopf);
  L_Zaehler = neu(new QLabel(QStringLiteral("0"), this), "L_Zaehler");
  connect(B_Knopf, &QPushButton::clicked, this, [this] { L_Zaehler->setText(QString::number(++klicks_)); });

  B_Oeffnen = neu(new QPushButton(QStringLiteral("Öffnen…"), this), "B_Oeffnen");
  // The property tells the driver which kind of answer the button will ask for, here a file name.
  B_Oeffnen->setProperty(kFragtEigenschaft, QString::fromLatin1(kFragtDatei));
  connect(B_Oeffnen, &QPushButton::clicked, this, &TTestfenster::oeffnen);
  B_Name = neu(new QPushButton(QStringLiteral("Name…"), this), "B_Name");
  B_Name->setProperty(kFragtEigenschaft, QString::fromLatin1(kFragtText));
  connect(B_Name, &QPushButton::clicked, this, &TTestfenster::name);
  B_Drucken = neu(new QPushButton(QStringLiteral("Drucken…"), this), "B_Drucken");
  B_Drucken->setProperty(kFragtEigenschaft, QString::fromLatin1(kFragtDruck));
  connect(B_Drucken, &QPushButton::clicked, this, &TTestfenster::drucken);
  B_Blockiert = neu(new QPushButton(QStringLiteral("Blockierend…"), this), "B_Blockiert");
  connect(B_Blockiert, &QPushButton::clicked, this, &TTestfenster::blockiert);

  Zweitfenster = new TZweitfenster(this);
  B_Zweitfenster = neu(new QPushButton(QStringLiteral("Zweitfenster…"), this), "B_Zweitfenster");
  connect(B_Zweitfenster, &QPushButton::clicked, this, [this] { FensterModalZeigen(Zweitfenster); });
  B_Dialog = neu(new QPushButton(QStringLiteral("Dialog…"), this), "B_Dialog");
  connect(B_Dialog, &QPushButton::clicked, this, &TTestfenster::dialog);

  Tabelle = neu(new QTableWidget(2, 3, this), "Tabelle");
  Tabelle->setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  // Items read column letter then row number, so row 0, column 2 holds "c1". Cell (1,1) stays
  // without an item.
  for (int r = 0; r < 2; ++r)
    for (int s = 0; s < 3; ++s)
      if (r != 1 || s != 1)  // one cell without an item
        Tabelle->setItem(r, s, new QTableWidgetItem(QStringLiteral("%1%2").arg(QChar(u'a' + s)).arg(r + 1)));

  Seiten = neu(new QTabWidget(this), "Seiten");
  Seiten->addTab(new QWidget, QStringLiteral("Erste Seite"));
  auto* zweite = new QWidget;
  // The field lives on the second page widget rather than in the main layout, so it is reachable
  // only after switching pages.
  Feld_S2 = benannt(new QLineEdit(zweite), "Feld_S2");
  Seiten->addTab(zweite, QStringLiteral("&Zweite Seite"));
  connect(Seiten, &QTabWidget::currentChanged, this,
          [this](int i) { ereignis(QStringLiteral("Seite: ") + Seiten->tabText(i)); });

  Schieber = neu(new QScrollBar(Qt::Horizontal, this), "Schieber");
  Schieber->setRange(0, 100);
  // Reported only when a drag is released, not for clicks on the arrows or for setValue.
  connect(Schieber, &QScrollBar::sliderReleased, this,
          [this] { ereignis(QStringLiteral("Schieber losgelassen bei %1").arg(Schieber->value())); });
}

QList<QWidget*> TTestfenster::fenster() { return {this, Zweitfenster}; }

void TTestfenster::ereignis(const QString& text) { L_Ereignis->setText(text); }

void TTestfenster::oeffnen() {
  const QString pfad = DateinameErfragen(this, QStringLiteral("Datei öffnen"), QStringLiteral("Texte (*.txt)"), false);
  // An empty path from the question means it was cancelled.
  if (pfad.isEmpty()) return ereignis(QStringLiteral("Öffnen abgebrochen"));
  QFile datei(pfad);
  if (!datei.open(QIODevice::ReadOnly)) return ereignis(QStringLiteral("nicht lesbar: ") + pfad);
  ereignis(QStringLiteral("geöffnet: %1: %2").arg(QFileInfo(pfad).fileName(), QString::fromUtf8(datei.readAll()).trimmed()));
}

void TTestfenster::name() {
  const auto text = TextErfragen(this, QStringLiteral("Name eingeben"), QStringLiteral("Name:"));
  ereignis(text ? QStringLiteral("Name: ") + *text : QStringLiteral("Name abgebrochen"));
}

void TTestfenster::drucken() {
  auto blatt = [](QPainter& p) { p.drawText(100, 100, QStringLiteral("Testblatt")); };
  // A given target is a PDF path to write, and an empty one means cancelled. Without a target the
  // real print dialog is used.
  if (auto ziel = DruckzielErfragen(QStringLiteral("Testblatt drucken"))) {
    if (ziel->isEmpty()) return ereignis(QStringLiteral("Druck abgebrochen"));
    QPdfWriter pdf(*ziel);
    QPainter p(&pdf);
    blatt(p);
    // The painter is ended before reporting, so the PDF is complete by the time a test reads it.
    p.end();
    return ereignis(QStringLiteral("gedruckt: ") + QFileInfo(*ziel).fileName());
  }
  QPrinter drucker;
  QPrintDialog dialog(&drucker, this);
  dialog.setWindowTitle(QStringLiteral("Testblatt drucken"));
  if (dialog.exec() != QDialog::Accepted) return ereignis(QStringLiteral("Druck abgebrochen"));
  QPainter p(&drucker);
  blatt(p);
}

void TTestfenster::blockiert() {
  // A dialog that a program runs with exec() directly, as an old form would.
  QDialog dialog(this);
  dialog.setWindowTitle(QStringLiteral("Blockierender Dialog"));
  // exec() blocks in a nested event loop until the dialog is accepted or rejected.
  const int antwort = dialog.exec();
  ereignis(antwort == QDialog::Accepted ? QStringLiteral("blockiert: angenommen") : QStringLiteral("blockiert: abgebrochen"));
}

void TTestfenster::dialog() {
  auto* d = new TDialog(this);
  // The dialog deletes itself once closed, so each click makes a fresh one.
  d->setAttribute(Qt::WA_DeleteOnClose);
  // The result arrives through finished, because FensterModalZeigen returns without waiting for
  // the dialog.
  connect(d, &QDialog::finished, this, [this, d](int ergebnis) {
    ereignis(ergebnis == QDialog::Accepted ? QStringLiteral("Dialog: ") + d->Feld->text()
                                           : QStringLiteral("Dialog abgebrochen"));
  });
  FensterModalZeigen(d);
}

}  // namespace wind::test
