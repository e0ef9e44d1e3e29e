/*
 * Gives a handle its target, label, size on screen and connecting line, and runs its selection and
 * drags. init() prepares it and leaves it hidden; enabling it fits it to the camera and lets it
 * grow, and onUpdateByCamera() repeats the fit on request. A drag is bracketed by isDrag: its
 * begin selects the handle and calls addUndo(), its end calls addRedo() and starts the automatic
 * save.
 */
#include "scene/manipulators/QmBaseHelper.h"

#include "engine/io/Localization.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/text/TextMesh.h"
#include "foundation/NodusEx.h"
#include "scene/Services.h"
#include "scene/actor/QmIKChain.h"
#include "scene/actor/QmIKEffector.h"
#include "scene/archive/QmNodeArchive.h"
#include "scene/bridge/QmApp.h"
#include "scene/bridge/QmConfig.h"
#include "scene/manipulators/Dragging.h"
#include "scene/objects/QmSceneRoot.h"
#include "tween/TimeEquation.h"

namespace mavu {

void QmBaseHelper::onCreate() {
    // sharedMaterial() is tested first, so a line without a material is left alone.
    if (const Ref<Renderer> sideLine = find<Renderer>("s_line"); sideLine && sideLine->sharedMaterial())
        sideLine->material()->setShader(QmConfig::singleton()->noZShader);
}

void QmBaseHelper::init() {
    // The target comes first because the archive is attached to it. An archive that is already
    // there is kept.
    if (!target) autoFindTarget();
    rename();
    if (target && !target->get<IArchive>()) target->add<QmNodeArchive>();
    unselectState();
    // Hiding comes last; the handle shows up when something activates it, which runs onEnable().
    setActive(false);
}

void QmBaseHelper::autoFindTarget() {
    target = transform()->parent();
    failedIf(!target, "selectT == null");
}

bool QmBaseHelper::lacksTarget() const { return FAILED_IF(target == null, path()); }

std::string QmBaseHelper::labelKey() const {
    // These strings are keys that showLabel() passes to the translation, not finished text. The
    // handle's own name wins, then the parent's, then a named effector above it, then a chain; the
    // empty string means that none applied.
    static const std::map<std::string, std::string> byName{
        {"HeadRotHelper", "头部"},    {"NeckRotHelper", "脖子"},        {"LToesRotHelper", "左脚趾"},
        {"RToesRotHelper", "右脚趾"}, {"LShoulderRotHelper", "左肩膀"}, {"RShoulderRotHelper", "右肩膀"}};
    if (const auto fixed = byName.find(name()); fixed != byName.end()) return fixed->second;
    if (const Ref<Transform> parent = transform()->parent(); parent && parent->name() == "IK Thigh") return "髋骨";

    if (const auto effector = getInParent<QmIKEffector>(); effector && !effector->boneName().empty())
        return effector->boneName();
    const auto chain = getInParent<QmIKChain>();
    return chain ? chain->boneName() : "";
}

void QmBaseHelper::rename() {
    if (!get<TextMesh>()) return;
    showText(QmConfig::singleton()->showHelperName);
    // The untranslated key is stored so that showLabel() can translate it afresh whenever the
    // language changes.
    label = labelKey();
    showLabel();
    Localization::onLanguageChanged().add(this, &QmBaseHelper::showLabel);
}

void QmBaseHelper::showLabel() {
    // The line breaks hang the text below the icon.
    if (const Ref<TextMesh> text = get<TextMesh>()) text->setText("\n\n\n\n" + Localization::translate(label));
}

void QmBaseHelper::showText(bool v) {
    if (const Ref<MeshRenderer> renderer = get<MeshRenderer>()) renderer->setEnabled(v);
}

void QmBaseHelper::showIcon(std::string_view path, const Ref<Sprite>& sprite) {
    if (const Ref<SpriteRenderer> icon = find<SpriteRenderer>(path)) icon->setSprite(sprite);
}

void QmBaseHelper::onEnable() {
    if (!QmSceneRoot::singleton()) return;
    // Turns the handle and places its line before showE() starts to grow it from small to full
    // size.
    onUpdateByCamera();
    startRoutine(showE());
}

void QmBaseHelper::onDisable() {
    // A hidden handle must not stay selected. The root is tested because it may be gone by the
    // time this runs.
    if (const Ref<QmSceneRoot> root = QmSceneRoot::singleton(); root && root->selectSubCtrl() == this)
        root->setSelectSubCtrl(nullptr);
}

Routine QmBaseHelper::showE() {
    for (float t : TimeEquation().outCubic().play(time)) {
        grow(t);
        co_await nextFrame();
    }
}

void QmBaseHelper::onPointerClick(PointerEvent&) {
    // A click during a drag is ignored, since onBeginDrag() has already selected the handle.
    if (!isDrag) QmSceneRoot::singleton()->setSelectSubCtrl(this);
}

void QmBaseHelper::onBeginDrag(PointerEvent&) {
    // A second button or finger joins the drag that is under way, and must not open a second undo entry.
    if (isDrag || lacksTarget()) return;
    isDrag = true;
    const Ref<QmSceneRoot> root = QmSceneRoot::singleton();
    if (root->selectSubCtrl() != this) root->setSelectSubCtrl(this);
    // Called before the drag has changed the target, so that an undo can capture the old state.
    addUndo();
    root->tempSetSubCtrlVisible(false, this);
}

void QmBaseHelper::onEndDrag(PointerEvent&) {
    // The exchange lets one end through for each begin. An end without a begin, as when the target
    // was missing, does nothing.
    if (!std::exchange(isDrag, false)) return;
    addRedo();
    QmSceneRoot::singleton()->tempSetSubCtrlVisible(true, this);
    // The save runs on the application object, so it does not hang on this handle staying active.
    // An empty routine means there is nothing to start.
    if (const Routine save = workspace().auto_save()) QmApp::singleton()->startRoutine(save);
}

// These two only write to the log; they put no entry into the history.
void QmBaseHelper::addUndo() { Log::info("addUndo  ", this); }
void QmBaseHelper::addRedo() { Log::info("addRedo  ", this); }

void QmBaseHelper::onUpdateByCamera() {
    if (!active()) return;
    onFace2Camera();
    onSize2Camera();
    updateLine();
}

void QmBaseHelper::onFace2Camera() {
    if (const Ref<Transform> view = viewTransform()) transform()->setRotation(view->rotation());
}

void QmBaseHelper::onSize2Camera() { grow(1); }

void QmBaseHelper::grow(float fraction) {
    // The scale must be set before the lines, because getLineSize() reads it back. The fraction
    // thus enters the width twice: at 0.5 the icon has half its size and the lines a quarter of
    // their width. Hidden lines are included so that they fit once shown.
    transform()->setLocalScale(getSize(transform()) * fraction);
    for (const auto& line : getAllInChildren<LineRenderer>(Inactive::Include))
        line->widthMultiplier = fraction * getLineSize();
}

namespace {
// This is the length of the scale vector, so a parent of scale one, or no parent at all, gives the
// square root of 3, about 1.73.
float parentScale(const Transform& t) { return (t.parent() ? t.parent()->worldScale() : Vector3::one).length(); }
}  // namespace

Vector3 QmBaseHelper::getSize(const Ref<Transform>& t) {
    const Ref<Transform> view = viewTransform();
    // A parent scaled to zero would mean a division by zero, so the current scale is kept, as it
    // is without a camera.
    if (!view || parentScale(*t) == 0) return t->localScale();
    // Dividing by the parent's scale cancels it out. At distance 10 the factor before the
    // configured scale is 10 / 1.73 = 5.77 under a parent of scale 1 and 2.89 under one of scale
    // 2, which is the same size in the world.
    return Vector3::one * (distance(view->position(), t->position()) / parentScale(*t) *
                           QmConfig::singleton()->helperSize2CameraScale);
}

// Multiplying by the parent's scale undoes the division in getSize(), so the width depends on the
// distance to the camera and not on the parent.
float QmBaseHelper::getLineSize() const { return parentScale(*transform()) * transform()->localScale().x * 5; }

void QmBaseHelper::updateLine() {
    if (!lineTarget) return;
    if (const Ref<LineRenderer> line = find<LineRenderer>("line"))
        line->positions = {transform()->position(), lineTarget->position()};
}

void QmBaseHelper::styleLine(LineRenderer& line) {
    const Ref<QmConfig> config = QmConfig::singleton();
    line.setLayer(config->helperLayer());
    line.transform()->setLocalScale(Vector3::one);
    line.widthMultiplier = 1;
    line.startWidth = line.endWidth = config->helpLineWidth;
    line.startColor = line.endColor = config->helpLineColor;
    line.castShadows = false;
}

void QmBaseHelper::initLine(Ref<Transform> t) {
    // Stored before anything else because updateLine() reads it. A null target also removes the
    // line object, and a repeated call reuses the existing one.
    lineTarget = t;
    Ref<LineRenderer> line = find<LineRenderer>("line");
    if (!t) {
        if (line) NodusEx::destroyGO(line);
        return;
    }
    if (!line) line = SceneObject::create("line", transform())->add<LineRenderer>();
    styleLine(*line);
    // updateLine() writes world positions, so the line must not apply the handle's own transform
    // to them.
    line->useWorldSpace = true;
    line->setSharedMaterial(QmConfig::singleton()->helpLineMaterial);
    updateLine();
}

void QmBaseHelper::initLines(const SceneNode& node, const Ref<Transform>& t) {
    // Inactive handles count too, since init() leaves them hidden.
    for (const auto& handle : node.getAllInChildren<QmBaseHelper>(Inactive::Include)) handle->initLine(t);
}

void QmBaseHelper::describe(Class<QmBaseHelper>& c) {
    c.field("ctrlType", &QmBaseHelper::ctrlType);
    c.field("target", &QmBaseHelper::target);
    c.field("lineTarget", &QmBaseHelper::lineTarget);
    c.property("isDrag", &QmBaseHelper::isDrag);
}

}  // namespace mavu
