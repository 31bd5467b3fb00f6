#pragma once
#include "Common/Callback.h"
#include "Common/Enums.h"

namespace Kestrola::Vexo::UI::Ad {

// What the advert window offers and what it pays when the advert has been watched. One
// record serves every advert; each offer refills it.
class AdData {
public:
    AdData(Common::AdType eType, Common::Callback<> complete) : m_eType(eType), m_Complete(std::move(complete)) {}

    Common::AdType EType() const { return m_eType; }
    void SetEType(Common::AdType eType) { m_eType = eType; }
    const Common::Callback<>& Complete() const { return m_Complete; }
    void SetComplete(Common::Callback<> complete) { m_Complete = std::move(complete); }

private:
    Common::AdType m_eType;
    Common::Callback<> m_Complete;
};

} // namespace Kestrola::Vexo::UI::Ad
