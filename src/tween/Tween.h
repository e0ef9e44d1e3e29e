#pragma once

#include "tween/TweenProperty.h"

namespace mavu {

class AudioSource;
class Camera;
class Image;
class Light;
class Material;
class SpriteRenderer;
class TextMesh;
class Tweener;

class AudioSourceTweenProxy;
class CameraTweenProxy;
class EquationTweenProxy;
class ImageTweenProxy;
class LightTweenProxy;
class MaterialsTweenProxy;
class MaterialTweenProxy;
class ObjectTweenProxy;
class RectTransformTweenProxy;
class SpriteRendererTweenProxy;
class TextTweenProxy;
class TransformTweenProxy;

/// A shared handle to one animation, which is built in one expression and then played on a tweener or run as a routine:
///
///     Tween(this, 0.25f).equation().outBack().transform().localScale().to(Vector3::one).playAndReplaceInUI();
///
/// Copies name the same animation; its fields are reached through `->`. The builders have headers of their own, and
/// "tween/Tweens.h" gives the usual ones.
class Tween {
public:
    enum class STATE { Delaying, Playing, Pausing, Finished, ForceFinished };
    enum class CompleteHandleEnum { None, Hide, Destroy };
    using Action = std::function<void()>;
    using Names = std::vector<std::string>;
    using MaterialList = std::vector<Ref<mavu::Material>>;

    struct Fields {
        Equations::Function _equation;  ///< Handed to each property that is added without one of its own.
        std::vector<std::unique_ptr<TweenProperty>> _propertyList;
        TweenObject id;         ///< A tweener holds one tween for each id.
        TweenObject target;     ///< What the builders animate unless they are given something else.
        float time = 1;         ///< Seconds of one run.
        float currentTime = 0;  ///< Below 0 during the delay.
        float speed = 1;
        int count = 1;          ///< Runs; negative is endless.
        bool pingPong = false;  ///< Every second run goes backwards, and there is no closing step.
        STATE _state = STATE::Delaying;
        std::vector<Action> onStart, onUpdate, onComplete;
    };

    /// Settings for scene data, each adding to the one before.
    struct InfoA {
        Ref<SceneNode> target;
        float time = 1, delay = 0;
        int count = 1;
        bool pingPong = false;
        static void describe(Class<InfoA>& c);
    };
    struct InfoB : InfoA {
        Equations::Enum equation = Equations::Enum::outCubic;
        bool showOnStart = false;
        CompleteHandleEnum completeHandle = CompleteHandleEnum::None;
        static void describe(Class<InfoB>& c);
    };
    struct InfoC : InfoB {
        bool playAudioOnStart = false, playAudioOnComplete = false;
        static void describe(Class<InfoC>& c);
    };
    struct InfoD : InfoB {
        bool playParticlesOnStart = false, playParticlesOnComplete = false;
        static void describe(Class<InfoD>& c);
    };

    /// None.
    Tween() = default;
    explicit Tween(TweenObject target_);
    Tween(TweenObject target_, float time_, float delay_ = 0, int count_ = 1, bool pingPong_ = false);
    Tween(TweenObject id_, const InfoA& info);
    Tween(TweenObject id_, const InfoB& info);
    Tween(TweenObject id_, const InfoC& info);
    Tween(TweenObject id_, const InfoD& info);
    static Tween newPlay(TweenObject target_, float time, float delay = 0);
    static Tween newPlayAndReplace(TweenObject target_, float time, float delay = 0);

    explicit operator bool() const { return fields != nullptr; }
    bool operator==(const Tween&) const = default;
    /// Raises an error for none.
    Fields* operator->() const {
        if (!fields) detail::raiseDead(nullptr);
        return fields.get();
    }

    Tween Id(TweenObject id_) const;
    Tween Time(float t) const;
    Tween Speed(float s) const;
    Tween Delay(float d) const;
    Tween CurrentTime(float ct) const;
    Tween Count(int c) const;
    Tween PingPong(bool pingPong_) const;
    /// For the properties added from now on; with `setAll` for the earlier ones too.
    Tween Equation(Equations::Function e, bool setAll = false) const;
    Tween Equation(Equations::Enum e, bool setAll = false) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    /// While a delay is pending this hides the target at once.
    Tween ShowOnStart() const;
    Tween HideOnComplete() const;
    Tween DestroyOnComplete() const;
    Tween CompleteHandle(CompleteHandleEnum ch) const;
    Tween PlayAudioOnStart() const;
    Tween PlayAudioOnComplete() const;
    Tween PlayParticlesOnStart() const;
    Tween PlayParticlesOnComplete() const;
    Tween SetStartValueOnComplete() const;
    Tween SetDestValueOnComplete() const;

    Tween addProperty(std::unique_ptr<TweenProperty> tp) const;
    Tween addPropertyAndSetTime(std::unique_ptr<TweenProperty> tp, float velocity) const;
    Tween removeAllPropertys() const;

