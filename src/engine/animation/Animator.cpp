/*
 * Binding turns the paths in the clips into channels, one for each node and property, and gives
 * each layer tables that lead from a channel to a clip's track. Evaluation then works by index
 * alone: it starts from the rest values, moves the playheads, blends each layer over the result of
 * those below it and writes the nodes at the end. Binding happens once, on creation or at the
 * first call that needs it, and the tables are not rebuilt afterwards. Enabled animators are
 * evaluated each frame through a shared roster.
 */
#include "engine/animation/Animator.h"

#include "engine/core/World.h"

namespace mavu {
namespace {

using Property = AnimationTrack::Property;

Global<Roster<Animator>> animators;

Vector4 read(const Transform& node, Property property) {
    if (property == Property::Rotation) return asVector(node.localRotation());
    return {property == Property::Position ? node.localPosition() : node.localScale(), 0};
}

void write(Transform& node, Property property, Vector4 value) {
    if (property == Property::Rotation)
        node.setLocalRotation(asQuaternion(value));
    else if (property == Property::Position)
        node.setLocalPosition(value.xyz());
    else
        node.setLocalScale(value.xyz());
}

// The added slash keeps matches to whole path parts: "arm" lets "arm/hand" through but not
// "armour".
bool isMasked(const std::vector<std::string>& mask, const std::string& path) {
    return mask.empty() || std::ranges::any_of(mask, [&](const std::string& top) {
               return path == top || path.starts_with(top + "/");
           });
}

}  // namespace

// Channels are gathered over all layers before the first layer is bound, because bindLayer sizes
// its track tables by the final number of channels.
void Animator::bind() {
    if (std::exchange(isBound, true)) return;
    std::map<std::pair<std::string, int>, int> channelOf;
    for (const AnimatorLayer& layer : layers) {
        for (const AnimatorState& state : layer.states) {
            if (!state.clip) continue;
            for (const AnimationTrack& track : state.clip->tracks) {
                std::pair key{track.path, int(track.property)};
                // Clips that key the same property of a node share one channel, so its rest value
                // is read once, before any evaluation has written to the node.
                if (channelOf.contains(key)) continue;
                // A path that leads to no node gets no channel, and the tracks that name it are
                // then passed over.
                if (Ref<Transform> node = find(track.path)) {
                    channelOf[key] = int(channels.size());
                    channels.push_back({node, track.property, read(*node, track.property)});
                }
            }
        }
    }
    for (const AnimatorLayer& layer : layers) {
        bound.push_back(bindLayer(layer, channelOf));
        // The layer was just pushed, so its index is the size less one. A default name that
        // matches no state gives -1, which becomes 0, the first state.
        if (!layer.states.empty())
            bound.back().now.state = std::max(0, stateIndex(layer.defaultState, int(bound.size()) - 1));
    }
}

Animator::BoundLayer Animator::bindLayer(const AnimatorLayer& layer,
                                         const std::map<std::pair<std::string, int>, int>& channelOf) const {
    BoundLayer result;
    for (const auto& [key, channel] : channelOf)
        if (isMasked(layer.mask, key.first)) result.channels.push_back(channel);
    for (const AnimatorState& state : layer.states) {
        BoundState& entry = result.states.emplace_back(BoundState{std::vector(channels.size(), -1)});
        if (!state.clip) continue;
        // A pose with its only key at 0 has no length and keeps the default of 1, so advance never
        // divides by zero.
        if (const float length = state.clip->length(); length > 0) entry.length = length;
        for (int i = 0; const AnimationTrack& track : state.clip->tracks) {
            // If two tracks of a clip key the same property, the later one overwrites the earlier
            // in the table.
            if (auto found = channelOf.find({track.path, int(track.property)}); found != channelOf.end())
                entry.tracks[found->second] = i;
            ++i;
        }
    }
    return result;
}

float Animator::getFloat(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

int Animator::layerIndex(std::string_view name) const {
    const auto found = std::ranges::find(layers, name, &AnimatorLayer::name);
    return found == layers.end() ? -1 : int(found - layers.begin());
}

bool Animator::hasLayer(int layer) const {
    if (layer >= 0 && layer < int(isBound ? bound.size() : layers.size())) return true;
    Log::warning("no animator layer ", layer, "  in ", this);
    return false;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (hasLayer(layer)) layers[layer].weight = clamp01(weight);
}

int Animator::stateIndex(std::string_view state, int layer) const {
    if (layer < 0 || layer >= int(layers.size())) return -1;
    const auto& states = layers[layer].states;
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    return found == states.end() ? -1 : int(found - states.begin());
}

void Animator::crossFade(std::string_view state, float transition, int layer, float normalizedTime) {
    bind();
    if (!hasLayer(layer)) return;
    const int index = stateIndex(state, layer);
    if (index < 0) return Log::warning("no animator state \"", state, "\"  in ", this);

    BoundLayer& playing = bound[layer];
    // The old playhead moves to `before` and goes on running during the fade. A layer remembers
    // just one earlier state, so a new fade leaves from the state that the last one was heading
    // for.
    playing.before = std::exchange(playing.now, {index, std::isfinite(normalizedTime) ? normalizedTime : 0});
    // With a transition of 0.25 out of a state 2 seconds long, the fade takes 0.5 seconds.
    playing.fadeSeconds = transition * playing.states[playing.before.state].length;
    // Without a duration the fade counts as finished at once, which also keeps evaluate from
    // dividing by zero.
    playing.fade = playing.fadeSeconds > 0 ? 0 : 1;
}

std::string Animator::currentState(int layer) {
    bind();
    return hasLayer(layer) && bound[layer].now.state >= 0 ? layers[layer].states[bound[layer].now.state].name : "";
}

float Animator::normalizedTime(int layer) {
    bind();
    return hasLayer(layer) ? float(bound[layer].now.time) : 0;
}

// Time is kept in clip lengths: 0.1 seconds at a speed of 1.5 move a clip of 2 seconds on by
// 0.075. A parameter that is named but not set reads as 0, and the state stands still.
void Animator::advance(int layer, Playhead& playhead, float seconds) const {
    const std::string& parameter = layers[layer].states[playhead.state].speedParameter;
    playhead.time +=
        seconds * (parameter.empty() ? 1 : getFloat(parameter)) / bound[layer].states[playhead.state].length;
}

Vector4 Animator::sample(int layer, const Playhead& playhead, int channel) const {
    const AnimatorState& state = layers[layer].states[playhead.state];
    const BoundState& binding = bound[layer].states[playhead.state];
    const int track = binding.tracks[channel];
    if (track < 0 || !state.clip) return channels[channel].rest;
    // Subtracting the floor wraps in both directions: 2.25 becomes 0.25, and -0.25 becomes 0.75.
    // Without looping the time runs on, and the track holds its first or last key.
    const double phase = state.loop ? playhead.time - std::floor(playhead.time) : playhead.time;
    return state.clip->tracks[track].sample(float(phase) * binding.length);
}

void Animator::evaluate(float seconds) {
    bind();
    seconds *= timeScale;
    values.clear();
    // Starting from rest each time keeps the result free of what earlier frames wrote to the
    // nodes.
    for (const Channel& channel : channels) values.push_back(channel.rest);

    for (int i = 0; i < int(bound.size()); ++i) {
        BoundLayer& layer = bound[i];
        if (layer.now.state < 0) continue;
        advance(i, layer.now, seconds);
        if (layer.fade < 1) {
            advance(i, layer.before, seconds);
            // The absolute value lets a fade finish when time runs backwards as well. At speed 0
            // it stands still.
            layer.fade += std::abs(seconds) / layer.fadeSeconds;
        }
        const float weight = i == 0 ? 1 : layers[i].weight;
        // This comes after the playheads have moved, so a layer without weight keeps its time and
        // its fade going.
        if (weight <= 0) continue;
        for (int channel : layer.channels) {
            const Property property = channels[channel].property;
            Vector4 value = sample(i, layer.now, channel);
            if (layer.fade < 1)
                value = AnimationTrack::blend(property, sample(i, layer.before, channel), value, layer.fade);
            // The layer mixes with what lower layers left: 10 below and 20 here at weight 0.25
            // give 12.5.
            values[channel] = AnimationTrack::blend(property, values[channel], value, weight);
        }
    }
    // A channel whose node is gone is skipped but keeps its slot, since the layers refer to
    // channels by index.
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].node) write(*channels[i].node, channels[i].property, values[i]);
}

