#include "Support/RecordingWindows.h"
