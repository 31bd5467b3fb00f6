#pragma once

namespace Kestrola::Vexo::Loader {

// Folder names under the resource root (each ends in "/"), the static table names (the
// tables in the order they are loaded) and the sound names.
struct AssetBundleDir {
    static constexpr const char* LANGUAGE_CN = "CN/";
    static constexpr const char* LANGUAGE_EN = "EN/";
    static constexpr const char* BUNDLE_PATH_UI = "UIs/";
    static constexpr const char* BUNDLE_PATH_SHADER = "Shaders/";
    static constexpr const char* BUNDLE_PATH_FONT = "Fonts/";
    static constexpr const char* BUNDLE_PATH_TEMPLATE = "Templates/";
    static constexpr const char* BUNDLE_PATH_STATIC_DATA = "StaticData/";
    static constexpr const char* BUNDLE_PATH_CONFIG = "Config/";
    static constexpr const char* BUNDLE_PATH_SOUND = "Sounds/";

    static constexpr const char* TABLE_LAND_ASSET = "land";
    static constexpr const char* TABLE_BOAT_ASSET = "boat";
    static constexpr const char* TABLE_COMMON_ASSET = "common";
    static constexpr const char* TABLE_CANNON_ASSET = "cannon";
    static constexpr const char* TABLE_PRODUCT_ASSET = "product";
    static constexpr const char* TABLE_INITIAL_ASSET = "initial";
    static constexpr const char* TABLE_REGIME_ASSET = "regime";
    static constexpr const char* TABLE_BUILDING_ASSET = "building";
    static constexpr const char* TABLE_FOGEFFECT_ASSET = "fogeffect";
    static constexpr const char* TABLE_MODE_ASSET = "mode";
    static constexpr const char* TABLE_BUFF_ASSET = "buff";
    static constexpr const char* TABLE_DIALOGUE_ASSET = "dialogue";

    // The sound packs (each holds one WAV).
    static constexpr const char* SOUND_SEA = "sea";
    static constexpr const char* SOUND_CLICK = "click";
    static constexpr const char* SOUND_BELL = "bell";
    static constexpr const char* SOUND_CANNON = "cannon";
    static constexpr const char* SOUND_RESULT = "result";
};

} // namespace Kestrola::Vexo::Loader
