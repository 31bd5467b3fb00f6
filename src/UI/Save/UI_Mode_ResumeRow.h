#pragma once
#include "Toolkit/Button.h"
#include "Toolkit/Component.h"
#include "Toolkit/TextField.h"

#include <memory>

namespace Kestrola::Vexo::UI::Save {

// The home view's row for the saved game: "ResumeBtn" (继续航行) while one is offered, and the
// note "note" when one was refused. The button asks the program to go on with the saved game.
class UI_Mode_ResumeRow {
public:
    // Binds the row's children; a view without the row gets none.
    void Bind(const std::shared_ptr<Toolkit::Component>& row);
    // Follows the offer (each time the home view shows).
    void Refresh();

private:
    std::shared_ptr<Toolkit::Component> m_Row;
    std::shared_ptr<Toolkit::Button> m_ResumeBtn;
    std::shared_ptr<Toolkit::TextField> m_Note;
};

} // namespace Kestrola::Vexo::UI::Save
