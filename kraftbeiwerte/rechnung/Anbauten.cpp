#include "Anbauten.h"
