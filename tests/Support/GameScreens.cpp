#include "Support/GameScreens.h"

#include "Data/Setting/GameConfigSetting.h"
#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"
#include "Logic/Game/GameReset.h"
#include "Logic/Time/TimeLogic.h"
#include "Support/SourceTree.h"
#include "Toolkit/Controller.h"
#include "Toolkit/Window.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Kestrola::Vexo::Testing {

std::string GameTipsText()
{
    std::ifstream tips(SourceTreePath("data/text/systemtips.txt"), std::ios::binary);
    std::stringstream text;
    text << tips.rdbuf();
    return text.str();
}

void LoadGameTips()
{
    const std::string text = GameTipsText();
    Data::Tips::SystemTips::ParseSysTip({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

GameScreens::GameScreens()
{
    for (const char* name : {"package_common", "package_home", "package_game", "package_map"})
        scope.WriteProjectPackage(name);
    scope.WriteDefaultTables();
    scope.Folder().WriteFile("StaticData/systemtips.txt", GameTipsText());
    loop = std::make_unique<MainLoop>(scope.Stage());
    driver = std::make_unique<GameDriver>(*loop, scope.Screen().Clock());
}

GameScreens::~GameScreens()
{
    loop->Quit();
    driver.reset();
    loop.reset();
    Logic::Game::ResetGameState(Logic::Game::ResultWindow::Closed);
    Data::StaticData::OnDestroy();
    Data::Tips::SystemTips::UnLoadSysTips();
    Data::Setting::GameConfigSetting::Reset();
}

void GameScreens::StartGame(int country)
{
    for (int frame = 0; frame < 600 && !scope.Driver().CanClick(scope.Driver().Find("login.LoginBtn")); ++frame)
        driver->RunFrames(1);
    Click("login.LoginBtn");
    Click("view_mode.OkBtn");
    Click("SelecMainRegimeWindow.regimeList.regime" + std::to_string(country));
    Click("SelecMainRegimeWindow.startBtn");
    for (int frame = 0; frame < 600 && !Showing("DialogueWindow"); ++frame)
        driver->RunFrames(1);
    Click("DialogueWindow.okBtn");
}

void GameScreens::Play(double seconds)
{
    const auto* clock = Logic::Time::TimeLogic::Clock();
    ASSERT_NE(clock, nullptr);
    const int64_t end = clock->GetElapsedTime() + static_cast<int64_t>(seconds * 1e9);
    for (int frame = 0; clock->GetElapsedTime() < end && frame < 1000000; ++frame) {
        if (Showing("DialogueWindow"))
            Click("DialogueWindow.okBtn");
        else
            driver->RunFrames(1);
    }
}

void GameScreens::Click(std::string_view path)
{
    auto result = driver->Click(path);
    ASSERT_TRUE(result) << path << ": " << result.reason;
}

bool GameScreens::CanClick(std::string_view path)
{
    return scope.Driver().CanClick(scope.Driver().Find(path)).ok;
}

std::string GameScreens::Text(std::string_view path) const
{
    return driver->Text(path).value_or("<none: " + std::string(path) + ">");
}

int GameScreens::Page(std::string_view path, const char* controller)
{
    auto found = scope.Driver().Find(path);
    auto component = std::dynamic_pointer_cast<Toolkit::Component>(found);
    if (auto window = std::dynamic_pointer_cast<Toolkit::Window>(found))
        component = window->ContentPane();
    auto ctrl = component ? component->GetController(controller) : nullptr;
    return ctrl ? ctrl->SelectedIndex() : -2;
}

void GameScreens::TouchAt(float x, float y)
{
    scope.Screen().Clock().StepFrames(1);
    const Engine::InputEvent touch[] = {Engine::TouchEvent{0, Engine::TouchPhase::Began, x, y},
                                        Engine::TouchEvent{0, Engine::TouchPhase::Ended, x, y}};
    loop->RunFrame(touch);
}

bool GameScreens::Showing(std::string_view window)
{
    auto found = scope.Driver().Find(window);
    return found && found->IsVisibleInTree();
}

} // namespace Kestrola::Vexo::Testing
