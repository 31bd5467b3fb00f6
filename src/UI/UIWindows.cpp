/*
 * Keeps the registry of windows, shows the shared ones and tears down a package's windows
 * together. AddWindow puts a window both in its package's entry and in the flat list, and
 * DestroyPackage takes it out of both. The tip windows are made on first use and registered under
 * the common package, so destroying that package also has to empty their slots. Prepare connects
 * the logic's window requests to these static functions through a small adapter.
 */
#include "UI/UIWindows.h"

#include "Logic/IUIWindows.h"
#include "Toolkit/Stage.h"
#include "UI/CommonWindow.h"
#include "UI/EscapeKey.h"
#include "UI/FadeTipWindow.h"
#include "UI/Mode/UI_Login_Window.h"
#include "UI/Mode/UI_Mode_SelectRegimeWindow.h"
#include "UI/Save/UI_Quit_ConfirmWindow.h"
#include "UI/Speed/GameSpeed.h"
#include "UI/UIPkgNames.h"

#include <algorithm>

namespace Kestrola::Vexo::UI {

namespace {

// The logic's requests for windows, answered by the static factory.
class WindowSeam final : public Logic::IUIWindows {
public:
    void ShowResultWindow(Common::Callback<> complete) override { UIWindows::ShowResultWindow(std::move(complete)); }
    void ShowDialogueWindow(const std::string& dialogue) override { UIWindows::ShowDialogueWindow(dialogue); }
    void ShowFadeTips(const std::string& tip, Common::Callback<> showOver) override
    {
        UIWindows::ShowFadeTips(tip, std::move(showOver));
    }
    void ShowLoginWindow() override { UIWindows::ShowLoginWindow(); }
    void ShowFightTipsWindow(const std::shared_ptr<Logic::Fight::FightTips>& tips) override
    {
        UIWindows::ShowFightTipsWindow(tips);
    }
};

WindowSeam s_Seam;

} // namespace

void UIWindows::Prepare()
{
    // Without a stage the colour and the keys are skipped, but the logic's requests are still
    // connected below.
    if (Toolkit::Stage* stage = Toolkit::Stage::Current()) {
        stage->SetModalLayerColor({0.03529412f, 0.047058824f, 0.05490196f, 0.72f});
        EscapeKey::Install(*stage);
        EscapeKey::SetNoWindowAction(&Save::UI_Quit_ConfirmWindow::ShowInGame);
        Speed::GameSpeed::Install(*stage);
    }
    // s_Seam has static storage, so the installed pointer stays valid after this call.
    Logic::SetUIWindows(&s_Seam);
}

void UIWindows::AddWindow(const std::string& packageName, Toolkit::WindowPtr win, bool)
{
    AddWindow(packageName, std::move(win));
}

// A window added twice is listed twice, so the show functions here register one only when they
// create it.
void UIWindows::AddWindow(const std::string& packageName, Toolkit::WindowPtr win)
{
    auto it = std::find_if(s_dicWindow.begin(), s_dicWindow.end(), [&](const auto& e) { return e.first == packageName; });
    if (it == s_dicWindow.end()) {
        s_dicWindow.emplace_back(packageName, std::vector<Toolkit::WindowPtr>{});
        // Growing the vector may invalidate the iterator, so the new entry is taken from the end
        // again.
        it = s_dicWindow.end() - 1;
    }
    it->second.push_back(win);
    s_WindowList.push_back(std::move(win));
}

int UIWindows::Increase()
{
    // From a count of 0 this returns 0 and leaves 1, so a result of 0 marks the first open window.
    return s_CurShowWindowCount++;
}

int UIWindows::decrease()
{
    // From a count of 1 this returns 1 and leaves 0, so a result of 1 marks the last window
    // closing.
    return s_CurShowWindowCount--;
}

void UIWindows::DestroyWindow(const std::string& pkgName)
{
    if (pkgName == UIPkgNames::PKG_MAP)
        DestroyMap();
    else if (pkgName == UIPkgNames::PKG_GAMING)
        DestroyGame();
    else if (pkgName == UIPkgNames::PKG_COMMON)
        DestoryCommon();
}

void UIWindows::DestroyMap()
{
    DestroyPackage(UIPkgNames::PKG_MAP);
}

void UIWindows::DestroyGame()
{
    DestroyPackage(UIPkgNames::PKG_GAMING);
    ForgetFleetWindows();
}

void UIWindows::DestoryCommon()
{
    DestroyPackage(UIPkgNames::PKG_COMMON);
    m_FadeTipWin.reset();
    // Disposed with its package: the next show makes it anew.
    s_TipsBoxWindow.reset();
}

void UIWindows::DestroyPackage(const std::string& pkgName)
{
    auto it = std::find_if(s_dicWindow.begin(), s_dicWindow.end(), [&](const auto& e) { return e.first == pkgName; });
    if (it == s_dicWindow.end())
        return;
    // The list is moved out and its entry erased before any window is hidden. Code that runs
    // during a hide may then change the registry without disturbing this loop, and the local list
    // keeps each window alive until it is disposed.
    std::vector<Toolkit::WindowPtr> windows = std::move(it->second);
    s_dicWindow.erase(it);
    for (const auto& window : windows) {
        window->Hide();
        window->Dispose();
        std::erase(s_WindowList, window);
    }
}

std::vector<Toolkit::WindowPtr> UIWindows::PackageWindows(const std::string& pkgName)
{
    auto it = std::find_if(s_dicWindow.begin(), s_dicWindow.end(), [&](const auto& e) { return e.first == pkgName; });
    // A copy is returned, so the caller can go through it while windows are registered or
    // destroyed.
    return it == s_dicWindow.end() ? std::vector<Toolkit::WindowPtr>{} : it->second;
}

void UIWindows::ReShowWindow(const Toolkit::WindowPtr& window, bool asPopup, bool keepCount)
{
    bool held = keepCount && window->IsShowing();
    // Example for a window that counts itself: with it alone open, the count goes from 1 to 2, the
    // hide brings it to 1, the show back to 2, and the release below to 1. Without the hold, the
    // hide would reach 0.
    if (held)
        ++s_CurShowWindowCount;
    window->Hide();
    Toolkit::Stage* stage = Toolkit::Stage::Current();
    if (asPopup && stage)
        stage->ShowPopup(window);
    else
        window->Show();
    if (held)
        --s_CurShowWindowCount;
}

void UIWindows::ShowFadeTips(const std::string& tip, Common::Callback<> showOver)
{
    if (!m_FadeTipWin) {
        m_FadeTipWin = std::make_shared<FadeTipWindow>();
        AddWindow(UIPkgNames::PKG_COMMON, m_FadeTipWin);
    }
    m_FadeTipWin->SetData(tip);
    // The new callback replaces the old one before ReShowWindow hides the window, so an
    // interrupted tip's callback is already gone by then.
    m_FadeTipWin->CloseEvent = std::move(showOver);
    ReShowWindow(m_FadeTipWin, false, false);
}

void UIWindows::ShowTipsBoxWindow(std::shared_ptr<Toolkit::IDrawable> canvasObj)
{
    if (!s_TipsBoxWindow) {
        s_TipsBoxWindow = std::make_shared<CommonWindow>();
        AddWindow(UIPkgNames::PKG_COMMON, s_TipsBoxWindow);
    }
    s_TipsBoxWindow->SetData(std::move(canvasObj));
    s_TipsBoxWindow->Show();
    // The window may already be open beneath others, so it is raised as well as shown.
    s_TipsBoxWindow->BringToFront();
}

void UIWindows::HideTipsBoxWindow()
{
    if (s_TipsBoxWindow)
        s_TipsBoxWindow->Hide();
}

void UIWindows::ShowLoginWindow()
{
    if (!s_LoginWindow)
        s_LoginWindow = std::make_shared<Mode::UI_Login_Window>();
    s_LoginWindow->Show();
}

void UIWindows::ShowSelectRegimeWindow(Common::Callback<> backEvent)
{
    if (!s_SelectRegimeWindow)
        s_SelectRegimeWindow = std::make_shared<Mode::UI_Mode_SelectRegimeWindow>();
    // The window is reused, so each call replaces the callback left by the one before.
    s_SelectRegimeWindow->SetData(std::move(backEvent));
    s_SelectRegimeWindow->Show();
}

} // namespace Kestrola::Vexo::UI
