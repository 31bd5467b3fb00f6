#include "Common/Messenger.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <memory>

namespace Kestrola::Vexo::Common {

std::map<std::string, MessengerInternal::Chain>& MessengerInternal::eventTable()
{
    static std::map<std::string, Chain> table;
    return table;
}

std::string MessengerInternal::TypeName(const std::type_info& info)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(info.name());
}

std::string MessengerInternal::DelegateName(const std::vector<std::string>& argNames)
{
    if (argNames.empty())
        return "Callback";
    return fmt::format("Callback<{}>", fmt::join(argNames, ", "));
}

void MessengerInternal::OnListenerAdding(const std::string& eventType, std::type_index type, const std::string& typeName)
{
    auto& table = eventTable();
    auto it = table.try_emplace(eventType).first;
    const Chain& chain = it->second;
    if (!chain.listeners.empty() && chain.type != type)
        throw ListenerException(fmt::format(
            "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type {1} and listener being added has type {2}",
            eventType, chain.typeName, typeName));
}

void MessengerInternal::OnListenerRemoving(const std::string& eventType, std::type_index type, const std::string& typeName)
{
    auto& table = eventTable();
    auto it = table.find(eventType);
    if (it == table.end())
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type {0} but Messenger doesn't know about this event type.", eventType));
    const Chain& chain = it->second;
    if (chain.listeners.empty())
        throw ListenerException(
            fmt::format("Attempting to remove listener with for event type {0} but current listener is null.", eventType));
    if (chain.type != type)
        throw ListenerException(fmt::format(
            "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have type {1} and listener being removed has type {2}",
            eventType, chain.typeName, typeName));
}

void MessengerInternal::OnListenerRemoved(const std::string& eventType)
{
    auto& table = eventTable();
    auto it = table.find(eventType);
    if (it != table.end() && it->second.listeners.empty())
        table.erase(it);
}

void MessengerInternal::OnBroadcasting(const std::string& eventType, MessengerMode mode)
{
    if (mode == MessengerMode::REQUIRE_LISTENER && !eventTable().contains(eventType))
        throw BroadcastException(fmt::format("Broadcasting message {0} but no listener found.", eventType));
}

MessengerInternal::BroadcastException MessengerInternal::CreateBroadcastSignatureException(const std::string& eventType)
{
    return BroadcastException(
        fmt::format("Broadcasting message {0} but listeners have a different signature than the broadcaster.", eventType));
}

} // namespace Kestrola::Vexo::Common
