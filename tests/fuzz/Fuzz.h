#pragma once

#include "engine/io/Bytes.h"

#include <cstddef>
#include <cstdint>

// Each reader's harness defines this. libFuzzer calls it with its inputs; without libFuzzer, Replay.cpp calls it
// with each kept input, so that what was once found stays mended.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace mavu::fuzz {

inline ByteView input(const uint8_t* data, size_t size) { return {data, size}; }

/// Runs a reader that may refuse its input with an error, which is what it should do with most of them.
template <class Read>
void refusing(Read&& read) {
    try {
        read();
    } catch (const std::exception&) {
        // A refusal is a good answer; only crashes, leaks and undefined behaviour are faults.
    }
}

}  // namespace mavu::fuzz
