// The player's settings file: read whole or refused whole, and what it reads writes back
// to a file that reads the same.
#include "Data/Setting/UserSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

using Kestrola::Vexo::Data::Setting::UserSettings;

namespace {

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    auto settings = UserSettings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    Check(settings.has_value() == error.empty());
    if (!settings)
        return 0;
    Check(settings->Volume() >= 0 && settings->Volume() <= UserSettings::MaxVolume);
    const std::string text = settings->Format();
    Check(text.size() <= UserSettings::MaxBytes);
    auto again = UserSettings::Parse(text, error);
    Check(again && *again == *settings);
    return 0;
}
