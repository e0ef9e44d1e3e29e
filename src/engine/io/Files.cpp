/*
 * Reads, replaces, moves, removes and lists files and folders through POSIX calls and
 * `std::filesystem`. New content goes into a temporary file beside its target, is stamped and
 * synced, and is then renamed over the target, after which the folder is synced. Writes, renames,
 * removals and folder creation pass through one counter for the whole process, which can kill the
 * program at a chosen step, while registered faults can make operations fail. Temporary names
 * carry the id of their writer, by which a later sweep tells abandoned files from those in use.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/io/Collation.h"
#include "engine/io/Paths.h"
#include "engine/io/TextFile.h"

namespace mavu {
namespace {

namespace fs = std::filesystem;

constexpr FileTime second = 1'000'000'000;
// Shared by the writes, the listings, which hide such files, and the sweep that removes them.
constexpr std::string_view temporaryPrefix = ".writing-";

std::mutex faultsMutex;
// Not owned: each fault adds its own address when built and takes it out when destroyed.
std::vector<const FileFault*> faults;

// The default argument is evaluated at each call, so this has to come right after the failed
// system call, before anything else sets `errno`. Callers that hold a `std::error_code` pass its
// value instead.
[[noreturn]] void refuse(std::string_view action, const std::string& path, int code = errno) {
    throw IoError(fmt::format("Could not {} \"{}\": {}", action, path, std::generic_category().message(code)));
}

void obeyFaults(FileOperation operation, std::string_view action, const std::string& path) {
    if (FileFault::strikes(operation, path)) refuse(action, path, operation == FileOperation::Write ? ENOSPC : EIO);
}

struct stat statusOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) refuse("find", path);
    return status;
}

struct Descriptor {
    explicit Descriptor(int opened) : id(opened) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        // A failed open leaves a negative id, which the holder has to test for and which is not
        // closed.
        if (id >= 0) ::close(id);
    }
    int id;
};

/// For the tests of what a kill leaves behind. MAVU_KILL_AT="N before" or "N after" makes the program kill itself
/// just before or just after the Nth operation that changes the disk, counted from 1 over all threads; any other
/// value only counts. Either way each operation is printed on the standard error. Unset, it costs one test.
class KillPoint {
public:
    KillPoint() {
        const char* setting = std::getenv("MAVU_KILL_AT");
        if (!setting) return;
        on_ = true;
        char when[8] = {};
        // A setting of another form leaves `at_` at 0, which no operation matches, since the count
        // starts at 1. The width of 7 leaves room in `when` for the closing zero.
        if (std::sscanf(setting, "%ld %7s", &at_, when) != 2) at_ = 0;
        after_ = std::string_view(when) == "after";
        if (!after_ && std::string_view(when) != "before") at_ = 0;
    }

    template <class Work>
    void around(std::string_view action, const std::string& path, Work&& work) {
        if (!on_) return work();
        // The atomic step gives each operation its own number, whatever its thread. With "3
        // before" the third is printed but not done; with "3 after" it is done, and then the
        // program dies.
        const long n = ++count_;
        fmt::print(stderr, "file operation {} {} {}\n", n, action, path);
        if (n == at_ && !after_) die();
        work();
        if (n == at_ && after_) die();
    }

private:
    [[noreturn]] static void die() {
        // SIGKILL ends the process without any exit handling, so buffered output has to be flushed
        // first. The `abort` keeps the promise of `[[noreturn]]`.
        std::fflush(nullptr);
        ::kill(::getpid(), SIGKILL);
        std::abort();
    }

    bool on_ = false, after_ = false;
    long at_ = 0;
    std::atomic<long> count_ = 0;
};

KillPoint& killPoint() {
    // Built at the first counted operation, so the environment variable has to be set before that.
    static KillPoint point;
    return point;
}

/// Each operation that changes the disk goes through this, once.
template <class Work>
void operate(std::string_view action, const std::string& path, Work&& work) {
    killPoint().around(action, path, std::forward<Work>(work));
}

bool isBelow(const std::string& path, const std::string& folder) {
    // The test for a slash keeps "/a/cached" from counting as below "/a/cache". The folder itself
    // does count.
    return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

/// A rename is an entry of its folder, which a power cut can lose until the folder is synced too. What may be thrown
/// away is spared the wait.
void syncFolderOf(const std::string& path) {
    std::string folder = Path::folder(path);
    if (folder.empty()) folder = ".";
    // The test compares text only, so a relative path or one with ".." has to be resolved first.
    if (isBelow(fs::absolute(folder).lexically_normal(), Paths::cache())) return;
    obeyFaults(FileOperation::SyncFolder, "sync", folder);
    const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.id < 0 || ::fsync(handle.id) != 0) refuse("sync", folder);
}

/// The process that wrote a temporary file, by its name: 0 for none that can be told.
std::optional<pid_t> writerOf(std::string_view name) {
    if (!name.starts_with(temporaryPrefix)) return std::nullopt;
    name.remove_prefix(temporaryPrefix.size());
    pid_t pid = 0;
    // ".writing-812-3" gives 812. ".writing-812" and ".writing-x" give 0, because a number
    // followed by a dash is required.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    return error == std::errc() && end != name.data() + name.size() && *end == '-' ? pid : 0;
}

/// The next version of a file, beside it. It vanishes unless it is committed.
class Replacement {
public:
    explicit Replacement(const std::string& target)
        : _target(target),
          _path(temporaryBeside(target)),
          _file(::open(_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666)) {
        if (_file.id < 0) refuse("write", _target);
    }
    // After a commit the name is gone and this does nothing. After a failure it clears away the
    // partial file.
    ~Replacement() { ::unlink(_path.c_str()); }

    void append(ByteView bytes) {
        while (!bytes.empty()) {
            // A write may take only some of the bytes, or be interrupted by a signal before it
            // takes any. The loop goes on with what is left in both cases.
            const ssize_t written = ::write(_file.id, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) refuse("write", _target);
            if (written > 0) bytes = bytes.subspan(static_cast<size_t>(written));
        }
    }

    void finish(FileTime time) {
        // The kernel's own stamps are too coarse to order two files written in one frame.
        const timespec times[] = {{0, UTIME_OMIT}, {time / second, time % second}};
        ::futimens(_file.id, times);
        // The content has to reach the disk before the rename does, or a power cut could leave the
        // target's name on a partial file.
        if (::fsync(_file.id) != 0) refuse("write", _target);
    }

    void commit() { Files::move(_path, _target); }

private:
    static std::string temporaryBeside(const std::string& target) {
        static std::atomic<unsigned> count;
        // In the target's own folder, because a rename cannot cross file systems. The process id
        // keeps programs apart, and the counter keeps threads and successive writes apart.
        return Path::combine(Path::folder(target), fmt::format("{}{}-{}", temporaryPrefix, ::getpid(), ++count));
    }

    std::string _target;
    std::string _path;
    Descriptor _file;
};

void replace(const std::string& path, ByteView bytes, FileTime time) {
    // Declared outside the step so that the temporary file lasts until the commit, which counts as
    // an operation of its own: one write is a "write" and then a "rename".
    std::optional<Replacement> replacement;
    operate("write", path, [&] {
        replacement.emplace(path);
        replacement->append(bytes.first(bytes.size() / 2));
        // Strikes with half the content written, 2 bytes of 5 for example. The exception then
        // destroys `replacement`, which deletes the temporary file, and the target is untouched.
        obeyFaults(FileOperation::Write, "write", path);
        replacement->append(bytes.subspan(bytes.size() / 2));
        replacement->finish(time);
    });
    replacement->commit();
}

std::vector<std::string> entriesOf(const std::string& folder, fs::file_type type, const std::string& pattern) {
    obeyFaults(FileOperation::Read, "list", folder);
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        // An entry that vanished since it was listed has no matching type and is skipped, whereas
        // an error of the iteration itself ends the loop and is raised after it. `status` follows
        // links, so a link to a regular file is listed as a file.
        std::error_code vanished;
        std::string name = entry->path().filename();
        if (entry->status(vanished).type() != type || name.starts_with(temporaryPrefix)) continue;
        if (::fnmatch(pattern.c_str(), name.c_str(), FNM_NOESCAPE) == 0) names.push_back(std::move(name));
    }
    if (error) refuse("list", folder, error.value());

    // Sorted as bare names, before the folder is put in front of them.
    std::sort(names.begin(), names.end(), nameBefore);
    for (std::string& name : names) name = Path::combine(folder, name);
    return names;
}

}  // namespace

bool Files::exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::uint64_t Files::size(const std::string& path) { return static_cast<std::uint64_t>(statusOf(path).st_size); }

Bytes Files::readBytes(const std::string& path) {
    obeyFaults(FileOperation::Read, "read", path);
    // Not blocking, or a pipe under that name would hang the caller.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.id < 0 || ::fstat(file.id, &status) != 0) refuse("read", path);
    // A folder can be opened for reading too, so the kind is checked on the open descriptor.
    if (!S_ISREG(status.st_mode)) refuse("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);

    Bytes bytes(static_cast<size_t>(status.st_size));
    for (size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = ::read(file.id, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno != EINTR) refuse("read", path);
        // The file shrank after it was measured. Cutting the buffer to what was read also ends the
        // loop. Bytes added after the measurement are not read.
        if (count == 0) bytes.resize(filled);
        if (count > 0) filled += static_cast<size_t>(count);
    }
    return bytes;
}

std::string Files::readText(const std::string& path) { return decodeText(readBytes(path)); }

std::vector<std::string> Files::readLines(const std::string& path) { return splitLines(readText(path)); }

void Files::writeBytes(const std::string& path, ByteView bytes, Timestamp timestamp) {
    // The old time has to be read before the replacement takes over the name. With `Keep`, a file
    // that does not exist yet gets the current time.
    replace(path, bytes, timestamp == Timestamp::Keep && exists(path) ? creationTime(path) : now());
}

void Files::writeText(const std::string& path, std::string_view text, Timestamp timestamp) {
    writeBytes(path, asBytes(text), timestamp);
}

void Files::copy(const std::string& from, const std::string& to, Timestamp timestamp) {
    // The source is in memory before the target is touched, so both paths may name the same file.
    replace(to, readBytes(from), timestamp == Timestamp::Keep ? creationTime(from) : now());
}

void Files::move(const std::string& from, const std::string& to) {
    obeyFaults(FileOperation::Rename, "replace", to);
    bool renamed = false;
    operate("rename", to, [&] {
        renamed = ::rename(from.c_str(), to.c_str()) == 0;
        // EXDEV means that the paths are on different file systems, where only a copy will do.
        // Other errors are final.
        if (!renamed && errno != EXDEV) refuse(fmt::format("move \"{}\" to", from), to);
    });
    if (!renamed) {
        // The copy has its own temporary file beside `to`, so the `move` that commits it can
        // rename. The source goes last: a kill between the two steps leaves both files rather than
        // none.
        copy(from, to, Timestamp::Keep);
        remove(from);
        return;
    }
    // An error from here on comes after the rename, so the file is already at `to` when it is
    // raised.
    syncFolderOf(to);
    if (Path::folder(from) != Path::folder(to)) syncFolderOf(from);
}

void Files::remove(const std::string& path) {
    obeyFaults(FileOperation::Remove, "delete", path);
    operate("remove", path, [&] {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) refuse("delete", path);
    });
}

FileTime Files::creationTime(const std::string& path) {
    const timespec time = statusOf(path).st_mtim;
    return time.tv_sec * second + time.tv_nsec;
}

void Files::setCreationTime(const std::string& path, FileTime time) {
    // The first entry is the access time, which is left as it is.
    const timespec times[] = {{0, UTIME_OMIT}, {time / second, time % second}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) refuse("set the time of", path);
}

FileTime Files::now() {
    timespec time{};
    ::clock_gettime(CLOCK_REALTIME, &time);
    return time.tv_sec * second + time.tv_nsec;
}

bool Folders::exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void Folders::create(const std::string& path) {
    // Returns before the fault check and the counter, so a folder that exists is not an operation.
    if (exists(path)) return;
    obeyFaults(FileOperation::CreateFolder, "create", path);
    operate("create", path, [&] {
        std::error_code error;
        fs::create_directories(path, error);
        if (error) refuse("create", path, error.value());
    });
}

void Folders::move(const std::string& from, const std::string& to) {
    const std::string action = fmt::format("move \"{}\" to", from);
    obeyFaults(FileOperation::Rename, action, to);
    // `rename` alone would replace an empty folder at `to` without an error.
    if (::access(to.c_str(), F_OK) == 0) refuse(action, to, EEXIST);
    operate("rename", to, [&] {
        if (::rename(from.c_str(), to.c_str()) != 0) refuse(action, to);
    });
    syncFolderOf(to);
    if (Path::folder(from) != Path::folder(to)) syncFolderOf(from);
}

void Folders::remove(const std::string& path) {
    obeyFaults(FileOperation::Remove, "delete", path);
    operate("remove", path, [&] {
        std::error_code error;
        fs::remove_all(path, error);
        if (error) refuse("delete", path, error.value());
    });
}

int Folders::removeUnfinishedWrites(const std::string& path, int levels) {
    int removed = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(path, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code vanished;
        // Direct entries have depth 0, so `levels` 0 looks at `path` alone and 1 also into the
        // folders in it. A negative value sets no limit.
        if (levels >= 0 && entry.depth() >= levels) entry.disable_recursion_pending();
        const auto writer = writerOf(entry->path().filename().native());
        // Signal 0 sends nothing and only asks whether the process exists; EPERM says that it
        // does, under another user. This program's own id counts as live as well. Files whose name
        // gives no id are removed.
        if (!writer || !entry->is_regular_file(vanished)) continue;
        // One that a live program is writing is left to it.
        if (*writer > 0 && (::kill(*writer, 0) == 0 || errno == EPERM)) continue;
        // A file that cannot be deleted is left out of the count and raises nothing. An error of
        // the iteration likewise just ends the sweep.
        if (::unlink(entry->path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::vector<std::string> Folders::files(const std::string& path, const std::string& pattern) {
    return entriesOf(path, fs::file_type::regular, pattern);
}

std::vector<std::string> Folders::folders(const std::string& path) {
    return entriesOf(path, fs::file_type::directory, "*");
}

FileTime Folders::accessTime(const std::string& path) { return Files::creationTime(path); }

void Folders::setAccessTime(const std::string& path, FileTime time) { Files::setCreationTime(path, time); }

FileFault::FileFault(Rule failsWhen) : _failsWhen(std::move(failsWhen)) {
    const std::lock_guard lock(faultsMutex);
    // The address is what gets registered, so a fault has to stay where it was built.
    faults.push_back(this);
}

FileFault::FileFault(FileOperation operation, std::string pathPart)
    : FileFault([operation, part = std::move(pathPart)](FileOperation attempted, const std::string& path) {
          return attempted == operation && path.find(part) != std::string::npos;
      }) {}

FileFault::~FileFault() {
    // Waits for a rule that is running on another thread, so that none is called on a destroyed
    // fault.
    const std::lock_guard lock(faultsMutex);
    std::erase(faults, this);
}

bool FileFault::strikes(FileOperation operation, const std::string& path) {
    // Held while the rules run, and not recursive: a rule must not call file operations that check
    // for faults, nor create or destroy a `FileFault`.
    const std::lock_guard lock(faultsMutex);
    return std::any_of(faults.begin(), faults.end(),
                       [&](const FileFault* fault) { return fault->_failsWhen(operation, path); });
}

}  // namespace mavu
