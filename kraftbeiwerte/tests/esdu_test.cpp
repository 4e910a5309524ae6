#include "Esdu.h"
