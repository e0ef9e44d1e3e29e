#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// Sits on the scene's top object and lets every singleton register before anything can ask for it.
class QmLinker : public Component {
public:
    static void describe(Class<QmLinker>& c) { c.createFirst(); }

protected:
    void onCreate() override;
};

}  // namespace mavu
