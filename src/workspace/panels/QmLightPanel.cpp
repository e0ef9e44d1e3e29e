/*
 * Edits one light, either a lamp or the sun, through controls that read their state from that
 * light and write changes straight back. The refresh handlers, whose names end in _updateUI, also
 * store several of the controls, which other handlers later enable, disable or hide; a refresh
 * therefore has to come before those are used. Flare and cookie cells are built once from light A,
 * and a cell's position in its list is the index that the light stores. While the panel shows, the
 * colour panel is made invisible.
 */
#include "workspace/panels/QmLightPanel.h"

#include "engine/render/Light.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RawImage.h"
#include "foundation/NodusEx.h"
#include "scene/objects/QmLight.h"
#include "scene/objects/QmSceneRoot.h"
#include "ui/binders/ButtonHandler.h"
#include "ui/binders/SliderHandler.h"
#include "ui/binders/ToggleHandler.h"
#include "workspace/browsers/QmColorPanel.h"

namespace mavu {
namespace {

constexpr const char* flaresPath = "view/buttons/flares";
constexpr const char* cookiesPath = "view/cookies";

// A cell that is switched off yields none, which is how the user removes a flare or a cookie: the
// third cell gives 2 when on.
int choiceOf(const Ref<Toggle>& cell) { return cell->isOn() ? cell->transform()->siblingIndex() : QmLight::none; }

/// Silently, or the group would switch another cell off and so take the choice back.
void showChoice(const Ref<Toggle>& cell, int index) {
    cell->setIsOnSilently(cell->transform()->siblingIndex() == index);
}

// The slider's parent is the whole row, label and all. The slider is null until its refresh
// handler has stored it.
void showRow(const Ref<Slider>& slider, bool shown) {
    if (slider) slider->transform()->parent()->setActive(shown);
}

}  // namespace

// Needs curQmLight to be set, as does nearly everything below; the Light sits on the same object.
Ref<Light> QmLightPanel::curLight() const { return curQmLight->get<Light>(); }

bool QmLightPanel::isSpot() const { return curLight()->type() == LightType::Spot; }

void QmLightPanel::onViewLoadComplete() {
    const Ref<QmLight> light = QmSceneRoot::singleton()->lightA();
    // A list that already has cells is left alone, or loading the view again would double them and
    // shift the indices. There must be an icon for each flare, since both are read by the same
    // index.
    if (const Ref<Transform> flares = find(flaresPath); flares->childCount() == 0)
        for (size_t i = 0; i < light->flares.size(); ++i)
            addCell(flares, light->flareIcons.at(i), "on_flare")->setName(concat(lightItemPrefab->name(), i));
    if (const Ref<Transform> cookies = find(cookiesPath); cookies->childCount() == 0)
        for (const Ref<Texture>& cookie : light->cookieTextures) addCell(cookies, cookie, "on_cookie");
}

// The handler is given by name, and has to be one of those registered in describe.
Ref<Toggle> QmLightPanel::addCell(const Ref<Transform>& list, const Ref<Texture>& picture, const std::string& handler) {
    const auto cell = NodusEx::instantiateEx<Toggle>(lightItemPrefab, list, false);
    // The group comes from the list itself, so flares and cookies are chosen independently of each
    // other.
    cell->setGroup(list->get<ToggleGroup>());
    for (const char* image : {"icon", "icon/on"}) cell->find<RawImage>(image)->setTexture(picture);
    cell->get<ToggleHandler>()->onValueChangedFunction = handler;
    return cell;
}

void QmLightPanel::onPanelVisible(bool v) {
    // Hidden, it has them all, so that every control is refreshed when it shows again.
    const bool forLamp = !v || curQmLight->isLamp(), forSun = !v || !curQmLight->isLamp();
    for (const char* list : {flaresPath, cookiesPath}) find(list)->setActive(forSun);
    // For a lamp that is showing, forLamp is true and forSun false: range, angle and type appear,
    // while flares, cookies and the cookie size do not.
    showRow(cookieSizeSlider, forSun);
    showRow(rangeSlider, forLamp);
    showRow(spotAngleSlider, forLamp);
    if (typeToggle) typeToggle->setActive(forLamp);

    const auto colors = QmColorPanel::singleton();
    // The binding's target is dropped only on closing; while this panel shows, it is left as it
    // was.
    if (!v) colors->get<UIPanelBinding>()->target = nullptr;
    const auto group = colors->get<CanvasGroup>();
    // Hidden by its canvas group and not deactivated, so the colour panel stays alive underneath.
    // Alpha alone would leave it catching touches, hence the other two settings.
    group->setAlpha(v ? 0 : 1);
    group->setInteractable(!v);
    group->setBlocksRaycasts(!v);
}

void QmLightPanel::on_flare_updateUI(Ref<Toggle> t) { showChoice(t, curQmLight->flareIndex); }

void QmLightPanel::on_flare(Ref<Toggle> t) {
    // The index is stored first, as updateFlare takes no argument and works from the light's own
    // state.
    curQmLight->flareIndex = choiceOf(t);
    curQmLight->updateFlare();
}

void QmLightPanel::on_cookie_updateUI(Ref<Toggle> t) { showChoice(t, curQmLight->cookieIndex); }

void QmLightPanel::on_cookie(Ref<Toggle> t) {
    curQmLight->cookieIndex = choiceOf(t);
    // A size means nothing without a cookie, so the slider follows the cell's state.
    cookieSizeSlider->setInteractable(t->isOn());
    curQmLight->updateCookie();
}

void QmLightPanel::on_cookieSize_updateUI(Ref<Slider> s) {
    cookieSizeSlider = s;
    s->setInteractable(curQmLight->cookieIndex != QmLight::none);
    s->setValue(curLight()->cookieSize());
}

void QmLightPanel::on_cookieSize(Ref<Slider> s) { curLight()->setCookieSize(s->value()); }

void QmLightPanel::on_shadow_updateUI(Ref<StateButtonHandler> b) {
    // Any kind of shadow counts as on. Switching it off and on again gives hard shadows, whatever
    // kind there was before.
    b->setStateIgnoreMessage(curLight()->shadows() != LightShadows::None);
}

void QmLightPanel::on_shadow(Ref<StateButtonHandler> b) {
    curLight()->setShadows(b->state() ? LightShadows::Hard : LightShadows::None);
}

void QmLightPanel::on_shadowPlane_updateUI(Ref<StateButtonHandler> b) {
    // The ground belongs to the scene and not to the light, so this button shows the same state
    // for every light.
    b->setStateIgnoreMessage(QmSceneRoot::singleton()->ground()->activeSelf());
}

void QmLightPanel::on_shadowPlane(Ref<StateButtonHandler> b) {
    QmSceneRoot::singleton()->ground()->setActive(b->state() != 0);
}

void QmLightPanel::on_type_updateUI(Ref<Toggle> t) { (typeToggle = t)->setIsOn(isSpot()); }

void QmLightPanel::on_type(Ref<Toggle> t) {
    // A lamp is either a spot or a point light, so a toggle is enough to hold the choice.
    curLight()->setType(t->isOn() ? LightType::Spot : LightType::Point);
    // Only a spot has an angle; the slider is greyed out for a point light, but keeps its row.
    spotAngleSlider->setInteractable(isSpot());
}

void QmLightPanel::on_range_updateUI(Ref<Slider> s) { (rangeSlider = s)->setValue(curLight()->range()); }

void QmLightPanel::on_range(Ref<Slider> s) { curLight()->setRange(s->value()); }

void QmLightPanel::on_spotAngle_updateUI(Ref<Slider> s) {
    spotAngleSlider = s;
    s->setInteractable(isSpot());
    s->setValue(curLight()->spotAngle());
}

void QmLightPanel::on_spotAngle(Ref<Slider> s) { curLight()->setSpotAngle(s->value()); }

void QmLightPanel::describe(Class<QmLightPanel>& c) {
    using P = QmLightPanel;
    c.base<TBasePanelSingleton>();
    c.field("lightItemPrefab", &P::lightItemPrefab);
    c.handler("onViewLoadComplete", &P::onViewLoadComplete);
    c.handler("onPanelVisible", &P::onPanelVisible);
    c.handler("on_flare_updateUI", &P::on_flare_updateUI);
    c.handler("on_flare", &P::on_flare);
    c.handler("on_cookie_updateUI", &P::on_cookie_updateUI);
    c.handler("on_cookie", &P::on_cookie);
    c.handler("on_cookieSize_updateUI", &P::on_cookieSize_updateUI);
    c.handler("on_cookieSize", &P::on_cookieSize);
    c.handler("on_shadow_updateUI", &P::on_shadow_updateUI);
    c.handler("on_shadow", &P::on_shadow);
    c.handler("on_shadowPlane_updateUI", &P::on_shadowPlane_updateUI);
    c.handler("on_shadowPlane", &P::on_shadowPlane);
    c.handler("on_type_updateUI", &P::on_type_updateUI);
    c.handler("on_type", &P::on_type);
    c.handler("on_range_updateUI", &P::on_range_updateUI);
    c.handler("on_range", &P::on_range);
    c.handler("on_spotAngle_updateUI", &P::on_spotAngle_updateUI);
    c.handler("on_spotAngle", &P::on_spotAngle);
    // The start and end of a drag need no work, since on_range and on_spotAngle write each value
    // as it arrives.
    for (const char* name : {"on_range_begin", "on_range_end", "on_spotAngle_begin", "on_spotAngle_end"})
        c.handler(name, &P::ignore);
}

}  // namespace mavu
