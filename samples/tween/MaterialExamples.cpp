#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "samples/tween/TweenSamples.h"
#include "tween/Tweens.h"
#include "tween/builders/ComponentTweenProxies.h"
#include "tween/builders/MaterialTweenProxy.h"

namespace mavu {
namespace {

Tween forEver(TweenObject target, float time) { return Tween(target, time, 0, -1, true); }

/// A material and a light that pulse.
class example3 : public Component {
public:
    Ref<SceneObject> cube;
    Ref<Light> dirLight;

    static void describe(Class<example3>& c) {
        c.field("cube", &example3::cube);
        c.field("dirLight", &example3::dirLight);
    }

protected:
    // clang-format off
    void onStart() override {
        // The cube shows its own copy from here on, so that is made first: all three tweens then reach it.
        Ref<Material> own = cube->get<Renderer>()->material();
        forEver(cube, 1).equation().inOutCubic()
            .sharedMaterial().MainColor().to(Color::black)
            .sharedMaterial()._Metallic().fromTo(0, 1)
            .Material(own)._Glossiness().fromTo(0.01f, 1)
            .equation().outCubic().play();
        forEver(dirLight, 2).equation().inOutCubic().light().color().to(Color::white * 0.5f).play();
    }
    // clang-format on
};

/// Many materials at once: all below an object, and those of named objects.
class example4 : public Component {
protected:
    // clang-format off
    void onCreate() override {
        forEver(find("children"), 1).equation().linear().sharedMaterials()._Color().r().to(0).play();
        forEver(this, 2).equation().linear()
            .SharedMaterials(transform(), {"cube", "cube1"})._Color().to(Color::black).play();
    }
    // clang-format on
};

}  // namespace

void registerMaterialExamples() { registerClasses<example3, example4>(); }

}  // namespace mavu