void Animator::onEnable() { animators->join(this); }
void Animator::onDisable() { animators->leave(this); }

void Animator::evaluateAll() {
    animators->forEach([](Animator& animator) { animator.evaluate(Time::delta()); });
}

void AnimatorState::describe(Class<AnimatorState>& c) {
    c.field("name", &AnimatorState::name);
    c.field("clip", &AnimatorState::clip);
    c.field("loop", &AnimatorState::loop);
    c.field("speedParameter", &AnimatorState::speedParameter);
}

void AnimatorLayer::describe(Class<AnimatorLayer>& c) {
    c.field("name", &AnimatorLayer::name);
    c.field("weight", &AnimatorLayer::weight);
    c.field("mask", &AnimatorLayer::mask);
    c.field("defaultState", &AnimatorLayer::defaultState);
    c.field("states", &AnimatorLayer::states);
}

void Animator::describe(Class<Animator>& c) {
    c.field("layers", &Animator::layers);
    c.field("parameters", &Animator::parameters);
    c.field("speed", &Animator::speed, &Animator::setSpeed);
    // These two have a getter only and report the first layer; reading them binds the animator if
    // needed.
    c.property("state", [](Animator& animator) { return animator.currentState(); });
    c.property("normalizedTime", [](Animator& animator) { return animator.normalizedTime(); });
}

}  // namespace mavu
