#include "Commands.h"
#include "Data/Authoring/GameSounds.h"
#include "Loader/AssetBundleDir.h"
#include "Loader/AssetBundleType.h"
#include "Loader/PackWriter.h"

#include <fmt/core.h>

#include <filesystem>

namespace Kestrola::Vexo::DataTool {

namespace fs = std::filesystem;

// Every game sound, synthesised afresh, becomes OUT/Sounds/<name>.sound: a pack whose one
// object is the WAV, named after the sound.
int RunSounds(const std::string& outDir)
{
    fs::path soundDir = fs::path(outDir) / Loader::AssetBundleDir::BUNDLE_PATH_SOUND;
    std::error_code ec;
    fs::create_directories(soundDir, ec);
    const auto sounds = Data::Authoring::SynthesiseGameSounds();
    const std::string extension = "." + Loader::AssetExtension(Loader::AssetBundleType::Sound);
    for (const auto& sound : sounds) {
        Loader::PackWriter writer;
        if (!writer.Add(sound.name, sound.wav) || !writer.Save((soundDir / (sound.name + extension)).generic_string()))
            return 1;
    }
    fmt::print("{} sounds written to {}\n", sounds.size(), soundDir.generic_string());
    return 0;
}

} // namespace Kestrola::Vexo::DataTool
