/*
 * Checks that the twelve static data tables load from their files in a fixed order, at once or
 * step by step, and that a bad file costs only its own table. The fixture points the shared text
 * loader at a temporary folder and writes one record for each table. A test then loads, and Filled
 * asks the managers which of them hold records, to compare with kOrder. Managers and loader are
 * shared by the whole process, so the fixture resets them before and after a test.
 */
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Loader/TextLoader.h"
#include "Data/Authoring/JsonWriter.h"
#include "Support/TableFixture.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;
using Data::StaticData;
using Engine::LogCapture;
using Engine::LogLevel;
using Testing::Json;

namespace {

// Tests erase entries by position, and Filled pairs its flags with these names by index, so a
// change of order here must be made there too.
const std::vector<std::string> kOrder = {"land", "boat", "common", "cannon", "product", "initial",
                                         "regime", "building", "fogeffect", "mode", "buff", "dialogue"};

// Built from the iterator range, so zero bytes within a table are kept.
std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// One record in each of the twelve tables.
void WriteWorld(const Testing::TempFolder& folder)
{
    auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) { folder.WriteFile(name + ".bytes", Text(bytes)); };
    // Two more integers follow the land record, so this file is put together by hand instead of
    // with TableBytes.
    write("land", Testing::WrittenBytes([](Common::FileStreamEx& fs) {
        fs.WriteInt(1);
        Testing::RecordFromJson<Data::Land::LandInfo>(
            {{"LandID", 1}, {"Name", "home"}, {"Type", "RegimeLead"}, {"BelongName", ""}, {"MarkPoint", {0, 0}},
             {"SortId", 0}, {"ProductList", Json::array()}, {"BuffList", Json::array()}, {"SettlementList", Json::array()}})
            .Write(fs);
        fs.WriteInt(0);
        fs.WriteInt(0);
    }));
    // A default record turned into JSON and back into bytes is enough, since the tests ask only
    // whether a table holds anything.
    write("boat", Testing::TableBytes<Data::Boat::BoatInfo>(Json::array({Data::Authoring::JsonWriter::ToJson(Data::Boat::BoatInfo{})})));
    write("common", Testing::TableBytes<Data::Common::CommonInfo>(Json::array({{{"Id", "BaseRepair"}, {"Value", 1}}})));
    write("cannon", Testing::TableBytes<Data::Cannnon::CannonInfo>(Json::array({Data::Authoring::JsonWriter::ToJson(Data::Cannnon::CannonInfo{})})));
    write("product", Testing::TableBytes<Data::Product::ProductInfo>(Json::array({Data::Authoring::JsonWriter::ToJson(Data::Product::ProductInfo{})})));
    write("initial", Testing::TableBytes<Data::Initial::InitialInfo>(Json::array({Data::Authoring::JsonWriter::ToJson(Data::Initial::InitialInfo{})})));
    write("regime", Testing::TableBytes<Data::Regime::RegimeInfo>(Json::array({Data::Authoring::JsonWriter::ToJson(Data::Regime::RegimeInfo{})})));
    write("building", Testing::TableBytes<Data::Building::BuildingGroup>(Json::array({Data::Authoring::JsonWriter::ToJson(Data::Building::BuildingGroup{})})));
    write("fogeffect", Testing::TableBytes<Data::Land::FogInfo>(Json::array({Data::Authoring::JsonWriter::ToJson(Data::Land::FogInfo{})})));
    write("mode", Testing::TableBytes<Data::Mode::ModeInfo>(Json::array({Data::Authoring::JsonWriter::ToJson(Data::Mode::ModeInfo{})})));
    write("buff", Testing::TableBytes<Data::Buff::BuffInfo>(Json::array({Data::Authoring::JsonWriter::ToJson(Data::Buff::BuffInfo{})})));
    write("dialogue", Testing::TableBytes<Data::Dialogue::DialogueInfo>(Json::array({Data::Authoring::JsonWriter::ToJson(Data::Dialogue::DialogueInfo{})})));
}

// The tables that hold records now, in load order.
std::vector<std::string> Filled()
{
    // Entry i must belong to kOrder[i]. A flag in the wrong place would report another table's
    // name.
    bool filled[] = {
        !StaticData::LandMgr().AllLand().Empty(),       !StaticData::BoatMgr().AllBoats().empty(),
        !StaticData::CommonMgr().AllCommonInfo().empty(), !StaticData::CannonMgr().AllCannonList().empty(),
        !StaticData::ProductMgr().AllProducts().empty(),  !StaticData::InitialMgr().GetInitials().empty(),
        !StaticData::RegimeMgr().GetAllRegimeList().empty(), !StaticData::BuildingMgr().DicBuilding().Empty(),
        !StaticData::FogMgr().AllFogList().empty(),       !StaticData::ModeMgr().AllModeList().empty(),
        !StaticData::BuffMgr().AllBuffs().empty(),        !StaticData::DialogueMgr().AllDialogueList().empty(),
    };
    std::vector<std::string> names;
    for (size_t i = 0; i < kOrder.size(); ++i)
        if (filled[i])
            names.push_back(kOrder[i]);
    return names;
}

