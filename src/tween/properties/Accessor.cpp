/*
 * Finds an object's field by name and accepts it only if it is writable and its type matches
 * exactly, so a float field refuses a double.
 */
#include "tween/properties/Accessor.h"

#include "engine/core/Log.h"

namespace mavu {

const Field* tweenableField(const TweenObject& object, std::string_view name) {
    const Field* field = object ? object.instance().info->field(name) : nullptr;
    return field && field->writable() ? field : nullptr;
}

bool holdsKind(const Field& field, const std::type_info& kind, const TweenObject& object) {
    return !failedIf(field.type->id != kind, "the property is of another kind, property=", field.name,
                     "  _target=", object);
}

}  // namespace mavu
