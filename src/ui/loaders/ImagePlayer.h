#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/events/Handlers.h"

namespace mavu {

class Image;
class Sprite;

/// A slideshow of built-in pictures, each fading in over the one before.
class ImagePlayer : public Component, public IPointerClickHandler {
public:
    /// Put before every name of `images`.
    std::string basePath;
    std::vector<std::string> images;
    bool autoPlay = true;
    /// Scaled seconds from the end of one fade to the start of the next.
    float rate = 1;
    /// Real seconds of one fade.
    float aTime = 0.2f;
    /// Shows the present picture; by default the object's own image.
    Ref<Image> imageA;
    /// Shows the one that fades in; by default the image of the first child.
    Ref<Image> imageB;
    bool click2Next = true;

    /// From the first picture.
    void play();
    void stop() { stopAllRoutines(); }
    void onPointerClick(PointerEvent& event) override;

    static void describe(Class<ImagePlayer>& c);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    Routine playE();
    Routine showNextE();

    /// Those loaded so far, in the order of `images`.
    std::vector<Ref<Sprite>> sprites;
    /// The next picture.
    int vIndex = 0;
    bool clicked = false;
};

}  // namespace mavu
