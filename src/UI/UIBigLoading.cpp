/*
 * Builds the loading cover in code and puts it on or takes it off the stage. LoadingCover makes
 * its children and their animation once, in its constructor, and places them anew at each size
 * change. UIBigLoading owns one cover for its lifetime; the static Show and Hide act on the cover
 * of the current instance, and LateUpdate keeps it last among its siblings.
 */
#include "UI/UIBigLoading.h"

#include "Engine/Log.h"
#include "Toolkit/Image.h"
#include "Toolkit/Stage.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Transition.h"

#include <cmath>

namespace Kestrola::Vexo::UI {

namespace {

using Toolkit::ArtShape;
using Toolkit::ArtSpec;
using Toolkit::Color;
using Toolkit::Vec2;

constexpr int kDots = 3;
constexpr float kDotSize = 28;
constexpr float kDotGap = 28;
constexpr float kBeat = 0.3f; // seconds between two dots lighting up

Toolkit::ImageDefPtr MakeArt(const char* name, Vec2 size, ArtSpec art)
{
    auto def = std::make_shared<Toolkit::ImageDef>();
    def->key = std::string("scene/") + name;
    def->name = name;
    def->size = size;
    def->art = art;
    return def;
}

std::shared_ptr<Toolkit::Image> MakeImage(const char* name, Toolkit::ImageDefPtr art)
{
    auto image = std::make_shared<Toolkit::Image>();
    image->SetName(name);
    image->SetSource(std::move(art));
    return image;
}

// Night sea behind a compass star, "加载中" and three dots lighting up in turn. It lays
// its children out whenever its size follows the stage.
class LoadingCover final : public Toolkit::Component {
public:
    // Adds the children without setting a size. OnSizeChanged and the transition steps find them
    // by name, so a name changed here must change there too.
    LoadingCover()
    {
        SetName("bigLoading");
        ArtSpec sea;
        sea.gradient = Toolkit::ArtGradient::Vertical;
        sea.color = Color::FromRgba8(10, 26, 44);
        sea.color2 = Color::FromRgba8(22, 74, 92);
        sea.noise = 0.06f;
        sea.seed = 7;
        // The sea comes first among the children, so the others are drawn over it.
        AddChild(MakeImage("bg", MakeArt("bigLoadingSea", {256, 256}, sea)));

        ArtSpec star;
        star.shape = ArtShape::Diamond;
        star.gradient = Toolkit::ArtGradient::Radial;
        star.color = Color::FromRgba8(246, 221, 150);
        star.color2 = Color::FromRgba8(178, 128, 52);
        star.border = 3;
        star.borderColor = Color::FromRgba8(92, 60, 20);
        AddChild(MakeImage("compass", MakeArt("bigLoadingCompass", {120, 180}, star)));

        auto title = std::make_shared<Toolkit::TextField>();
        title->SetName("title");
        title->SetText("加载中");
        title->SetFontSize(64);
        title->SetTextColor(Color::FromRgba8(236, 228, 208));
        title->SetAlign(Toolkit::HAlign::Center);
        title->SetSingleLine(true);
        AddChild(title);

        ArtSpec dot;
        dot.shape = ArtShape::Circle;
        dot.color = Color::FromRgba8(236, 228, 208);
        auto dotArt = MakeArt("bigLoadingDot", {kDotSize, kDotSize}, dot);
        std::vector<Toolkit::TransitionStep> steps;
        for (int i = 0; i < kDots; ++i) {
            std::string name = "dot" + std::to_string(i);
            auto image = MakeImage(name.c_str(), dotArt);
            image->SetAlpha(0.25f);
            AddChild(image);
            // Each dot brightens for one beat, then fades for one, and its fade overlaps the next
            // dot's rise. Dot 1 rises from 0.3 to 0.6 s and fades until 0.9 s while dot 2 rises;
            // dot 2 fades until 1.2 s, which ends the round.
            steps.push_back({name, Toolkit::TweenProperty::Alpha, i * kBeat, kBeat, {0.25f, 0}, {1, 0}});
            steps.push_back({name, Toolkit::TweenProperty::Alpha, (i + 1) * kBeat, kBeat, {1, 0}, {0.25f, 0}});
        }
        AddTransition(std::make_shared<Toolkit::Transition>("loading", std::move(steps)));
    }

protected:
    void OnSizeChanged() override
    {
        Component::OnSizeChanged();
        Vec2 size = Size();
        Vec2 middle = size * 0.5f;
        GetChild("bg")->SetSize(size);
        auto compass = GetChild("compass");
        // Positions are rounded to whole units, as half of an odd size would put the children
        // between them.
        compass->SetPosition({std::round(middle.x - compass->Width() / 2), std::round(middle.y - 260)});
        auto title = GetChild("title");
        title->SetSize({size.x, 90});
        title->SetPosition({0, std::round(middle.y - 30)});
        // Three dots and two gaps of 28 make 140, so the dots start at 70, 14 and -42 left of the
        // middle and the row ends 70 to its right. They sit at middle.y + 90, 30 below the title's
        // box, which spans -30 to +60.
        float dotsWidth = kDots * kDotSize + (kDots - 1) * kDotGap;
        for (int i = 0; i < kDots; ++i)
            GetChild("dot" + std::to_string(i))
                ->SetPosition({std::round(middle.x - dotsWidth / 2 + i * (kDotSize + kDotGap)), std::round(middle.y + 90)});
    }
};

} // namespace

UIBigLoading::UIBigLoading() : m_Cover(std::make_shared<LoadingCover>())
{
    if (m_Instance)
        Engine::Log::Warning("UIBigLoading: a second cover replaces the first");
    // The newest cover takes over Show and Hide, even while an older one is alive.
    m_Instance = this;
}

UIBigLoading::~UIBigLoading()
{
    m_Cover->GetTransition("loading")->Stop();
    m_Cover->RemoveFromParent();
    // A cover that was replaced must not clear the pointer to its successor.
    if (m_Instance == this)
        m_Instance = nullptr;
}

// May be called again while the cover is up: it is added again and refitted to the screen, and an
// animation already playing goes on without a restart.
void UIBigLoading::Show()
{
    Toolkit::Stage* stage = Toolkit::Stage::Current();
    if (!m_Instance || !stage)
        return;
    const auto& cover = m_Instance->m_Cover;
    // Above every view and window there is now.
    stage->Root().AddChild(cover);
    cover->MakeFullScreen();
    if (!cover->GetTransition("loading")->IsPlaying())
        cover->GetTransition("loading")->Play({}, -1);
}

// The cover is only taken off the stage; the instance keeps it, so the next Show uses the same
// children.
void UIBigLoading::Hide()
{
    if (!m_Instance)
        return;
    m_Instance->m_Cover->GetTransition("loading")->Stop();
    m_Instance->m_Cover->RemoveFromParent();
}

void UIBigLoading::LateUpdate()
{
    // The last child is drawn on top. With the cover at index 2 of 4 children, 2 is not 3, so it
    // is added again to become the last. A cover without a parent is hidden and stays so, and one
    // already last is left alone.
    if (Toolkit::Component* root = m_Cover->Parent(); root && root->GetChildIndex(*m_Cover) != root->ChildCount() - 1)
        root->AddChild(m_Cover);
}

bool UIBigLoading::IsShowing()
{
    return m_Instance && m_Instance->m_Cover->IsOnStage();
}

} // namespace Kestrola::Vexo::UI
