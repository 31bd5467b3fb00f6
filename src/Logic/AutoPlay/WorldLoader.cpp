/*
 * Loads the tips and static tables from one resource folder and reports which essential tables
 * came out empty.
 */
#include "Logic/AutoPlay/WorldLoader.h"

#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"
#include "Loader/AssetBundleDir.h"
#include "Loader/TextLoader.h"

namespace Kestrola::Vexo::Logic::AutoPlay {

std::string LoadWorld(const std::string& resDir)
{
    std::string root = resDir;
    if (!root.empty() && !root.ends_with('/'))
        root += '/';
    Loader::TextLoader::Instance().InitTextLoader(root + Loader::AssetBundleDir::BUNDLE_PATH_STATIC_DATA);
    // The previous world goes first, so a second LoadWorld does not build on the tables of the
    // first.
    Data::Tips::SystemTips::UnLoadSysTips();
    Data::StaticData::OnDestroy();
    Data::Tips::SystemTips::LoadTips();
    Data::StaticData::LoadStaticData();
    std::string missing;
    if (Data::StaticData::LandMgr().AllLand().Empty())
        missing += " lands";
    if (Data::StaticData::InitialMgr().GetInitials().empty())
        missing += " countries";
    if (Data::StaticData::ModeMgr().AllModeList().empty())
        missing += " modes";
    // An empty string means success; without lands and modes, root "res/" gives "the world in res/
    // has no lands modes".
    return missing.empty() ? std::string() : "the world in " + root + " has no" + missing;
}

void UnloadWorld()
{
    Data::StaticData::OnDestroy();
    Data::Tips::SystemTips::UnLoadSysTips();
}

} // namespace Kestrola::Vexo::Logic::AutoPlay
