#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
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
//
// The target lives inside the callback when it is small (a bound member function, a weak
// reference with a method): timers and the bus make and copy callbacks all the time, and
// none of those goes to the heap.
template <typename... Args>
class Callback {
public:
    Callback() = default;
    Callback(void (*fn)(Args...)) : m_Key{nullptr, reinterpret_cast<uint64_t>(fn), 0}
    {
        if (fn)
            Emplace(fn);
    }

    // A lambda or other function object; removable through a copy of this callback
    // (a capture-less lambda is identified by its function, like a free function).
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Callback> &&
                                                      std::is_invocable_v<F&, Args...>>>
    Callback(F&& f)
    {
        if constexpr (std::is_convertible_v<F, void (*)(Args...)>)
            m_Key = {nullptr, reinterpret_cast<uint64_t>(static_cast<void (*)(Args...)>(f)), 0};
        else
            m_Key = {nullptr, NextToken(), 1};
        EmplaceUnlessEmpty(std::forward<F>(f));
    }

    // A function identified by an explicit token (any object address).
    template <typename F>
    static Callback WithToken(const void* token, F&& f)
    {
        Callback c;
        c.EmplaceUnlessEmpty(std::forward<F>(f));
        c.m_Key = {token, 0, 2};
        return c;
    }

    template <typename T>
    static Callback Bind(T* object, void (T::*method)(Args...))
    {
        Callback c;
        c.Emplace([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); });
        uint64_t words[2] = {0, 0};
        static_assert(sizeof(method) <= sizeof(words));
        std::memcpy(words, &method, sizeof(method));
        c.m_Key = {object, words[0], words[1] ^ 0x9e3779b97f4a7c15ULL};
        return c;
    }

    Callback(const Callback& other) : m_Key(other.m_Key)
    {
        if (other.m_Ops)
            other.m_Ops->copy(m_Storage, other.m_Storage);
        m_Ops = other.m_Ops;
    }
    Callback(Callback&& other) noexcept : m_Key(other.m_Key) { TakeTarget(other); }
    Callback& operator=(const Callback& other)
    {
        if (this != &other)
            *this = Callback(other);
        return *this;
    }
    Callback& operator=(Callback&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_Key = other.m_Key;
            TakeTarget(other);
        }
        return *this;
    }
    ~Callback() { Reset(); }

    void operator()(Args... args) const
    {
        if (m_Ops)
            m_Ops->call(const_cast<unsigned char*>(m_Storage), std::forward<Args>(args)...);
    }
    explicit operator bool() const { return m_Ops != nullptr; }
    bool operator==(const Callback& other) const { return m_Key == other.m_Key && static_cast<bool>(*this) == static_cast<bool>(other); }
    const CallbackKey& Key() const { return m_Key; }

private:
    static constexpr size_t kInlineSize = 48;

    // What the callback does with its target, by the target's type and where it lives.
    struct Ops {
        void (*call)(void* storage, Args&&... args);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from) noexcept; // leaves nothing to destroy in from
        void (*destroy)(void* storage) noexcept;
    };

    template <typename F>
    static constexpr bool kFitsInline = sizeof(F) <= kInlineSize && alignof(F) <= alignof(std::max_align_t) &&
                                        std::is_nothrow_move_constructible_v<F>;

    template <typename F>
    struct Inline {
        static F& Target(void* storage) { return *std::launder(static_cast<F*>(storage)); }
        static void Call(void* storage, Args&&... args) { Target(storage)(std::forward<Args>(args)...); }
        static void Copy(void* to, const void* from) { ::new (to) F(Target(const_cast<void*>(from))); }
        static void Move(void* to, void* from) noexcept
        {
            ::new (to) F(std::move(Target(from)));
            Target(from).~F();
        }
        static void Destroy(void* storage) noexcept { Target(storage).~F(); }
        static constexpr Ops kOps{&Call, &Copy, &Move, &Destroy};
    };

    template <typename F>
    struct OnHeap {
        static F*& Target(void* storage) { return *std::launder(static_cast<F**>(storage)); }
        static void Call(void* storage, Args&&... args) { (*Target(storage))(std::forward<Args>(args)...); }
        static void Copy(void* to, const void* from) { ::new (to) F*(new F(*Target(const_cast<void*>(from)))); }
        static void Move(void* to, void* from) noexcept { ::new (to) F*(Target(from)); }
        static void Destroy(void* storage) noexcept { delete Target(storage); }
        static constexpr Ops kOps{&Call, &Copy, &Move, &Destroy};
    };

    template <typename F>
    void Emplace(F&& f)
    {
        using Target = std::decay_t<F>;
        if constexpr (kFitsInline<Target>) {
            ::new (static_cast<void*>(m_Storage)) Target(std::forward<F>(f));
            m_Ops = &Inline<Target>::kOps;
        } else {
            ::new (static_cast<void*>(m_Storage)) Target*(new Target(std::forward<F>(f)));
            m_Ops = &OnHeap<Target>::kOps;
        }
    }

    // A null function pointer (or an empty function object) makes an empty callback.
    template <typename F>
    void EmplaceUnlessEmpty(F&& f)
    {
        if constexpr (std::is_constructible_v<bool, const std::decay_t<F>&>)
            if (!static_cast<bool>(f))
                return;
        Emplace(std::forward<F>(f));
    }

    void TakeTarget(Callback& other) noexcept
    {
        if (other.m_Ops)
            other.m_Ops->move(m_Storage, other.m_Storage);
        m_Ops = std::exchange(other.m_Ops, nullptr);
    }

    void Reset() noexcept
    {
        if (m_Ops)
            std::exchange(m_Ops, nullptr)->destroy(m_Storage);
    }

    static uint64_t NextToken()
    {
        static std::atomic<uint64_t> s_Next{1};
        return s_Next++;
    }

    alignas(std::max_align_t) unsigned char m_Storage[kInlineSize];
    const Ops* m_Ops = nullptr;
    CallbackKey m_Key;
};

} // namespace Kestrola::Vexo::Common
