#pragma once

#include <functional>
#include <string>

#include "engine/io/Bytes.h"

namespace mavu {

/// Nanoseconds since 1970.
using FileTime = std::int64_t;

/// Whether a rewritten file counts as new or keeps its place in lists sorted by time.
enum class Timestamp { Renew, Keep };

/// Whole-file operations, usable from any thread. Every failure raises an `IoError` that names the path.
struct Files {
    static bool exists(const std::string& path);
    static std::uint64_t size(const std::string& path);

    static Bytes readBytes(const std::string& path);
    /// UTF-8, without its byte-order mark.
    static std::string readText(const std::string& path);
    static std::vector<std::string> readLines(const std::string& path);

    /// Writes a temporary file, flushes it and renames it over the old one, which a failure leaves whole; then syncs
    /// the folder, so that not even a power cut takes back the new one (but in the cache). The folder must exist.
    static void writeBytes(const std::string& path, ByteView bytes, Timestamp timestamp = Timestamp::Renew);
    static void writeText(const std::string& path, std::string_view text, Timestamp timestamp = Timestamp::Renew);

    /// Both replace a file at `to`, as the writes do.
    static void copy(const std::string& from, const std::string& to, Timestamp timestamp = Timestamp::Renew);
    static void move(const std::string& from, const std::string& to);
    /// A missing file is not an error.
    static void remove(const std::string& path);

    /// Kept as the modification time, since few file systems let a birth time be set.
    static FileTime creationTime(const std::string& path);
    static void setCreationTime(const std::string& path, FileTime time);
    static FileTime now();
};

struct Folders {
    static bool exists(const std::string& path);
    /// With any missing parents.
    static void create(const std::string& path);
    /// Refuses to replace anything at `to`. Syncs both folders, as the writes do.
    static void move(const std::string& from, const std::string& to);
    /// With everything in it. A missing folder is not an error.
    static void remove(const std::string& path);
    /// Removes the temporary files below `path` that writes cut short by a kill or a crash have left, and that are
    /// never data. Those of programs still running are left to them. Gives how many went. `levels` limits how many
    /// levels of folders below `path` are looked into, for a folder that the user chose and may have filled.
    static int removeUnfinishedWrites(const std::string& path, int levels = -1);

    /// The paths of the files directly in `path` whose names match `pattern` ("*.json"), in collation order.
    static std::vector<std::string> files(const std::string& path, const std::string& pattern = "*");
    static std::vector<std::string> folders(const std::string& path);

    /// Kept as the modification time, which listing the folder does not disturb.
    static FileTime accessTime(const std::string& path);
    static void setAccessTime(const std::string& path, FileTime time);
};

enum class FileOperation { Read, Write, Rename, Remove, CreateFolder, SyncFolder };

/// While it lives, the chosen operations fail as on a full or broken disk. Writes fail half-way.
class FileFault {
public:
    using Rule = std::function<bool(FileOperation, const std::string& path)>;

    /// `failsWhen` is called on the thread that touches the file.
    explicit FileFault(Rule failsWhen);
    explicit FileFault(FileOperation operation, std::string pathPart = {});
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;
    ~FileFault();

    static bool strikes(FileOperation operation, const std::string& path);

private:
    Rule _failsWhen;
};

}  // namespace mavu
