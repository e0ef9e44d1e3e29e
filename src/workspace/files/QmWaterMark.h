#pragma once

#include "foundation/TSingleton.h"

namespace mavu {

class Camera;

/// The title and author that are laid over exported pictures of the scene. It is active only while it is captured.
class QmWaterMark : public TSingleton<QmWaterMark> {
public:
    bool watermarkEnable = true;

    void set(bool enable, const std::string& name, const std::string& title);
    Ref<Camera> uiCamera() const;

    static void describe(Class<QmWaterMark>& c);
};

}  // namespace mavu
