#pragma once
#include "Data/Boat/BoatDataMgr.h"
#include "Data/Buff/BuffDataMgr.h"
#include "Data/Building/BuildingDataMgr.h"
#include "Data/Cannnon/CannonDataMgr.h"
#include "Data/Common/CommonDataMgr.h"
#include "Data/Dialogue/DialogueDataMgr.h"
#include "Data/Initial/InitialDataMgr.h"
#include "Data/Land/FogDataMgr.h"
#include "Data/Land/LandDataMgr.h"
#include "Data/Mode/ModeDataMgr.h"
#include "Data/Product/ProductDataMgr.h"
#include "Data/Regime/RegimeDataMgr.h"
#include "Engine/Task.h"

#include <array>
#include <memory>

namespace Kestrola::Vexo::Data {

// The hub of the twelve table managers. Each accessor builds its manager on first use;
// OnDestroy drops them all, so the next access gives a fresh, empty one.
class StaticData {
public:
    static Land::LandDataMgr& LandMgr();
    static Boat::BoatDataMgr& BoatMgr();
    static Common::CommonDataMgr& CommonMgr();
    static Cannnon::CannonDataMgr& CannonMgr();
    static Product::ProductDataMgr& ProductMgr();
    static Initial::InitialDataMgr& InitialMgr();
    static Regime::RegimeDataMgr& RegimeMgr();
    static Building::BuildingDataMgr& BuildingMgr();
    static Land::FogDataMgr& FogMgr();
    static Mode::ModeDataMgr& ModeMgr();
    static Buff::BuffDataMgr& BuffMgr();
    static Dialogue::DialogueDataMgr& DialogueMgr();

    struct Table {
        const char* fileName;
        StaticDataMgrBase& mgr;
    };
    // The twelve tables in load order: land, boat, common, cannon, product, initial,
    // regime, building, fogeffect, mode, buff, dialogue.
    static std::array<Table, 12> Tables();

    static void LoadStaticData();
    // One table at a time, each advanced once per frame; the next starts in the frame in
    // which the previous one ends.
    static Engine::Task LoadStaticDataSync();
    static void OnDestroy();

private:
    static std::unique_ptr<Land::LandDataMgr> s_LandMgr;
    static std::unique_ptr<Boat::BoatDataMgr> s_BoatMgr;
    static std::unique_ptr<Common::CommonDataMgr> s_CommonMgr;
    static std::unique_ptr<Cannnon::CannonDataMgr> s_CannonMgr;
    static std::unique_ptr<Product::ProductDataMgr> s_ProductMgr;
    static std::unique_ptr<Initial::InitialDataMgr> s_InitialMgr;
    static std::unique_ptr<Regime::RegimeDataMgr> s_RegimeMgr;
    static std::unique_ptr<Building::BuildingDataMgr> s_BuildingMgr;
    static std::unique_ptr<Land::FogDataMgr> s_FogMgr;
    static std::unique_ptr<Mode::ModeDataMgr> s_ModeMgr;
    static std::unique_ptr<Buff::BuffDataMgr> s_BuffMgr;
    static std::unique_ptr<Dialogue::DialogueDataMgr> s_DialogueMgr;
};

} // namespace Kestrola::Vexo::Data
