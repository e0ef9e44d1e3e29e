#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

/// Scenes and screens as YAML. A file holds one node, or for `loadScene` a list of them. A node:
///
///     name: mainPanel_0
///     layer: UI                    # children inherit it; also `tag` and `active`
///     RectTransform: {...}         # keys with a capital are components, in order; a Transform class comes first
///     Image: {color: $color.card}  # "$a.b" is a value of assets/theme.yaml; "-$a.b" its negative
///     CanvasGroup:                 # all defaults
///     ButtonHandler#2: {...}       # a second one of a class
///     Toggle: {graphic: icon/on}   # an object or component by path: "a/b", "../c", "." or, from the top, "/ui/x"
///     Spawner: {model: "asset:screens/row"}      # a file as an inert template
///     MeshRenderer: {mesh: cube}   # assets go to their loader (see Resources)
///     children:
///       - include: screens/other   # the node of another file; further keys override it
///       - use: iconButton          # a template of assets/templates/*.yaml
///         name: _undo
///         icon: undo               # its parameters
///         Image: {enabled: false}  # merged into the template's component, or added
///         remove: [Button]         # drops components
///         at:                      # the same for its descendants
///           icon: {Image: {color: $color.danger}}
///         children: [...]          # appended, below the template's `slot` if it names one
///       - include: screens/late    # a live object made at the start of the frame after the first one, or
///         later: true              # at once when something looks for it (see `buildWaiting`)
///       - use: swatch
///         each: [{name: c0, color: "#000000"}, {name: c1, color: "#FFFFFF"}]   # one node for each, merged over this
///         one
///
/// A template file maps names to nodes. A template (or an included file) declares `params: {icon: help, caption: ""}`
/// with their defaults and writes "$icon" wherever a value goes, or "${icon}" inside a text; a field that is given a
/// null parameter is left alone. It may `use` another, say `slot: path`, and drop a child by `if: $caption` or `unless:
/// $x` (null, false and "" count as no). Every mistake raises a DataError that names file and line.
namespace mavu::SceneData {

struct Options {
    Ref<Transform> parent;
    /// An inert template instead of a live object.
    bool asTemplate = false;
    /// Asked first for every handle in the data; null goes on to the usual rules. Packages serve their own assets by
    /// it.
    std::function<Ref<Entity>(const Data& source, const std::type_info& wanted)> resolve;
};

/// Builds the whole tree and sets every field; only then are its components created.
Ref<SceneObject> build(const Data& node, const Options& options = {});
/// The same from an asset file.
Ref<SceneObject> load(std::string_view path, const Options& options = {});
/// A file with one top node or a list of them, which come to life together.
std::vector<Ref<SceneObject>> loadScene(std::string_view path);
/// The nodes of such a file with everything resolved (see `expand`), for `loadExpanded`.
std::vector<Data> expandScene(std::string_view path);
/// What `loadScene` makes of the file that gave these nodes, which it only reads.
std::vector<Ref<SceneObject>> loadExpanded(const std::vector<Data>& nodes);
/// From YAML text; handy in tests.
Ref<SceneObject> parse(std::string_view yaml, const Options& options = {});

/// Children marked `later` in live data wait, so that what the first frame does not show need not delay it. They are
/// made at the start of the second frame of the world, or earlier as soon as a name, a singleton or a panel is looked
/// for where they would be. They are made together, in their order and each in its place among its siblings, and
/// come to life together, as one tree would, once all are filled.
bool anyWaiting();
/// Makes every waiting node now. Does nothing while nothing waits.
void buildWaiting();
/// Only if something waits below `place`, or at it.
void buildWaitingBelow(const Transform& place);
/// Only if one of that name waits among the children of `parent`.
void buildWaitingNamed(const Transform& parent, std::string_view name);
/// Something that waits has a component of that class or of one derived from it.
bool mayWait(const ClassInfo& info);
/// Something that waits, or an object inside it, has that name.
bool mayWait(std::string_view name);
/// Told of each top that was waiting, once all are made and active, before any of their components is created.
Event<Ref<SceneObject>>& waitingArrives();

/// A node with all templates, includes, parameters and theme values resolved.
Data expand(const Data& node);
/// Any data with its theme values resolved.
Data withTheme(const Data& data);
/// Lets one other thread expand scene data, until the world ends, while this one, the main thread, expands none and
/// resolves no theme value.
void allowExpandingAside();

}  // namespace mavu::SceneData

namespace mavu::Theme {

/// A value of assets/theme.yaml, such as "color.accent". Raises DataError if there is none.
const Data& value(std::string_view key);
inline Color color(std::string_view key) { return fromData<Color>(value(key)); }
inline float number(std::string_view key) { return value(key).asFloat(); }

}  // namespace mavu::Theme
