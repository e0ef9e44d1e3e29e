#pragma once

#include "foundation/TSingleton.h"
#include "scene/objects/IOutlineObject.h"

namespace mavu {

class Material;
class QmActor;
class QmBaseHelper;
class QmBaseObject;
class QmLight;
class QmOutlineSubObject;
class QmSelector;
class QmSkyObject;
class QmVRCamera;

/// The top of the 3D scene, and the owner of what is selected and how it is being moved.
class QmSceneRoot : public TSingleton<QmSceneRoot> {
public:
    Ref<Material> defaultSkyMaterial;
    /// The open model: one actor, or a package's "_scene".
    Ref<Transform> actorRoot;
    /// Keeps bones within their limits.
    bool angleLock = true;

    Ref<Transform> objectRoot() const { return find("objectRoot"); }
    Ref<Transform> sky() const { return find("sky"); }
    Ref<Transform> ground() const { return find("ground"); }
    Ref<Transform> xlines() const { return find("linesHelper/xlines"); }
    Ref<Transform> ylines() const { return find("linesHelper/ylines"); }
    Ref<Transform> zlines() const { return find("linesHelper/zlines"); }
    Ref<QmLight> lightA() const;
    Ref<QmLight> lightB() const;
    Ref<QmLight> lightC() const;
    Ref<QmVRCamera> vrCamera() const;
    void showLines(bool x, bool y, bool z);

    const Ref<IOutlineObject>& selectObject() const { return _selectObject; }
    /// One undo entry, also for the item that is selected already.
    void setSelectObject(Ref<IOutlineObject> value);
    /// The same without an entry.
    void set__selectObject(Ref<IOutlineObject> value);
    void addUndo(const Ref<IOutlineObject>& so);
    void addRedo(const Ref<IOutlineObject>& so);

    CtrlType ctrlType() const { return _ctrlType; }
    void setCtrlType(CtrlType value);
    /// Whether markers are offered.
    bool selectEnable() const { return _selectEnable; }
    void setSelectEnable(bool value);
    const Ref<QmBaseHelper>& selectSubCtrl() const { return _selectSubCtrl; }
    /// Selecting a handle again toggles the close-up on it.
    void setSelectSubCtrl(Ref<QmBaseHelper> value);
    void tempSetSubCtrlVisible(bool v, const Ref<QmBaseHelper>& without);

    /// Has handles and markers face the camera: in the next frame, or at once.
    void updateAllHelpers() { _updateAllHelpers = true; }
    void update();

    Routine clear();
    /// Removes the props and the downloaded sky, and resets the selection and the grids.
    void clearObjects();

    const Ref<QmSkyObject>& skyObject() const { return _skyObject; }
    /// Both show that sky, or with null the default one; the first also destroys the one shown before.
    void setSkyObject(Ref<QmSkyObject> value);
    void showSkyObject(Ref<QmSkyObject> value);
    void resetSkyObject();
    void updateReflection();

    /// Hidden ones too.
    std::vector<Ref<QmActor>> actors() const;
    int actorCount() const;
    Ref<QmActor> firstActor() const;
    std::vector<Ref<QmActor>> getVisibleActors() const;
    std::vector<Ref<QmActor>> getVisibleUnlockActors() const;
    /// The first that is visible and unlocked.
    Ref<QmActor> curActor() const;
    /// Every item that is no actor.
    std::vector<Ref<QmBaseObject>> objects() const;
    std::vector<Ref<QmBaseObject>> getVisibleUnlockObjects() const;
    std::vector<Ref<IOutlineObject>> outlineObjects() const;
    std::vector<Ref<QmOutlineSubObject>> outlineSubObject() const;
    /// The active ones.
    std::vector<Ref<QmSelector>> selectors() const;

    void setFullBodyBipedIKs_Enable(bool value);
    void setTransformLaters_Enable(bool value);

    static void describe(Class<QmSceneRoot>& c);

protected:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    void unselect();
    void announceSelection(Ref<IOutlineObject> value);
    void showGizmo(CtrlType mode);
    template <class T>
    void enableBelowActor(bool value);

    Ref<QmSkyObject> _skyObject;
    Ref<IOutlineObject> _selectObject;
    Ref<Component> outline;  ///< On the selected item.
    CtrlType _ctrlType = CtrlType::None;
    bool _selectEnable = true;
    bool _updateAllHelpers = false;
    Ref<QmBaseHelper> _selectSubCtrl;
};

/// Lays out the lines of a grid: its children, numbered and evenly spaced along z.
class QmLinesHelper : public Component {
public:
    float offset = 0.5f;

    void build();
    static void describe(Class<QmLinesHelper>& c);
};

}  // namespace mavu
