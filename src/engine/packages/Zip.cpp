/*
 * Reads a zip archive from memory into a map of paths and bytes, and writes such a map back, both
 * through libzip. Reading checks each entry's path and claimed size before it unpacks the entry.
 * Both ways go through `open`, which leaves the caller and the archive with a reference to the
 * source each; writing depends on this to fetch the result after the archive is closed.
 */
#include "engine/packages/Zip.h"

#include "engine/core/Strings.h"

#include <zip.h>

namespace mavu {
namespace {

// A limit for all entries together, not for each one.
constexpr zip_uint64_t maxUnpacked = 512 << 20;
/// No deflated stream grows by more.
constexpr zip_uint64_t maxRatio = 1040;
// Given to every entry, so the clock does not affect the packed bytes.
constexpr time_t fixedDate = 946728000;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(source ? zip_open_from_source(source.get(), flags, &error) : nullptr, zip_discard);
    // Copied before zip_error_fini, which frees the text.
    const std::string problem = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw IoError("not a whole zip archive: " + problem);
    // A successful open hands the source to the archive. The extra reference keeps the caller's
    // pointer valid, and is taken only after success.
    zip_source_keep(source.get());
    return archive;
}

Bytes readEntry(zip_t* archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    Bytes bytes(entry.size);
    // The checksum is only compared by a read at the end.
    char beyond;
    // The first read must fill the buffer and the second must return 0. An entry longer than it
    // claims gives 1 there, a wrong checksum gives -1.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != zip_int64_t(bytes.size()) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw IoError(std::string("the entry \"") + entry.name + "\" is damaged");
    return bytes;
}

void addEntry(zip_t* archive, const std::string& path, const Bytes& bytes) {
    // The buffer is not copied, so `bytes` must live until zip_close has read it.
    Source source(zip_source_buffer(archive, bytes.data(), bytes.size(), 0), zip_source_free);
    const zip_int64_t index = source ? zip_file_add(archive, path.c_str(), source.get(), ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) throw IoError("cannot pack " + path + ": " + zip_strerror(archive));
    // Once added, the source belongs to the archive. Before that, a failure leaves it to the
    // unique_ptr.
    source.release();
    // These formats are compressed already; the rest is deflated at the fastest level.
    const bool compressed = path.ends_with(".png") || path.ends_with(".jpg");
    zip_set_file_compression(archive, index, compressed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, compressed ? 0 : 1);
    zip_file_set_mtime(archive, index, fixedDate, 0);
}

}  // namespace

bool staysInside(std::string_view path) {
    return !contains(path, "\\") && std::ranges::none_of(split(path, '/'), [](auto& step) {
        return step.empty() || step == "." || step == "..";
    });
}

ZipEntries readZip(ByteView bytes) {
    const Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    const Archive archive = open(source, ZIP_RDONLY);
    // An archive of 1000 bytes may unpack to 1040000 at most.
    zip_uint64_t budget = std::min(maxUnpacked, bytes.size() * maxRatio);
    ZipEntries entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), i, 0, &entry) != 0) throw IoError("the list of entries is damaged");
        const std::string path = entry.name;
        // Folders are skipped before the path check, which would refuse the empty step after their
        // last slash.
        if (path.ends_with('/')) continue;
        if (!staysInside(path)) throw IoError("the entry \"" + path + "\" leaves the package");
        // Checked before the subtraction, which could wrap, and before readEntry allocates the
        // size. With 100 left, entries of 60 and 50 fail at the second.
        if (entry.size > budget) throw IoError("the entry \"" + path + "\" claims to be too large");
        budget -= entry.size;
        entries[path] = readEntry(archive.get(), entry);
    }
    return entries;
}

Bytes writeZip(const ZipEntries& entries) {
    const Source source(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive = open(source, ZIP_TRUNCATE);
    for (const auto& [path, bytes] : entries) addEntry(archive.get(), path, bytes);
    // The packing happens here. Success frees the archive, hence the release below; on failure it
    // is still owned and gets discarded.
    if (zip_close(archive.get()) != 0) throw IoError(std::string("cannot pack: ") + zip_strerror(archive.get()));
    archive.release();

    zip_stat_t whole;
    if (zip_source_stat(source.get(), &whole) != 0 || zip_source_open(source.get()) != 0) throw IoError("cannot pack");
    Bytes bytes(whole.size);
    zip_source_read(source.get(), bytes.data(), bytes.size());
    zip_source_close(source.get());
    return bytes;
}

}  // namespace mavu
