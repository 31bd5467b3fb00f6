#pragma once
#include "Loader/PackBundle.h"

#include <memory>
#include <string>

namespace Kestrola::Vexo::Loader {

// The request that reads a pack from a "file://" (or plain) path. Local reads finish inside
// the constructor, so a request is always done; it failed when its error text is set.
class PackRequest {
public:
    explicit PackRequest(const std::string& path);

    const std::string& Error() const { return m_Error; }
    // The loaded pack, handed over once.
    std::unique_ptr<PackBundle> TakeBundle() { return std::move(m_Bundle); }

private:
    std::string m_Error;
    std::unique_ptr<PackBundle> m_Bundle;
};

} // namespace Kestrola::Vexo::Loader
