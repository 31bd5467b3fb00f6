/*
 * Reads a store account's fields and writes them out as text.
 */
#include "ThirdTool/IStoreSdk.h"

namespace Kestrola::Vexo::ThirdTool {

std::string StoreUser::Get(const std::string& field) const
{
    auto it = fields.find(field);
    return it == fields.end() ? std::string() : it->second;
}

// Fields follow in key order, for example {objectId=7, name=A}.
std::string StoreUser::ToString() const
{
    std::string text = "{objectId=" + objectId;
    for (const auto& [key, value] : fields)
        text += ", " + key + "=" + value;
    return text + "}";
}

} // namespace Kestrola::Vexo::ThirdTool
