#pragma once
#include "Common/EnumTraits.h"

#include <cstdint>
#include <string>

// Kinds of resource pack; the lower-cased member name is also the pack file's extension.
#define VEXO_ASSET_BUNDLE_TYPE(X)                                                                  \
    X(Texture, 0) X(Sound, 1) X(UI, 2) X(Template, 3) X(Material, 4) X(Animation, 5) X(Shader, 6) \
    X(FBX, 7) X(SceneFile, 8) X(Script, 9) X(ScriptDLL, 10) X(Asset, 11) X(Txt, 12) X(TTF, 13)   \
    X(Atlas, 14) X(Xml, 15) X(Max, 16)

namespace Kestrola::Vexo::Loader {

enum class AssetBundleType : uint8_t { VEXO_ASSET_BUNDLE_TYPE(VEXO_ENUM_VALUE) };

// The number of real kinds (Max excluded).
constexpr size_t kAssetBundleTypeCount = static_cast<size_t>(AssetBundleType::Max);

// "ui" for UI, "sound" for Sound, ...: the extension a loader asks for.
std::string AssetExtension(AssetBundleType type);

} // namespace Kestrola::Vexo::Loader

namespace Kestrola::Vexo::Common {
template <>
struct EnumTraits<Loader::AssetBundleType> {
    using Type = Loader::AssetBundleType;
    static constexpr EnumMember<Type> Members[] = {VEXO_ASSET_BUNDLE_TYPE(VEXO_ENUM_ENTRY)};
};
} // namespace Kestrola::Vexo::Common
