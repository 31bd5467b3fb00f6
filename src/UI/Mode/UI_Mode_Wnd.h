#pragma once
#include "Toolkit/Button.h"
#include "Toolkit/List.h"
#include "UI/Mode/DescribeLines.h"
#include "UI/Save/UI_Mode_ResumeRow.h"
#include "UI/ViewBase.h"

#include <string>
#include <vector>

namespace Kestrola::Vexo::Data::Mode {
class ModeInfo;
}

namespace Kestrola::Vexo::UI::Mode {

// The home view: one card per game mode with the chosen mode's description lines, and
// "OkBtn" on to the country window. The first mode is chosen each time the view shows.
class UI_Mode_Wnd final : public ViewBase {
public:
    UI_Mode_Wnd();

    void OnCreate() override;
    void OnShown() override;
    void OnHide() override;

    // The mode becomes the game's and its lines are shown; none chooses nothing.
    void OnModeSelectEvent(const Data::Mode::ModeInfo* modeInfo);
    void OnConfirmClickEvent();
    // The country window went back: the view shows again with the first mode.
    void OnBackModeUI();

    const std::vector<std::string>& ArrayDescribe() const { return m_ArrayDescribe; }

private:
    void OnModeItemRender(int index, Toolkit::Object& item);

    std::shared_ptr<Toolkit::List> m_ModeList;
    std::shared_ptr<Toolkit::List> m_BuffList;
    std::shared_ptr<Toolkit::Button> m_ConfirmBtn;
    std::vector<const Data::Mode::ModeInfo*> m_ModeInfoList;
    std::string m_ModeName = "t_qiuzhang_";
    std::vector<std::string> m_ArrayDescribe;
    DescribeLines m_DescribeList;
    // 继续航行 while a saved game is offered.
    Save::UI_Mode_ResumeRow m_ResumeRow;
};

} // namespace Kestrola::Vexo::UI::Mode
