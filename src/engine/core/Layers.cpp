/*
 * Turns a layer given in scene data as a name or a number into its index, and refuses what a
 * 32-bit LayerMask could not hold.
 */
#include "engine/core/Layers.h"

namespace mavu {

int Layer::named(std::string_view name) {
    static const std::map<std::string_view, int> layers{
        {"Default", Default},     {"UI", UI},         {"helper", Helper}, {"outline", Outline}, {"scene", Scene},
        {"watermark", Watermark}, {"comics", Comics}, {"marks", Marks},   {"preview", Preview}, {"paper", Paper}};
    auto found = layers.find(name);
    return found == layers.end() ? -1 : found->second;
}

int Layer::read(const Data& data) {
    const int layer = data.isNumber() ? data.asInt() : named(data.asText());
    // An unknown name arrives as -1, so one range test refuses it together with numbers such as
    // 32.
    if (layer < 0 || layer > 31) data.fail("unknown layer " + data.asText());
    return layer;
}

}  // namespace mavu
