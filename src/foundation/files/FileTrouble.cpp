/*
 * Gathers file troubles from all threads in one record under a mutex and gives them out as
 * notices, oldest first. The set of failing folders decides what is told: a failure that finds it
 * empty queues the lasting notice, later ones add their folder, and a write that works takes its
 * folder out.
 */
#include "foundation/files/FileTrouble.h"

#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace mavu {
namespace {

constexpr const char* notWrittenText = "存储空间不足, 没能保存刚才的修改.\n修改还留在程序里, 腾出空间后会自动保存.";
constexpr const char* stepFailedText = "存储空间不足, 这一步没能完成.";
constexpr const char* setAsideText = "有个文件占了文件夹的位置, 已改名为「{0}」, 作品照常保存.";

struct Troubles {
    // Not recursive: a function that holds it must not call another one here that locks it.
    std::mutex mutex;
    /// The folders whose last write failed.
    std::set<std::string> failingFolders;
    std::deque<FileTrouble::Notice> notices;
};

/// Workers tell of their troubles too, so it is made once for the whole process.
Troubles& sharedTroubles() {
    static Troubles shared;
    return shared;
}

/// A new world, as in the next test, starts without the troubles of the last.
struct ForgottenAtWorldEnd {
    ~ForgottenAtWorldEnd() { FileTrouble::reset(); }
};

// Taken during static initialization, which normally runs on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();

/// Only the main thread may make a class-wide value.
Troubles& troubles() {
    static Global<ForgottenAtWorldEnd> forgotten;
    if (std::this_thread::get_id() == mainThread) (void)*forgotten;
    return sharedTroubles();
}

}  // namespace

void FileTrouble::writeFailed(const std::string& path, const std::string& error) {
    Log::warning("work is kept until it can be written  path=", path, "  error=", error);
    Troubles& t = troubles();
    const std::lock_guard lock(t.mutex);
    // Tested before the insert, which would make the set non-empty. If A fails and then B, only A
    // is told. If A then works and fails again, B is still in the set and nothing is told. Once
    // both have worked, the next failure is told.
    if (t.failingFolders.empty()) t.notices.push_back({notWrittenText, "", true});
    t.failingFolders.insert(Path::folder(path));
}

void FileTrouble::stepFailed(const std::string& path, const std::string& error) {
    {
        // The inner block frees the mutex before `writeFailed` locks it again. With no trouble
        // known yet, the step is reported as the first failure, by the lasting notice and not by a
        // toast.
        Troubles& t = troubles();
        const std::lock_guard lock(t.mutex);
        if (!t.failingFolders.empty()) {
            t.failingFolders.insert(Path::folder(path));
            t.notices.push_back({stepFailedText, "", false});
            return;
        }
    }
    writeFailed(path, error);
}

void FileTrouble::writeWorked(const std::string& path) {
    Troubles& t = troubles();
    const std::lock_guard lock(t.mutex);
    // Folders are the keys, so any file written in a folder clears it, not just the one that
    // failed.
    if (!t.failingFolders.empty()) t.failingFolders.erase(Path::folder(path));
}

void FileTrouble::setAside(const std::string& path, const std::string& movedTo) {
    Log::warning("a file stood where a folder belongs  path=", path, "  movedTo=", movedTo);
    Troubles& t = troubles();
    const std::lock_guard lock(t.mutex);
    // Leaves the failing folders alone, since the way is clear again and work is still saved.
    t.notices.push_back({setAsideText, Path::fileName(movedTo), false});
}

bool FileTrouble::failing() {
    Troubles& t = troubles();
    const std::lock_guard lock(t.mutex);
    return !t.failingFolders.empty();
}

std::optional<FileTrouble::Notice> FileTrouble::takeNotice() {
    Troubles& t = troubles();
    const std::lock_guard lock(t.mutex);
    if (t.notices.empty()) return std::nullopt;
    Notice notice = std::move(t.notices.front());
    t.notices.pop_front();
    return notice;
}

bool FileTrouble::hasNotice() {
    Troubles& t = troubles();
    const std::lock_guard lock(t.mutex);
    return !t.notices.empty();
}

void FileTrouble::reset() {
    // Takes the record directly, because the destructor of `ForgottenAtWorldEnd` calls this, and
    // `troubles()` would reach for that same object while it is being destroyed.
    Troubles& t = sharedTroubles();
    const std::lock_guard lock(t.mutex);
    t.failingFolders.clear();
    t.notices.clear();
}

}  // namespace mavu
