/*
 * Throws cubes from several roots along a path that turns a step further with each cube. demo1
 * holds the shared settings and publishes itself through ins. It then adds a CubeRoot__ to each
 * listed object, and each createCube() call makes a cube with a Cube__ that flies and destroys
 * itself. The roots and cubes read their settings through ins, so demo1 must have been created
 * before them.
 */
#include "engine/math/Random.h"
#include "foundation/NodusEx.h"
#include "samples/tween/TweenSamples.h"
#include "tween/Tweens.h"

namespace mavu {
namespace {

/// Cubes that are thrown along a path which turns a little for each.
class demo1 : public Component {
public:
    // The shared way to the settings, set in onCreate and dereferenced unchecked by the other two
    // classes.
    static inline Global<Ref<demo1>> ins;

    std::vector<Ref<SceneObject>> cuberoots;
    int createCubeAngle = 30;
    float createCubeTimeOffset = 0.0001f;
    Ref<SceneObject> cubePrefab;
    Tween::InfoB cubeTweenInfo;

    static void describe(Class<demo1>& c) {
        c.field("cuberoots", &demo1::cuberoots);
        c.field("createCubeAngle", &demo1::createCubeAngle);
        c.field("createCubeTimeOffset", &demo1::createCubeTimeOffset);
        c.field("cubePrefab", &demo1::cubePrefab);
        c.field("cubeTweenInfo", &demo1::cubeTweenInfo);
    }

protected:
    void onCreate() override;
};

class Cube__ : public Component {
public:
    void play(const Ref<Transform>& f, const Ref<Transform>& t) {
        transform()->setRotation(f->rotation());
        // Places the cube at both ends in turn, only to read each as a local position. The tween
        // then runs in the parent's space, so the flight goes along if the parent moves.
        transform()->setPosition(f->position());
        const Vector3 a = transform()->localPosition();
        transform()->setPosition(t->position());
        const Vector3 b = transform()->localPosition();

        // clang-format off
        Tween(transform(), (*demo1::ins)->cubeTweenInfo)
            .transform().localPosition().fromTo(a, b)
            .equation().inCubic().transform().localEulerAngles().z().by(720)
            .equation().cos().DestroyOnComplete().play();
        // clang-format on
    }
};

class CubeRoot__ : public Component {
public:
    float createDelayTime = 0.01f;
    int createNum = 0;
    float delayTime = 0;

    void createCube() {
        const demo1& demo = **demo1::ins;
        // Turns the start and the goal together before the cube is made. With a step of 30
        // degrees, the path comes full circle after 12 cubes. Cubes hang under "root" and not
        // under "point", so this turn does not carry those already in flight.
        find("point")->rotateLocal(Quaternion::angleAxis(float(demo.createCubeAngle), Vector3::forward));
        NodusEx::instantiateEx(demo.cubePrefab, find("root"))
            ->add<Cube__>()
            ->play(find("point/from"), find("point/to"));
        // The count goes up to 100 and the next call sets it back to 0. The delay grows on the 100
        // counting calls, by default from 0.01 to about 0.02, and is not set back with the count.
        if (createNum < 100) {
            ++createNum;
            createDelayTime += demo.createCubeTimeOffset;
        } else {
            createNum = 0;
        }
        Log::error("//todo...");
    }

    static void describe(Class<CubeRoot__>& c) {
        c.field("createDelayTime", &CubeRoot__::createDelayTime);
        c.field("createNum", &CubeRoot__::createNum);
        c.field("delayTime", &CubeRoot__::delayTime);
        c.handler("createCube", &CubeRoot__::createCube);
    }

protected:
    void onCreate() override {
        // A cube time of 10 gives 7 here, and so a tween of 14 to 28 seconds. The cube time must
        // be above about 2.2 for this to be positive.
        const float longest = (*demo1::ins)->cubeTweenInfo.time * 0.9f - 2;
        const float time = Random::range(2.f, 4.f) * longest;
        // The tween names the field by a string, which must match the name given in describe().
        Tween(this, time, Random::range(1.f, 2.f), -1).obj("delayTime").fromTo(longest, 0).play();
        Log::error("//todo...");
    }
};

void demo1::onCreate() {
    *ins = this;
    // The roots come after ins has been set, because their onCreate reads the cube time through
    // it.
    for (auto& root : cuberoots) root->add<CubeRoot__>();
}

}  // namespace

void registerCubeDemo() { registerClasses<demo1, CubeRoot__, Cube__>(); }

}  // namespace mavu
