/*
 * Shows the end-of-game title and the history of the finished game. OnShown copies the completion
 * and the accumulated entries into members, and RenderList joins the entries into one text inside
 * a single pooled list item. OnHide drops both copies and gives the item back to the pool, so each
 * show starts from fresh data.
 */
#include "UI/UIWindow/UI_Result_Window.h"

#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Land/LandLogic.h"
#include "Logic/Player/PlayerLogic.h"
#include "UI/UIPkgNames.h"
#include "UI/WindowHandler.h"
#include "UI/WindowPane.h"

namespace Kestrola::Vexo::UI::UIWindow {

using Common::DialogueType;

namespace {

std::string LandName(int32_t landId)
{
    const auto* land = Data::StaticData::LandMgr().GetLandById(landId);
    return land ? land->Name() : std::string();
}

} // namespace

UI_Result_Window::UI_Result_Window() : WindowEx(WindowData(UIPkgNames::PKG_GAMING, true)) {}

void UI_Result_Window::OnInit()
{
    auto pane = SetGrownCentredPane(*this, UIPkgNames::PKG_GAMING, "ResultWindow");
    WindowEx::OnInit();
    if (!pane)
        return;
    m_TextTitle = pane->GetChildAs<Toolkit::TextField>("title");
    m_List = pane->GetChildAs<Toolkit::List>("list");
    m_OkBtn = BindClick<Toolkit::Button>(*pane, "OkBtn", *this, &UI_Result_Window::OnCompleteClickEvent);
}

void UI_Result_Window::OnShown()
{
    WindowEx::OnShown();
    const auto* complete = DataAs<Common::Callback<>>();
    // When the data holds no callback, an empty one replaces whatever an earlier show left here.
    m_Complete = complete ? *complete : Common::Callback<>{};
    const auto& dialogues = Data::StaticData::DialogueMgr();
    const auto* title = dialogues.GetDialogueInfo(DialogueType::End, Logic::Land::LandLogic::GetSettlementTotalCount());
    if (title && m_TextTitle)
        m_TextTitle->SetText(title->Dialogue());
    m_AllSumData = Logic::Player::PlayerLogic::CurAccumulateList();
    RenderList();
}

std::string UI_Result_Window::SummaryText(const std::vector<Logic::Player::SumData>& entries)
{
    const auto& dialogues = Data::StaticData::DialogueMgr();
    // What an entry does not set stays as the one before left it.
    std::array<std::optional<std::string>, 4> params;
    std::string text;
    for (const auto& entry : entries) {
        params[0] = std::to_string(entry.CurTime().Year());
        params[1] = std::to_string(entry.CurTime().Month());
        // Example: a BuildBoat entry with the param "A" fills slot 2. If a Win entry with an
        // unknown land id follows, slot 2 stays "A" while slot 3 takes the Win entry's own param.
        switch (entry.EType()) {
        case DialogueType::BuildBoat: params[2] = entry.Param(); break;
        case DialogueType::Settlement:
        case DialogueType::DominateLand:
        case DialogueType::Win:
            if (Data::StaticData::LandMgr().GetLandById(entry.Param1()))
                params[2] = LandName(entry.Param1());
            params[3] = entry.Param();
            break;
        default: break;
        }
        const auto* line = dialogues.GetDialogueInfo(entry.EType(), 0);
        // The slots were filled before this test, so an entry without a text adds no line but
        // still affects what later lines may inherit.
        if (!line)
            continue;
        // The break goes before a line, not after it, so skipped entries leave no blank lines and
        // the text does not end in one.
        if (!text.empty())
            text += '\n';
        text += Data::Dialogue::DialogueDataMgr::FilterDialogueContent(params, line->Dialogue());
    }
    return text;
}

void UI_Result_Window::RenderList()
{
    if (!m_List)
        return;
    // Empties the list first, so rendering again does not add a second item.
    m_List->RemoveChildrenToPool();
    auto item = std::dynamic_pointer_cast<Toolkit::Component>(m_List->AddItemFromPool());
    if (!item)
        return;
    if (auto text = item->GetChildAs<Toolkit::TextField>("title")) {
        std::string summary = SummaryText(m_AllSumData);
        text->SetText(summary.empty() ? Data::Tips::SystemTips::GetTipsContent("Result_NoHistory") : std::move(summary));
        // The one item is as tall as the history; the list scrolls over it.
        text->UpdateLayout();
        // With the text at Y 20 and 900 tall in a list 600 tall, the item becomes 920; a text only
        // 300 tall gives 320, so the item takes the list's 600.
        item->SetHeight(std::max(text->Y() + text->Height(), m_List->Height()));
    }
    m_List->Arrange();
}

void UI_Result_Window::OnCompleteClickEvent()
{
    // The completion first: the game is torn down while the window is still up.
    auto complete = m_Complete;
    // Called through the local copy: if the completion hides this window, OnHide resets m_Complete
    // in the middle of the call.
    complete();
    Hide();
}

void UI_Result_Window::OnHide()
{
    WindowEx::OnHide();
    m_AllSumData.clear();
    m_Complete = {};
    if (m_List)
        m_List->RemoveChildrenToPool();
}

} // namespace Kestrola::Vexo::UI::UIWindow
