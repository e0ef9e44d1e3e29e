#pragma once

#include "engine/io/Bytes.h"

#include <map>
#include <string>

namespace mavu {

/// The files of a zip archive by their paths.
using ZipEntries = std::map<std::string, Bytes>;

/// Unpacks into memory. Raises an `IoError` for a damaged archive, for sizes beyond reason and for a path that would
/// leave the archive.
ZipEntries readZip(ByteView bytes);

/// The same entries always give the same bytes.
Bytes writeZip(const ZipEntries& entries);

/// It is relative and has no empty, "." or ".." step.
bool staysInside(std::string_view path);

}  // namespace mavu
