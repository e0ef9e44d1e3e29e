#pragma once

#include "engine/core/Type.h"

#include <optional>
#include <string_view>

namespace mavu {

// One line per key: its name here, and the name that the window system gives it.
// clang-format off
#define MAVU_KEYS(KEY) \
    KEY(A, "A") KEY(B, "B") KEY(C, "C") KEY(D, "D") KEY(E, "E") KEY(F, "F") KEY(G, "G") KEY(H, "H") KEY(I, "I") \
    KEY(J, "J") KEY(K, "K") KEY(L, "L") KEY(M, "M") KEY(N, "N") KEY(O, "O") KEY(P, "P") KEY(Q, "Q") KEY(R, "R") \
    KEY(S, "S") KEY(T, "T") KEY(U, "U") KEY(V, "V") KEY(W, "W") KEY(X, "X") KEY(Y, "Y") KEY(Z, "Z") \
    KEY(Alpha0, "0") KEY(Alpha1, "1") KEY(Alpha2, "2") KEY(Alpha3, "3") KEY(Alpha4, "4") \
    KEY(Alpha5, "5") KEY(Alpha6, "6") KEY(Alpha7, "7") KEY(Alpha8, "8") KEY(Alpha9, "9") \
    KEY(F1, "F1") KEY(F2, "F2") KEY(F3, "F3") KEY(F4, "F4") KEY(F5, "F5") KEY(F6, "F6") \
    KEY(F7, "F7") KEY(F8, "F8") KEY(F9, "F9") KEY(F10, "F10") KEY(F11, "F11") KEY(F12, "F12") \
    KEY(Space, "Space") KEY(Return, "Return") KEY(KeypadEnter, "Keypad Enter") KEY(Escape, "Escape") KEY(Tab, "Tab") \
    KEY(Backspace, "Backspace") KEY(Delete, "Delete") KEY(Insert, "Insert") KEY(Home, "Home") KEY(End, "End") \
    KEY(PageUp, "PageUp") KEY(PageDown, "PageDown") \
    KEY(LeftArrow, "Left") KEY(RightArrow, "Right") KEY(UpArrow, "Up") KEY(DownArrow, "Down") \
    KEY(Minus, "-") KEY(Equals, "=") KEY(LeftBracket, "[") KEY(RightBracket, "]") KEY(Backslash, "\\") \
    KEY(Semicolon, ";") KEY(Quote, "'") KEY(BackQuote, "`") KEY(Comma, ",") KEY(Period, ".") KEY(Slash, "/") \
    KEY(LeftShift, "Left Shift") KEY(RightShift, "Right Shift") KEY(LeftControl, "Left Ctrl") \
    KEY(RightControl, "Right Ctrl") KEY(LeftAlt, "Left Alt") KEY(RightAlt, "Right Alt")
// clang-format on

enum class KeyCode {
    None,
#define MAVU_KEY(name, label) name,
    MAVU_KEYS(MAVU_KEY)
#undef MAVU_KEY
};

/// The key with this enumerator name ("LeftArrow") or label ("Left"), in any case.
std::optional<KeyCode> keyByName(std::string_view name);

// There are more keys than the enumerators that know their names by themselves.
template <>
std::string enumName(KeyCode key);

template <>
struct Codec<KeyCode> {
    static void read(KeyCode& key, const Data& data, const ReadContext&);
    static Data write(KeyCode key) { return enumName(key); }
    static void remap(KeyCode&, const Remap&) {}
};

}  // namespace mavu
