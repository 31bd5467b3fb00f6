/*
 * Checks how a UIBase controller holds its toolkit object: OnCreate takes it as root, showing and
 * hiding switch Enabled, and disposing the controller disposes the object too.
 */
#include "Toolkit/Component.h"
#include "Toolkit/Graph.h"
#include "UI/UIBase.h"

#include <gtest/gtest.h>

using namespace Kestrola::Vexo;

namespace {

// Binds its child in OnCreate, which its constructor runs first, and uses it right after.
class Item final : public UI::UIBase {
public:
    explicit Item(Toolkit::ObjectPtr root)
    {
        // Called from Item's own constructor, this runs Item's version, and m_Label is already
        // constructed by then; called from the base's constructor it would run the base's version.
        OnCreate(std::move(root));
        if (m_Label)
            m_Label->SetName("bound");
    }
    void OnCreate(Toolkit::ObjectPtr root) override
    {
        UIBase::OnCreate(std::move(root));
        // A root that is no component, like the plain graph below, leaves m_RootComponent null and
        // the label unbound.
        if (m_RootComponent)
            m_Label = m_RootComponent->GetChild("label");
    }
    Toolkit::ObjectPtr m_Label;
};

} // namespace

TEST(UIBaseTest, TheConstructorUsesWhatOnCreateBound)
{
    auto root = std::make_shared<Toolkit::Component>();
    auto label = std::make_shared<Toolkit::Graph>();
    label->SetName("label");
    root->AddChild(label);
    Item item(root);
    EXPECT_EQ(item.Root(), root);
    EXPECT_EQ(item.RootComponent(), root);
    EXPECT_EQ(label->Name(), "bound");
}

TEST(UIBaseTest, ShownAndHiddenFollowTheCallsAndDisposingTakesTheObject)
{
    auto plain = std::make_shared<Toolkit::Graph>();
    Item item(plain);
    EXPECT_FALSE(item.RootComponent()) << "not a component";
    EXPECT_FALSE(item.Enabled());
    item.OnShown();
    EXPECT_TRUE(item.Enabled());
    item.OnHide();
    EXPECT_FALSE(item.Enabled());
    item.OnDispose();
    EXPECT_TRUE(plain->IsDisposed());
}
