/*
 * Array edits that work on a copy and return it. A parameter taken by value is that copy, so a
 * caller who is done with an array can move it in. Inclusive ranges become a start and a count,
 * `end - start + 1`, which `holds` checks before any iterator is formed; `Shift` clamps its
 * arguments instead. The short forms pass their work to a general one, so a change to `InsertAt`,
 * `RemoveAt` or `Shift` reaches them too.
 */
#pragma once

#include <algorithm>
#include <random>
#include <type_traits>
#include <vector>

namespace mavu {

/// Operations that give a new array and leave theirs alone. Ranges from `start` to `end` include both ends.
/// Positions outside the array are logged, and the array comes back unchanged.
class ArrayTools {
public:
    template <class T>
    using Array = std::vector<T>;
    // Keeps this parameter out of deduction, so `T` comes from the array alone. A string literal
    // can then be pushed onto an array of `std::string`.
    template <class T>
    using Value = const std::type_identity_t<T>&;

    template <class T, class... More>
    static Array<T> Concat(Array<T> first, const More&... arrays) {
        (first.insert(first.end(), arrays.begin(), arrays.end()), ...);
        return first;
    }

    /// `constructor` takes nothing, or the index.
    template <class Constructor>
    static auto Create(int count, Constructor constructor) {
        // The call inside `decltype` is not run; it just gives the element type. A count of zero
        // or less gives an empty array.
        Array<decltype(callWithIndex(constructor, 0))> array;
        for (int i = 0; i < count; ++i) array.push_back(callWithIndex(constructor, i));
        return array;
    }

    template <class T>
    static Array<T> InsertAt(Array<T> array, const Array<T>& values, int index) {
        // A count of 0 lets `index` equal the length, which appends.
        if (holds(array.size(), index, 0)) array.insert(array.begin() + index, values.begin(), values.end());
        return array;
    }
    template <class T>
    static Array<T> InsertAt(Array<T> array, Value<T> value, int index) {
        return InsertAt(std::move(array), Array<T>{value}, index);
    }
    template <class T>
    static Array<T> Push(const Array<T>& array, Value<T> value) {
        // The front is position 0, the end that `Pop` takes from; `PushLast` and `PopLast` work at
        // the other end.
        return InsertAt(array, value, 0);
    }
    template <class T>
    static Array<T> PushLast(const Array<T>& array, Value<T> value) {
        return InsertAt(array, value, length(array));
    }

    template <class T>
    static Array<T> RemoveAt(Array<T> array, int start, int count = 1) {
        if (holds(array.size(), start, count)) array.erase(array.begin() + start, array.begin() + start + count);
        return array;
    }
    template <class T>
    static Array<T> RemoveRange(const Array<T>& array, int start, int end) {
        // With `end` one below `start` the count is 0 and nothing is removed; a lower `end` is
        // logged.
        return RemoveAt(array, start, end - start + 1);
    }
    template <class T>
    static Array<T> Pop(const Array<T>& array, int count = 1) {
        return RemoveAt(array, 0, count);
    }
    template <class T>
    static Array<T> PopLast(const Array<T>& array, int count = 1) {
        // Taking more than there are makes the start negative, so `RemoveAt` logs it and removes
        // nothing.
        return RemoveAt(array, length(array) - count, count);
    }
    template <class T>
    static Array<T> Remove(Array<T> array, Value<T> value) {
        // Only the first match goes. Without one, `found` is `end()`, which must not be erased.
        if (const auto found = std::find(array.begin(), array.end(), value); found != array.end()) array.erase(found);
        return array;
    }
    template <class T>
    static Array<T> RemoveAll(Array<T> array, Value<T> value) {
        std::erase(array, value);
        return array;
    }

