#pragma once

#include "engine/render/effects/LensProjection.h"
#include "scene/camera/QmCameraInput.h"
#include "scene/camera/QmCameraLookAt.h"
#include "ui/events/UIScreenEvent.h"

namespace mavu {

class Camera;
class Material;

/// The pivot that the main camera orbits. Whatever ends a change of the view stores it in the current slot, from which
/// captures and archives take it.
class QmCamera : public TSingleton<QmCamera>, public MultiTouchInput::IHandler {
public:
    enum class InputType { CameraRotation, CameraMove, CameraZoom, CameraRotationZ };
    static constexpr int slotCount = 2, lensCount = 8, safeFrameCount = 6;

    /// A slot: a stored view.
    struct CameraData {
        Vector3 localPosition;  ///< Of the pivot, like the rotation.
        Quaternion localRotation;
        Vector3 cameraLocalPosition;
        int fovIndex = 0;                                                ///< Its lens.
        std::vector<float> fovs{60, 180, 180, 180, 180, 360, 180, 180};  ///< Degrees, for each lens.
        int safeFrameIndex = -1;                                         ///< -1 is none.

        float curFov() const { return fovs.at(fovIndex); }
        void setCurFov(float value) { fovs.at(fovIndex) = value; }
        static void describe(Class<CameraData>& c);
    };
    /// A lens.
    struct CPFOV {
        int index = 0;
        bool cameraProjecterEnable = true;  ///< False for plain perspective.
        bool lockFov = false;
        LensKind projecterMode = LensKind::Stereographic;
        float minFov = 0, maxFov = 0, defaultFov = 0;
        bool landscape = false;  ///< It wants a wide screen.
    };
    /// How much of the screen a frame takes. The name is its aspect and the screen's class: "2.35x1_16x9".
    struct SafeFrameScaleInfo {
        std::string name;
        float scale = 1;
        static void describe(Class<SafeFrameScaleInfo>& c);
    };
    /// The inset's width, and its top left corner from the screen's top right one, as shares of the screen.
    struct CameraCSafeFrameInfo {
        UIScreenEvent::Resolution name = UIScreenEvent::Resolution::_16x9;
        float scale = 0.25f, offsetX = 0.25f, offsetY = 0;
        static void describe(Class<CameraCSafeFrameInfo>& c);
    };

    bool fps = false;  ///< First person: the view turns about the eye.
    InputType inputType = InputType::CameraRotation;
    QmCameraLookAt lookAt;
    QmCameraZoom zoom;
    QmCameraRotation rotation;
    QmCameraMove move;
    QmCameraRotationZ rotationZ;

    int curCameraDataIndex = 0;
    std::array<CameraData, slotCount> cameraDatas;
    std::array<CPFOV, lensCount> CPFOVs;
    float blurOffsetInBlurCamera = 10;

    int safeFrameIndex = -1;
    /// Each frame's aspect, and the size of pictures taken in it. The first is that of the drawing canvas.
    std::array<Vector2, safeFrameCount> safeFrameResolutions{{{10, 10}, {1, 1}, {5, 4}, {4, 3}, {16, 9}, {2.35f, 1}}};
    std::array<Vector2, safeFrameCount> safeFramePixelResolutions{
        {{10, 10}, {1000, 1000}, {1000, 800}, {1600, 1200}, {1600, 900}, {2350, 1000}}};
    /// In both the first entry serves where none matches.
    std::vector<SafeFrameScaleInfo> safeFrameScaleInfos;
    std::vector<CameraCSafeFrameInfo> cameraCSafeFrameInfo;
    float frameOffsetPixel = 16, frameOffsetPixelCameraC = 6;  ///< The borders.

    const Ref<MultiTouchInput>& multiTouchInput() const { return _multiTouchInput; }
    const Ref<Camera>& mainCamera() const { return _mainCamera; }
    /// The main camera's transform, and its parent: the pivot, or the animated node that it rides.
    Ref<Transform> eye() const;
    Ref<Transform> mount() const { return eye()->parent(); }
    void setEyeZ(float z);

    CameraData& curCameraData() { return cameraDatas.at(curCameraDataIndex); }
    void initCameraData();
    /// Stores the view in the current slot; shows the current slot.
    void camera2Data();
    void date2Camera();

