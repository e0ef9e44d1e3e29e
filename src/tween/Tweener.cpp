/*
 * Steps running tweens in order of arrival, with a map that leads from each id to its slot in the
 * list. Taking a tween out frees its id but only empties the slot, so indexes stay valid while
 * actions add and remove tweens during an update. Updates and completions are gathered during the
 * stepping and run after it, and the empty slots are closed last.
 */
#include "tween/Tweener.h"

#include "engine/core/Log.h"

namespace mavu {

bool Tweener::addTween(const Tween& t) {
    if (hasTween(t)) return false;
    addTweenRemoveLast(t);
    return true;
}

Tween Tweener::addTweenRemoveLast(const Tween& t) {
    const uintptr_t key = t->id.key();
    Tween last = take(key);
    _tweenDict[key] = entries.size();
    entries.push_back({key, t});
    // Starts only after it is stored, so that a start action can already find, replace or remove
    // it by id.
    start(t);
    return last;
}

void Tweener::start(const Tween& t) {
    if (t._start(0)) t._startHandle();
}

Tween Tweener::take(uintptr_t key) {
    auto found = _tweenDict.extract(key);
    return found ? std::exchange(entries[found.mapped()].tween, {}) : Tween();
}

bool Tweener::removeTween(const Tween& t) {
    if (!take(t->id.key())) return false;
    t.finish();
    return true;
}

bool Tweener::removeById(const TweenObject& id) {
    if (!hasTween(id)) return false;
    take(id.key()).finish();
    return true;
}

void Tweener::removeAll() {
    _tweenDict.clear();
    // The slots stay in place, as an update may be walking through them; the next closeGaps erases
    // them.
    for (Entry& entry : entries) entry.tween = {};
}

Tween Tweener::getTween(const TweenObject& id) const {
    auto found = _tweenDict.find(id.key());
    return found == _tweenDict.end() ? Tween() : entries[found->second].tween;
}

void Tweener::printTweens() const {
    for (const Entry& entry : entries)
        if (entry.tween) Log::info("target=", entry.tween->target);
}

void Tweener::update(float deltaTime) {
    // A nested call from an action would walk and clear the lists that the outer update is still
    // using.
    if (FAILED_IF(isUpdating)) return;
    isUpdating = true;

    // The count is fixed beforehand, so tweens added by actions wait for the next update.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        // A copy, because an action that adds a tween can make the vector reallocate.
        const Entry entry = entries[i];
        if (!entry.tween) continue;
        // After a failed step the tween is dropped, but only if its slot is still filled;
        // otherwise the key may already belong to a newer tween.
        if (!guarded([&] { step(i, entry, deltaTime); }) && entries[i].tween) take(entry.key);
    }
    for (const Tween& tween : updateList) guarded([&] { tween._updateHandle(); });
    for (const Entry& entry : removeList) complete(entry);

    updateList.clear();
    removeList.clear();
    closeGaps();
    isUpdating = false;
}

void Tweener::step(size_t index, const Entry& entry, float deltaTime) {
    const Tween& t = entry.tween;
    if (t->target.dead() || t.isForceFinished()) return removeList.push_back(entry);

    if (t.isDelaying() && t._start(deltaTime)) {
        t._startHandle();
        if (!entries[index].tween) return;  // Its own start action removed or replaced it.
    }
    if (!t._animate(deltaTime)) {
        if (!t->onUpdate.empty()) updateList.push_back(t);
    } else if (t._finished()) {
        removeList.push_back(entry);
    }
}

void Tweener::complete(const Entry& entry) {
    // An earlier action of this update may have played another tween under the id; that one stays.
    auto held = _tweenDict.find(entry.key);
    if (held == _tweenDict.end())
        Log::error("_tweenDict.Remove(t.id) == false  t.id=", entry.tween->id);
    else if (entries[held->second].tween == entry.tween)
        take(entry.key);
    // The id is free by now, so a completion action can play a new tween under it without being
    // refused.
    guarded([&] { entry.tween._completeHandle(); });
}

void Tweener::closeGaps() {
    // Each filled slot has exactly one id in the map, so equal sizes mean no gaps. With slots A,
    // empty, C the sizes are 3 and 2; C moves from index 2 to 1 and its map entry is rewritten.
    if (entries.size() == _tweenDict.size()) return;
    std::erase_if(entries, [](const Entry& entry) { return !entry.tween; });
    for (size_t i = 0; i < entries.size(); ++i) _tweenDict[entries[i].key] = i;
}

}  // namespace mavu
