#pragma once

namespace mavu {
namespace detail {
void atWorldEnd(void (*reset)(void*), void* global);
void resetGlobals();
}  // namespace detail

/// A class-wide value that is made on first use and forgotten when the world ends, so that the next test, or the next
/// run in one process, starts afresh. Main thread only. For another start value than `T{}` use a struct with defaults.
///
///     static inline Global<std::vector<Ref<UIPanel>>> history;   history->push_back(p);   *counter += 1;
template <class T>
class Global {
public:
    constexpr Global() = default;
    Global(const Global&) = delete;

    T& operator*() {
        if (!value) {
            value = new T{};
            detail::atWorldEnd(&reset, this);
        }
        return *value;
    }
    T* operator->() { return &**this; }

private:
    static void reset(void* global) {
        T*& value = static_cast<Global*>(global)->value;
        delete value;
        value = nullptr;
    }
    T* value = nullptr;
};

}  // namespace mavu