    /// After first-person turning, these put the pivot back in front: as far as the handle is, or the scene's origin.
    void selectTarget();
    void resetTargetPosition();
    /// A tap on nothing lets go of the handle or else of the item.
    void unSelectTarget();

    /// Flies to one of an actor's camera nodes, which look along their -x. Times are scaled seconds.
    void to(const Ref<Transform>& target, float time, float delay);
    /// Flies the pivot to the node, and the camera to the z of the node's first child.
    Routine playBeginCamera(Ref<Transform> u_camera_root, float time, float delay);
    void initByAcotr();
    /// Lets the main camera ride an animated node, or takes it back.
    void setCamearAnimationActive(bool v, const Ref<Transform>& target);
    void clear() { setCamearAnimationActive(false, nullptr); }
    void onReset();
    /// Drops the background picture.
    void onActorQuit();

    /// Unit quads before the main camera: the background picture, and the paintings over and behind the scene.
    Ref<Transform> bgImageT() const { return eye()->find("bgImage"); }
    Ref<Transform> vpFrontendLayerT() const { return eye()->find("vpFrontendLayer"); }
    Ref<Transform> vpBackendLayerT() const { return eye()->find("vpBackendLayer"); }
    Ref<Material> bgImageMat() const;
    Ref<Material> vpFrontendLayerMat() const;
    Ref<Material> vpBackendLayerMat() const;
    bool bloom() const;
    void setBloom(bool value);

    void initFOVs();
    /// Enabled while a special lens is in use.
    Ref<LensProjection> cameraProjecter() const;
    const CPFOV& curCPFOV() { return CPFOVs.at(curCameraData().fovIndex); }
    /// Gives the main camera the lens of that slot, or of the current one.
    void setFov(int index);
    void setFov() { setFov(curCameraDataIndex); }
    float curFov() { return curCameraData().curFov(); }
    void setCurFov(float value);
    /// Gives any camera that has a lens projection below it the slot's lens.
    void fitLens(const CameraData& data, Camera& camera) const;

    void initSafeFrame();
    /// Stores the frame in a slot (-1: the current one), and shows it if that is current.
    void setSafeFrame(int index, int dataIndex = -1);
    void setSafeFrameRect(int index);
    void setSafeFrameRect(const Ref<Camera>& camera, const Ref<Camera>& cameraBG, int index, bool cameraC);
    SafeFrameScaleInfo getSafeFrameScale(Vector2 safeFrameResolution, UIScreenEvent::Resolution screenResolution) const;
    CameraCSafeFrameInfo geCameraCSafeFrameInfo(UIScreenEvent::Resolution screenResolution) const;
    /// The width and height of pictures taken from the view.
    std::pair<int, int> getSafeFrameWH() const;
    Ref<Camera> bgCamera() const;
    void onUIScreenChange(UIScreenEvent::Resolution resolution);

    void onOneTouchBegin(MultiTouchInput& mtt) override;
    void onOneTouchEnd(MultiTouchInput& mtt) override;
    void onOneTouchMove(MultiTouchInput& mtt) override;
    void onTwoTouchBegin(MultiTouchInput& mtt) override;
    void onTwoTouchEnd(MultiTouchInput& mtt) override;
    void onTwoTouchMove(MultiTouchInput& mtt) override;

    static void describe(Class<QmCamera>& c);

protected:
    void onCreate() override;
    void onFrame() override;

private:
    QmCameraInput* route(const MultiTouchInput::Pointer& pointer);
    void movePivotAhead(Vector3 asFarAs);
    void placeAtDefault();
    Routine toE(Ref<Transform> target, float time, float delay);
    void refit();

    Ref<MultiTouchInput> _multiTouchInput;
    Ref<Camera> _mainCamera;
    Vector2 beginPoint;
    bool altB = false;  ///< Alt was let go during this drag, which makes the rest of it a zoom.
    Vector3 defaultLocalPosition, defaultZoomPosition;
    Quaternion defaultLocalRotation;
    Vector3 lastPos;  ///< Of the main camera under the pivot, while it rides a node.
    UIScreenEvent::Resolution screenClass = UIScreenEvent::Resolution::Unknow;
    Vector2 fittedScreen;
};

}  // namespace mavu
