/*
 * Shows a package component as a window whose data may be a text or a callback. OnShown puts the
 * text in place, and m_CallbackAt decides whether the callback runs on the close button's click or
 * from OnHide, not both.
 */
#include "UI/Placeholder/PlaceholderWindow.h"

#include "Common/Callback.h"
#include "Toolkit/Packages.h"
#include "Toolkit/TextField.h"

namespace Kestrola::Vexo::UI::Placeholder {

void PlaceholderWindow::OnInit()
{
    auto pane = std::dynamic_pointer_cast<Toolkit::Component>(
        Toolkit::Packages::CreateObject(m_WindwoData.PackageName(), m_Component));
    if (pane) {
        SetContentPane(pane);
        Center();
        // Added before the close button's own handler, so the callback runs before the hide.
        auto close = pane->GetChild("closeBtn");
        if (close && m_CallbackAt == CallbackAt::Confirm) {
            // A weak pointer, since the window holds the pane and its button: a shared one in the
            // handler would keep the window alive through itself.
            std::weak_ptr<Object> self = weak_from_this();
            close->OnClick([self](Toolkit::Event&) {
                if (auto window = std::static_pointer_cast<PlaceholderWindow>(self.lock()))
                    window->RunCallback();
            });
        }
    }
    WindowEx::OnInit();
}

void PlaceholderWindow::OnShown()
{
    WindowEx::OnShown();
    const auto* text = DataAs<std::string>();
    auto content = ContentPane() ? ContentPane()->GetChildAs<Toolkit::TextField>("content") : nullptr;
    if (text && content)
        content->SetText(*text);
}

void PlaceholderWindow::OnHide()
{
    WindowEx::OnHide();
    if (m_CallbackAt == CallbackAt::Hidden)
        RunCallback();
}

void PlaceholderWindow::RunCallback() const
{
    // The pointer form of any_cast gives null for data of another type, such as a text, instead of
    // throwing.
    if (const auto* callback = std::any_cast<Common::Callback<>>(&Data()))
        (*callback)();
}

} // namespace Kestrola::Vexo::UI::Placeholder
