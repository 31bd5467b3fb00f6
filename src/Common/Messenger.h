#pragma once
#include "Common/Callback.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Kestrola::Vexo::Common {

enum class MessengerMode : int32_t { DONT_REQUIRE_LISTENER = 0, REQUIRE_LISTENER = 1 };

// One table of named events for every arity: a name carries one signature only.
class MessengerInternal {
public:
    class ListenerException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    class BroadcastException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr MessengerMode DEFAULT_MODE = MessengerMode::REQUIRE_LISTENER;

    // A chain of listeners of one delegate type. The listeners are a std::vector of that
    // Callback<...>, shared with the broadcasts running over it: a change while one runs
    // makes the chain a new vector, so every broadcast sees the chain as it began.
    struct Chain {
        std::type_index type = typeid(void);
        std::string typeName;
        std::shared_ptr<void> listeners;
        std::vector<CallbackKey> keys;
    };

    // Names are looked up without making a string of them; the table is never walked, so
    // its hash order shows nowhere.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    using EventTable = std::unordered_map<std::string, Chain, NameHash, std::equal_to<>>;

    static void OnListenerAdding(std::string_view eventType, std::type_index type, const std::string& typeName);
    static void OnListenerRemoving(std::string_view eventType, std::type_index type, const std::string& typeName);
    static void OnListenerRemoved(std::string_view eventType);
    // The listeners a broadcast of the type runs over, or none when nobody listens (which
    // throws when a listener is required).
    static std::shared_ptr<const void> ListenersFor(std::string_view eventType, std::type_index type, MessengerMode mode);
    static Chain& ChainOf(std::string_view eventType);

    static EventTable& eventTable();
    static std::string DelegateName(const std::vector<std::string>& argNames);
    static std::string TypeName(const std::type_info& info);
};

// The bus façade for one arity and argument list. Listeners run synchronously in the
// order they were added, over the chain as it was when the broadcast started.
template <typename... Args>
class Messenger {
public:
    using Handler = Callback<Args...>;

    static void AddListener(std::string_view eventType, Handler handler)
    {
        MessengerInternal::OnListenerAdding(eventType, typeid(Handler), Name());
        auto& chain = MessengerInternal::ChainOf(eventType);
        if (chain.keys.empty())
            chain.listeners.reset();
        chain.type = typeid(Handler);
        chain.typeName = Name();
        chain.keys.push_back(handler.Key());
        Writable(chain).push_back(std::move(handler));
    }

    static void RemoveListener(std::string_view eventType, const Handler& handler)
    {
        MessengerInternal::OnListenerRemoving(eventType, typeid(Handler), Name());
        auto& chain = MessengerInternal::ChainOf(eventType);
        for (size_t i = chain.keys.size(); i-- > 0;) {
            if (chain.keys[i] == handler.Key()) {
                chain.keys.erase(chain.keys.begin() + static_cast<std::ptrdiff_t>(i));
                auto& listeners = Writable(chain);
                listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        MessengerInternal::OnListenerRemoved(eventType);
    }

    static void Broadcast(std::string_view eventType, const Args&... args)
    {
        Broadcast(eventType, args..., MessengerInternal::DEFAULT_MODE);
    }

    static void Broadcast(std::string_view eventType, const Args&... args, MessengerMode mode)
    {
        const auto listeners = MessengerInternal::ListenersFor(eventType, typeid(Handler), mode);
        if (!listeners)
            return;
        for (const auto& listener : *static_cast<const std::vector<Handler>*>(listeners.get()))
            listener(args...);
    }

    static std::string Name() { return MessengerInternal::DelegateName({MessengerInternal::TypeName(typeid(Args))...}); }

private:
    // The chain's own vector, copied first when a running broadcast shares it.
    static std::vector<Handler>& Writable(MessengerInternal::Chain& chain)
    {
        if (!chain.listeners)
            chain.listeners = std::make_shared<std::vector<Handler>>();
        else if (chain.listeners.use_count() > 1)
            chain.listeners =
                std::make_shared<std::vector<Handler>>(*static_cast<const std::vector<Handler>*>(chain.listeners.get()));
        return *static_cast<std::vector<Handler>*>(chain.listeners.get());
    }
};

} // namespace Kestrola::Vexo::Common
