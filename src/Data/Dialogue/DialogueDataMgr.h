#pragma once
#include "Data/Dialogue/DialogueInfo.h"
#include "Data/RecordList.h"
#include "Data/StaticDataMgrBase.h"

#include <optional>
#include <span>

namespace Kestrola::Vexo::Data::Dialogue {

// The dialogues, a plain list in file order.
class DialogueDataMgr : public StaticDataMgrBase {
public:
    using StaticDataMgrBase::Load;

    // The first dialogue of the kind whose parameters match: none (any), [low, high] or [n].
    const DialogueInfo* GetDialogueInfo(Vexo::Common::DialogueType eType, int32_t param) const;
    // The first dialogue of the kind with exactly [year, low, high] that matches.
    const DialogueInfo* GetDialogueInfo(Vexo::Common::DialogueType eType, int32_t year, int32_t param) const;
    // Every "{#i}" replaced by element i where it is present.
    static std::string FilterDialogueContent(std::span<const std::optional<std::string>> arParam, std::string content);
    std::vector<const DialogueInfo*> AllDialogueList() const { return m_DialogueList.Values(); }

protected:
    void Load(Vexo::Common::FileStreamEx& fs) override;
    void Clear() override { m_DialogueList.Clear(); }

private:
    RecordList<DialogueInfo> m_DialogueList;
};

} // namespace Kestrola::Vexo::Data::Dialogue
