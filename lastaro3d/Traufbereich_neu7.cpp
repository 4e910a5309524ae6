#include "Traufbereich_neu7.h"

TAttika::TAttika(QWidget* hauptfenster) : QWidget(hauptfenster, Qt::Window) {
  setObjectName(QStringLiteral("TAttika"));
  setWindowTitle(QStringLiteral("Attika, abgerundetem oder abgeschrägtem Traufbereich"));
  setFixedSize(465, 386);
}
