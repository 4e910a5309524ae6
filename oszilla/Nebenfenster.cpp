#include "Nebenfenster.h"

#include <QGuiApplication>
#include <QShowEvent>

Nebenfenster::Nebenfenster(QWidget* hauptfenster, const char* name, const QString& titel)
    : QWidget(hauptfenster, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QString::fromLatin1(name));
  setWindowTitle(titel);
  setFont(hauptfenster->font());
}

void Nebenfenster::zeigen() {
  if (!isVisible()) {
    const QWidget* haupt = parentWidget();
    move(haupt->mapToGlobal(haupt->rect().center()) - QPoint(width() / 2, height() / 2));
  }
  show();
  // Without a window system (headless, tests) there is nothing to bring to the front.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
    raise();
    activateWindow();
  }
}

void Nebenfenster::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  // A window restored from the task bar is not opened anew.
  if (!ereignis->spontaneous()) emit geoeffnet();
}

void Nebenfenster::hideEvent(QHideEvent* ereignis) {
  QWidget::hideEvent(ereignis);
  if (!ereignis->spontaneous()) emit geschlossen();
}
