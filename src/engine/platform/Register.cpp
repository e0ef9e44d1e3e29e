/*
 * Ties message delivery and input to their stages of the frame, as callbacks of `World`.
 */
#include "engine/platform/Register.h"

#include "engine/core/World.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/HostChannel.h"

namespace mavu {

void registerPlatform() {
    World::on(Stage::HostMessages, HostChannel::deliver);
    World::on(Stage::Input, InputFeed::advance);
}

}  // namespace mavu
