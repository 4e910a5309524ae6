#pragma once
// A small program window with every kind of control the project driver serves, for the
// tests of the shared frame: fields with key filter and exit handler, lists, radio groups and
// buttons, a check box, buttons that ask for a file name, a text or a print target, a string
// grid, a page control, a scroll bar, a second window and a dialog opened by buttons.

#include <QDialog>
#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTableWidget;

namespace wind {
class Radiogruppe;
}

namespace wind::test {

// A secondary window (a child of the main window); Enter in its field accepts and closes it.
class TZweitfenster : public QWidget {
  Q_OBJECT
 public:
  explicit TZweitfenster(QWidget* eltern);
  QLineEdit* Feld1 = nullptr;
  QPushButton* B_Uebernehmen = nullptr;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// A dialog made afresh by a button, shown window-modal without a nested event loop.
class TDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TDialog(QWidget* eltern);
  QLineEdit* Feld = nullptr;
  QPushButton* B_OK = nullptr;
  QPushButton* B_Nachfrage = nullptr;  // runs a further dialog with exec()
};

class TTestfenster : public QWidget {
  Q_OBJECT
 public:
  TTestfenster();
  // The program's windows, the main window first.
  QList<QWidget*> fenster();

  QLineEdit* Feld1 = nullptr;      // number field: key filter and exit handler
  QLineEdit* Feld_Aus = nullptr;   // disabled
  QLabel* L_Verlassen = nullptr;   // what the exit handler saw
  QLabel* L_Ereignis = nullptr;    // the last handler that ran
  QComboBox* Auswahl = nullptr;
  Radiogruppe* Gruppe = nullptr;
  QRadioButton* RB_A = nullptr;
  QRadioButton* RB_B = nullptr;
  QCheckBox* Check1 = nullptr;
  QPushButton* B_Knopf = nullptr;  // caption "Knopf drücken"
  QLabel* L_Zaehler = nullptr;
  QPushButton* B_Oeffnen = nullptr;     // asks for a file name
  QPushButton* B_Name = nullptr;        // asks for a text (input box)
  QPushButton* B_Drucken = nullptr;     // asks for a print target
  QPushButton* B_Blockiert = nullptr;   // runs a dialog with exec()
  QPushButton* B_Zweitfenster = nullptr;
  QPushButton* B_Dialog = nullptr;
  QTableWidget* Tabelle = nullptr;
  QTabWidget* Seiten = nullptr;
  QLineEdit* Feld_S2 = nullptr;  // on the second page
  QScrollBar* Schieber = nullptr;
  TZweitfenster* Zweitfenster = nullptr;

 private:
  void ereignis(const QString& text);
  void oeffnen();
  void name();
  void drucken();
  void blockiert();
  void dialog();
  int klicks_ = 0;
  int verlassen_ = 0;
};

}  // namespace wind::test
