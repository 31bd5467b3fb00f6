/*
 * Owns the table managers and drives their loading and teardown. Each accessor goes through
 * Ensure, which builds the manager when its pointer is null. Tables pairs the file names with the
 * managers, and both loaders and OnDestroy walk that array. A new manager therefore needs a
 * pointer, an accessor, a row in Tables and a reset in OnDestroy.
 */
#include "Data/StaticData.h"

#include "Loader/AssetBundleDir.h"

namespace Kestrola::Vexo::Data {

using Loader::AssetBundleDir;

namespace {
// Takes the pointer by reference, so the new manager stays in the caller's static. There is no
// lock, so first use belongs to one thread at a time.
template <typename T>
T& Ensure(std::unique_ptr<T>& mgr)
{
    if (!mgr)
        mgr = std::make_unique<T>();
    return *mgr;
}
} // namespace

std::unique_ptr<Land::LandDataMgr> StaticData::s_LandMgr;
std::unique_ptr<Boat::BoatDataMgr> StaticData::s_BoatMgr;
std::unique_ptr<Common::CommonDataMgr> StaticData::s_CommonMgr;
std::unique_ptr<Cannnon::CannonDataMgr> StaticData::s_CannonMgr;
std::unique_ptr<Product::ProductDataMgr> StaticData::s_ProductMgr;
std::unique_ptr<Initial::InitialDataMgr> StaticData::s_InitialMgr;
std::unique_ptr<Regime::RegimeDataMgr> StaticData::s_RegimeMgr;
std::unique_ptr<Building::BuildingDataMgr> StaticData::s_BuildingMgr;
std::unique_ptr<Land::FogDataMgr> StaticData::s_FogMgr;
std::unique_ptr<Mode::ModeDataMgr> StaticData::s_ModeMgr;
std::unique_ptr<Buff::BuffDataMgr> StaticData::s_BuffMgr;
std::unique_ptr<Dialogue::DialogueDataMgr> StaticData::s_DialogueMgr;

Land::LandDataMgr& StaticData::LandMgr() { return Ensure(s_LandMgr); }
Boat::BoatDataMgr& StaticData::BoatMgr() { return Ensure(s_BoatMgr); }
Common::CommonDataMgr& StaticData::CommonMgr() { return Ensure(s_CommonMgr); }
Cannnon::CannonDataMgr& StaticData::CannonMgr() { return Ensure(s_CannonMgr); }
Product::ProductDataMgr& StaticData::ProductMgr() { return Ensure(s_ProductMgr); }
Initial::InitialDataMgr& StaticData::InitialMgr() { return Ensure(s_InitialMgr); }
Regime::RegimeDataMgr& StaticData::RegimeMgr() { return Ensure(s_RegimeMgr); }
Building::BuildingDataMgr& StaticData::BuildingMgr() { return Ensure(s_BuildingMgr); }
Land::FogDataMgr& StaticData::FogMgr() { return Ensure(s_FogMgr); }
Mode::ModeDataMgr& StaticData::ModeMgr() { return Ensure(s_ModeMgr); }
Buff::BuffDataMgr& StaticData::BuffMgr() { return Ensure(s_BuffMgr); }
Dialogue::DialogueDataMgr& StaticData::DialogueMgr() { return Ensure(s_DialogueMgr); }

// Calls every accessor, so all twelve managers exist afterwards. The rows only refer to them and
// must not be used after OnDestroy. Because Table holds a reference, a missing row fails to
// compile, as does an extra one.
std::array<StaticData::Table, 12> StaticData::Tables()
{
    return {{
        {AssetBundleDir::TABLE_LAND_ASSET, LandMgr()},
        {AssetBundleDir::TABLE_BOAT_ASSET, BoatMgr()},
        {AssetBundleDir::TABLE_COMMON_ASSET, CommonMgr()},
        {AssetBundleDir::TABLE_CANNON_ASSET, CannonMgr()},
        {AssetBundleDir::TABLE_PRODUCT_ASSET, ProductMgr()},
        {AssetBundleDir::TABLE_INITIAL_ASSET, InitialMgr()},
        {AssetBundleDir::TABLE_REGIME_ASSET, RegimeMgr()},
        {AssetBundleDir::TABLE_BUILDING_ASSET, BuildingMgr()},
        {AssetBundleDir::TABLE_FOGEFFECT_ASSET, FogMgr()},
        {AssetBundleDir::TABLE_MODE_ASSET, ModeMgr()},
        {AssetBundleDir::TABLE_BUFF_ASSET, BuffMgr()},
        {AssetBundleDir::TABLE_DIALOGUE_ASSET, DialogueMgr()},
    }};
}

void StaticData::LoadStaticData()
{
    for (const Table& table : Tables())
        table.mgr.Load(std::string(table.fileName));
}

Engine::Task StaticData::LoadStaticDataSync()
{
    // The loop keeps the temporary array alive in the coroutine's frame across each suspension.
    for (const Table& table : Tables())
        co_await table.mgr.LoadSync(table.fileName);
}

void StaticData::OnDestroy()
{
    // Every manager is emptied before the first is deleted. Tables also builds those never used,
    // so this works without a prior load.
    for (const Table& table : Tables())
        table.mgr.Destroy();
    // References obtained from the accessors dangle from here on.
    s_LandMgr.reset();
    s_BoatMgr.reset();
    s_CommonMgr.reset();
    s_CannonMgr.reset();
    s_ProductMgr.reset();
    s_InitialMgr.reset();
    s_RegimeMgr.reset();
    s_BuildingMgr.reset();
    s_FogMgr.reset();
    s_ModeMgr.reset();
    s_BuffMgr.reset();
    s_DialogueMgr.reset();
}

} // namespace Kestrola::Vexo::Data
