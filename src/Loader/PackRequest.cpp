/*
 * Reads and parses the pack within the constructor, leaving either a bundle or an error text,
 * never both.
 */
#include "Loader/PackRequest.h"

#include "Loader/ResourceFile.h"

namespace Kestrola::Vexo::Loader {

PackRequest::PackRequest(const std::string& path)
{
    Engine::FileReadError error;
    auto bytes = ReadLocalFile(path, &error);
    if (!bytes) {
        // A missing file gets the plain message; other failures add the reader's reason.
        m_Error = error.missing ? "Cannot read pack file : " + path
                                : "Cannot read pack file (" + error.reason + ") : " + path;
        return;
    }
    std::string reason;
    m_Bundle = PackBundle::Read(std::move(*bytes), reason);
    if (!m_Bundle)
        m_Error = "Damaged pack file, " + reason + " : " + path;
}

} // namespace Kestrola::Vexo::Loader
