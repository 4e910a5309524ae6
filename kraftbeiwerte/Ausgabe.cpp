// Export of the result grid StringGrid2: a text file and a spreadsheet.
#include "Unit1.h"

void TForm1::BitBtn5Click() {}

void TForm1::BitBtn3Click() {}
