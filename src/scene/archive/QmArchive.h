#pragma once

#include <iosfwd>
#include <optional>

#include "engine/core/Component.h"

namespace mavu {

/// The saved state of the posing scene: a version line, an actor line, then for each node with a record a line that
/// says where it is and a line that the record wrote.
class QmArchive {
public:
    struct HierarchyInfo {
        std::string type;       ///< Its group.
        std::string hierarchy;  ///< Its path below the scene root.
        std::vector<std::string> createInfo;

        static void describe(Class<HierarchyInfo>& c);
    };
    /// An object package that a scene needs.
    struct DependencieInfo {
        std::string actorId, actorName;  ///< The package's own.
        std::string fileName;
        std::string assetType;

        const std::string& moId() const { return actorId; }
    };

    /// Whom a scene was saved with, as its actor line says.
    struct Owner {
        std::string actorId, actorName;  ///< An older file names the actor alone.
    };

    static constexpr std::string_view curVersion = "mavu v2.00";
    static constexpr std::string_view CameraType = "Camera", SkyType = "Sky", LinesType = "Lines",
                                      LightsType = "Lights", ActorsType = "Actors", ObjectsType = "Objects";

    /// Switches for the next save or load only, indexed as below. One that is not listed is on.
    static inline Global<std::vector<bool>> enables;
    /// The details of the last load's failure.
    static inline Global<std::string> error;
    /// The archive that is being read or written. Records keep their side files beside it.
    static inline Global<std::string> curPath;

    static bool getEnable(int index) { return size_t(index) >= enables->size() || (*enables)[index]; }
    static bool cameraEnable() { return getEnable(0); }
    static bool actorsEnable() { return getEnable(1); }
    static bool objectsEnable() { return getEnable(2); }
    static bool lightsEnable() { return getEnable(3); }
    static bool skyEnable() { return getEnable(4); }
    /// When it is off, the node that the selected handle acts on is left out.
    static bool selectEnable() { return getEnable(5); }
    static bool linesEnable() { return getEnable(6); }

    static void save(std::ostream& writer);
    /// Sets `curPath` and saves. A failure raises an error and leaves an older file whole.
    static void saveFile(const std::string& path);
    /// Gives "" for success, else a text for the user. `onAccepted` runs once the file is known to be an archive of
    /// the open model, before anything of it is applied.
    static std::string load(const std::string& path, const std::function<void()>& onAccepted = {});
    /// From the first two lines alone. None when the file is no archive; a failure to read raises an error.
    static std::optional<Owner> readOwner(const std::string& path);
    /// What `load` gave, in the user's language.
    static std::string translated(const std::string& result);

    /// After a save every package that the scene uses; after a load those that were missing.
    static const std::vector<DependencieInfo>& dependencies() { return *_dependencies; }
    /// The packages of the props and skies of an archive that the catalogue does not know yet, without reading
    /// anything into the scene. None for a file that cannot be read.
    static std::vector<DependencieInfo> unknownPackagesOf(const std::string& path);
    static void addDependencie(const std::vector<std::string>& createInfo);
    static std::string getHierarchy(const Ref<Transform>& node, const Ref<Transform>& root);
    /// Makes a missing prop, sky or bubble again. Null when it cannot.
    static Ref<Transform> createNode(const std::string& hierarchy, const std::vector<std::string>& createInfo);

private:
    using Lines = std::span<const std::string>;

    static void save_v2_00(std::ostream& writer);
    static void saveNode_v2_00(std::ostream& writer, const Ref<Transform>& node, const Ref<Transform>& root,
                               std::string_view type, bool withChildren);
    /// These three give a text for the user, or "".
    static std::string loadVersion(Lines lines);
    static std::string loadActorId(const std::string& line);
    static std::string load_v2_00(Lines lines);
    static void loadNode_v2_00(const std::string& jA, const std::string& jB, const Ref<Transform>& root);

    static inline Global<std::vector<DependencieInfo>> _dependencies;
};

}  // namespace mavu
