#pragma once

#include "tween/Tween.h"

// A terminal ends a builder's expression: it adds one property tween and gives the tween back. The families of
// terminals only describe a move and hand it to the builder's `add`, so that no caller compiles the property classes.

namespace mavu::tweening {

enum class Terminal { To, From, FromTo, By, Towards };
enum class Path { Straight, Direction, Spherical };

/// V is a value, or where a live end comes from.
template <class V>
struct Move {
    Terminal terminal;
    V value;
    V second{};  ///< The end of `FromTo`.
    Path path = Path::Straight;
    std::optional<float> velocity;  ///< With one, the tween lasts as long as the move takes.
    float reach = 0;                ///< How far `Towards` goes in the direction of `value`.
};

/// An object whose property of kind T is read at every step.
template <class T>
struct Source {
    TweenObject object;
};

template <class F>
using FunctionOf = std::function<std::invoke_result_t<F>()>;

template <class Builder, class T>
struct TerminalsOf {
    Tween to(T v) { return add({Terminal::To, v}); }
    Tween from(T v) { return add({Terminal::From, v}); }
    Tween fromTo(T f, T t) { return add({Terminal::FromTo, f, t}); }
    Tween by(T v) { return add({Terminal::By, v}); }

private:
    Tween add(const Move<T>& move) { return static_cast<Builder*>(this)->add(move); }
};

/// `to`, `from`, `fromTo` and `by` for each kind. The present value is read now, not when the tween starts.
template <class Builder, class... Kinds>
struct Terminals : TerminalsOf<Builder, Kinds>... {
    using TerminalsOf<Builder, Kinds>::to...;
    using TerminalsOf<Builder, Kinds>::from...;
    using TerminalsOf<Builder, Kinds>::fromTo...;
    using TerminalsOf<Builder, Kinds>::by...;
};

template <class Builder, class T>
struct MovesOf {
    Tween move(float velocity, float time, T dir, float delay) {
        paced(delay).Time(time);
        return add({Terminal::By, dir * time * velocity});
    }
    Tween moveTo(float velocity, T to, float delay) {
        paced(delay);
        return add({.terminal = Terminal::To, .value = to, .velocity = velocity});
    }
    /// Stops short of `to` or passes it.
    Tween moveTo(float velocity, float time, T to, float delay)
        requires(!std::is_arithmetic_v<T>)
    {
        paced(delay).Time(time);
        return add({.terminal = Terminal::Towards, .value = to, .reach = velocity * time});
    }
    Tween moveFrom(float velocity, T from, float delay) {
        paced(delay);
        return add({.terminal = Terminal::From, .value = from, .velocity = velocity});
    }
    Tween moveFromTo(float velocity, T from, T to, float delay) {
        paced(delay);
        return add({.terminal = Terminal::FromTo, .value = from, .second = to, .velocity = velocity});
    }
    Tween moveBy(float velocity, T offset, float delay) {
        builder().tween.Delay(delay);
        return add({.terminal = Terminal::By, .value = offset, .velocity = velocity});
    }

private:
    Builder& builder() { return *static_cast<Builder*>(this); }
    Tween add(const Move<T>& move) { return builder().add(move); }
    Tween paced(float delay) {
        if constexpr (requires { builder().warnOfDirection(); }) builder().warnOfDirection();
        return builder().tween.Delay(delay);
    }
};

/// Moves at `velocity` units a second. They replace the tween's time and delay.
template <class Builder, class... Kinds>
struct Moves : MovesOf<Builder, Kinds>... {
    using MovesOf<Builder, Kinds>::move...;
    using MovesOf<Builder, Kinds>::moveTo...;
    using MovesOf<Builder, Kinds>::moveFrom...;
    using MovesOf<Builder, Kinds>::moveFromTo...;
    using MovesOf<Builder, Kinds>::moveBy...;
};

}  // namespace mavu::tweening

// clang-format off
/// Four terminals that take fixed values along another path than the straight one.
#define MAVU_PATH_TERMINALS(T, path, to, from, fromTo, by) \
    Tween to(T v) { return add(tweening::Move<T>{tweening::Terminal::To, v, {}, tweening::Path::path}); } \
    Tween from(T v) { return add(tweening::Move<T>{tweening::Terminal::From, v, {}, tweening::Path::path}); } \
    Tween fromTo(T f, T t) { return add(tweening::Move<T>{tweening::Terminal::FromTo, f, t, tweening::Path::path}); } \
    Tween by(T v) { return add(tweening::Move<T>{tweening::Terminal::By, v, {}, tweening::Path::path}); }

/// `toName`, `fromName` and `fromToName`, which follow the same property of other objects.
#define MAVU_SOURCE_TERMINALS(T, path, Name) \
    Tween to##Name(TweenObject v) { return add(tweening::Move<tweening::Source<T>>{tweening::Terminal::To, {v}, {}, tweening::Path::path}); } \
    Tween from##Name(TweenObject v) { return add(tweening::Move<tweening::Source<T>>{tweening::Terminal::From, {v}, {}, tweening::Path::path}); } \
    Tween fromTo##Name(TweenObject f, TweenObject t) { return add(tweening::Move<tweening::Source<T>>{tweening::Terminal::FromTo, {f}, {t}, tweening::Path::path}); }

/// Three terminals that call functions for their ends at every step.
#define MAVU_FUNCTION_TERMINALS(path, to, from, fromTo) \
    template <std::invocable F> \
    Tween to(F v) { return add(tweening::Move<tweening::FunctionOf<F>>{tweening::Terminal::To, v, {}, tweening::Path::path}); } \
    template <std::invocable F> \
    Tween from(F v) { return add(tweening::Move<tweening::FunctionOf<F>>{tweening::Terminal::From, v, {}, tweening::Path::path}); } \
    template <std::invocable F> \
    Tween fromTo(F f, tweening::FunctionOf<F> t) { return add(tweening::Move<tweening::FunctionOf<F>>{tweening::Terminal::FromTo, f, t, tweening::Path::path}); }

/// A selector stores its choice in this builder and gives a copy.
#define MAVU_SELECTOR(name, field, value) auto name() { field = value; return *this; }
#define MAVU_PROPERTY(name) MAVU_SELECTOR(name, property, Property::name)
#define MAVU_CHANNEL(name) MAVU_SELECTOR(name, floatProperty, Property::name)
// clang-format on
