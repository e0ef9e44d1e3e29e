/*
 * Registers the shared settings object when it is created and lists its fields by name in the
 * class description; their default values stand in the header.
 */
#include "scene/bridge/QmConfig.h"

#include "engine/platform/Desktop.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace mavu {

void QmConfig::onCreate() {
    // QmHideModel reads gentlemanMode through the singleton in its own onCreate, so this has to
    // have run by then.
    registerSingleton();
    // A missing material is only reported; creation goes on.
    FAILED_IF(helpLineMaterial == null);
    Log::info(Desktop::language());
}

void QmConfig::describe(Class<QmConfig>& c) {
    c.base<TSingleton>();
    c.field("handIconPrefab", &QmConfig::handIconPrefab);
    c.field("helperSize2CameraScale", &QmConfig::helperSize2CameraScale);
    c.field("helpLineMaterial", &QmConfig::helpLineMaterial);
    c.field("helpLineWidth", &QmConfig::helpLineWidth);
    c.field("helpLineColor", &QmConfig::helpLineColor);
    c.field("showHelperName", &QmConfig::showHelperName);
    c.field("noZShader", &QmConfig::noZShader);
    c.field("resourceURL", &QmConfig::resourceURL);
    c.field("userName", &QmConfig::userName);
    c.field("gentlemanMode", &QmConfig::gentlemanMode);
    c.field("pcMode", &QmConfig::pcMode);
    c.field("optimize", &QmConfig::optimize);
    c.field("rotationMoveScale", &QmConfig::rotationMoveScale);
    c.field("selectorIcon", &QmConfig::selectorIcon);
    c.field("selectorIconMat", &QmConfig::selectorIconMat);
}

}  // namespace mavu
