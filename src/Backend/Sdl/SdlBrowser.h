#pragma once
#include <string>

namespace Kestrola::Vexo::Backend {

// The system browser through SDL; false, logged, when the system refuses the address.
bool SdlOpenUrl(const std::string& url);

} // namespace Kestrola::Vexo::Backend
