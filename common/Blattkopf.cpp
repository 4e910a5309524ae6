/*
 * A small dialog-style window asking for the title, position and author of the result sheet. Its
 * print button hides the window and emits Drucken, after which the receiver reads the three fields
 * through the trimmed accessors. Its close button only hides it, so the texts stay for the next
 * opening.
 */
#include "Blattkopf.h"

#include "Dialoge.h"
#include "Steuerelemente.h"

#include <QLineEdit>
#include <QPushButton>

// Qt::Dialog makes it a separate top-level window owned by the main window, and the main window's
// font is copied so the window matches it.
TBlattkopf::TBlattkopf(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Dialog) {
  setObjectName(QStringLiteral("TBlattkopf"));
  setWindowTitle(QStringLiteral("Kopf des Ergebnisblatts"));
  setFixedSize(440, 150);
  setFont(hauptfenster->font());

  wind::text(this, QStringLiteral("Titel:"), 12, 17);
  Feld_Titel = wind::feld(this, "Feld_Titel", QString(), 100, 14, 328);
  wind::text(this, QStringLiteral("Position:"), 12, 47);
  Feld_Position = wind::feld(this, "Feld_Position", QString(), 100, 44, 328);
  wind::text(this, QStringLiteral("Bearbeiter:"), 12, 77);
  Feld_Bearbeiter = wind::feld(this, "Feld_Bearbeiter", QString(), 100, 74, 328);
  for (QLineEdit* f : {Feld_Titel, Feld_Position, Feld_Bearbeiter}) f->setMaxLength(120);

  B_Kopf_Drucken = wind::benannt(new QPushButton(QStringLiteral("Drucken…"), this), "B_Kopf_Drucken");
  B_Kopf_Drucken->setGeometry(208, 110, 104, 28);
  B_Kopf_Drucken->setDefault(true);
  // A project step answers its print dialog with the PDF to write.
  B_Kopf_Drucken->setProperty(wind::kFragtEigenschaft, QString::fromLatin1(wind::kFragtDruck));
  B_Kopf_Schliessen = wind::benannt(new QPushButton(QStringLiteral("Schließen"), this), "B_Kopf_Schliessen");
  B_Kopf_Schliessen->setGeometry(324, 110, 104, 28);

  // The tab order runs from top to bottom, so focusNextChild from the last field reaches the print
  // button.
  setTabOrder(Feld_Titel, Feld_Position);
  setTabOrder(Feld_Position, Feld_Bearbeiter);
  setTabOrder(Feld_Bearbeiter, B_Kopf_Drucken);
  setTabOrder(B_Kopf_Drucken, B_Kopf_Schliessen);

  // Enter in a field moves on, as in every form of the suite; the print button takes it last.
  for (QLineEdit* f : {Feld_Titel, Feld_Position, Feld_Bearbeiter})
    connect(f, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  connect(B_Kopf_Schliessen, &QPushButton::clicked, this, &QWidget::hide);
  // Hiding comes first, so whatever a receiver of Drucken opens finds this window already closed;
  // the fields keep their texts for the accessors.
  connect(B_Kopf_Drucken, &QPushButton::clicked, this, [this] {
    hide();
    emit Drucken();
  });
}

// Leading and trailing spaces are dropped, so a field holding only spaces gives an empty string.
QString TBlattkopf::Titel() const { return Feld_Titel->text().trimmed(); }
QString TBlattkopf::Position() const { return Feld_Position->text().trimmed(); }
QString TBlattkopf::Bearbeiter() const { return Feld_Bearbeiter->text().trimmed(); }
