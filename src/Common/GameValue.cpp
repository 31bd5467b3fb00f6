#include "Common/GameValue.h"

#include <ctime>

namespace Kestrola::Vexo::Common {

int64_t GameValue::UNIX_START_TIME_MS()
{
    static const int64_t value = [] {
        tzset();
        // `timezone` is seconds west of UTC for the zone's standard (non-summer) time.
        return -static_cast<int64_t>(timezone) * 1000;
    }();
    return value;
}

} // namespace Kestrola::Vexo::Common
