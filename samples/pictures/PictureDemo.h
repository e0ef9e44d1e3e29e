#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Camera;
class Image;

/// Makes, saves and loads pictures in every way that the foundation knows. Each result goes on the child of its name.
class PictureDemo : public Component {
public:
    Ref<Camera> camera;
    Ref<Transform> model;
    Ref<Image> progressBar;
    /// The package's path among the assets.
    std::string package;

    static void describe(Class<PictureDemo>& c);

private:
    Routine compose();
    Routine capture();
    Routine fetch();
    Routine loadPackage();
    Routine playGif();
    Routine show(std::string slot, std::string path);
};

}  // namespace mavu