    bool isDelaying() const { return self()._state == STATE::Delaying; }
    bool isPlaying() const { return self()._state == STATE::Playing; }
    bool isPausing() const { return self()._state == STATE::Pausing; }
    bool isForceFinished() const { return self()._state == STATE::ForceFinished; }
    bool isFinished() const { return self()._state == STATE::Finished || isForceFinished(); }
    int propertyCount() const { return int(self()._propertyList.size()); }
    /// Seconds into the present run.
    float timeTransform() const;
    static bool isAppPause();

    void pause() const;
    void resume() const;
    /// Its driver drops it and runs `onComplete`; the values stay where they are.
    void finish() const;

    /// These are refused, silently, while the tweener holds the id. All do nothing once the application is quitting.
    Tween play() const;
    Tween play(Tweener* tweener) const;
    Tween playInRealtime() const;
    Tween playInUI() const;
    /// These drop the tween that holds the id, without completing it.
    Tween playAndReplace() const;
    Tween playAndReplace(Tweener* tweener) const;
    Tween playAndReplaceInRealtime() const;
    Tween playAndReplaceInUI() const;
    /// Without `onComplete`.
    bool remove() const;
    bool remove(Tweener* tweener) const;

    /// Drive it without a tweener: after one idle frame, one step every `yieldCount` + 1 frames.
    Routine playEnumerator(int yieldCount = 0) const;
    Routine playEnumeratorRealtime(bool pauseEnable = false, int yieldCount = 0) const;

    EquationTweenProxy equation() const;
    TransformTweenProxy transform() const;
    TransformTweenProxy Transform(Ref<mavu::Transform> t) const;
    ObjectTweenProxy obj(std::string property) const;
    ObjectTweenProxy Obj(TweenObject o, std::string property) const;

    MaterialTweenProxy material() const;
    MaterialTweenProxy sharedMaterial() const;
    /// A material, or a component beside a renderer.
    MaterialTweenProxy Material(const TweenObject& source) const;
    MaterialTweenProxy SharedMaterial(const TweenObject& component) const;
    MaterialsTweenProxy materials() const;
    MaterialsTweenProxy sharedMaterials() const;
    MaterialsTweenProxy Materials(std::shared_ptr<MaterialList> materials) const;
    MaterialsTweenProxy Materials(const Names& names) const;
    MaterialsTweenProxy Materials(Ref<mavu::Transform> t, const Names& names) const;
    MaterialsTweenProxy SharedMaterials(const Names& names) const;
    MaterialsTweenProxy SharedMaterials(Ref<mavu::Transform> t, const Names& names) const;
    MaterialsTweenProxy MaterialsByShader(const Names& shaderNames) const;
    MaterialsTweenProxy MaterialsByShader(Ref<mavu::Transform> t, const Names& shaderNames) const;
    MaterialsTweenProxy SharedMaterialsByShader(const Names& shaderNames) const;
    MaterialsTweenProxy SharedMaterialsByShader(Ref<mavu::Transform> t, const Names& shaderNames) const;

    /// The forms with an argument take the component itself or any other on its object.
    RectTransformTweenProxy rectTransform() const;
    AudioSourceTweenProxy audio() const;
    AudioSourceTweenProxy Audio(const TweenObject& component) const;
    LightTweenProxy light() const;
    LightTweenProxy Light(const TweenObject& component) const;
    CameraTweenProxy camera() const;
    CameraTweenProxy Camera(const TweenObject& component) const;
    CameraTweenProxy CameraMain() const;
    TextTweenProxy text() const;
    TextTweenProxy Text(const TweenObject& component) const;
    SpriteRendererTweenProxy spriteRenderer() const;
    SpriteRendererTweenProxy SpriteRenderer(const TweenObject& component) const;
    ImageTweenProxy image() const;
    ImageTweenProxy Image(const TweenObject& component) const;

    // For drivers.

    /// True, and Playing, when this step takes it out of its delay.
    bool _start(float deltaTime) const;
    void _startHandle() const;
    /// True when the runs are over; then ask `_finished`.
    bool _animate(float deltaTime) const;
    /// Makes the closing step.
    bool _finished() const;
    void _updateHandle() const;
    void _completeHandle() const;

    /// The target as a component: itself, or a scene object's transform.
    Ref<Component> _getComponent() const;
    void _testTarget() const;

private:
    Fields& self() const { return *operator->(); }
    void initA(const InfoA& info) const;
    void initB(const InfoB& info) const;
    void initC(const InfoC& info) const;
    void initD(const InfoD& info) const;
    /// An action for its own chains, which must not keep it alive.
    Action own(void (*action)(const Tween&)) const;
    Tween beforeStart() const;
    Tween beforeFinish() const;
    void forEachProperty(void (TweenProperty::*operation)()) const;
    void _onStart() const;
    void _onTransition(float percentage) const;
    void _onFinished() const;
    static void _playAudio(const Tween& tween);
    static void _playParticles(const Tween& tween);
    static void _destroyTarget(const Tween& tween);
    void _visible(bool v) const;

    std::shared_ptr<Fields> fields;
};

}  // namespace mavu
