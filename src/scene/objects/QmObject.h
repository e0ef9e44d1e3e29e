#pragma once

#include "scene/objects/QmBaseObject.h"

namespace mavu {

class Animator;
class ParticleSystem;
struct QmAssetInfo;

/// A prop: an object from the catalogue, or one built into a model. It can be bound to an actor's bones, and its
/// animation or particles can be played.
class QmObject : public QmBaseObject {
public:
    enum class BindPointName {
        actorRoot = 0,
        model,
        pelvis,
        leftThigh = 10,
        leftCalf,
        leftFoot,
        rightThigh = 20,
        rightCalf,
        rightFoot,
        leftUpperArm = 30,
        leftForearm,
        leftHand,
        rightUpperArm = 40,
        rightForearm,
        rightHand,
        spine0 = 50,
        spine1,
        spine2,
        spine3,
        spine4,
        Neck0 = 60,  ///< The head's parent, then its grandparent and great-grandparent.
        Neck1,
        Neck2,
        head = 70,
        leftEye = 80,
        rightEye,
    };

    /// The preference that holds the number for the next prop's name.
    static constexpr const char* ObjectNameIndexKey = "ObjectNameIndexKey";
    static constexpr int maxCount = 20;
    /// The living props that are no scenery of the model.
    static inline Global<int> vCount;

    std::string objName, tagName;
    Ref<Sprite> _ol_icon;
    bool _ol_deleteEnable = true;
    /// Its local placement at its creation.
    Vector3 defaultPosition;
    Quaternion defaultRotation;
    /// It is scenery of the model, and stays when the objects are cleared.
    bool inScene = false;
    /// Binding only moves it to the bind point, and does not hang it there.
    bool snyPositionEnable = false;
    std::vector<BindPointName> bindPointNames{BindPointName::leftHand, BindPointName::rightHand};
    int bindindex = -1;                  ///< Into `getBindPoints`; -1 while it is free.
    float _animationNormalizedTime = 0;  ///< 0 to 1.
    /// Each gives a further material set.
    std::vector<Ref<Shader>> shaders;

    std::string ol_name() const override { return objName; }
    std::string ol_tag() const override { return tagName; }
    Ref<Sprite> ol_icon() const override { return _ol_icon; }
    bool deleteEnable() const override { return _ol_deleteEnable; }
    bool bindEnable() const override { return !bindPointNames.empty(); }
    bool objectAnimationEnable() const override;
    bool isPlaying() const override;
    bool scaleEnable() const override { return true; }
    /// The plain set stands in for one that it lacks.
    void setActorBuiltinMaterialInfo(int index) override;

    bool isInScene() const;
    void onAssetInfo(const QmAssetInfo& assetInfo);

    /// Moves it to its next bind point, or frees it after the last.
    void bindSwich();
    /// Tells the actors that what they carry has changed.
    void _onBindSwich() const;
    /// Those of every visible actor, one actor after the other.
    std::vector<Ref<Transform>> getBindPoints() const;
    void resetTransform();

    float animationNormalizedTime() const { return _animationNormalizedTime; }
    void setAnimationNormalizedTime(float value);
    /// Freezes it at the stored time.
    void setAnimation();
    void playAnimation();
    /// Scrubs.
    void playAnimation(float v);
    void stopAnimation();

    static void describe(Class<QmObject>& c);

protected:
    /// Gives it its record, in place of any other.
    virtual void addArchive();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    Ref<Animator> animator() const;
    Ref<ParticleSystem> particles() const;
    void takeNumber();

    bool isCounted = false;
};

}  // namespace mavu
