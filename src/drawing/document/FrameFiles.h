#pragma once

#include <string>
#include <vector>

#include "drawing/Lumbrix.h"
#include "engine/io/Bytes.h"

namespace mavu {

/// What becomes of a document's frames: `FrameOrder(5).move(4, 1)`. Each step takes `length` neighbours as one, and
/// raises an error for an index outside the frames.
class FrameOrder {
public:
    /// In place of a former index: a frame that is new.
    static constexpr int fresh = -1;

    /// That many frames, each staying where it is.
    explicit FrameOrder(int frameCount);

    FrameOrder& append(int length = 1);
    FrameOrder& erase(int index, int length = 1);
    FrameOrder& exchange(int indexA, int indexB, int length = 1);
    /// `toIndex` counts after the removal.
    FrameOrder& move(int fromIndex, int toIndex, int length = 1);

    int formerCount() const { return _formerCount; }
    /// For each frame, the index that it had.
    const std::vector<int>& sources() const { return _sources; }
    /// Where a former frame is now; -1 if it was erased.
    int placeOf(int formerIndex) const;
    /// The same, but for an erased frame the nearest index that there is.
    int follow(int formerIndex) const;

    /// Does the same to a list with an entry for each former frame.
    template <class T>
    void apply(std::vector<T>& list, const T& forFresh = {}) const {
        std::vector<T> result;
        for (int source : _sources) result.push_back(source == fresh ? forFresh : T(list.at(source)));
        list = std::move(result);
    }

private:
    void require(int index, int length) const;

    int _formerCount;
    std::vector<int> _sources;
};

/// Changes that span several files of a document. Whichever file operation fails, and wherever the process dies, the
/// folder holds the document either as it was or as it was meant to become.
struct FrameFiles {
    /// New content for a file of the frame that ends up at `index`.
    struct Content {
        int index = 0;
        std::string fileType;
        Bytes bytes;
    };

    /// Gives the frames' files their new numbers, writes `contents` and stores `record`, all as one step. `fileTypes`
    /// are the endings of a frame's files (".bmp", "_bg.png"); any may be missing. A stray file that is in the way is
    /// set aside. Raises an `IoError` when the change was not made, also while a frame's write is still to be done, and
    /// tells the user: change what is in memory only afterwards.
    static void change(const CanvasConfig& record, const FrameOrder& order, const std::vector<std::string>& fileTypes,
                       const std::vector<Content>& contents = {});

    /// How many frames the folder holds, up to the first gap. A frame, or a group of `length`, of which any file is
    /// left is no gap. Neither is the first, which a document cannot be without.
    static int count(const CanvasConfig& config, const std::vector<std::string>& fileTypes, int length = 1);
    /// Gives a frame that has lost this file another, so that no later change turns it into a gap. A failure is logged.
    static void replaceLost(const std::string& path, const Bytes& standIn);

    /// Completes or takes back a change that was cut short, and waits for pending writes. Due before frame files are
    /// read. Raises an `IoError` if the folder is still not in order.
    static void recover(const CanvasConfig& config);

private:
    static void makeChange(const CanvasConfig& record, const FrameOrder& order,
                           const std::vector<std::string>& fileTypes, const std::vector<Content>& contents);
};

}  // namespace mavu
