/*
 * Registers the browser panels' classes, among them QmFacePanel, which is declared beside
 * QmPosePanel2; a panel added to this folder needs its class in one of these lists to be
 * registered here.
 */
#include "workspace/browsers/Register.h"

#include "workspace/browsers/QmAnimationPanel2.h"
#include "workspace/browsers/QmColorPanel.h"
#include "workspace/browsers/QmHandPanel2.h"
#include "workspace/browsers/QmMaterialPanel2.h"
#include "workspace/browsers/QmMinMaxPanel.h"
#include "workspace/browsers/QmObjectPanel2.h"
#include "workspace/browsers/QmOutlinePanel2.h"
#include "workspace/browsers/QmPosePanel2.h"

namespace mavu {

void registerBrowsers() {
    registerClasses<QmMinMaxPanel, QmPosePanel2, QmHandPanel2, QmAnimationPanel2, QmFacePanel, QmOutlinePanel2>();
    registerClasses<QmObjectPanel2>();
    registerClasses<QmColorPanel, QmMaterialPanel2>();
}

}  // namespace mavu
