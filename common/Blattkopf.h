#pragma once
// The header of the result sheet: title, position and author of the structural calculation
// the sheet is attached to. "Drucken…" opens this small window first; its fields keep their
// texts between uses (they are inputs of the project like every other field), and its print
// button goes on to the print dialog.

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

class TBlattkopf : public QWidget {
  Q_OBJECT
 public:
  explicit TBlattkopf(QWidget* hauptfenster);

  QString Titel() const;
  QString Position() const;
  QString Bearbeiter() const;

  // Controls, named as the project files address them.
  QLineEdit *Feld_Titel = nullptr, *Feld_Position = nullptr, *Feld_Bearbeiter = nullptr;
  QPushButton *B_Kopf_Drucken = nullptr, *B_Kopf_Schliessen = nullptr;

 signals:
  // "Drucken…": the window has closed, the sheet is to be printed with this header.
  void Drucken();
};
