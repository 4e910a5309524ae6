#include "Ergebnisbild.h"
