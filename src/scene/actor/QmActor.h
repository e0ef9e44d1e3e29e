#pragma once

#include "scene/objects/QmBaseObject.h"

namespace mavu {

class Animator;
class AudioClip;
class FullBodyBipedIK;
class QmTransformLater;
class Shader;
class Sprite;

/// A posable figure. Its poses, hands and animations are states of its animator; capturing one hands it to the IK
/// targets and late rotations, so that the user can go on from there.
class QmActor : public QmBaseObject {
public:
    enum class HandEmun { Left, Right };

    /// What the rows of the three catalogues share.
    struct Row {
        std::string Name;
        std::string type = "角色";  ///< Its group.
        std::string icon;
        bool title = false;  ///< It only heads a group.
    };
    struct PoseInfo : Row {
        std::string pose;  ///< A state, or for two actors "first:second".
        std::string weapon;
        static void describe(Class<PoseInfo>& c);
    };
    struct HandInfo : Row {
        std::string hand;  ///< The states are "l" and "r" followed by this.
        static void describe(Class<HandInfo>& c);
    };
    struct AnimationInfo : Row {
        std::string animation;
        std::string weapon;
        Ref<AudioClip> audio;
        static void describe(Class<AnimationInfo>& c);
    };

    static constexpr std::string_view u_camera_root_name = "u_camera_root", defaultPose = "p_default";
    /// Seconds of a frame step.
    static constexpr float OneFrameTime = 0.041666668f;
    static const std::vector<std::string> leftHandNodeNames, rightHandNodeNames;

    std::string actorName, tagName;
    Ref<Sprite> _ol_icon;
    std::string iconFirstName;  ///< The folder of its icons among the program's own.

    // How the scene starts. A colour of alpha 0 leaves the scene's alone.
    float fieldOfView = 40;
    std::vector<Color> lightColors;       ///< By the light's sibling index; the intensity is twice the alpha.
    std::vector<Vector3> lightRotations;  ///< Local Euler angles, likewise.
    Color ambientLight, backgroundColor;
    Ref<Transform> _camera;  ///< The node that poses and animations place the view by.
    bool bloom = false;

    std::vector<PoseInfo> poseInfos;
    std::string curPose{defaultPose};  ///< Empty while an animation is set.
    std::vector<HandInfo> handInfos;
    std::string curLHand, curRHand;
    std::vector<AnimationInfo> animationInfos;
    std::string curAnimation;     ///< Empty while a pose is set.
    float curNormalizedTime = 0;  ///< Where the animation last stopped.
    std::vector<Ref<Transform>> weapons;
    std::vector<Ref<Shader>> shaders;  ///< Each makes a further material set.

    std::string ol_name() const override { return actorName; }
    std::string ol_tag() const override { return tagName; }
    Ref<Sprite> ol_icon() const override { return _ol_icon; }
    void setOl_lock(bool value) override;
    bool deleteEnable() const override { return false; }
    bool bindEnable() const override { return false; }
    bool objectAnimationEnable() const override { return false; }
    bool scaleEnable() const override { return true; }
    Vector3 center() const override;

    /// Gives its presets to the camera, the sky and the lights.
    void initScene();
    /// The node that the view flies in from; null for none.
    Ref<Transform> u_camera_root();

    /// Only while the actor is shown.
    void playPose(const PoseInfo& info, bool toIK, bool playCamera);
    /// With `toIK` the pose is captured a moment later.
    void playPose(std::string pose, bool toIK, bool playCamera, const std::string& weapon);
    void playDefaultPose();
    const PoseInfo* getPoseInfo(std::string_view poseName) const;
    /// Captures the pose that the bones have.
    void pose2Ik();

    /// With `toIk` that hand's late rotations go off, capture the fingers a moment later, and stay off.
    void playHand(const HandInfo& info, HandEmun hand, bool toIk);
    void setHand_transformLaters_Enable(bool value, HandEmun hand);
    /// False hides the icons of both hands.
    void setHandIcon(bool v, HandEmun hand);

    /// It stands still at that time until it is played.
    void setAnimation(const AnimationInfo& info, float normalizedTime);
    void playAnimation(bool playBack);
    /// Captures the frame at which it stops.
    void stopAnimation();
    Routine playOneFrame(bool playBack);
    void nextFrame() { startRoutine(playOneFrame(false)); }
    void backFrame() { startRoutine(playOneFrame(true)); }

    /// Each switches the first such component only.
    void setFullBodyBipedIK_Enable(bool value);
    void setTransformLater_Enable(bool value);

    void swopMat_01();
    /// Lets the spring chains be touched, or not, as the host's settings say.
    void settings();
    /// Puts a title row before each group of the catalogues and of the material sets.
    void addTitle();

    static void describe(Class<QmActor>& c);

protected:
    void onCreate() override;
    void onEnable() override;
    void onStart() override { playDefaultPose(); }

private:
    Ref<Animator> animator() const;
    void findCameraNode();
    void showWeapon(std::string_view weapon);
    std::vector<Ref<QmTransformLater>> fingerRotations(HandEmun hand) const;
    Routine pose2IkE(float delay);
    Routine hand2IkE(HandEmun hand);

    bool isPlayAnimation = false;
};

}  // namespace mavu
