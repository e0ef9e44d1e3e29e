#pragma once

namespace mavu {

/// A marker that faces the camera. The scene root tells it in the frame after a refresh was asked for.
struct IUpdateByCamera {
    virtual ~IUpdateByCamera() = default;
    virtual void onUpdateByCamera() = 0;
};

}  // namespace mavu
