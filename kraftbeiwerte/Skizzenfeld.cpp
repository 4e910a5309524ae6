// The main window's pictures: the cross-section sketch (Image7) and the chart legend (Image6).
#include "Unit1.h"

kraftbeiwerte::Skizzeneingaben TForm1::Skizzeneingaben() const { return {}; }

void TForm1::Skizze_zeichnen() {}

void TForm1::Legende_zeichnen() {}
