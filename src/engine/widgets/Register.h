#pragma once

namespace mavu {

/// Registers the classes of the user interface, and its events and layout with the frame.
void registerWidgets();

}  // namespace mavu
