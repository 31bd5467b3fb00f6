/*
 * Holds the part of the event bus that does not depend on argument types: the table from event
 * name to listener chain, the signature checks and the lookup for a broadcast. Messenger<Args...>
 * calls OnListenerAdding() or OnListenerRemoving() before it changes a chain, and
 * OnListenerRemoved() after a removal to drop an emptied one. Broadcasts go through
 * ListenersFor(), which keeps recent results in s_Recent, so code that adds or erases table
 * entries must call ForgetRecent().
 */
#include "Common/Messenger.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <memory>

namespace Kestrola::Vexo::Common {

namespace {

// The last lookups, by where the name lies: broadcasts name their events by the same few
// literals again and again, and hashing the name was most of a broadcast's cost. A hit
// still compares the name itself, so another name at a reused address is not taken for
// it; any change to the table's entries forgets them all.
struct Recent {
    const char* data = nullptr;
    std::string name;
    MessengerInternal::Chain* chain = nullptr; // nullptr: no such event
};
std::array<Recent, 64> s_Recent;

Recent& RecentFor(std::string_view name)
{
    // Address and length only pick the slot, and names that share one overwrite each other.
    // Address 4096 with length 10 gives 512 ^ 8 ^ 10 = 514, and 514 % 64 = 2.
    const auto at = reinterpret_cast<uintptr_t>(name.data());
    return s_Recent[((at >> 3) ^ (at >> 9) ^ name.size()) % s_Recent.size()];
}

void ForgetRecent()
{
    for (Recent& recent : s_Recent)
        recent.data = nullptr;
}

} // namespace

MessengerInternal::EventTable& MessengerInternal::eventTable()
{
    static EventTable table;
    return table;
}

MessengerInternal::Chain& MessengerInternal::ChainOf(std::string_view eventType)
{
    auto& table = eventTable();
    auto it = table.find(eventType);
    if (it != table.end())
        return it->second;
    // A slot may remember this name as having no chain, which stops being true here. Pointers to
    // other chains would stay valid, since unordered_map does not move its elements.
    ForgetRecent();
    return table.try_emplace(std::string(eventType)).first->second;
}

std::string MessengerInternal::TypeName(const std::type_info& info)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free. If it fails, the raw name
    // is used.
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

// An empty chain takes any signature, because AddListener() sets the type afterwards.
void MessengerInternal::OnListenerAdding(std::string_view eventType, std::type_index type, const std::string& typeName)
{
    const Chain& chain = ChainOf(eventType);
    if (!chain.keys.empty() && chain.type != type)
        throw ListenerException(fmt::format(
            "Attempting to add listener with inconsistent signature for event type {0}. Current listeners have type {1} and listener being added has type {2}",
            eventType, chain.typeName, typeName));
}

// Has to run before RemoveListener() calls ChainOf(), which would create an entry for an unknown
// name.
void MessengerInternal::OnListenerRemoving(std::string_view eventType, std::type_index type, const std::string& typeName)
{
    auto& table = eventTable();
    auto it = table.find(eventType);
    if (it == table.end())
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type {0} but Messenger doesn't know about this event type.", eventType));
    const Chain& chain = it->second;
    if (chain.keys.empty())
        throw ListenerException(
            fmt::format("Attempting to remove listener with for event type {0} but current listener is null.", eventType));
    if (chain.type != type)
        throw ListenerException(fmt::format(
            "Attempting to remove listener with inconsistent signature for event type {0}. Current listeners have type {1} and listener being removed has type {2}",
            eventType, chain.typeName, typeName));
}

void MessengerInternal::OnListenerRemoved(std::string_view eventType)
{
    auto& table = eventTable();
    auto it = table.find(eventType);
    if (it != table.end() && it->second.keys.empty()) {
        // Slots may point at the chain about to be destroyed. Erasing it also frees the name for
        // another signature.
        ForgetRecent();
        table.erase(it);
    }
}

// The returned pointer shares ownership of the vector. That keeps it alive if a listener removes
// the chain, and raises use_count() so that Writable() copies the vector instead of changing the
// one being walked.
std::shared_ptr<const void> MessengerInternal::ListenersFor(std::string_view eventType, std::type_index type,
                                                            MessengerMode mode)
{
    Recent& recent = RecentFor(eventType);
    if (recent.data != eventType.data() || recent.name != eventType) {
        auto& table = eventTable();
        auto it = table.find(eventType);
        recent.data = eventType.data();
        recent.name = eventType;
        recent.chain = it == table.end() ? nullptr : &it->second;
    }
    const Chain* chain = recent.chain;
    if (!chain) {
        if (mode == MessengerMode::REQUIRE_LISTENER)
            throw BroadcastException(fmt::format("Broadcasting message {0} but no listener found.", eventType));
        return nullptr;
    }
    if (chain->keys.empty() || chain->type != type)
        throw BroadcastException(fmt::format(
            "Broadcasting message {0} but listeners have a different signature than the broadcaster.", eventType));
    return chain->listeners;
}

} // namespace Kestrola::Vexo::Common
