/*
 * Holds the shipped model packages to the rules that the rest of the posing code builds on. Most
 * checks read a package's template directly, without opening it in the scene, so they see the
 * nodes, animator layers and catalogue rows before any title row has been added. The helpers list
 * the expected bones, build paths and collect names, and one long test walks each actor from
 * skeleton to animator, catalogues, views and attachments. The later tests compare the rest pose
 * with the default pose, measure opened figures, and check that the two halves of a pair know the
 * same states.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Wobblet.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/media/AudioClip.h"
#include "engine/packages/Package.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "scene/actor/QmActorItem.h"
#include "scene/actor/QmActor_ch_001_rig_onBindSwich.h"
#include "scene/actor/WobbletEx.h"
#include "scene/manipulators/QmBaseHelper.h"
#include "scene/objects/QmOutlineSubObject.h"
#include "scene/posing/PosingTest.h"

#include <set>

namespace mavu {
namespace {

/// Archives find a figure's nodes by their paths, so the stock packages must keep to one form. Each check below
/// names the rule that it holds the package to.
class StockModel : public PosingTest {
protected:
    static Ref<Package> package(const std::string& model) {
        return Package::loadFromFile(Resources::locate("packages/" + model + ".mavu").value());
    }
    /// The actors of a stock package's template, as they were shipped, before any of them has started.
    static std::vector<Ref<SceneObject>> actorsOf(const Ref<Package>& package) {
        // A single figure carries the actor component on its top node. Otherwise the top is a
        // plain group whose children are taken for the actors, as in duo_001 with its two; the
        // caller checks that each child really is one.
        const Ref<SceneObject> top = package->loadAll().at(0).as<SceneObject>();
        if (top->get<QmActor>()) return {top};
        std::vector<Ref<SceneObject>> actors;
        for (const auto& child : top->transform()->children()) actors.push_back(child->object());
        return actors;
    }
};

const std::set<std::string> sides{"Left", "Right"}, fingers{"Thumb", "Index", "Middle", "Ring", "Pinky"};

/// Each bone of the biped and its parent.
std::map<std::string, std::string> bipedParents() {
    // Hips appears here as a parent but not as a key, since nothing is asked about its own parent.
    // The map ends up with 63 bones: these 7 and 28 for each side.
    std::map<std::string, std::string> parents{{"Spine", "Hips"},   {"Spine1", "Spine"}, {"Spine2", "Spine1"},
                                               {"Neck", "Spine2"},  {"Head", "Neck"},    {"LeftEye", "Head"},
                                               {"RightEye", "Head"}};
    for (const std::string& side : sides) {
        // The keys of this table get their side in the loop body, while the parents already carry
        // it where they need one. "Calf" with "LeftThigh" thus becomes LeftCalf below LeftThigh,
        // and "Thigh" hangs from the unsided Hips.
        for (const auto& [bone, parent] : std::map<std::string, std::string>{{"Shoulder", "Spine2"},
                                                                             {"UpperArm", side + "Shoulder"},
                                                                             {"Forearm", side + "UpperArm"},
                                                                             {"Hand", side + "Forearm"},
                                                                             {"Thigh", "Hips"},
                                                                             {"Calf", side + "Thigh"},
                                                                             {"Foot", side + "Calf"},
                                                                             {"Toes", side + "Foot"}})
            parents[side + bone] = parent;
        // The first joint hangs from the hand and each further one from the joint before:
        // LeftIndex1 from LeftHand, LeftIndex3 from LeftIndex2.
        for (const std::string& finger : fingers)
            for (int joint = 1; joint <= 4; ++joint)
                parents[concat(side, finger, joint)] = joint == 1 ? side + "Hand" : concat(side, finger, joint - 1);
    }
    return parents;
}

// The node must lie strictly below top, because the climb ends at top and nowhere else. The name
// of top is left out: Spine1 below the model gives "Hips/Spine/Spine1", the form that animation
// tracks and layer masks use.
std::string pathBelow(const Ref<Transform>& top, Ref<Transform> node) {
    std::string path = node->name();
    while ((node = node->parent()) != top) path = node->name() + "/" + path;
    return path;
}

std::vector<std::string> stateNames(const AnimatorLayer& layer) {
    std::vector<std::string> names;
    for (const AnimatorState& state : layer.states) names.push_back(state.name);
    return names;
}

/// Each type heads one unbroken run of rows.
template <class Rows>
std::vector<std::string> groupsOf(const Rows& rows) {
    // Rows of the types x, x, y give the groups x and y. With x, y, x the last row differs from
    // the group before it but x is already listed, so the check fails. The title flag must be off
    // because title rows are added to a running actor and do not belong in a package.
    std::vector<std::string> groups;
    for (const auto& row : rows) {
        EXPECT_FALSE(row.type.empty()) << row.Name;
        EXPECT_FALSE(row.title) << row.Name;
        if (!groups.empty() && groups.back() == row.type) continue;
        EXPECT_EQ(std::ranges::count(groups, row.type), 0) << row.type << " comes back after another type";
        groups.push_back(row.type);
    }
    return groups;
}

TEST_F(StockModel, EachActorKeepsTheNamesAndPlacesThatArchivesFindItsNodesBy) {
    for (const std::string model : {"ch_001", "ch_002", "duo_001", "scene_001"}) {
        const Ref<Package> stock = package(model);
        // In this loop root is the shipped actor and hides the fixture's scene root. Further down,
        // model likewise becomes the figure's model node and hides the package name.
        for (const Ref<SceneObject>& root : actorsOf(stock)) {
            SCOPED_TRACE(model + " " + root->name());
            const Ref<QmActor> actor = root->get<QmActor>();
            ASSERT_TRUE(actor);
            EXPECT_EQ(root->transform()->localScale(), Vector3::one);
            for (const auto& child : root->transform()->children())
                if (root->name() != "_scene")
                    EXPECT_TRUE(child->name() == "model" || child->name() == "u_camera_root") << child->name();

            const Ref<Transform> model = root->find("model");
            ASSERT_TRUE(model);
            const Ref<Animator> animator = model->get<Animator>();
            const Ref<FullBodyBipedIK> ik = model->get<FullBodyBipedIK>();
            ASSERT_TRUE(animator && ik);
            EXPECT_EQ(ik->references.root, model);
            // Apart from the three known nodes, each child has to be a mesh on layer 0. Its name
            // is lowered before the search, so "Camera" in any spelling of case is caught.
            for (const auto& child : model->children()) {
                if (child->name() == "Hips" || child->name() == "ik" || child->name() == "camera") continue;
                EXPECT_TRUE(child->get<SkinnedMeshRenderer>()) << child->name();
                EXPECT_EQ(child->layer(), 0) << child->name();
                EXPECT_EQ(toLower(child->name()).find("camera"), std::string::npos) << child->name();
            }

            // The skeleton, in unit scale, and fingers named exactly.
            std::map<std::string, Ref<Transform>> bones;
            // try_emplace keeps the first node of a name, so a later node with the same name is
            // not in the map. The track check below compares nodes as well as names and therefore
            // does not accept such a double as a bone.
            for (const auto& node : model->find("Hips")->getAllInChildren<Transform>(Inactive::Include))
                bones.try_emplace(node->name(), node);
            for (const auto& [bone, parent] : bipedParents()) {
                // Stops the test here, because later lines fetch bones with [], which would
                // quietly add an empty entry for an absent name.
                ASSERT_TRUE(bones.contains(bone)) << bone;
                EXPECT_EQ(bones[bone]->parent()->name(), parent) << bone;
            }
            for (const auto& [name, bone] : bones) {
                // Handles hang among the bones as well and have a scale of their own, so their
                // nodes are exempt from the unit scale and from the finger names.
                const bool isHandle = bool(bone->getInParent<QmBaseHelper>());
                if (!isHandle) EXPECT_CLOSE(bone->localScale(), Vector3::one, 1e-5f) << name;
                const bool onAHand = bone->isBelow(bones["LeftHand"]) || bone->isBelow(bones["RightHand"]);
                if (onAHand && !isHandle && !bipedParents().contains(name))
                    EXPECT_TRUE(name == "bindPoint" || bone->isBelow(actor->weapons.at(0)))
                        << name << " is no finger bone";
            }
            for (const std::string bone : {"LeftHand", "RightHand", "Head"})
                EXPECT_TRUE(bones[bone]->find("bindPoint")) << bone;
            // Searches the whole branch below each foot and not just its children, so a bind point
            // on the toes fails too.
            for (const std::string bone : {"LeftFoot", "RightFoot"})
                for (const auto& node : bones[bone]->getAllInChildren<Transform>(Inactive::Include))
                    EXPECT_NE(node->name(), "bindPoint") << bone;

            // The rest pose: a relaxed stand, feet on the ground, facing +z with its left at -x.
            const auto local = [&](const std::string& bone) {
                // Measured in the actor's own space, since the actors of a pair need not stand at
                // the origin or face the same way.
                return root->transform()->inverseTransformPoint(bones[bone]->position());
            };
            EXPECT_LT(local("LeftHand").x, 0);
            EXPECT_GT(local("LeftToes").z, local("LeftFoot").z);
            // Elbows and knees must be slightly bent but not straight: a straight limb gives an IK
            // solver no hint which way to fold it.
            for (const std::string joint : {"LeftForearm", "RightForearm", "LeftCalf", "RightCalf"}) {
                const float bend = angle(bones[joint]->localRotation(), Quaternion::identity);
                EXPECT_GT(bend, 2) << joint;
                EXPECT_LT(bend, 12) << joint;
            }

            // The animator: a state for each pose and animation, a masked layer for each hand, and a speed.
            const auto& layers = animator->layers;
            ASSERT_EQ(layers.size(), 3u);
            EXPECT_EQ(layers[0].defaultState, "p_default");
            EXPECT_EQ(animator->parameters.at("SingSpeed"), 1);
            // Collects the states that the rows ask for, with a paired pose such as "a:b" counted
            // as a and b. Comparing whole sets works in both directions: a row without a state
            // fails, and so does a state that no row uses.
            std::set<std::string> bodyStates;
            for (const auto& row : actor->poseInfos)
                for (const std::string& state : split(row.pose, ':')) bodyStates.insert(state);
            for (const auto& row : actor->animationInfos) bodyStates.insert(row.animation);
            const std::vector bodyStateNames = stateNames(layers[0]);
            EXPECT_EQ(std::set(bodyStateNames.begin(), bodyStateNames.end()), bodyStates);
            for (const AnimatorState& state : layers[0].states) {
                // Animations follow the speed parameter and poses do not, so a change of playing
                // speed leaves a held pose alone.
                const bool moving =
                    std::ranges::count(actor->animationInfos, state.name, &QmActor::AnimationInfo::animation);
                EXPECT_EQ(state.speedParameter, moving ? "SingSpeed" : "") << state.name;
                EXPECT_TRUE(state.loop) << state.name;
                for (const AnimationTrack& track : state.clip->tracks) {
                    SCOPED_TRACE(state.name + " " + track.path);
                    // A pose has one key in each track. Key times must fall on whole frames at 24
                    // a second: 0.125 s is frame 3, while 0.13 s would be frame 3.12 and fails.
                    if (!moving) EXPECT_EQ(track.times.size(), 1u);
                    for (float time : track.times) EXPECT_NEAR(time * 24, std::round(time * 24), 1e-3f);
                    const Ref<Transform> node = model->find(track.path);
                    ASSERT_TRUE(node && node != model);
                    const bool isBone = bones.contains(node->name()) && bones[node->name()] == node;
                    EXPECT_TRUE(isBone || node->name() == "camera");
                    EXPECT_NE(track.property, AnimationTrack::Property::Scale);
                    // Moving a bone other than the hips would change the length of a limb, so the
                    // other tracks may only rotate.
                    if (track.property == AnimationTrack::Property::Position)
                        EXPECT_TRUE(node->name() == "Hips" || node->name() == "camera");
                }
            }
            for (size_t side = 0; side < 2; ++side) {
                const AnimatorLayer& layer = layers[1 + side];
                const std::string letter = side == 0 ? "l" : "r", hand = side == 0 ? "LeftHand" : "RightHand";
                EXPECT_EQ(layer.name, letter + "h");
                // The hand layers ship with no weight, so the fingers follow the body layer until
                // a hand pose raises it.
                EXPECT_EQ(layer.weight, 0);
                // The mask names the first joint of each finger by its path. The bind point and
                // anything else held by the hand, such as the weapon, stay out of it.
                std::vector<std::string> mask;
                for (const auto& finger : bones[hand]->children())
                    if (finger->name() != "bindPoint" && bipedParents().contains(finger->name()))
                        mask.push_back(pathBelow(model, finger));
                EXPECT_THAT(layer.mask, testing::UnorderedElementsAreArray(mask));
                // State names are the hand name behind the letter of its side, so a hand "fist"
                // needs "lfist" and "rfist". The order has to match the rows as well, since two
                // lists are compared and not two sets.
                std::vector<std::string> expected;
                for (const auto& row : actor->handInfos) expected.push_back(letter + row.hand);
                EXPECT_EQ(stateNames(layer), expected);
            }

            // The catalogues.
            const std::vector poseGroups = groupsOf(actor->poseInfos);
            // Called for the checks inside; the returned groups are not needed.
            groupsOf(actor->handInfos);
            groupsOf(actor->animationInfos);
            ASSERT_FALSE(actor->poseInfos.empty());
            EXPECT_EQ(actor->poseInfos[0].pose, "p_default");
            int plainGroups = 0;
            // Counts the pose types that have at least one row without a colon, adding 1 for each
            // such type. Types made up of paired rows alone do not count.
            for (const std::string& group : poseGroups)
                plainGroups += std::ranges::any_of(actor->poseInfos, [&](auto& row) {
                    return row.type == group && row.pose.find(':') == std::string::npos;
                });
            EXPECT_EQ(plainGroups, 3);
            std::vector<std::string> names = stateNames(layers[0]);
            for (const auto& row : actor->handInfos) names.push_back(row.hand);
            // No name may be the ending of a different one: a hand "ok" beside a pose "p_ok" would
            // fail. Equal names pass, because each name also meets itself in the inner loop.
            for (const std::string& name : names) {
                for (const std::string& other : names)
                    EXPECT_TRUE(name == other || !other.ends_with(name)) << name << " ends " << other;
            }
            // A colon pairs two states, and rows may use it only if their type contains 双人.
            for (const auto& row : actor->poseInfos)
                if (row.type.find("双人") == std::string::npos) EXPECT_EQ(row.pose.find(':'), std::string::npos);
            EXPECT_GE(std::ranges::count_if(actor->animationInfos, [](auto& row) { return bool(row.audio); }), 1);
            // At least one state has to move the camera node, which its track reaches by a path
            // that ends in "camera".
            EXPECT_TRUE(std::ranges::any_of(layers[0].states, [](const AnimatorState& state) {
                return std::ranges::any_of(state.clip->tracks,
                                           [](auto& track) { return track.path.ends_with("camera"); });
            }));

            // Icons and the one weapon.
            EXPECT_TRUE(actor->iconFirstName.empty() || actor->iconFirstName.ends_with("/"));
            // The lambda is called on the spot and gathers the icons of all three catalogues. Each
            // must load as a sprite from this very package, which is why stock is kept for the
            // whole loop.
            for (const std::string& icon : [&] {
                     std::vector<std::string> icons;
                     for (const auto& row : actor->poseInfos) icons.push_back(row.icon);
                     for (const auto& row : actor->handInfos) icons.push_back(row.icon);
                     for (const auto& row : actor->animationInfos) icons.push_back(row.icon);
                     return icons;
                 }())
                EXPECT_TRUE(stock->load<Sprite>(icon)) << icon;
            ASSERT_EQ(actor->weapons.size(), 1u);
            EXPECT_TRUE(actor->weapons[0]->isBelow(bones["RightHand"]));
            // Exactly one pose names the weapon, so playing through the catalogue shows it both
            // drawn and put away.
            EXPECT_EQ(std::ranges::count(actor->poseInfos, actor->weapons[0]->name(), &QmActor::PoseInfo::weapon), 1);

            // The views: a camera node that looks at the figure along its -x, and a pivot for the flight in.
            const Ref<Transform> camera = model->find("camera");
            const Ref<Transform> pivot = root->find("u_camera_root");
            ASSERT_TRUE(camera && pivot && pivot->childCount() > 0);
            // The camera's distance is taken from the package and has to be used again by the
            // pivot. With a distance of 4 the pivot's child sits at z = -4, and the pivot's half
            // turn brings it round to +4, in front of the figure like the camera.
            const float away = camera->localPosition().z;
            EXPECT_GT(away, 3);
            EXPECT_CLOSE(camera->localPosition(), Vector3(0, 1, away), 1e-4f);
            EXPECT_LT(angle(camera->localRotation(), Quaternion::euler(0, -90, 0)), 0.01f);
            EXPECT_NEAR(pivot->localPosition().y, 1, 1e-4f) << "a pair's pivot stands between the two";
            EXPECT_LT(angle(pivot->localRotation(), Quaternion::euler(0, 180, 0)), 0.01f);
            EXPECT_CLOSE(pivot->child(0)->localPosition(), Vector3(0, 0, -away), 1e-4f);

            // What every feature needs: foot meshes, hairs, outlined parts and a spring chain.
            EXPECT_TRUE(root->get<QmActor_ch_001_rig_onBindSwich>());
            for (const std::string mesh : {"LFoot_geo", "LToes_geo", "RFoot_geo", "RToes_geo"})
                EXPECT_TRUE(model->find(mesh) && model->find(mesh)->get<SkinnedMeshRenderer>()) << mesh;
            // The two items are the hairs, of which one replaces the other when it is switched on.
            EXPECT_EQ(root->getAllInChildren<QmActorItem>(Inactive::Include).size(), 2u);
            const auto parts = root->getAllInChildren<QmOutlineSubObject>(Inactive::Include);
            EXPECT_GE(std::ranges::count_if(parts, [](auto& part) { return part->face; }), 2);
            EXPECT_GT(std::ranges::count_if(parts, [](auto& part) { return !part->face; }), 0);
            const auto chains = root->getAllInChildren<Wobblet>(Inactive::Include);
            ASSERT_EQ(chains.size(), 1u);
            // Collider and WobbletEx must sit on the same node as the chain, because the mouse
            // grips the chain through that collider.
            EXPECT_TRUE(chains[0]->get<Collider>() && chains[0]->get<WobbletEx>());
        }
    }
}

TEST_F(StockModel, ItsRestPoseIsTheDefaultPoseAndItsFirstHand) {
    for (const std::string model : {"ch_001", "ch_002"}) {
        SCOPED_TRACE(model);
        const Ref<SceneObject> shipped = actorsOf(package(model)).at(0);
        // The animator poses a clone, so the shipped nodes keep the rest pose for the comparison.
        const Ref<SceneObject> copy = shipped->clone();
        const Ref<Animator> animator = copy->find<Animator>("model");
        animator->crossFade("p_default");
        for (const std::string& hand : {"l", "r"}) {
            const int layer = animator->layerIndex(hand + "h");
            // A hand layer ships with weight 0 and would add nothing to the result, so it is
            // raised before its state is chosen.
            animator->setLayerWeight(layer, 1);
            animator->crossFade(hand + copy->get<QmActor>()->handInfos.at(0).hand, 0, layer);
        }
        // Applies the chosen states at once, without a frame having to run.
        animator->evaluate();
        const auto bone = [](const Ref<SceneObject>& actor, const std::string& name) {
            for (const auto& node : actor->find("model/Hips")->getAllInChildren<Transform>(Inactive::Include))
                if (node->name() == name) return node;
            throw std::invalid_argument("no bone " + name);
        };
        auto parents = bipedParents();
        // Adds the hips as a key with an empty parent, so that they are compared too; the loop
        // below does not use the parents.
        parents["Hips"];
        for (const auto& [name, parent] : parents) {
            const Ref<Transform> rest = bone(shipped, name), posed = bone(copy, name);
            // Local values are compared, so a deviation shows at the bone that causes it and not
            // at all the bones below.
            EXPECT_LT(angle(rest->localRotation(), posed->localRotation()), 0.01f) << name;
            EXPECT_CLOSE(rest->localPosition(), posed->localPosition(), 1e-5f) << name;
        }
    }
}

TEST_F(StockModel, StandsAboutOneSeventyFiveOnTheGroundAndNoHandleHoldsItsRootOrAnItem) {
    for (const std::string model : {"ch_001", "ch_002", "duo_001", "scene_001"}) {
        SCOPED_TRACE(model);
        open(model);
        step();
        for (const Ref<QmActor>& figure : root->actors()) {
            // The body mesh does not include the feet, so the bounds grow by the four foot meshes
            // before the height is taken. The lowest point may be 0.015 off the actor's own
            // height, and the total must lie between 1.6 and 1.8.
            Bounds body = figure->find<SkinnedMeshRenderer>("model/Body_geo")->bounds();
            for (const std::string feet : {"LFoot_geo", "LToes_geo", "RFoot_geo", "RToes_geo"})
                body.include(figure->find<SkinnedMeshRenderer>("model/" + feet)->bounds());
            EXPECT_NEAR(body.min().y, figure->transform()->position().y, 0.015f);
            EXPECT_NEAR(body.size().y, 1.7f, 0.1f);
            for (const auto& handle : figure->getAllInChildren<QmBaseHelper>(Inactive::Include)) {
                // A handle without a target holds nothing and is passed over.
                if (!handle->target) continue;
                EXPECT_NE(handle->target, figure->transform()) << handle->path();
                EXPECT_FALSE(handle->target->get<QmActorItem>()) << handle->path();
            }
        }
    }
}

TEST_F(StockModel, APairIsTwoActorsWhoseAnimatorsBothKnowEveryPairedState) {
    const auto actors = actorsOf(package("duo_001"));
    ASSERT_EQ(actors.size(), 2u);
    // The node above the two must not be an actor itself, or actorsOf would return it as a single
    // figure.
    EXPECT_FALSE(actors[0]->transform()->parent()->object()->get<QmActor>());
    EXPECT_NE(actors[0]->name(), actors[1]->name());
    int pairs = 0;
    for (const Ref<SceneObject>& actor : actors) {
        for (const auto& row : actor->get<QmActor>()->poseInfos) {
            const auto parts = split(row.pose, ':');
            if (parts.size() == 1) continue;
            ++pairs;
            ASSERT_EQ(parts.size(), 2u) << row.pose;
            // Both animators are asked for both halves, whichever actor the row belongs to, so
            // either figure can take either part of the pair.
            for (const Ref<SceneObject>& each : actors)
                for (const std::string& state : parts)
                    EXPECT_THAT(stateNames(each->find<Animator>("model")->layers[0]), testing::Contains(state))
                        << each->name() << " " << row.pose;
        }
    }
    // The sum over both actors, which also makes sure that the loop above met paired rows at all.
    EXPECT_EQ(pairs, 2 * 4);
}

}  // namespace
}  // namespace mavu
