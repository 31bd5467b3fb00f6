/*
 * Decides whether the game has what it needs to start and shows a plain message when it has not.
 * The two checks return the first lack they find as text, and Fail takes such a text, logs it,
 * keeps it and puts a FailureScreen on the current stage. The reason and the screen are separate
 * statics, so the screen can be taken down while the reason stays readable.
 */
#include "StartFailure.h"

#include "Common/GameFunc.h"
#include "Data/StaticData.h"
#include "Engine/Log.h"
#include "Loader/AssetBundleDir.h"
#include "Loader/TextLoader.h"
#include "Toolkit/Image.h"
#include "Toolkit/Packages.h"
#include "Toolkit/Stage.h"
#include "Toolkit/TextField.h"
#include "UI/UIPkgNames.h"

#include <cmath>
#include <filesystem>

namespace Kestrola::Vexo::StartFailure {

namespace {

using Toolkit::Color;
using Toolkit::Vec2;

std::string s_Reason;
Toolkit::ComponentPtr s_Screen;

// The name matters: FailureScreen finds its lines again by it when it lays them out.
std::shared_ptr<Toolkit::TextField> Line(const char* name, const char* text, float size, Color color)
{
    auto line = std::make_shared<Toolkit::TextField>();
    line->SetName(name);
    line->SetText(text);
    line->SetFontSize(size);
    line->SetTextColor(color);
    line->SetAlign(Toolkit::HAlign::Center);
    line->SetSingleLine(true);
    return line;
}

// Dark sea, a red-brown bar and two lines of text; laid out whenever its size follows the stage.
class FailureScreen final : public Toolkit::Component {
public:
    // Only creates the children; their sizes and places are left to OnSizeChanged. The background
    // is a gradient described in code, so it needs no image file.
    FailureScreen()
    {
        SetName("startFailure");
        auto def = std::make_shared<Toolkit::ImageDef>();
        def->key = "scene/startFailureSea";
        def->name = "startFailureSea";
        def->size = {256, 256};
        Toolkit::ArtSpec sea;
        sea.gradient = Toolkit::ArtGradient::Vertical;
        sea.color = Color::FromRgba8(14, 20, 30);
        sea.color2 = Color::FromRgba8(40, 30, 32);
        def->art = sea;
        auto bg = std::make_shared<Toolkit::Image>();
        bg->SetName("bg");
        bg->SetSource(def);
        AddChild(bg);
        AddChild(Line("title", "游戏无法启动", 64, Color::FromRgba8(240, 206, 170)));
        AddChild(Line("detail", "资源文件缺失或已损坏，原因已写入日志。", 34, Color::FromRgba8(214, 206, 190)));
    }

protected:
    void OnSizeChanged() override
    {
        Component::OnSizeChanged();
        // Both lines span the full width and are placed around the middle. At a height of 720 the
        // title takes 260 to 350 and the detail 370 to 420, leaving a gap of 20. Rounding keeps
        // them on whole units at odd heights: 721 gives 260.5, so the title starts at 261.
        const Vec2 size = Size();
        GetChild("bg")->SetSize(size);
        GetChild("title")->SetSize({size.x, 90});
        GetChild("title")->SetPosition({0, std::round(size.y * 0.5f - 100)});
        GetChild("detail")->SetSize({size.x, 50});
        GetChild("detail")->SetPosition({0, std::round(size.y * 0.5f + 10)});
    }
};

// Used for messages only, to name the file a table belongs to.
std::string TablePath(const char* table)
{
    return Loader::TextLoader::Instance().m_strBundlePath + table + ".bytes";
}

} // namespace

std::optional<std::string> CheckTables()
{
    const std::string folder = Common::GameFunc::GetBundleResPath();
    std::error_code ec;
    // The error code form does not throw, so an unreadable path counts as no folder. Testing the
    // folder first keeps its absence from being blamed on a single table.
    if (!std::filesystem::is_directory(folder, ec))
        return "no resource folder at " + folder;
    if (Data::StaticData::LandMgr().AllLand().Empty())
        return "no lands in " + TablePath(Loader::AssetBundleDir::TABLE_LAND_ASSET);
    if (Data::StaticData::InitialMgr().GetInitials().empty())
        return "no countries in " + TablePath(Loader::AssetBundleDir::TABLE_INITIAL_ASSET);
    if (Data::StaticData::ModeMgr().AllModeList().empty())
        return "no modes in " + TablePath(Loader::AssetBundleDir::TABLE_MODE_ASSET);
    return std::nullopt;
}

std::optional<std::string> CheckHomePackage()
{
    if (Toolkit::Packages::Get(UI::UIPkgNames::PKG_HOME))
        return std::nullopt;
    return std::string("the home screen's UI package cannot be loaded: ") + Common::GameFunc::GetBundleResPath() +
           Loader::AssetBundleDir::BUNDLE_PATH_UI + UI::UIPkgNames::PKG_HOME + ".ui";
}

void Fail(const std::string& reason)
{
    // Kept and logged before the stage is looked up, so the reason survives even when there is no
    // stage to show it on.
    s_Reason = reason;
    Engine::Log::Error("The game cannot start: {}", reason);
    Toolkit::Stage* stage = Toolkit::Stage::Current();
    if (!stage)
        return;
    // A repeated failure uses the same screen again; only the reason changes.
    if (!s_Screen)
        s_Screen = std::make_shared<FailureScreen>();
    stage->Root().AddChild(s_Screen);
    s_Screen->MakeFullScreen();
}

const std::string& Reason()
{
    return s_Reason;
}

void RemoveScreen()
{
    if (s_Screen)
        s_Screen->RemoveFromParent();
    // Dropping the pointer makes the next Fail build a new screen. Calling this with no screen
    // does nothing.
    s_Screen.reset();
}

void Reset()
{
    RemoveScreen();
    s_Reason.clear();
}

} // namespace Kestrola::Vexo::StartFailure
