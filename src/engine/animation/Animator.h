#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace mavu {

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    bool loop = true;
    std::string speedParameter;  ///< The float that multiplies its speed; empty for none.

    static void describe(Class<AnimatorState>& c);
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;               ///< 0 to 1. The first layer always counts in full.
    std::vector<std::string> mask;  ///< Paths of the nodes that it moves, with all below them; empty for every node.
    std::string defaultState;       ///< Empty for the first.
    std::vector<AnimatorState> states;

    static void describe(Class<AnimatorLayer>& c);
};

/// Plays clips on the nodes below it, one state a layer, upper layers over lower ones. Every frame, seen or not and
/// also at speed 0, it writes each property that any of its clips keys: the rest value where the present clip has none.
class Animator : public Component {
public:
    /// Read when the animator is first used; later changes go through the functions below.
    std::vector<AnimatorLayer> layers;
    std::map<std::string, float> parameters;

    float speed() const { return timeScale; }
    void setSpeed(float speed) { timeScale = speed; }
    /// 0 for an unknown one.
    float getFloat(const std::string& name) const;
    void setFloat(const std::string& name, float value) { parameters[name] = value; }

    /// -1 for an unknown name. Calls with such an index warn and change nothing.
    int layerIndex(std::string_view name) const;
    void setLayerWeight(int layer, float weight);

    /// Switches a layer to a state. `transition` is in lengths of the present state; 0 shows at the next evaluation.
    /// An unknown state warns and changes nothing.
    void crossFade(std::string_view state, float transition = 0, int layer = 0, float normalizedTime = 0);
    /// The state that the layer is in or is fading to; empty for none.
    std::string currentState(int layer = 0);
    /// In lengths of that state. It counts on past 1 and below 0.
    float normalizedTime(int layer = 0);

    /// Advances by `seconds` times its speed and writes the nodes. The engine does this every frame.
    void evaluate(float seconds = 0);

    static void evaluateAll();
    static void describe(Class<Animator>& c);

protected:
    void onCreate() override { bind(); }
    void onEnable() override;
    void onDisable() override;

private:
    /// One keyed property of one node.
    struct Channel {
        Ref<Transform> node;
        AnimationTrack::Property property;
        Vector4 rest;
    };
    struct BoundState {
        std::vector<int> tracks;  ///< For each channel the clip's track, or -1.
        float length = 1;
    };
    struct Playhead {
        int state = -1;
        double time = 0;  ///< Normalized.
    };
    struct BoundLayer {
        std::vector<int> channels;  ///< Those that its mask lets through.
        std::vector<BoundState> states;
        Playhead now, before;
        float fade = 1, fadeSeconds = 0;  ///< `fade` runs from 0, all `before`, to 1.
    };

    void bind();
    BoundLayer bindLayer(const AnimatorLayer& layer, const std::map<std::pair<std::string, int>, int>& channelOf) const;
    bool hasLayer(int layer) const;
    int stateIndex(std::string_view state, int layer) const;
    void advance(int layer, Playhead& playhead, float seconds) const;
    Vector4 sample(int layer, const Playhead& playhead, int channel) const;

    float timeScale = 1;
    bool isBound = false;
    std::vector<Channel> channels;
    std::vector<BoundLayer> bound;
    std::vector<Vector4> values;
};

}  // namespace mavu
