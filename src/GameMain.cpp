/*
 * Connects the engine's entry points to the loaders, the game logic and the views. Awake prepares
 * the loaders, Start queues the loading sequence as a task, and the update methods then serve each
 * frame. Two flags fixed at construction decide how much is set up: one covers the screens, the
 * other the world's data.
 */
#include "GameMain.h"

#include "Common/EnumTraits.h"
#include "Common/GameFunc.h"
#include "Data/Setting/GameConfigSetting.h"
#include "Data/StaticData.h"
#include "Data/Tips/SystemTips.h"
#include "Engine/Log.h"
#include "Loader/AssetBundleDir.h"
#include "Loader/MainTaskRunner.h"
#include "Loader/ShaderLoader.h"
#include "Loader/TemplateLoader.h"
#include "Loader/TextLoader.h"
#include "Loader/UIPackageLoader.h"
#include "Logic/Home/HomeLogic.h"
#include "Logic/LogicMgr.h"
#include "Logic/StepEachFrame.h"
#include "Logic/Time/TimeLogic.h"
#include "StartFailure.h"
#include "UI/GameViews.h"
#include "UI/UIBigLoading.h"
#include "UI/UIMgr.h"
#include "UI/UIPkgNames.h"

namespace Kestrola::Vexo {

using Common::GameFunc;
using Loader::AssetBundleDir;
using Logic::StepEachFrame;

void GameMain::Awake()
{
    StartFailure::Reset();
    InitGameLoader();
    if (m_Screens)
        UI::UIMgr::Prepare();
}

void GameMain::Start()
{
    // The coroutine is static and takes both flags by value, so its frame keeps copies and does
    // not rely on this object. Nothing in it runs until the task is first stepped.
    if (auto* runner = Common::MainTaskRunner::Instance())
        runner->Start(InitLoadSync(m_Screens, m_LoadWorld));
    else
        Engine::Log::Error("GameMain Start: no MainTaskRunner");
}

void GameMain::UpdateLogic()
{
    Logic::LogicMgr::OnUpdate();
}

void GameMain::UpdateViews()
{
    UI::UIMgr::OnUpdate();
    UI::GameViews::Instance().UpdateScenes();
}

void GameMain::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        Logic::Time::TimeLogic::OnResume();
    else
        Logic::Time::TimeLogic::OnPause();
}

void GameMain::OnApplicationQuit()
{
    StartFailure::RemoveScreen();
    UI::UIMgr::DestoryAll();
    UI::GameViews::Instance().UnloadScenes();
}

void GameMain::InitGameLoader() const
{
    // The text loader depends on the world flag alone, so it is set up even without screens; the
    // loaders below serve only the screens.
    if (m_LoadWorld)
        Loader::TextLoader::Instance().InitTextLoader(GameFunc::GetBundleResPath() + AssetBundleDir::BUNDLE_PATH_STATIC_DATA);
    if (!m_Screens)
        return;
    Loader::ShaderLoader::Instance().InitShaderLoader(GameFunc::GetBundleResPath() + AssetBundleDir::BUNDLE_PATH_SHADER);
    Loader::TemplateLoader::Instance().InitTemplateLoader();
    Loader::UIPackageLoader::Instance().InitUILoader();
}

// Both checks report through one optional text, and an empty one means the start may go on. The
// second check runs only if the first found nothing, so it cannot overwrite an earlier reason.
Engine::Task GameMain::InitLoadSync(bool screens, bool loadWorld)
{
    UI::UIBigLoading::Show();
    std::optional<std::string> failure;
    // When the caller has loaded the world, the table check is skipped too and failure stays
    // empty.
    if (loadWorld) {
        co_await StepEachFrame(Data::Tips::SystemTips::LoadTipsSync());
        co_await StepEachFrame(Data::StaticData::LoadStaticDataSync());
        failure = StartFailure::CheckTables();
    }
    // After a table failure no UI package is loaded; control falls straight through to the failure
    // branch.
    if (screens && !failure) {
        co_await StepEachFrame(UI::UIMgr::InitUISync(AssetBundleDir::BUNDLE_PATH_UI));
        co_await StepEachFrame(UI::UIMgr::LoadUISync(UI::UIPkgNames::PKG_HOME));
        failure = StartFailure::CheckHomePackage();
    }
    // The cover is hidden before the failure is reported, and co_return ends the task, so home is
    // never shown.
    if (failure) {
        UI::UIBigLoading::Hide();
        StartFailure::Fail(*failure);
        co_return;
    }
    // Reached without screens as well. The channel line after it is logged as an error, a level
    // that no minimum setting filters out.
    co_await StepEachFrame(Logic::Home::HomeLogic::ShowHomeSync());
    // Written on every start, whatever the channel.
    Engine::Log::Error("渠道：{}", Common::EnumName(Data::Setting::GameConfigSetting::CurChannelType()));
    UI::UIBigLoading::Hide();
}

} // namespace Kestrola::Vexo
