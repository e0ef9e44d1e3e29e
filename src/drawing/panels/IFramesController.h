#pragma once

#include <memory>
#include <string>
#include <vector>

#include "drawing/Lumbrix.h"
#include "engine/core/Routine.h"

namespace mavu {

class FrameOrder;
class Texture;

/// Keeps the frames of one kind of document, and their files, for its editor. An operation that cannot be done raises
/// an error and changes nothing (see `FrameFiles`).
class IFramesController {
public:
    /// None before the first `open`.
    virtual std::shared_ptr<CanvasConfig> config() const = 0;
    /// Loads no frame yet. False, and logged, when the document is refused.
    virtual bool open(std::shared_ptr<CanvasConfig> c) = 0;
    /// Releases the frames and stores the record.
    virtual void close() = 0;

    virtual int frameCount() const = 0;
    /// The record's; 0 before the first `open`.
    virtual int curFrameIndex() const;
    virtual void setCurFrameIndex(int value) = 0;

    /// Both add a frame, after the others or at `toIndex`, and give its index. The frame, its files, its place and the
    /// record's current index (the new frame's) are one step.
    virtual int createFrame(int toIndex = -1) = 0;
    virtual int copyFrame(int index, int toIndex = -1) = 0;
    virtual void deleteFrame(int index);
    /// If an error ends it, the document is closed again.
    virtual Routine loadFrames() = 0;
    virtual void swichFrame(int indexA, int indexB);
    /// A frame put back where it was is logged.
    virtual void insertFrame(int fromIndex, int toIndex);
    /// What the play view shows of a frame; may be none.
    virtual Ref<Texture> getFrameTexture(int index) const = 0;
    /// What the strip shows of it.
    virtual Ref<Texture> getFrameThumbnail(int index) const { return getFrameTexture(index); }
    /// A controller that keeps only some frames in memory keeps these, which are on the screen for that purpose,
    /// until the next call with it. It reads the wished ones ahead, the first first.
    virtual void showFrames(const std::string& /*purpose*/, const std::vector<int>& /*indices*/) {}
    virtual void readAhead(const std::vector<int>& /*indices*/) {}
    /// The frames from `first` to before `end` have their toggles in or near the strip's window. Their small pictures
    /// are made first; the others only while nothing else is read.
    virtual void showThumbnails(int /*first*/, int /*end*/) {}
    /// Whether it can be shown at once, without reading.
    virtual bool isFrameHeld(int /*index*/) { return true; }
    /// Once a frame while its editor is up: takes in what was read and lets go of what is no longer near the screen.
    virtual void refreshPictures() {}

protected:
    /// Both log a bad index.
    bool hasFrame(int index) const;
    bool canBeCurrent(int value) const;
    /// Where frames added for `toIndex` go: there, or after the others.
    int placeOfAdded(int toIndex) const;
    /// Adds `length` frames at `place`.
    FrameOrder adding(int place, int length = 1) const;
    /// Moves and deletes frames, with their files, as one step.
    virtual void reorder(const FrameOrder& order) = 0;

    ~IFramesController() = default;
};

}  // namespace mavu
