#pragma once

#include <atomic>

#include "engine/io/Files.h"

namespace mavu {

/// Fails the nth operation on the files whose paths hold `pathPart`. After a `Death` nothing reaches them any more.
/// The syncs of folders that follow renames are not counted.
class NthFault {
public:
    enum Kind { Once, Death };

    NthFault(Kind kind, int n, std::string pathPart = "/paint/")
        : n(n), fault([this, kind, n, part = std::move(pathPart)](FileOperation operation, const std::string& path) {
              if (operation == FileOperation::SyncFolder || path.find(part) == path.npos) return false;
              const int index = count++;
              return kind == Once ? index == n : index >= n;
          }) {}

    bool struck() const { return count > n; }

private:
    const int n;
    std::atomic<int> count = 0;
    FileFault fault;
};

}  // namespace mavu
