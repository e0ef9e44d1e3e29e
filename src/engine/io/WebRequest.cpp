/*
 * Fetches the bytes behind an address while the caller polls for them. The constructor sends local
 * addresses to read(), at once or on the shared pool, and others to download() on a thread of
 * their own. Either way run() wraps the work: it turns exceptions into an error text, sets isDone
 * last and calls World::wake(). The accessors for data, error and refusal give empty results until
 * isDone is set, because the worker may still be writing those fields.
 */
#include "engine/io/WebRequest.h"

// The functions are called through the library opened when first needed, so the macro that checks options' types
// in place of calls would only be in the way.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/TextFile.h"
#include "engine/io/ThreadPool.h"
#include "engine/io/Url.h"
#include "engine/platform/Library.h"

namespace mavu {
namespace {

/// The download library brings two dozen libraries of its own, which a run that downloads nothing need not load.
class Curl {
    Library library_{"libcurl.so.4"};

public:
    MAVU_IMPORT(library_, curl_global_init);
    MAVU_IMPORT(library_, curl_easy_init);
    MAVU_IMPORT(library_, curl_easy_setopt);
    MAVU_IMPORT(library_, curl_easy_getinfo);
    MAVU_IMPORT(library_, curl_easy_strerror);
    MAVU_IMPORT(library_, curl_easy_cleanup);
    MAVU_IMPORT(library_, curl_multi_init);
    MAVU_IMPORT(library_, curl_multi_add_handle);
    MAVU_IMPORT(library_, curl_multi_perform);
    MAVU_IMPORT(library_, curl_multi_poll);
    MAVU_IMPORT(library_, curl_multi_info_read);
    MAVU_IMPORT(library_, curl_multi_remove_handle);
    MAVU_IMPORT(library_, curl_multi_cleanup);
};

/// Opened on the first download's own thread; a `std::runtime_error` says why it cannot be.
const Curl& curl() {
    // Initialised once even if several downloads start together; if opening fails, the exception
    // leaves it unset and the next call tries again.
    static const Curl functions;
    return functions;
}

}  // namespace

// Shared by the request and the work it started, so it lasts until both have let go of it.
struct WebRequest::Transfer {
    static constexpr size_t largestAnswer = size_t{1} << 30;
    /// A local file up to this size is read at once: that costs less than the frame its reader would wait for a worker.
    static constexpr size_t readAtOnce = size_t{4} << 20;

    Bytes data;
    std::string error;
    // The HTTP status when the server refused the download; other failures leave it empty.
    std::optional<int> refusal;
    std::atomic<float> progress = 0;
    std::atomic<bool> isDone = false;
    std::atomic<bool> isAbandoned = false;

    template <class Fetch>
    void run(Fetch fetch) {
        try {
            fetch();
            progress = 1;
        } catch (const std::exception& failure) {
            data = {};
            error = failure.what();
        }
        isDone = true;
        World::wake();
    }

    void read(const std::string& path) {
        // Checked before reading, so that a huge file is not loaded first and refused afterwards.
        if (Files::size(path) > largestAnswer) throw IoError("Too large: " + path);
        data = Files::readBytes(path);
    }

    void download(const std::string& url, float timeout) {
        static std::once_flag initialised;
        const Curl& lib = curl();
        // The global set-up has to run before any handle is made, and once for all downloads,
        // whichever comes first.
        std::call_once(initialised, lib.curl_global_init, CURL_GLOBAL_DEFAULT);

        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(lib.curl_easy_init(), lib.curl_easy_cleanup);
        configure(request.get(), url, timeout);
        const CURLcode result = perform(request.get());
        // Comes only because configure() sets CURLOPT_FAILONERROR: a 404 ends here instead of
        // giving its error page as data.
        if (result == CURLE_HTTP_RETURNED_ERROR) {
            long status = 0;
            lib.curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
            refusal = static_cast<int>(status);
            throw IoError("HTTP " + std::to_string(status));
        }
        if (result == CURLE_OPERATION_TIMEDOUT) throw IoError("Request timeout");
        if (result != CURLE_OK) throw IoError(lib.curl_easy_strerror(result));
    }

