#pragma once
// A tween's start or completion callback held in the tween's own slot: a plain function and the
// bytes of a small lambda's captures. The board's pieces give every tween such a lambda (a board
// pointer and a piece reference); a std::function for it costs a call into its manager to make,
// move and destroy, where this is a few stores. Lambdas that do not fit go to std::function.

#include <cstddef>
#include <new>
#include <type_traits>

namespace cc {

class TweenCall {
public:
    // A lambda fits when its captures are plain bytes (copied and dropped without running code).
    template <class F>
    static constexpr bool fits = std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F> &&
                                 sizeof(F) <= 16 && alignof(F) <= alignof(void*) &&
                                 std::is_invocable_r_v<void, F&>;

    template <class F>
        requires fits<F>
    void set(const F& fn) {
        ::new (static_cast<void*>(bytes_)) F(fn);
        call_ = [](void* bytes) { (*std::launder(static_cast<F*>(bytes)))(); };
    }
    void clear() { call_ = nullptr; }
    explicit operator bool() const { return call_ != nullptr; }
    // The captures stay where they are while it runs (a copy, for a caller that clears the slot).
    void operator()() { call_(bytes_); }

private:
    void (*call_)(void*) = nullptr;
    alignas(void*) unsigned char bytes_[16]{};
};

}  // namespace cc
