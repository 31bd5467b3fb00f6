#pragma once
#include "Toolkit/TextField.h"
#include "UI/UIBase.h"

#include <string>

namespace Kestrola::Vexo::UI::Mode {

// One description line of a mode or a country: its text "title", empty when made.
class UI_Mode_Describe final : public UIBase {
public:
    explicit UI_Mode_Describe(Toolkit::ObjectPtr root);
    void OnCreate(Toolkit::ObjectPtr root) override;

    void SetText(const std::string& text);
    std::string Text() const;

private:
    std::shared_ptr<Toolkit::TextField> m_TextContent;
};

} // namespace Kestrola::Vexo::UI::Mode
