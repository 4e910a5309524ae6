#include "WZKarte.h"

#include <QLabel>

TWindZKarte::TWindZKarte(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Window) {
  setObjectName(QStringLiteral("TWindZKarte"));
  setWindowTitle(QStringLiteral("Windzonenkarte"));
  setFixedSize(495, 668);
  // The picture fills the client area and does not react to the mouse.
  Image1 = new QLabel(QStringLiteral("Windzonenkarte Deutschland\n(Windzonen 1 bis 4)"), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, 495, 668);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setFrameShape(QFrame::Box);
  Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
}
