/*
 * Writes a cost and colours it by whether the player's coins cover it, going back to the colour
 * found at Bind.
 */
#include "UI/CostText.h"

#include "Logic/Player/PlayerLogic.h"

namespace Kestrola::Vexo::UI {

const Toolkit::Color CostText::kShortColor = Toolkit::Color::FromRgba8(255, 122, 96);

void CostText::Bind(std::shared_ptr<Toolkit::TextField> field)
{
    m_Field = std::move(field);
    if (m_Field)
        m_CoveredColor = m_Field->TextColor();
}

void CostText::Show(const std::string& text, uint64_t cost) const
{
    if (!m_Field)
        return;
    m_Field->SetText(text);
    // An equal purse suffices: with 100 coins, 100 looks covered and 101 short.
    m_Field->SetTextColor(cost > Logic::Player::PlayerLogic::CurCoin() ? kShortColor : m_CoveredColor);
}

void CostText::Clear() const
{
    if (!m_Field)
        return;
    m_Field->SetText({});
    m_Field->SetTextColor(m_CoveredColor);
}

} // namespace Kestrola::Vexo::UI
