/*
 * Swaps the loaded world for the one in a folder, then checks that the tables needed for a game
 * have rows. The old world goes first, and the text loader gets its folder before the tips are
 * read through it. A world found lacking stays loaded; the returned text just names what it lacks.
 */
#include "AutoPlay/WorldLoader.h"

#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"
#include "Loader/AssetBundleDir.h"
#include "Loader/TextLoader.h"
#include "Logic/Game/GameLogic.h"

namespace Kestrola::Vexo::AutoPlay {

std::string LoadWorld(const std::string& resDir)
{
    std::string root = resDir;
    if (!root.empty() && !root.ends_with('/'))
        root += '/';
    UnloadWorld();
    Loader::TextLoader::Instance().InitTextLoader(root + Loader::AssetBundleDir::BUNDLE_PATH_STATIC_DATA);
    Data::Tips::SystemTips::LoadTips();
    Data::StaticData::LoadStaticData();
    // Gathers all that is missing in one message: without lands and modes it ends in "has no lands
    // modes".
    std::string missing;
    if (Data::StaticData::LandMgr().AllLand().Empty())
        missing += " lands";
    if (Data::StaticData::InitialMgr().GetInitials().empty())
        missing += " countries";
    if (Data::StaticData::ModeMgr().AllModeList().empty())
        missing += " modes";
    return missing.empty() ? std::string() : "the world in " + root + " has no" + missing;
}

void UnloadWorld()
{
    // The chosen mode is a row of the tables that go.
    Logic::Game::GameLogic::SelectMode(nullptr);
    Data::StaticData::OnDestroy();
    Data::Tips::SystemTips::UnLoadSysTips();
}

} // namespace Kestrola::Vexo::AutoPlay
