#include "Systeme.h"
