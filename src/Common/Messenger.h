#pragma once
#include "Common/Callback.h"

#include <any>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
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

    // A chain of listeners of one delegate type; each element holds a Callback<...>.
    struct Chain {
        std::type_index type = typeid(void);
        std::string typeName;
        std::vector<std::any> listeners;
        std::vector<CallbackKey> keys;
    };

    static void OnListenerAdding(const std::string& eventType, std::type_index type, const std::string& typeName);
    static void OnListenerRemoving(const std::string& eventType, std::type_index type, const std::string& typeName);
    static void OnListenerRemoved(const std::string& eventType);
    static void OnBroadcasting(const std::string& eventType, MessengerMode mode);
    static BroadcastException CreateBroadcastSignatureException(const std::string& eventType);

    static std::map<std::string, Chain>& eventTable();
    static std::string DelegateName(const std::vector<std::string>& argNames);
    static std::string TypeName(const std::type_info& info);
};

// The bus façade for one arity and argument list. Listeners run synchronously in the
// order they were added, over a copy of the chain taken when the broadcast starts.
template <typename... Args>
class Messenger {
public:
    using Handler = Callback<Args...>;

    static void AddListener(const std::string& eventType, Handler handler)
    {
        MessengerInternal::OnListenerAdding(eventType, typeid(Handler), Name());
        auto& chain = MessengerInternal::eventTable()[eventType];
        chain.type = typeid(Handler);
        chain.typeName = Name();
        chain.keys.push_back(handler.Key());
        chain.listeners.emplace_back(std::move(handler));
    }

    static void RemoveListener(const std::string& eventType, const Handler& handler)
    {
        MessengerInternal::OnListenerRemoving(eventType, typeid(Handler), Name());
        auto& chain = MessengerInternal::eventTable()[eventType];
        for (size_t i = chain.keys.size(); i-- > 0;) {
            if (chain.keys[i] == handler.Key()) {
                chain.keys.erase(chain.keys.begin() + static_cast<std::ptrdiff_t>(i));
                chain.listeners.erase(chain.listeners.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        MessengerInternal::OnListenerRemoved(eventType);
    }

    static void Broadcast(const std::string& eventType, const Args&... args)
    {
        Broadcast(eventType, args..., MessengerInternal::DEFAULT_MODE);
    }

    static void Broadcast(const std::string& eventType, const Args&... args, MessengerMode mode)
    {
        MessengerInternal::OnBroadcasting(eventType, mode);
        auto& table = MessengerInternal::eventTable();
        auto it = table.find(eventType);
        if (it == table.end())
            return;
        if (it->second.listeners.empty() || it->second.type != typeid(Handler))
            throw MessengerInternal::CreateBroadcastSignatureException(eventType);
        std::vector<std::any> snapshot = it->second.listeners;
        for (const auto& listener : snapshot)
            std::any_cast<const Handler&>(listener)(args...);
    }

    static std::string Name() { return MessengerInternal::DelegateName({MessengerInternal::TypeName(typeid(Args))...}); }
};

} // namespace Kestrola::Vexo::Common
