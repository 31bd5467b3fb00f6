#pragma once
#include "Common/GameFunc.h"
#include "Engine/Task.h"
#include "Loader/SingleTaskRunner.h"
#include "Loader/UIPackageLoader.h"
#include "Replay/FreshStart.h"
#include "Support/PackFolder.h"
#include "Support/ProjectPackages.h"
#include "Support/RecordingWindows.h"
#include "Support/SourceTree.h"
#include "Support/StageScope.h"
#include "Support/WholeGame.h"
#include "Toolkit/Window.h"
#include "UI/GameViews.h"
#include "UI/UIMgr.h"
#include "UI/UIWindows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Testing {

// A headless game screen for one test: the stage of StageScope, and a resource folder
// whose "UIs/" the UI package loader reads. When it goes, the process is put back: open
// windows hidden (so their pauses and counts unwind), views hidden and destroyed, then
// everything else as a fresh start of the game has it (Replay::ResetToFreshStart).
class UIScope {
public:
    UIScope();
    ~UIScope();
    UIScope(const UIScope&) = delete;
    UIScope& operator=(const UIScope&) = delete;

    // Writes UIs/<name>.ui holding the package file.
    void WritePackage(const std::string& name, const std::string& json) const;
    // Packs the project's own package, as the data tool does.
    void WriteProjectPackage(const std::string& name) const;
    // Copies the default world's tables (StaticData/*.bytes), which the start needs.
    void WriteDefaultTables() const;
    const PackFolder& Folder() const { return m_Folder; }

    // Frames as the main loop runs them, without the game: clock, toolkit, pooled runners.
    void StepFrames(int frames = 1);
    // Steps the task once now, then once a frame until it ends; the frames it took, or -1
    // when it was still running after maxFrames.
    int RunToEnd(Engine::Task task, int maxFrames = 600);

    StageScope& Screen() { return m_Screen; }
    Toolkit::Stage& Stage() { return m_Screen.Stage(); }
    Toolkit::TestDriver& Driver() { return m_Screen.Driver(); }

private:
    PackFolder m_Folder;
    std::string m_SavedBundlePath;
    StageScope m_Screen;
};

inline UIScope::UIScope() : m_SavedBundlePath(Common::GameFunc::s_strBundlePath)
{
    Common::GameFunc::s_strBundlePath = m_Folder.Path();
    Loader::UIPackageLoader::Instance().InitUILoader();
}

inline UIScope::~UIScope()
{
    for (const auto& child : std::vector(Stage().Root().Children()))
        if (auto window = std::dynamic_pointer_cast<Toolkit::Window>(child))
            window->Hide();
    for (const auto& view : std::vector(UI::UIMgr::CurShowingViewList()))
        UI::UIMgr::HideUI(view);
    UI::UIMgr::DestoryAll();
    UI::GameViews::Instance().UnloadScenes();
    // The rest as the game's own fresh start puts it back, so that a test after this one
    // starts as a resumed game does.
    Replay::ResetToFreshStart();
    Common::GameFunc::s_strBundlePath = m_SavedBundlePath;
}

inline void UIScope::WritePackage(const std::string& name, const std::string& json) const
{
    m_Folder.WritePack("UIs/" + name + ".ui", {{name, json}});
}

inline void UIScope::WriteProjectPackage(const std::string& name) const
{
    std::string json = ProjectPackageJson(name);
    ASSERT_FALSE(json.empty()) << name;
    WritePackage(name, json);
}

inline void UIScope::WriteDefaultTables() const
{
    const std::filesystem::path tables = std::filesystem::path(DefaultResDir()) / "StaticData";
    std::filesystem::create_directories(m_Folder.Path() + "StaticData");
    for (const auto& entry : std::filesystem::directory_iterator(tables))
        if (entry.path().extension() == ".bytes")
            std::filesystem::copy_file(entry.path(), m_Folder.Path() + "StaticData/" + entry.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
}

inline void UIScope::StepFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        m_Screen.Clock().StepFrames(1);
        Stage().Update();
        Common::SingleTaskRunner::UpdateAll();
    }
}

inline int UIScope::RunToEnd(Engine::Task task, int maxFrames)
{
    if (!task.Step())
        return 0;
    for (int frame = 1; frame <= maxFrames; ++frame) {
        StepFrames(1);
        if (!task.Step())
            return frame;
    }
    return -1;
}

} // namespace Kestrola::Vexo::Testing
