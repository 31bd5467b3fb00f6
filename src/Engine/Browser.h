#pragma once
#include <functional>
#include <string>

namespace Kestrola::Vexo::Engine {

// Opens an address in the system browser; true when the system took it. The window's
// backend installs the opener; without one the address is logged and nothing opens.
using UrlOpener = std::function<bool(const std::string& url)>;
void SetUrlOpener(UrlOpener opener);
bool OpenUrl(const std::string& url);

} // namespace Kestrola::Vexo::Engine
