// The coefficient charts of the main window: RChart1 along-wind, RChart2 cross-wind.
#include "Unit1.h"

void TForm1::Diagramme_zeichnen() {}

void TForm1::Widerstandsbeiwerte_Zeichnen(QCustomPlot*, std::span<const float>, std::span<const float>,
                                          const QString&) {}
