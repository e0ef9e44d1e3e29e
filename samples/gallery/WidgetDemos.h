#pragma once

namespace mavu {

/// The small components that put the toolkit's widgets to work in the gallery.
void registerWidgetDemos();

}  // namespace mavu
