#pragma once
#include "Toolkit/Component.h"

namespace Kestrola::Vexo::Toolkit {

// Common: a plain push button. Check: a click flips the selected state. Radio: a click
// selects it (a list with single selection unselects the others).
enum class ButtonMode { Common, Check, Radio };

// A component that reacts to clicks. Its title shows in a child text "title", its icon in
// a child loader "icon"; a controller "button" follows its look ("up", "down", "selected",
// and "disabled" while it is grayed or untouchable, when the controller has that page).
class Button : public Component {
public:
    const char* TypeName() const override { return "button"; }

    std::string Title() const;
    void SetTitle(std::string title);
    std::string Icon() const;
    void SetIcon(std::string url);
    bool Selected() const { return m_Selected; }
    void SetSelected(bool selected);
    ButtonMode Mode() const { return m_Mode; }
    void SetMode(ButtonMode mode) { m_Mode = mode; }

    std::string Describe() const override;
    // Follows an enabled change made since the last frame (so it is never idle).
    void UpdateLayout() override;
    bool LayoutIdle() const override { return false; }

protected:
    void OnEvent(Event& event) override;

private:
    void UpdateLook();
    std::string m_Title;
    std::string m_Icon;
    ButtonMode m_Mode = ButtonMode::Common;
    bool m_Selected = false;
    bool m_Down = false;
    bool m_LookEnabled = true;
};

} // namespace Kestrola::Vexo::Toolkit
