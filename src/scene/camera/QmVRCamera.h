#pragma once

#include "engine/core/Component.h"

namespace mavu {

class Camera;

/// The stereo view: a head with two eyes that starts where the main camera is and turns with the device.
class QmVRCamera : public Component {
public:
    float depth = 0;            ///< Of both eye cameras.
    Vector3 upOffset{0, 1, 0};  ///< From the scene's origin to where the eyes meet.
    /// The stereo menu's sliders, named below. They take effect when the view is next enabled.
    std::array<float, 8> values{};

    /// Half the distance between the eyes.
    float eyeDistance() const { return values[0]; }
    float eyeDistanceRandom() const { return values[1]; }
    float lookAtDistance() const { return values[2]; }
    float lookAtDistanceRandom() const { return values[3]; }
    float fov() const { return values[4]; }
    float fovRandom() const { return values[5]; }
    float angleYSpeed() const { return values[6]; }
    float angleYSpeedRandom() const { return values[7]; }

    void init();
    /// Makes the way that the device is held now the straight-ahead one.
    void reset();
    Quaternion input_gyro_attitude() const;
    /// From the device's right-handed frame.
    static Quaternion ConvertRotation(Quaternion q) { return {q.x, q.y, -q.z, -q.w}; }

    static void describe(Class<QmVRCamera>& c);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    Ref<Camera> lEye, rEye;
    Ref<Transform> head;

private:
    Routine trackHeadE();

    Quaternion originalRotation, calibration;
};

}  // namespace mavu
