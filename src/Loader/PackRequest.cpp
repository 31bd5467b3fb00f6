#include "Loader/PackRequest.h"

#include "Loader/TxtAssetPack.h"

namespace Kestrola::Vexo::Loader {

PackRequest::PackRequest(const std::string& path)
{
    auto bytes = ReadLocalFile(path);
    if (!bytes) {
        m_Error = "Cannot read pack file : " + path;
        return;
    }
    std::string reason;
    m_Bundle = PackBundle::Read(std::move(*bytes), reason);
    if (!m_Bundle)
        m_Error = "Damaged pack file, " + reason + " : " + path;
}

} // namespace Kestrola::Vexo::Loader
