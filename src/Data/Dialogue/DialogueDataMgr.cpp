/*
 * Reads the dialogue records into a list in file order and answers lookups by scanning it from the
 * front. Both lookups return the first match, so the order of records in the file decides between
 * dialogues that overlap. The pointers they return belong to the list, and placeholder filling
 * works on a separate string without touching the records.
 */
#include "Data/Dialogue/DialogueDataMgr.h"

#include "Data/Placeholders.h"

namespace Kestrola::Vexo::Data::Dialogue {

using Vexo::Common::DialogueType;

void DialogueDataMgr::Load(Vexo::Common::FileStreamEx& fs)
{
    RecordReader io(fs, "DialogueDataMgr", Arena());
    ReadTableRecords(io, m_DialogueList);
    io.End();
}

// A record without parameters matches every param, so it hides later records of its kind. [3, 7]
// matches 3 to 7 with both ends included, [5] matches only 5, and a three-element record is
// skipped here.
const DialogueInfo* DialogueDataMgr::GetDialogueInfo(DialogueType eType, int32_t param) const
{
    for (const auto& info : m_DialogueList) {
        if (info->CurType() != eType)
            continue;
        const auto& p = info->Param();
        bool match = p.empty() || (p.size() == 2 && p[0] <= param && param <= p[1]) || (p.size() == 1 && p[0] == param);
        if (match)
            return info;
    }
    return nullptr;
}

const DialogueInfo* DialogueDataMgr::GetDialogueInfo(DialogueType eType, int32_t year, int32_t param) const
{
    for (const auto& info : m_DialogueList) {
        const auto& p = info->Param();
        // The size test comes before the indexing, so shorter lists are never read past their end.
        // [2, 10, 20] matches year 2 with param 10 to 20.
        if (info->CurType() == eType && p.size() == 3 && p[0] == year && p[1] <= param && param <= p[2])
            return info;
    }
    return nullptr;
}

std::string DialogueDataMgr::FilterDialogueContent(std::span<const std::optional<std::string>> arParam, std::string content)
{
    return FillPlaceholders(std::move(content), arParam);
}

} // namespace Kestrola::Vexo::Data::Dialogue
