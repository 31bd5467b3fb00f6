/*
 * Turns a pack kind into its file extension by lower-casing the member name, so TTF gives "ttf".
 */
#include "Loader/AssetBundleType.h"

#include <cctype>

namespace Kestrola::Vexo::Loader {

std::string AssetExtension(AssetBundleType type)
{
    std::string name = Common::EnumName(type);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

} // namespace Kestrola::Vexo::Loader
