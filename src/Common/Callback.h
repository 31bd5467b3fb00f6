#pragma once
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

namespace Kestrola::Vexo::Common {

// Identity of a callback target, so a listener can be removed by handing in an equal
// callback: a free function, an object's member function, or an explicit token.
struct CallbackKey {
    const void* object = nullptr;
    uint64_t a = 0;
    uint64_t b = 0;
    bool operator==(const CallbackKey&) const = default;
};

// A single-target delegate of zero to four arguments. Calling an empty one does nothing.
// Copies compare equal to their original; two callbacks made from the same function or
// the same object and member function compare equal too.
template <typename... Args>
class Callback {
public:
    Callback() = default;
    Callback(void (*fn)(Args...)) : m_Fn(fn), m_Key{nullptr, reinterpret_cast<uint64_t>(fn), 0} {}

    // A lambda or other function object; removable through a copy of this callback
    // (a capture-less lambda is identified by its function, like a free function).
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                                      std::is_invocable_v<F&, Args...>>>
    Callback(F&& f) : m_Fn(std::forward<F>(f))
    {
        if constexpr (std::is_convertible_v<F, void (*)(Args...)>)
            m_Key = {nullptr, reinterpret_cast<uint64_t>(static_cast<void (*)(Args...)>(f)), 0};
        else
            m_Key = {nullptr, NextToken(), 1};
    }

    // A function identified by an explicit token (any object address).
    template <typename F>
    static Callback WithToken(const void* token, F&& f)
    {
        Callback c;
        c.m_Fn = std::forward<F>(f);
        c.m_Key = {token, 0, 2};
        return c;
    }

    template <typename T>
    static Callback Bind(T* object, void (T::*method)(Args...))
    {
        Callback c;
        c.m_Fn = [object, method](Args... args) { (object->*method)(args...); };
        uint64_t words[2] = {0, 0};
        static_assert(sizeof(method) <= sizeof(words));
        std::memcpy(words, &method, sizeof(method));
        c.m_Key = {object, words[0], words[1] ^ 0x9e3779b97f4a7c15ULL};
        return c;
    }

    void operator()(Args... args) const
    {
        if (m_Fn)
            m_Fn(args...);
    }
    explicit operator bool() const { return static_cast<bool>(m_Fn); }
    bool operator==(const Callback& other) const { return m_Key == other.m_Key && static_cast<bool>(m_Fn) == static_cast<bool>(other.m_Fn); }
    const CallbackKey& Key() const { return m_Key; }

private:
    static uint64_t NextToken()
    {
        static std::atomic<uint64_t> s_Next{1};
        return s_Next++;
    }

    std::function<void(Args...)> m_Fn;
    CallbackKey m_Key;
};

} // namespace Kestrola::Vexo::Common
