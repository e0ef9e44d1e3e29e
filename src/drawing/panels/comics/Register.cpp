/*
 * Registers the classes of the comics panel through one call, registerComics.
 */
#include "drawing/panels/comics/Register.h"

#include "drawing/panels/comics/QmStripComicsPanel.h"
#include "drawing/panels/comics/Text2.h"

namespace mavu {

void registerComics() { registerClasses<Text2, StripComicsController, QmStripComicsPanel>(); }

}  // namespace mavu
