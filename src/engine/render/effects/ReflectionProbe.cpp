/*
 * Enters a probe in the shared roster while it is enabled, and takes it out when it is disabled.
 */
#include "engine/render/effects/ReflectionProbe.h"

#include "engine/render/pipeline/Rosters.h"

namespace mavu {

void ReflectionProbe::describe(Class<ReflectionProbe>& c) { c.field("cullingMask", &ReflectionProbe::cullingMask); }

void ReflectionProbe::onEnable() { rosters->probes.join(this); }

void ReflectionProbe::onDisable() { rosters->probes.leave(this); }

}  // namespace mavu
