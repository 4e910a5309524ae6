#pragma once
// A dialog window of the main window, shown non-modally while the main window is disabled: it
// reports when it is shown and when it is closed, by its OK button or by its frame.

#include <QWidget>

class Nebenfenster : public QWidget {
  Q_OBJECT
 public:
  Nebenfenster(QWidget* hauptfenster, const char* name, const QString& titel);

  // Shows the dialog centred over the main window and in front.
  void zeigen();

 signals:
  void geoeffnet();
  void geschlossen();

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void hideEvent(QHideEvent* ereignis) override;
};
