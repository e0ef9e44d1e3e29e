#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawing/Lumbrix.h"
#include "engine/io/Bitmap.h"
#include "engine/render/RenderTexture.h"

namespace mavu {

/// Which frames of an animation are in memory. Every frame keeps its texture while it exists, but the texture holds
/// pixels only while the frame is on the screen or near what is, so that a long animation takes no more memory than a
/// short one. The rest stay in their files and are read again on the workers, ahead of being wanted.
///
/// Each frame also has a small picture for the strip. It is made once from the file, on the workers, and made anew
/// from the texture after that was painted on. Those that the strip shows are made first; the others one at a time,
/// once nothing else has been read for a while, so that a long animation opens as fast as a short one.
class FramePictures {
public:
    /// Frames held besides those on the screen.
    static constexpr int spareFrames = 12;
    /// The longest side of a small picture, which a frame is halved down to.
    static constexpr int smallSide = 128;

    /// `frames` is the controller's list, in which frames come, go and move.
    explicit FramePictures(const std::vector<Ref<RenderTexture>>& frames) : frames(frames) {}

    /// With `holdAll` every frame stays in memory, as the layers of a painting are all on the screen.
    void open(std::shared_ptr<const CanvasConfig> config, bool holdAll);
    /// Forgets what it knows. The textures are the controller's to destroy.
    void close();
    /// A frame that was found in the folder: it is read when it is wanted. A lost file is replaced by an empty one,
    /// and one of another length stays as it is while the frame shows nothing.
    void found(const Ref<RenderTexture>& frame);
    /// A frame that was drawn whole, and needs no reading.
    void drawn(const Ref<RenderTexture>& frame);

    /// Reads the frame's file now, unless its pixels are in the texture already. Raises an error if it cannot.
    void fill(int index);
    bool isHeld(int index) const;
    int heldCount() const;
    /// Kept in memory for that purpose until the next call with it, wherever they move.
    void show(const std::string& purpose, const std::vector<int>& indices);
    /// To be read on the workers, the first first. Replaces the last wish.
    void readAhead(const std::vector<int>& indices);
    /// Of the texture, or else of the file, without holding the frame.
    Bitmap picture(int index);
    /// The strip's picture of the frame: transparent until it has been made.
    Ref<Texture2D> small(int index);
    /// The frames from `first` to before `end` are in the strip's window or near it.
    void showSmall(int first, int end);

    /// Before files are renamed: waits for the reads under way and drops what they read.
    void settle();
    /// Once a frame: takes in what the workers have read, lets go of the frames beyond the bound, and renews a small
    /// picture. More calls in the same frame do nothing.
    void update();

    /// The size of a frame's small picture.
    static std::pair<int, int> smallSize(int width, int height);
    /// A box-filtered copy of that size.
    static Bitmap reduce(const Bitmap& picture);

private:
    struct Record {
        bool held = false;
        /// Of the file, which is then left alone.
        bool damaged = false;
        /// The texture's version while it holds nothing: any other means that a whole picture was drawn into it.
        uint64_t emptyVersion = 0;
        int64_t lastUse = 0;
        Ref<Texture2D> small;
        /// Of the texture, when the small picture was made from it; 0 before the first.
        uint64_t smallVersion = 0;
        double smallAt = -1e9;
    };
    struct Read;

    Record& recordOf(const Ref<RenderTexture>& frame);
    Ref<RenderTexture> frameAt(int index) const;
    bool isPinned(const Ref<RenderTexture>& frame) const;
    void startReads();
    void takeIn(Read& read);
    void letGo(const Ref<RenderTexture>& frame, Record& record);
    void renewSmall();
    void makeSmall(const Ref<RenderTexture>& frame, Record& record, const Bitmap& reduced);
    std::string pathOf(const Ref<RenderTexture>& frame) const;

    const std::vector<Ref<RenderTexture>>& frames;
    std::shared_ptr<const CanvasConfig> config;
    bool holdAll = false;
    std::map<Ref<RenderTexture>, Record> records;
    std::map<std::string, std::vector<Ref<RenderTexture>>> pinned;
    std::vector<Ref<RenderTexture>> wished;
    std::vector<std::shared_ptr<Read>> reads;
    int64_t updatedFrame = -1, uses = 0;
    /// Some frame's small picture has still to be made.
    bool smallsWanted = false;
    /// The indices of the frames that the strip shows.
    std::pair<int, int> inStrip{0, 0};
    /// The real time since which nothing but the small pictures of frames far out in the strip has been read.
    double quietSince = 0;
    int letGoSinceTrim = 0;
    double trimmedAt = 0;
};

}  // namespace mavu
