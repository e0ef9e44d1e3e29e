#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace mavu {

/// A running hash of everything a picture depends on. Equal fingerprints mean it need not be drawn again.
class Fingerprint {
public:
    /// Adds plain values by their bytes, so they must have no padding.
    template <class... Values>
    Fingerprint& add(const Values&... values) {
        static_assert((std::is_trivially_copyable_v<Values> && ...));
        (addBytes(&values, sizeof values), ...);
        return *this;
    }

    void addBytes(const void* data, size_t size) {
        for (size_t at = 0; at < size; at += sizeof(uint64_t)) {
            uint64_t word = 0;
            std::memcpy(&word, static_cast<const char*>(data) + at, size - at < sizeof word ? size - at : sizeof word);
            hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ull;
            hash_ ^= hash_ >> 29;
        }
    }

    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

/// A number never given out before. As the version of a texture or mesh it tells both which one it is and its state.
uint64_t nextVersion();

}  // namespace mavu
