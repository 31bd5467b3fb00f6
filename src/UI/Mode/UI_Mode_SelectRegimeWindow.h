#pragma once
#include "Common/Callback.h"
#include "Toolkit/Button.h"
#include "Toolkit/List.h"
#include "UI/Mode/DescribeLines.h"
#include "UI/Mode/UI_Mode_RegimeItem.h"
#include "UI/WindowEx.h"

#include <memory>
#include <vector>

namespace Kestrola::Vexo::Data::Initial {
class InitialInfo;
}

namespace Kestrola::Vexo::UI::Mode {

// The country choice over the home screen: one button per starting record, the chosen
// country's description lines, back to the modes and start. The map moves to the chosen
// country. However it closes other than by start (back, its close button, Escape), the
// player is back at the mode choice.
class UI_Mode_SelectRegimeWindow final : public WindowEx {
public:
    UI_Mode_SelectRegimeWindow();

    // Highlights the country at the index; an index outside the lists selects nothing.
    void OnClickEvent(int index);
    void OnBackEvent();
    void OnEnterGameEvent();

    const Data::Initial::InitialInfo* CurSelectInfo() const { return m_CurSelectInfo; }
    const std::vector<std::unique_ptr<UI_Mode_RegimeItem>>& RegimeArray() const { return m_RegimeArray; }

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    std::shared_ptr<Toolkit::List> m_RegimeList;
    std::vector<std::unique_ptr<UI_Mode_RegimeItem>> m_RegimeArray;
    std::shared_ptr<Toolkit::List> m_DescribeList;
    DescribeLines m_RegimeDescribeList;
    std::shared_ptr<Toolkit::Button> m_BackBtn;
    std::shared_ptr<Toolkit::Button> m_StartGameBtn;
    std::vector<const Data::Initial::InitialInfo*> m_InitialList;
    UI_Mode_RegimeItem* m_SelectItem = nullptr;
    Common::Callback<> m_BackEvent;
    const Data::Initial::InitialInfo* m_CurSelectInfo = nullptr;
    bool m_Starting = false;
};

} // namespace Kestrola::Vexo::UI::Mode
