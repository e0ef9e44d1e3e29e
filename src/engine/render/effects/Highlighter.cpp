/*
 * Keeps the enabled highlighters in a shared roster and holds one renderer filter for all of them.
 */
#include "engine/render/effects/Highlighter.h"

#include "engine/render/pipeline/Rosters.h"

namespace mavu {
namespace {

Global<std::function<bool(Renderer&)>> rendererFilter;

}  // namespace

void Highlighter::describe(Class<Highlighter>& c) {
    c.field("color", &Highlighter::color);
    c.field("width", &Highlighter::width);
}

void Highlighter::setRendererFilter(std::function<bool(Renderer&)> filter) { *rendererFilter = std::move(filter); }

// An empty function counts as no filter, so setting one lets every renderer take part again.
bool Highlighter::accepts(Renderer& renderer) { return !*rendererFilter || (*rendererFilter)(renderer); }

void Highlighter::onEnable() { rosters->highlighters.join(this); }

void Highlighter::onDisable() { rosters->highlighters.leave(this); }

}  // namespace mavu
