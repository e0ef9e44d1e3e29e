#pragma once

#include <unordered_map>

#include "tween/Tween.h"

namespace mavu {

/// Running tweens, at most one for each id, advanced together in the order in which they came.
class Tweener {
public:
    /// False, and nothing happens, while the id is held.
    bool addTween(const Tween& t);
    /// Gives the tween that held the id, untouched, or none.
    Tween addTweenRemoveLast(const Tween& t);
    /// A tween without a delay starts at once.
    static void start(const Tween& t);

    /// Both go by id, mark a tween as finished by force and run no `onComplete`.
    bool removeTween(const Tween& t);
    bool removeById(const TweenObject& id);
    /// Leaves the tweens as they are.
    void removeAll();

    bool empty() const { return _tweenDict.empty(); }
    bool hasTween(const TweenObject& id) const { return id.key() && _tweenDict.contains(id.key()); }
    bool hasTween(const Tween& t) const { return _tweenDict.contains(t->id.key()); }
    /// None for an id that is not held.
    Tween getTween(const TweenObject& id) const;
    void printTweens() const;

    /// Steps every tween, then runs the `onUpdate` chains, then drops and completes those that are over.
    /// Actions may add and remove tweens; one that is added is first stepped by the next update.
    void update(float deltaTime);

private:
    struct Entry {
        uintptr_t key;
        Tween tween;  ///< None once it was taken out.
    };

    Tween take(uintptr_t key);
    void step(size_t index, const Entry& entry, float deltaTime);
    void complete(const Entry& entry);
    void closeGaps();

    std::vector<Entry> entries;
    std::unordered_map<uintptr_t, size_t> _tweenDict;  ///< From id to the place in `entries`.
    std::vector<Tween> updateList;
    std::vector<Entry> removeList;
    bool isUpdating = false;
};

}  // namespace mavu
