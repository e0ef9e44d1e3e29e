/*
 * Turns a move description into a property object: the terminal picks which ends are set, then the
 * property is handed to the tween.
 */
#pragma once

#include "tween/builders/Terminals.h"

namespace mavu::tweening {

/// Makes a property tween with fixed ends from `arguments`, sets its ends and adds it.
template <class P, class T, class... Arguments>
Tween addMove(const Tween& tween, const Move<T>& move, const Arguments&... arguments) {
    auto property = std::make_unique<P>(arguments...);
    switch (move.terminal) {
        case Terminal::To: property->To(move.value); break;
        case Terminal::From: property->From(move.value); break;
        case Terminal::FromTo: property->FromTo(move.value, move.second); break;
        case Terminal::By: property->By(move.value); break;
        // Becomes a relative move of length reach, worked out from the current value now: from (0,
        // 0) towards (3, 4) with reach 10 it is By (6, 8).
        case Terminal::Towards:
            if constexpr (requires(T v) { (v - v).normalized(); })
                property->By((move.value - property->currValue()).normalized() * move.reach);
    }
    return move.velocity ? tween.addPropertyAndSetTime(std::move(property), *move.velocity)
                         : tween.addProperty(std::move(property));
}

}  // namespace mavu::tweening
