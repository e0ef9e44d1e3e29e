/*
 * Hands the classes for tips, bubbles, clips and help buttons to the registry, so that callers
 * need none of their headers.
 */
#include "workspace/help/Register.h"

#include "workspace/help/QmOnHelp.h"
#include "workspace/help/QmVideoPanel.h"
#include "workspace/help/TipsBox.h"
#include "workspace/help/TipsBubbles.h"

namespace mavu {

void registerHelp() {
    registerClasses<TipsBox, TipsBoxDateCSVFile, TipsBoxHandler, TipsBox2, TipsBubbles, TipsBubblesHandler>();
    registerClasses<QmVideoPanel, QmVideoPlay, QmVideoPlayButton, QmOnHelp, __OnHelp>();
}

}  // namespace mavu
