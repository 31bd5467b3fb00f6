#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Data::Authoring {

struct GameSoundFile {
    std::string name; // the sound pack's name (AssetBundleDir::SOUND_*)
    std::vector<uint8_t> wav;
};

// The game's sounds, made by the synthesiser: the sea's loop, a button click, the new
// year's bell, a cannon shot and the result's tune. The same bytes on every run.
std::vector<GameSoundFile> SynthesiseGameSounds();

} // namespace Kestrola::Vexo::Data::Authoring
