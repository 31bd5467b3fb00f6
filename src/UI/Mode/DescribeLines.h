#pragma once
#include "UI/Mode/UI_Mode_Describe.h"

#include <memory>
#include <string>
#include <vector>

namespace Kestrola::Vexo::Toolkit {
class List;
}

namespace Kestrola::Vexo::UI::Mode {

// The six description lines of the home view and the country window, over a list "list".
class DescribeLines {
public:
    static constexpr int kLineCount = 6;

    // Makes one line controller per item and shows six items; lines of an earlier list go.
    void Bind(const std::shared_ptr<Toolkit::List>& list);
    // Empties every line, then fills line i with text i, for the lines there are.
    void Fill(const std::vector<std::string>& texts);
    void Clear() { Fill({}); }
    const std::vector<std::unique_ptr<UI_Mode_Describe>>& Lines() const { return m_Lines; }

private:
    std::vector<std::unique_ptr<UI_Mode_Describe>> m_Lines;
};

} // namespace Kestrola::Vexo::UI::Mode
