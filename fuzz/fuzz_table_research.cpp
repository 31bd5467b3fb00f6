// The building, buff and dialogue tables from outside bytes. Input: [selector] [bytes].
#include "Data/Buff/BuffDataMgr.h"
#include "Data/Building/BuildingDataMgr.h"
#include "Data/Dialogue/DialogueDataMgr.h"
#include "FuzzTables.h"

using namespace Kestrola::Vexo::Data;
using Kestrola::Vexo::Common::DialogueType;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzTables::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::span<const uint8_t> bytes(data + 1, size - 1);
    // 0, 1 and the default share out all byte values: 3 loads buildings, 4 loads buffs and 5 loads
    // dialogue.
    switch (data[0] % 3) {
    case 0:
        FuzzTables::LoadAndRebuild<Building::BuildingDataMgr>("building", bytes, [](const Building::BuildingDataMgr& mgr) {
            for (const auto& [type, group] : mgr.DicBuilding())
                FuzzTables::Check(mgr.GetBuildingList(type) == &group->Rows());
        });
        break;
    case 1:
        FuzzTables::LoadAndRebuild<Buff::BuffDataMgr>("buff", bytes, [](const Buff::BuffDataMgr& mgr) {
            for (const auto* buff : mgr.AllBuffs()) {
                // Only a non-null answer is asked for here and with the second parameter below, so
                // another buff with the same values passes too.
                FuzzTables::Check(mgr.GetBuffInfo(buff->SubType(), buff->Param1()) != nullptr);
                FuzzTables::Check(mgr.GetBuffInfo(buff->SubType(), buff->Param1(), buff->Param2()) != nullptr);
            }
        });
        break;
    default:
        FuzzTables::LoadAndRebuild<Dialogue::DialogueDataMgr>("dialogue", bytes, [](const Dialogue::DialogueDataMgr& mgr) {
            // The three kinds of value to fill in: plain text, a missing one, and one that itself
            // looks like a placeholder.
            std::vector<std::optional<std::string>> params = {"1520", std::nullopt, "{#0}"};
            for (const auto* info : mgr.AllDialogueList()) {
                const auto& p = info->Param();
                // A dialogue may have no parameters; 0 then stands in, so p[0] is not read from an
                // empty list.
                int32_t param = p.empty() ? 0 : p[0];
                mgr.GetDialogueInfo(info->CurType(), param);
                // The look-up with two parameters runs only for rows with exactly three, which
                // also makes p[1] valid to read.
                if (p.size() == 3)
                    mgr.GetDialogueInfo(info->CurType(), p[0], p[1]);
                Dialogue::DialogueDataMgr::FilterDialogueContent(params, info->Dialogue());
            }
        });
    }
    return 0;
}
