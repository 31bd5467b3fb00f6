#include "UI/Mode/DescribeLines.h"

#include "Toolkit/List.h"

namespace Kestrola::Vexo::UI::Mode {

void DescribeLines::Bind(const std::shared_ptr<Toolkit::List>& list)
{
    // A view made again after it was destroyed binds again: the old lines went with it.
    m_Lines.clear();
    if (!list)
        return;
    list->SetItemRenderer([this](int, Toolkit::Object& item) {
        if (auto shared = item.shared_from_this())
            m_Lines.push_back(std::make_unique<UI_Mode_Describe>(shared));
    });
    list->SetItemCount(kLineCount);
    // The lines are made once; later counts render nothing new.
    list->SetItemRenderer({});
}

void DescribeLines::Fill(const std::vector<std::string>& texts)
{
    for (size_t i = 0; i < m_Lines.size(); ++i)
        m_Lines[i]->SetText(i < texts.size() ? texts[i] : std::string());
}

} // namespace Kestrola::Vexo::UI::Mode