    /// Moves the block of `count` elements at `indice` by `decalage` places, as far as the array allows.
    template <class T>
    static Array<T> Shift(Array<T> array, int indice, int count, int decalage) {
        // On an empty array the first clamp would have an upper bound of -1, below its lower one,
        // which `std::clamp` does not allow.
        if (array.empty()) return array;
        const int start = std::clamp(indice, 0, length(array) - 1);
        count = std::clamp(count, 0, length(array) - start);
        // Limits the move to the room on either side. For a b c d e with `indice` 1, `count` 2 and
        // `decalage` 5, the room to the right is 5 - 2 - 1 = 2. The rotation then swaps b c with d
        // e and gives a d e b c.
        const int shift = std::clamp(decalage, -start, length(array) - count - start);
        const auto block = array.begin() + start;
        if (shift < 0) std::rotate(block + shift, block, block + count);
        if (shift > 0) std::rotate(block, block + count, block + count + shift);
        return array;
    }
    template <class T>
    static Array<T> Shl(const Array<T>& array, int indice) {
        // The first element has no room to its left and stays.
        return Shift(array, indice, 1, -1);
    }
    template <class T>
    static Array<T> Shr(const Array<T>& array, int indice) {
        return Shift(array, indice, 1, 1);
    }

    template <class T>
    static Array<T> SubArray(const Array<T>& source, int start, int end) {
        // A bad range gives the whole source, not an empty array.
        if (!holds(source.size(), start, end - start + 1)) return source;
        return Array<T>(source.begin() + start, source.begin() + end + 1);
    }

    template <class T>
    static Array<T> Shuffle(Array<T> array, int start, int end) {
        if (holds(array.size(), start, end - start + 1))
            std::shuffle(array.begin() + start, array.begin() + end + 1, ownGenerator());
        return array;
    }
    template <class T>
    static Array<T> Shuffle(const Array<T>& array) {
        // For an empty array the range is 0 to -1, a count of 0, which `holds` accepts.
        return Shuffle(array, 0, length(array) - 1);
    }

    /// Inserts `value` at `count` random places between the two elements, or also just outside them.
    template <class T>
    static Array<T> Sow(Array<T> array, Value<T> value, int count, int lowerBound, int upperBound, bool includeBounds) {
        // `first` and `last` are places to insert before, not elements. For bounds 0 and 2 they
        // are 1 and 2 without the bounds, the two gaps between the elements, and 0 and 3 with
        // them.
        const int first = includeBounds ? lowerBound : lowerBound + 1;
        const int last = std::max(first, includeBounds ? upperBound + 1 : upperBound);
        if (!holds(array.size(), first, last - first)) return array;
        std::minstd_rand generator = ownGenerator();
        // Each value sown makes the stretch one longer, so the last place moves along by `sown`.
        for (int sown = 0; sown < count; ++sown)
            array.insert(array.begin() + std::uniform_int_distribution(first, last + sown)(generator), value);
        return array;
    }
    template <class T>
    static Array<T> Sow(const Array<T>& array, Value<T> value, int count) {
        return Sow(array, value, count, 0, length(array) - 1, true);
    }

    /// `selectFunc` takes the element, or the element and its index.
    template <class T, class Select>
    static Array<T> Update(Array<T> array, Select selectFunc, int start, int end) {
        if (holds(array.size(), start, end - start + 1))
            for (int i = start; i <= end; ++i) array[i] = callWithIndex(selectFunc, i, array[i]);
        return array;
    }
    template <class T, class Select>
    static Array<T> Update(const Array<T>& array, Select selectFunc) {
        return Update(array, selectFunc, 0, length(array) - 1);
    }

private:
    template <class T>
    static int length(const Array<T>& array) {
        // Signed, so that `length(array) - 1` is -1 for an empty array and does not wrap round.
        return static_cast<int>(array.size());
    }

    // Prefers the form with the index where the function accepts both. The plain `auto` returns a
    // value, even from a function that gives a reference.
    template <class F, class... Element>
    static auto callWithIndex(F& function, int index, const Element&... element) {
        if constexpr (std::is_invocable_v<F&, const Element&..., int>)
            return function(element..., index);
        else
            return function(element...);
    }

    static bool holds(size_t length, int start, int count);
    /// Apart from the engine's generator, whose sequence it leaves alone.
    static std::minstd_rand ownGenerator();
};

}  // namespace mavu
