#include "Support/ClockScope.h"