// Gives a test empty managers and a complete set of table files, which it may then remove or
// overwrite before it loads.
class StaticDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Records left by an earlier test in this process would otherwise count as loaded here.
        StaticData::OnDestroy();
        // Has to be read before InitTextLoader replaces it, or TearDown would have no path to go
        // back to.
        m_Before = Loader::TextLoader::Instance().m_strBundlePath;
        Loader::TextLoader::Instance().InitTextLoader(m_Folder.Path());
        WriteWorld(m_Folder);
    }
    void TearDown() override
    {
        StaticData::OnDestroy();
        // The loader outlives the fixture, while the temporary folder does not, so the old path is
        // put back.
        Loader::TextLoader::Instance().InitTextLoader(m_Before);
    }
    Testing::TempFolder m_Folder;
    std::string m_Before;
};

} // namespace

TEST_F(StaticDataTest, TablesAreTheTwelveFilesInLoadOrder)
{
    std::vector<std::string> names;
    for (const auto& table : StaticData::Tables()) {
        names.push_back(table.fileName);
        // Matches the ".bytes" ending that WriteWorld gives its files.
        EXPECT_EQ(table.mgr.Extension(), "bytes");
    }
    EXPECT_EQ(names, kOrder);
}

TEST_F(StaticDataTest, StepwiseLoadFillsOneTableAtATimeInOrder)
{
    Engine::Task task = StaticData::LoadStaticDataSync();
    size_t before = 0;
    int frames = 0;
    while (task.Step()) {
        auto filled = Filled();
        // A step may fill no table, but not two. With three filled before, four pass and five
        // fail.
        ASSERT_LE(filled.size(), before + 1) << "frame " << frames;
        // What is filled must be the first names of kOrder, so a table loaded ahead of its turn
        // fails even when the count is right.
        EXPECT_EQ(filled, std::vector<std::string>(kOrder.begin(), kOrder.begin() + static_cast<long>(filled.size())));
        before = filled.size();
        // Ends the test if the task does not finish, instead of looping without end.
        ASSERT_LT(++frames, 100);
    }
    EXPECT_EQ(Filled(), kOrder);
    // The step that returns false is not counted and may fill the last table, so twelve tables
    // filled one at a time need at least eleven counted frames.
    EXPECT_GE(frames, 11);
}

TEST_F(StaticDataTest, LoadAtOnceGoesOnPastAMissingFile)
{
    std::remove((m_Folder.Path() + "cannon.bytes").c_str());
    LogCapture log;
    StaticData::LoadStaticData();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Load file failed.cannon"));
    auto expected = kOrder;
    // Position 3 is "cannon". The eight tables after it must still be loaded.
    expected.erase(expected.begin() + 3);
    EXPECT_EQ(Filled(), expected);
}

// An empty table file is refused like a missing one, with the same line naming it.
TEST_F(StaticDataTest, AnEmptyTableIsLoggedLikeAMissingOne)
{
    std::remove((m_Folder.Path() + "cannon.bytes").c_str());
    m_Folder.WriteFile("boat.bytes", "");
    LogCapture log;
    StaticData::LoadStaticData();
    // Counted rather than just looked for, so a failure logged twice is caught as well.
    EXPECT_EQ(log.Count(LogLevel::Error, "Load file failed.cannon"), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error, "Load file failed.boat"), 1u);
    auto expected = kOrder;
    // The later position goes first: erasing "boat" at 1 before this would move "cannon" from 3 to
    // 2, and "product" would be removed instead.
    expected.erase(expected.begin() + 3);
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(Filled(), expected);
}

TEST_F(StaticDataTest, OnDestroyGivesFreshEmptyManagers)
{
    StaticData::LoadStaticData();
    ASSERT_EQ(Filled(), kOrder);
    StaticData::OnDestroy();
    // Filled calls all twelve managers here, so they must answer as empty after OnDestroy, not
    // just be gone.
    EXPECT_TRUE(Filled().empty());
    EXPECT_EQ(StaticData::BoatMgr().GetBoatInfo(0), nullptr);
    // A second load shows that OnDestroy leaves nothing behind that would keep the tables from
    // filling again.
    StaticData::LoadStaticData();
    EXPECT_EQ(Filled(), kOrder);
}