    void configure(CURL* request, const std::string& url, float timeout) {
        const Curl& lib = curl();
        constexpr long mostRedirects = 10, longestSilence = 30;
        lib.curl_easy_setopt(request, CURLOPT_URL, withoutBlanks(url).c_str());
        lib.curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
        lib.curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        lib.curl_easy_setopt(request, CURLOPT_MAXREDIRS, mostRedirects);
        lib.curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
        // Without this libcurl may use signals for timeouts, which does not go with several
        // threads.
        lib.curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        // Seconds become milliseconds, 2.5 giving 2500. To libcurl 0 means no limit on the whole
        // transfer; the limits on silence below still hold.
        lib.curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
        lib.curl_easy_setopt(request, CURLOPT_CONNECTTIMEOUT, longestSilence);
        // Works together with the next option: less than 1 byte a second for 30 seconds counts as
        // a timeout.
        lib.curl_easy_setopt(request, CURLOPT_LOW_SPEED_LIMIT, 1L);
        lib.curl_easy_setopt(request, CURLOPT_LOW_SPEED_TIME, longestSilence);
        lib.curl_easy_setopt(request, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(largestAnswer));
        lib.curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, receive);
        lib.curl_easy_setopt(request, CURLOPT_WRITEDATA, this);
    }

    /// Through the multi interface, which unlike the easy one can be left while the server is silent.
    CURLcode perform(CURL* request) {
        constexpr int pollMilliseconds = 20;
        const Curl& lib = curl();
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(lib.curl_multi_init(),
                                                                          lib.curl_multi_cleanup);
        lib.curl_multi_add_handle(multi.get(), request);
        int running = 0;
        while (lib.curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !isAbandoned) {
            curl_off_t length = 0;
            lib.curl_easy_getinfo(request, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
            // An unknown length comes as -1 and leaves the progress at 0 until run() sets it to 1;
            // 256 of 1024 bytes give 0.25.
            if (length > 0) progress = std::min(1.f, static_cast<float>(data.size()) / static_cast<float>(length));
            lib.curl_multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
        int unread = 0;
        const CURLMsg* message = lib.curl_multi_info_read(multi.get(), &unread);
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        // libcurl wants the request taken out before either handle is cleaned up, and the multi
        // handle goes when this function returns.
        lib.curl_multi_remove_handle(multi.get(), request);
        return result;
    }

    static size_t receive(char* bytes, size_t, size_t count, void* transfer) {
        Bytes& data = static_cast<Transfer*>(transfer)->data;
        // Counted here as well, since a server need not announce a size; returning fewer bytes
        // than came makes libcurl stop with an error.
        if (data.size() + count > largestAnswer) return 0;
        data.insert(data.end(), bytes, bytes + count);
        return count;
    }

    static std::string withoutBlanks(std::string url) {
        // "a b c" becomes "a%20b%20c"; the loop ends because what it puts in holds no blank.
        for (size_t blank; (blank = url.find(' ')) != url.npos;) url.replace(blank, 1, "%20");
        return url;
    }
};

/// A download has a thread of its own, so that a slow server holds up nothing in the pool.
struct WebRequest::Worker {
    std::jthread thread;
};

WebRequest::WebRequest(const std::string& url, float timeout) : _transfer(std::make_shared<Transfer>()) {
    if (const auto path = Url::localPath(url)) {
        const auto read = [transfer = _transfer, path] { transfer->run([&] { transfer->read(*path); }); };
        std::error_code noFile;
        const auto size = std::filesystem::file_size(*path, noFile);
        // A file of 1 MiB is read before the constructor returns, while one of 5 MiB goes to the
        // pool. A missing file goes there too, and its failure is caught in run(). If the pool has
        // no thread, the read happens here.
        if ((!noFile && size <= Transfer::readAtOnce) || !ThreadPool::shared().post(read)) read();
        return;
    }
    // Copies the address, since the caller's string may be gone when the thread runs.
    const auto download = [transfer = _transfer, url, timeout] {
        transfer->run([&] { transfer->download(url, timeout); });
    };
    _worker.reset(new Worker{std::jthread(download)});
}

// The loop in perform() waits at most 20 milliseconds before it looks at this again; a read on the
// pool runs to its end.
WebRequest::~WebRequest() { _transfer->isAbandoned = true; }

bool WebRequest::isDone() const { return _transfer->isDone; }

float WebRequest::progress() const { return _transfer->progress; }

const std::string& WebRequest::error() const {
    static const std::string noneYet;
    return isDone() ? _transfer->error : noneYet;
}

const Bytes& WebRequest::data() const {
    static const Bytes noneYet;
    return isDone() ? _transfer->data : noneYet;
}

std::optional<int> WebRequest::refusal() const { return isDone() ? _transfer->refusal : std::nullopt; }

std::string WebRequest::text() const { return decodeText(data()); }

}  // namespace mavu
