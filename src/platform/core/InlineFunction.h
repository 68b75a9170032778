#pragma once
// A callable held by value, like std::function, but with room for a callable of up to `Capacity`
// bytes inside itself (std::function keeps anything over two pointers on the heap): the tweens'
// callbacks, getters and setters, made by the hundred in a battle, usually capture a handle and a
// value or two. A bigger callable lives in a block of the engine's pool (BlockPool.h). Copying
// copies the callable; moving leaves the source empty.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/core/BlockPool.h"

namespace platform {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() noexcept = default;
    InlineFunction(std::nullptr_t) noexcept {}

    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InlineFunction(F&& f) {
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || IsStdFunction<D>::value) {
            if (!f) return;  // an empty std::function or a null pointer stays empty, as std::function does
        }
        if constexpr (Inline<D>) {
            ::new (static_cast<void*>(_storage)) D(std::forward<F>(f));
            _ops = &kInlineOps<D>;
        } else {
            void* block = PoolAllocate(sizeof(D));
            try {
                ::new (block) D(std::forward<F>(f));
            } catch (...) {
                PoolRelease(block, sizeof(D));
                throw;
            }
            ::new (static_cast<void*>(_storage)) void*(block);
            _ops = &kPooledOps<D>;
        }
    }

    InlineFunction(const InlineFunction& other) {
        if (other._ops) other._ops->copy(_storage, other._storage);
        _ops = other._ops;
    }
    InlineFunction(InlineFunction&& other) noexcept {
        if (other._ops) other._ops->move(_storage, other._storage);
        _ops = std::exchange(other._ops, nullptr);
    }
    InlineFunction& operator=(const InlineFunction& other) {
        if (this != &other) *this = InlineFunction(other);
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this == &other) return *this;
        reset();
        if (other._ops) other._ops->move(_storage, other._storage);
        _ops = std::exchange(other._ops, nullptr);
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }
    ~InlineFunction() { reset(); }

    explicit operator bool() const noexcept { return _ops != nullptr; }

    R operator()(Args... args) const {
        if (!_ops) throw std::bad_function_call();
        return _ops->invoke(const_cast<unsigned char*>(_storage), std::forward<Args>(args)...);
    }

private:
    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    struct Ops {
        R (*invoke)(void* storage, Args&&... args);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from) noexcept;  // leaves `from` destroyed
        void (*destroy)(void* storage) noexcept;
    };
    template <class D>
    static constexpr bool Inline = sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t) &&
                                   std::is_nothrow_move_constructible_v<D>;

    template <class D>
    static D& Held(void* storage) {
        if constexpr (Inline<D>)
            return *std::launder(static_cast<D*>(storage));
        else
            return **std::launder(static_cast<D**>(storage));
    }
    template <class D>
    static R Invoke(void* storage, Args&&... args) {
        if constexpr (std::is_void_v<R>)
            std::invoke(Held<D>(storage), std::forward<Args>(args)...);  // a result, if any, is dropped
        else
            return std::invoke(Held<D>(storage), std::forward<Args>(args)...);
    }
    template <class D>
    static void CopyInline(void* to, const void* from) {
        ::new (to) D(Held<D>(const_cast<void*>(from)));
    }
    template <class D>
    static void MoveInline(void* to, void* from) noexcept {
        D& source = Held<D>(from);
        ::new (to) D(std::move(source));
        source.~D();
    }
    template <class D>
    static void DestroyInline(void* storage) noexcept {
        Held<D>(storage).~D();
    }
    template <class D>
    static void CopyPooled(void* to, const void* from) {
        void* block = PoolAllocate(sizeof(D));
        try {
            ::new (block) D(Held<D>(const_cast<void*>(from)));
        } catch (...) {
            PoolRelease(block, sizeof(D));
            throw;
        }
        ::new (to) void*(block);
    }
    template <class D>
    static void MovePooled(void* to, void* from) noexcept {
        ::new (to) void*(*std::launder(static_cast<void**>(from)));  // the block changes hands
    }
    template <class D>
    static void DestroyPooled(void* storage) noexcept {
        D* held = &Held<D>(storage);
        held->~D();
        PoolRelease(held, sizeof(D));
    }
    template <class D>
    static constexpr Ops kInlineOps{&Invoke<D>, &CopyInline<D>, &MoveInline<D>, &DestroyInline<D>};
    template <class D>
    static constexpr Ops kPooledOps{&Invoke<D>, &CopyPooled<D>, &MovePooled<D>, &DestroyPooled<D>};

    void reset() noexcept {
        if (_ops) _ops->destroy(_storage);
        _ops = nullptr;
    }

    alignas(std::max_align_t) unsigned char _storage[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
    const Ops* _ops = nullptr;
};

// A callback passed along a frame's hot paths (tweens, hits, deaths).
using Callback = InlineFunction<void()>;

}  // namespace platform
