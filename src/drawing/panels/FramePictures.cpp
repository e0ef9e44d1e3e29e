#include "drawing/panels/FramePictures.h"

#include "drawing/document/CanvasConfig.h"
#include "drawing/document/FrameFiles.h"
#include "drawing/document/FrameWrites.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/platform/Memory.h"
#include "engine/render/Graphics.h"
#include "foundation/tasks/Task.h"

#include <thread>

namespace mavu {
namespace {

/// As many reads at once as there are workers.
constexpr size_t readsAtOnce = Vy::Threading::Task<>::shareThreadCount;
/// Seconds between two small pictures of a frame that keeps being painted on.
constexpr double smallPause = 0.25;
/// Seconds between two times that freed memory is handed back.
constexpr double trimPause = 1;
/// Seconds in which nothing but those far out in the strip was read, before their small pictures are made.
constexpr double quietPause = 0.5;

}  // namespace

/// A file read on a worker. Only what it was handed and what it makes are touched there.
struct FramePictures::Read {
    Ref<RenderTexture> frame;
    /// Whether the texture is to be filled, or only the small picture made.
    bool whole = false;
    /// Made while all is quiet, for a toggle far out of the strip's window.
    bool far = false;
    /// Of the texture when the read began, so that a picture drawn meanwhile is not replaced.
    uint64_t version = 0;
    struct Result {
        Bitmap picture, reduced;
        bool damaged = false;
    };
    std::shared_ptr<Result> result = std::make_shared<Result>();
    Vy::Threading::Task<> task{[] {}};
};

std::pair<int, int> FramePictures::smallSize(int width, int height) {
    // Halving averages all pixels, and a larger step would not.
    while (std::max(width, height) > smallSide) {
        width = (width + 1) / 2;
        height = (height + 1) / 2;
    }
    return {width, height};
}

namespace {

/// Each pixel the mean of the two by two that it covers, colour weighted by alpha, as the GPU halves a picture.
Bitmap halved(const Bitmap& picture) {
    Bitmap half((picture.width + 1) / 2, (picture.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int y0 = 2 * y, y1 = std::min(y0 + 1, picture.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int x0 = 2 * x, x1 = std::min(x0 + 1, picture.width - 1);
            uint32_t alpha = 0, colour[3] = {0, 0, 0};
            for (const uint8_t* p : {picture.at(x0, y0), picture.at(x1, y0), picture.at(x0, y1), picture.at(x1, y1)}) {
                alpha += p[3];
                for (int c = 0; c < 3; ++c) colour[c] += uint32_t(p[c]) * p[3];
            }
            uint8_t* out = half.at(x, y);
            for (int c = 0; c < 3; ++c) out[c] = alpha ? uint8_t((colour[c] + alpha / 2) / alpha) : 0;
            out[3] = uint8_t((alpha + 2) / 4);
        }
    }
    return half;
}

}  // namespace

Bitmap FramePictures::reduce(const Bitmap& picture) {
    if (std::max(picture.width, picture.height) <= smallSide) return picture;
    Bitmap half = halved(picture);
    while (std::max(half.width, half.height) > smallSide) half = halved(half);
    return half;
}

void FramePictures::open(std::shared_ptr<const CanvasConfig> c, bool all) {
    close();
    config = std::move(c);
    holdAll = all;
    inStrip = {0, 0};
    quietSince = Time::realNow();
}

void FramePictures::close() {
    settle();
    for (auto& [frame, record] : records) mavu::destroy(record.small);
    records.clear();
    pinned.clear();
    wished.clear();
}

std::string FramePictures::pathOf(const Ref<RenderTexture>& frame) const { return config->getFramePath(frame); }

FramePictures::Record& FramePictures::recordOf(const Ref<RenderTexture>& frame) {
    Record& record = records[frame];
    record.lastUse = ++uses;
    return record;
}

Ref<RenderTexture> FramePictures::frameAt(int index) const {
    return index >= 0 && index < int(frames.size()) ? frames[index] : nullptr;
}

void FramePictures::found(const Ref<RenderTexture>& frame) {
    Record& record = recordOf(frame);
    record.emptyVersion = frame->version();
    const std::string path = pathOf(frame);
    if (!Files::exists(path)) {
        FrameFiles::replaceLost(path, Bitmap(frame->width(), frame->height()).pixels);
        record.held = true;
        return;
    }
    const uint64_t length = Files::size(path), expected = uint64_t(frame->width()) * frame->height() * 4;
    record.damaged = FAILED_IF(length != expected, length, expected, path);
    record.held = record.damaged;
}

void FramePictures::drawn(const Ref<RenderTexture>& frame) { recordOf(frame).held = true; }

bool FramePictures::isHeld(int index) const {
    const auto found = records.find(frameAt(index));
    return found == records.end() || found->second.held;
}

int FramePictures::heldCount() const {
    return int(std::ranges::count_if(records, [](const auto& entry) { return entry.second.held; }));
}

void FramePictures::fill(int index) {
    const Ref<RenderTexture> frame = frameAt(index);
    if (!frame) return;
    Record& record = recordOf(frame);
    if (record.held) return;
    for (auto& read : std::vector(reads)) {
        if (read->frame != frame || !read->whole) continue;
        while (read->task.wait()) std::this_thread::yield();
        takeIn(*read);
        std::erase(reads, read);
        if (record.held) return;
    }
    // A painting step may still be on its way to the file.
    FrameWrites::finish();
    Bytes bytes = Files::readBytes(pathOf(frame));
    if (bytes.size() == size_t(frame->width()) * frame->height() * 4)
        frame->write(Bitmap(frame->width(), frame->height(), std::move(bytes)));
    record.held = true;
}

Bitmap FramePictures::picture(int index) {
    const Ref<RenderTexture> frame = frameAt(index);
    if (!frame) return {};
    if (isHeld(index)) return frame->read();
    FrameWrites::finish();
    Bytes bytes = Files::readBytes(pathOf(frame));
    if (bytes.size() != size_t(frame->width()) * frame->height() * 4) return Bitmap(frame->width(), frame->height());
    return Bitmap(frame->width(), frame->height(), std::move(bytes));
}

Ref<Texture2D> FramePictures::small(int index) {
    const Ref<RenderTexture> frame = frameAt(index);
    if (!frame) return nullptr;
    Record& record = records[frame];
    if (!record.small) {
        // Uploaded when it is first drawn, so that those far out in the strip cost nothing but their bytes.
        const auto [width, height] = smallSize(frame->width(), frame->height());
        record.small = make<Texture2D>(width, height);
        record.small->setName(concat(frame->name(), "_small"));
        smallsWanted = true;
    }
    return record.small;
}

void FramePictures::show(const std::string& purpose, const std::vector<int>& indices) {
    std::vector<Ref<RenderTexture>>& shown = pinned[purpose];
    shown.clear();
    for (const int index : indices)
        if (const auto frame = frameAt(index)) shown.push_back(frame);
}

void FramePictures::showSmall(int first, int end) { inStrip = {first, end}; }

void FramePictures::readAhead(const std::vector<int>& indices) {
    wished.clear();
    for (const int index : indices)
        if (const auto frame = frameAt(index); frame && int(wished.size()) < spareFrames) wished.push_back(frame);
}

bool FramePictures::isPinned(const Ref<RenderTexture>& frame) const {
    if (holdAll) return true;
    return std::ranges::any_of(pinned, [&](const auto& entry) { return std::ranges::count(entry.second, frame) > 0; });
}

void FramePictures::settle() {
    for (auto& read : reads)
        while (read->task.wait()) std::this_thread::yield();
    reads.clear();
}

void FramePictures::update() {
    if (!config || std::exchange(updatedFrame, Time::frame()) == Time::frame()) return;
    // A frame that leaves the list is destroyed.
    std::erase_if(records, [&](auto& entry) {
        if (entry.first) return false;
        mavu::destroy(entry.second.small);
        return true;
    });
    for (auto& [frame, record] : records)
        if (!record.held && frame->version() != record.emptyVersion) record.held = true;

    for (auto& read : std::vector(reads)) {
        if (read->task.wait()) continue;
        takeIn(*read);
        std::erase(reads, read);
    }

    // The frames on the screen and those wished for stay; of the others, those used longest ago go first.
    std::vector<std::pair<int64_t, Ref<RenderTexture>>> spare;
    for (auto& [frame, record] : records) {
        if (isPinned(frame))
            record.lastUse = ++uses;
        else if (record.held && std::ranges::count(wished, frame) == 0)
            spare.emplace_back(record.lastUse, frame);
    }
    const int room = std::max(0, spareFrames - int(wished.size()));
    if (int(spare.size()) > room) {
        std::ranges::sort(spare, {}, &std::pair<int64_t, Ref<RenderTexture>>::first);
        for (size_t i = 0; i < spare.size() - size_t(room); ++i) letGo(spare[i].second, records[spare[i].second]);
    }
    // The heap would keep the pages of the pictures let go, wherever later ones do not fit into them exactly.
    if (letGoSinceTrim >= spareFrames && Time::realNow() > trimmedAt + trimPause) {
        // It takes a while, which would show in playback.
        Vy::Threading::Task<>([] { Memory::giveBackFreed(); }).startInShareThread();
        letGoSinceTrim = 0;
        trimmedAt = Time::realNow();
    }
    startReads();
    renewSmall();
}

void FramePictures::letGo(const Ref<RenderTexture>& frame, Record& record) {
    if (record.damaged) return;
    frame->release();
    ++letGoSinceTrim;
    record.held = false;
    record.emptyVersion = frame->version();
}

void FramePictures::startReads() {
    // A read would find the file as it was before a painting step that is still on its way.
    if (!FrameWrites::idle()) return;
    std::vector<std::pair<Ref<RenderTexture>, bool>> wanted;
    for (auto& frame : wished)
        if (!records[frame].held) wanted.emplace_back(frame, true);

    const int count = int(frames.size());
    const auto wantsSmall = [&](int index) {
        const Record& record = records[frames[index]];
        return record.small && record.smallVersion == 0 && !record.damaged;
    };
    // Those that the strip shows first, from the middle of its window outwards. A held frame's is made from its
    // texture.
    bool stripWaits = false;
    const auto [stripFirst, stripEnd] = std::pair{std::max(inStrip.first, 0), std::min(inStrip.second, count)};
    for (int step = 0; smallsWanted && step < stripEnd - stripFirst; ++step) {
        const int index = (stripFirst + stripEnd) / 2 + (step % 2 ? -(step + 1) / 2 : step / 2);
        if (index < stripFirst || index >= stripEnd || !wantsSmall(index)) continue;
        stripWaits = true;
        if (!records[frames[index]].held && wanted.size() < readsAtOnce * 2) wanted.emplace_back(frames[index], false);
    }
    // The others one at a time, from the current frame outwards, once nothing else has been read for a while: so
    // they never keep the first frames or playback waiting, and a long animation opens as fast as a short one.
    const double now = Time::realNow();
    if (!wanted.empty() || std::ranges::any_of(reads, [](auto& read) { return !read->far; })) quietSince = now;
    bool far = false;
    if (smallsWanted && !stripWaits && reads.empty() && now >= quietSince + quietPause) {
        const auto current = pinned.find("current");
        const int centre = current == pinned.end() || current->second.empty()
                               ? 0
                               : int(std::ranges::find(frames, current->second.front()) - frames.begin());
        bool missing = false;
        for (int step = 0; step < 2 * count && !far; ++step) {
            const int index = centre + (step % 2 ? -(step + 1) / 2 : step / 2);
            if (index < 0 || index >= count || !wantsSmall(index)) continue;
            missing = true;
            if (records[frames[index]].held) continue;
            wanted.emplace_back(frames[index], false);
            far = true;
        }
        smallsWanted = missing;
    } else if (smallsWanted && !stripWaits && reads.empty()) {
        // The quiet is only measured: a window at rest would not look again once it has lasted.
        World::wantFrameIn(quietSince + quietPause - now);
    }

    for (auto& [frame, whole] : wanted) {
        if (reads.size() >= readsAtOnce) return;
        if (std::ranges::any_of(reads, [&](auto& read) { return read->frame == frame; })) continue;

        auto read = std::make_shared<Read>();
        read->frame = frame;
        read->whole = whole;
        read->far = far;
        read->version = frame->version();
        read->task = Vy::Threading::Task<>(
            [path = pathOf(frame), width = frame->width(), height = frame->height(), whole, result = read->result] {
                Bytes bytes = Files::readBytes(path);
                if (bytes.size() != size_t(width) * height * 4) {
                    result->damaged = true;
                    return;
                }
                Bitmap picture(width, height, std::move(bytes));
                result->reduced = reduce(picture);
                if (whole) result->picture = std::move(picture);
            });
        read->task.startInShareThread();
        reads.push_back(read);
    }
}

void FramePictures::takeIn(Read& read) {
    const auto found = records.find(read.frame);
    if (found == records.end() || read.frame->version() != read.version) return;
    if (read.task.isFaulted()) return Log::error("task.isFaulted  exception=", read.task.exceptionText());
    Record& record = found->second;
    if (read.result->damaged) return;
    if (read.whole && !record.held) {
        read.frame->write(read.result->picture);
        record.held = true;
    }
    makeSmall(read.frame, record, read.result->reduced);
}

void FramePictures::makeSmall(const Ref<RenderTexture>& frame, Record& record, const Bitmap& reduced) {
    if (!record.small || reduced.empty()) return;
    record.small->setBitmap(reduced);
    record.smallVersion = frame->version();
    record.smallAt = Time::realNow();
}

void FramePictures::renewSmall() {
    // One in a frame, so that a long strip fills without a jolt.
    for (auto& [frame, record] : records) {
        if (!record.held || !record.small || record.smallVersion == frame->version()) continue;
        if (Time::realNow() < record.smallAt + smallPause) continue;
        // Halving on the GPU averages all pixels, as the workers do.
        Ref<RenderTexture> from = frame, half;
        while (std::max(from->width(), from->height()) > smallSide) {
            const auto next = make<RenderTexture>((from->width() + 1) / 2, (from->height() + 1) / 2);
            Graphics::blit(from, next);
            mavu::destroy(std::exchange(half, next));
            from = half;
        }
        record.small->setBitmap(from->read());
        mavu::destroy(half);
        record.smallVersion = frame->version();
        record.smallAt = Time::realNow();
        return;
    }
}

}  // namespace mavu
