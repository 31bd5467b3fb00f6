#pragma once
#include "Toolkit/TextField.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Kestrola::Vexo::UI {

// A price beside a build or buy button: in the colour the package gives it while the purse
// covers it, in the warning colour while it does not.
class CostText {
public:
    void Bind(std::shared_ptr<Toolkit::TextField> field);
    void Show(const std::string& text, uint64_t cost) const;
    void Clear() const;

    static const Toolkit::Color kShortColor;

private:
    std::shared_ptr<Toolkit::TextField> m_Field;
    Toolkit::Color m_CoveredColor;
};

} // namespace Kestrola::Vexo::UI
