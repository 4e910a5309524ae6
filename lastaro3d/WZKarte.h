#pragma once
// The wind-zone map of Germany, shown beside the main window on demand.

#include <QWidget>

class QLabel;

class TWindZKarte : public QWidget {
  Q_OBJECT
 public:
  explicit TWindZKarte(QWidget* hauptfenster);

  QLabel* Image1 = nullptr;
};
