#pragma once

#include "engine/widgets/events/Handlers.h"
#include "scene/objects/QmObject.h"
#include "scene/objects/QmObjectArchive.h"

namespace mavu {

class Image;

/// What a bubble says.
struct QmTextInfo {
    std::string icon;  ///< The name of one of the text panel's icons.
    std::string text;

    bool operator==(const QmTextInfo&) const = default;
    static void describe(Class<QmTextInfo>& c);
};

/// A speech bubble that stands in the scene and faces the camera.
class QmTextObject : public QmObject {
public:
    std::string icon, text;
    Ref<Transform> model;
    int bgState = 0;  ///< The tail's corner: 0 as drawn, then mirrored in x, in both, and in y.

    std::string ol_name() const override { return text; }
    std::string ol_tag() const override { return "文字气泡"; }
    Ref<Sprite> ol_icon() const override;
    void setActorBuiltinMaterialInfo(int) override {}
    void setAppBuiltinMaterialInfo(const QmMaterialData::MaterialInfo&) override {}

    void init(const std::string& iconName, const std::string& words);
    void initBgState();
    /// Selects it, and moves its tail on to the next corner.
    void onPointerClick(PointerEvent& event);

    /// An icon that the text panel lacks leaves the image unseen.
    static void showIcon(Image& image, const std::string& iconName);
    static void describe(Class<QmTextObject>& c);

protected:
    void addArchive() override;
    void onCreate() override;
    void onFixedStep() override;
};

/// Passes the clicks on a bubble's tap area on to the bubble.
class __C2P : public Component, public IPointerClickHandler {
public:
    Ref<QmTextObject> parent;

    void onPointerClick(PointerEvent& event) override { parent->onPointerClick(event); }
};

/// Of a prop's record a bubble uses only the placement and the binding.
class QmTextObjectArchive : public QmObjectArchive {
public:
    struct J : QmObjectArchive::J {
        std::string icon, text;
        int bgState = 0;

        static void describe(Class<J>& c);
    };

    void loadJson(const std::string& json) override;
    std::string saveJson() override;
    std::vector<std::string> createInfo() override { return {"QmTextObject", name()}; }
};

}  // namespace mavu
