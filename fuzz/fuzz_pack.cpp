// The resource pack reader on arbitrary bytes: an accepted pack's objects all lie inside it.
#include "Loader/PackBundle.h"

#include <cstdlib>

using Kestrola::Vexo::Loader::PackBundle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string error;
    auto bundle = PackBundle::Read(std::vector<uint8_t>(data, data + size), error);
    if (!bundle) {
        if (error.empty())
            std::abort();
        return 0;
    }
    for (const auto& object : bundle->LoadAllAssets()) {
        if (object->Bytes().size() > size)
            std::abort();
    }
    bundle->Unload(true);
    return 0;
}
