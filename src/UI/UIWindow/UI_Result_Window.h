#pragma once
#include "Common/Callback.h"
#include "Logic/Player/SumData.h"
#include "Toolkit/Button.h"
#include "Toolkit/List.h"
#include "Toolkit/TextField.h"
#include "UI/WindowEx.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Kestrola::Vexo::UI::UIWindow {

// The end of a game: its title by the settlements founded, the game's history one line an
// entry, and "OkBtn", which runs the completion in the window's data (the return home)
// and then hides the window.
class UI_Result_Window final : public WindowEx {
public:
    UI_Result_Window();

    // The history as the window lists it: a line per entry whose kind has a text, in order.
    static std::string SummaryText(const std::vector<Logic::Player::SumData>& entries);

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;

private:
    void RenderList();
    void OnCompleteClickEvent();

    std::shared_ptr<Toolkit::TextField> m_TextTitle;
    std::shared_ptr<Toolkit::List> m_List;
    std::shared_ptr<Toolkit::Button> m_OkBtn;
    std::vector<Logic::Player::SumData> m_AllSumData;
    Common::Callback<> m_Complete;
};

} // namespace Kestrola::Vexo::UI::UIWindow
