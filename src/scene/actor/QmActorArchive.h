#pragma once

#include "scene/actor/QmActor.h"
#include "scene/archive/QmNodeArchive.h"

namespace mavu {

/// Saves an actor's placement, what its animator plays, its materials and which of its parts show.
class QmActorArchive : public QmNodeArchive {
public:
    struct J : QmNodeArchive::J {
        float size = 0;  ///< Unused, but stored files have it.
        std::string materialInfoName, pose, lHand, rHand, animation;
        float normalizedTime = 0;
        std::vector<QmBaseObject::MaterialColor> materialColors;
        std::vector<bool> subObjectVisible;  ///< In hierarchy order; empty shows all.

        static void describe(Class<J>& c);
    };

    void loadJson(const std::string& json) override;
    std::string saveJson() override;
};

class QmActorItemArchive : public QmNodeArchive {
public:
    struct J : QmNodeArchive::J {
        bool visible = false;

        static void describe(Class<J>& c);
    };

    void loadJson(const std::string& json) override;
    std::string saveJson() override;
};

class QmTransformLaterArchive : public QmNodeArchive {
public:
    struct J : QmNodeArchive::J {
        Quaternion lateRotation;

        static void describe(Class<J>& c);
    };

    void loadJson(const std::string& json) override;
    std::string saveJson() override;
};

}  // namespace mavu
