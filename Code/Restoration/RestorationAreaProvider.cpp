/*
 * Turns the restoration JSON into areas, scenes, task trees and action graphs, and keeps the main
 * collection for the process. Reading runs top down through Reader: an area, its scene and
 * branches, a task's graph, a node's action, with the place in the file passed along as a path so
 * that a fault can name it. A structural fault throws and leaves no collection, while the content
 * faults found by Validate are logged and the collection is still returned.
 * RestorationCollectionMain does all this on first use and stores the result in Main(), which
 * SetMainForTests can replace.
 */
#include "Code/Restoration/RestorationAreaProvider.h"

#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "Code/Config/ConfigJson.h"
#include "Code/Data/Rewards/RewardableItemReader.h"
#include "Code/Graphics/RestorationArt.h"
#include "Code/Restoration/RestorationProgression.h"
#include "Code/Restoration/Runtime/Actions/RestorationChangeSpriteAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationConcealObjectAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationCreateDialogueViewAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationDelayAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationDisableObjectAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationEnableObjectAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationPlayAnimationAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationRevealObjectAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationZoomFocusObjectAction.h"
#include "Code/Restoration/Runtime/Actions/RestorationZoomOutAction.h"
#include "Code/Restoration/Runtime/RestorationParticleBurst.h"
#include "Engine/Assets/AssetRoot.h"
#include "Engine/Log/Log.h"

namespace Velmora::Restoration {

using Velmora::Config::ConfigJson;
using Json = nlohmann::json;
using namespace Playback;

namespace {

// Bundles the file name with the typed getters, so a call passes just the value and its place.
// `file` is a view: the name must outlive the reader.
struct Reader {
    std::string_view file;

    // Being noreturn lets Action end in a Fail call without a return value, and lets the getters
    // use a value right after its check.
    [[noreturn]] void Fail(std::string_view where, std::string_view what) const { ConfigJson::Fail(file, where, what); }

    // Hands back its argument, so the check and the binding of a reference fit in one expression.
    const Json& Object(const Json& value, std::string_view where) const {
        ConfigJson::RequireObject(value, file, where);
        return value;
    }
    // A missing key and an explicit null both give a null pointer, which callers take as an empty
    // list; a value of another kind is a fault. The pointer refers into the parsed document and is
    // valid only as long as that lives.
    const Json* Array(const Json& object, std::string_view key, std::string_view where) const {
        const Json* v = ConfigJson::Find(object, key);
        if (!v || v->is_null()) return nullptr;
        if (!v->is_array()) Fail(ConfigJson::Path(where, key), "expected an array, found " + ConfigJson::KindOf(*v));
        return v;
    }
    // The fallback covers a missing key and null, not a wrong kind: "2" in quotes is a fault,
    // while 2 and 2.5 both pass.
    float Number(const Json& object, std::string_view key, float fallback, std::string_view where) const {
        const Json* v = ConfigJson::Find(object, key);
        if (!v || v->is_null()) return fallback;
        if (!v->is_number()) Fail(ConfigJson::Path(where, key), "expected a number, found " + ConfigJson::KindOf(*v));
        return v->get<float>();
    }
    // The fallback replaces the pair as a whole. [10] or [10, 20, 30] is a fault, so a
    // half-written position can't slip through with one default coordinate.
    Engine::Vector2 Pair(const Json& object, std::string_view key, Engine::Vector2 fallback, std::string_view where) const {
        const Json* v = Array(object, key, where);
        if (!v) return fallback;
        if (v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
            Fail(ConfigJson::Path(where, key), "expected two numbers");
        return {(*v)[0].get<float>(), (*v)[1].get<float>()};
    }
    std::string Text(const Json& object, std::string_view key, std::string_view where) const {
        return ConfigJson::Text(object, key, file, where);
    }
    // Empty text means the object has no GUID and gives nullopt; text that is present but
    // malformed is refused.
    std::optional<Engine::Guid> Guid(const Json& object, std::string_view key, std::string_view where) const {
        const std::string text = Text(object, key, where);
        if (text.empty()) return std::nullopt;
        auto guid = Engine::Guid::TryParse(text);
        if (!guid) Fail(ConfigJson::Path(where, key), "expected a GUID, found \"" + text + "\"");
        return guid;
    }

    // Objects keep their order in the file. A parent is stored as the name that was read and isn't
    // looked up here.
    std::shared_ptr<RestorationSceneTemplate> Scene(const Json& value, std::string_view where) const {
        Object(value, where);
        auto scene = std::make_shared<RestorationSceneTemplate>();
        scene->m_Name = Text(value, "m_Name", where);
        scene->m_Backdrop = Text(value, "m_Backdrop", where);
        if (const Json* objects = Array(value, "m_Objects", where))
            for (size_t i = 0; i < objects->size(); ++i) {
                // Paths carry the index of the object, so a fault in one of many objects can be
                // found in the file.
                const std::string at = ConfigJson::Path(where, "m_Objects", i);
                const Json& o = Object((*objects)[i], at);
                RestorationSceneTemplate::Object object;
                object.m_Name = Text(o, "m_Name", at);
                object.m_Guid = Guid(o, "m_Guid", at);
                object.m_Art = Text(o, "m_Art", at);
                object.m_Parent = Text(o, "m_Parent", at);
                object.m_Position = Pair(o, "m_Position", {}, at);
                object.m_Size = Pair(o, "m_Size", {100, 100}, at);
                object.m_Rotation = Number(o, "m_Rotation", 0, at);
                // An object is active unless the file says otherwise. The key is tested first
                // because a missing one has to mean true; a key that is present goes to
                // ConfigJson::Bool.
                object.m_Active = ConfigJson::Find(o, "m_Active") ? ConfigJson::Bool(o, "m_Active", file, at) : true;
                if (const Json* animations = Array(o, "m_Animations", at))
                    for (const Json& a : *animations) {
                        if (!a.is_string()) Fail(ConfigJson::Path(at, "m_Animations"), "expected names");
                        object.m_Animations.push_back(a.get<std::string>());
                    }
                scene->m_Objects.push_back(std::move(object));
            }
        return scene;
    }

    // The type text must equal one of the names below exactly. A new kind of action needs its own
    // branch here, and fields a branch doesn't read are ignored without a fault.
    std::shared_ptr<RestorationSceneAction> Action(const Json& value, std::string_view where) const {
        Object(value, where);
        const std::string type = Text(value, "type", where);
        // Fills in the target shared by the targeted kinds. Without a GUID the target becomes a
        // default-constructed one, so reading goes on and Validate reports it unless a scene
        // object carries that same GUID.
        auto target = [&](RestorationTargetedAction& action) {
            action.m_Target = RestorationSceneTargetReference(Guid(value, "m_Target", where).value_or(Engine::Guid{}));
        };
        if (type == "RestorationRevealObjectAction") {
            auto a = std::make_shared<RestorationRevealObjectAction>();
            target(*a);
            a->m_RevealParticlesTemplate = Text(value, "m_RevealParticlesTemplate", where);
            a->m_RevealParticleDelay = Number(value, "m_RevealParticleDelay", 0, where);
            return a;
        }
        if (type == "RestorationConcealObjectAction") {
            auto a = std::make_shared<RestorationConcealObjectAction>();
            target(*a);
            a->m_ConcealParticlesTemplate = Text(value, "m_ConcealParticlesTemplate", where);
            a->m_ConcealParticleDelay = Number(value, "m_ConcealParticleDelay", 0, where);
            return a;
        }
        if (type == "RestorationEnableObjectAction") {
            auto a = std::make_shared<RestorationEnableObjectAction>();
            target(*a);
            return a;
        }
        if (type == "RestorationDisableObjectAction") {
            auto a = std::make_shared<RestorationDisableObjectAction>();
            target(*a);
            return a;
        }
        if (type == "RestorationChangeSpriteAction") {
            auto a = std::make_shared<RestorationChangeSpriteAction>();
            target(*a);
            const std::string art = Text(value, "m_Sprite", where);
            // The cast to int drops fractions: [128.7, 64] asks for a sprite of 128 by 64. With no
            // m_Sprite text the action's sprite is left as constructed.
            const Engine::Vector2 size = Pair(value, "m_SpriteSize", {256, 256}, where);
            if (!art.empty())
                a->m_Sprite = Graphics::RestorationArt::Sprite(art, static_cast<int>(size.x), static_cast<int>(size.y));
            return a;
        }
        if (type == "RestorationPlayAnimationAction") {
            auto a = std::make_shared<RestorationPlayAnimationAction>();
            target(*a);
            a->m_Animation = Text(value, "m_Animation", where);
            return a;
        }
        if (type == "RestorationDelayAction") {
            auto a = std::make_shared<RestorationDelayAction>();
            // A delay without a duration lasts 1, not 0, so leaving out the key doesn't turn the
            // action into a no-op.
            a->m_Duration = Number(value, "m_Duration", 1, where);
            return a;
        }
        if (type == "RestorationCreateDialogueViewAction") {
            auto a = std::make_shared<RestorationCreateDialogueViewAction>();
            a->m_Dialogue = Text(value, "m_Dialogue", where);
            return a;
        }
        if (type == "RestorationZoomFocusObjectAction") {
            auto a = std::make_shared<RestorationZoomFocusObjectAction>();
            target(*a);
            a->m_ZoomAmount = Number(value, "m_ZoomAmount", 0.6f, where);
            a->m_ZoomDuration = Number(value, "m_ZoomDuration", 1, where);
            return a;
        }
        if (type == "RestorationZoomOutAction") {
            auto a = std::make_shared<RestorationZoomOutAction>();
            a->m_ZoomDuration = Number(value, "m_ZoomDuration", 1, where);
            return a;
        }
        // Reached when no name matched. A misspelt type therefore stops the whole read instead of
        // dropping one action from a task.
        Fail(ConfigJson::Path(where, "type"), "names no restoration action: \"" + type + "\"");
    }

    // Builds the graph in two passes, because an output is a link to a node object that comes
    // later in the list and must already exist when the link is made.
    std::shared_ptr<RestorationSceneActionGraph> Graph(const Json& value, std::string_view where) const {
        Object(value, where);
        auto graph = std::make_shared<RestorationSceneActionGraph>();
        const Json* nodes = Array(value, "m_Nodes", where);
        if (nodes) {
            for (size_t i = 0; i < nodes->size(); ++i) graph->m_Nodes.push_back(std::make_shared<RestorationSceneActionGraphNode>());
            for (size_t i = 0; i < nodes->size(); ++i) {
                const std::string at = ConfigJson::Path(where, "m_Nodes", i);
                const Json& n = Object((*nodes)[i], at);
                // A node may go without an action; m_Action then stays null, and later users have
                // to test for it, as Read does.
                if (const Json* action = ConfigJson::Find(n, "m_Action"); action && !action->is_null())
                    graph->m_Nodes[i]->m_Action = Action(*action, ConfigJson::Path(at, "m_Action"));
                // With three nodes, node 0 may lead to 1 and 2, node 1 to 2, and node 2 to none.
                // Index 3, a node's own index and a fraction such as 1.0 are faults.
                if (const Json* outputs = Array(n, "m_Output", at))
                    for (const Json& o : *outputs) {
                        // Only later nodes: an authored graph can then never hold a cycle.
                        if (!o.is_number_integer() || o.get<long long>() <= static_cast<long long>(i) ||
                            o.get<long long>() >= static_cast<long long>(nodes->size()))
                            Fail(ConfigJson::Path(at, "m_Output"), "expected indices of later nodes");
                        graph->m_Nodes[i]->m_Output.push_back(graph->m_Nodes[o.get<size_t>()]);
                    }
            }
        }
        // Unlike outputs, the root may be any existing node: 0 to 2 for three nodes. `!nodes` is
        // tested before the size is read, so a root without a node list is a fault and not a null
        // access. With no root given m_RootNode stays null, which Validate reports.
        if (const Json* root = ConfigJson::Find(value, "m_RootNode"); root && !root->is_null()) {
            if (!root->is_number_integer() || !nodes || root->get<long long>() < 0 ||
                root->get<long long>() >= static_cast<long long>(nodes->size()))
                Fail(ConfigJson::Path(where, "m_RootNode"), "expected the index of a node");
            graph->m_RootNode = graph->m_Nodes[root->get<size_t>()];
        }
        return graph;
    }

    // Calls itself for the children, so recursion is as deep as the tree in the file. A branch
    // without a task is kept with a null m_Task and its children are still read; code that walks
    // the tasks must expect null.
    Data::RestorationTaskCollectionBranchPtr Branch(const Json& value, std::string_view where) const {
        Object(value, where);
        auto branch = std::make_shared<Data::RestorationTaskCollectionBranch>();
        if (const Json* t = ConfigJson::Find(value, "m_Task"); t && !t->is_null()) {
            const std::string at = ConfigJson::Path(where, "m_Task");
            Object(*t, at);
            auto task = std::make_shared<Data::RestorationTask>();
            task->m_UniqueIdentifier = Text(*t, "m_UniqueIdentifier", at);
            // The key is tested first so that an absent title leaves the default of
            // RestorationTask in place instead of overwriting it. m_Cost and an area's m_AreaName
            // are handled the same way.
            if (ConfigJson::Find(*t, "m_Title")) task->m_Title = Text(*t, "m_Title", at);
            task->m_Icon = Text(*t, "m_Icon", at);
            if (ConfigJson::Find(*t, "m_Cost")) task->m_Cost = ConfigJson::Int32(*t, "m_Cost", file, at);
            // Both ends are allowed: 0 and 1000000 pass, -1 and 1000001 stop the read.
            if (task->m_Cost < 0) Fail(ConfigJson::Path(at, "m_Cost"), "a cost is never below 0");
            if (task->m_Cost > RestorationAreaProvider::MAX_TASK_COST)
                Fail(ConfigJson::Path(at, "m_Cost"), std::to_string(task->m_Cost) + " is more than the largest cost, " + std::to_string(RestorationAreaProvider::MAX_TASK_COST));
            // A task without a graph gets an empty one, not null. It still has no root node, so
            // Validate lists it.
            if (const Json* g = ConfigJson::Find(*t, "m_ActionGraph"); g && !g->is_null())
                task->m_ActionGraph = Graph(*g, ConfigJson::Path(at, "m_ActionGraph"));
            else task->m_ActionGraph = std::make_shared<RestorationSceneActionGraph>();
            branch->m_Task = task;
        }
        if (const Json* children = Array(value, "m_Branches", where))
            for (size_t i = 0; i < children->size(); ++i) branch->m_Branches.push_back(Branch((*children)[i], ConfigJson::Path(where, "m_Branches", i)));
        return branch;
    }

    // An area without a scene keeps a null m_RestorationScene, which Validate tests for; its tasks
    // and rewards are set in either case.
    RestorationAreaPtr Area(const Json& value, std::string_view where) const {
        Object(value, where);
        auto area = std::make_shared<RestorationArea>();
        area->m_Identifier = Text(value, "m_Identifier", where);
        if (ConfigJson::Find(value, "m_AreaName")) area->m_AreaName = Text(value, "m_AreaName", where);
        area->m_AreaCollectionButtonIcon = Text(value, "m_AreaCollectionButtonIcon", where);
        area->m_AreaCollectionInspectorBackground = Text(value, "m_AreaCollectionInspectorBackground", where);
        area->m_AreaCollectionInspectorText = Text(value, "m_AreaCollectionInspectorText", where);
        if (const Json* s = ConfigJson::Find(value, "m_RestorationScene"); s && !s->is_null())
            area->m_RestorationScene = Scene(*s, ConfigJson::Path(where, "m_RestorationScene"));
        // Created even when the file has no tasks, because Read and Validate call FetchAll on it
        // without a null check.
        area->m_RestorationTasks = std::make_shared<Data::RestorationTaskCollection>();
        if (const Json* t = ConfigJson::Find(value, "m_RestorationTasks"); t && !t->is_null()) {
            const std::string at = ConfigJson::Path(where, "m_RestorationTasks");
            Object(*t, at);
            if (const Json* roots = Array(*t, "m_Branches", at))
                for (size_t i = 0; i < roots->size(); ++i)
                    area->m_RestorationTasks->m_Branches.push_back(Branch((*roots)[i], ConfigJson::Path(at, "m_Branches", i)));
        }
        // Missing rewards become an empty collection, so after a read the pointer is set whether
        // or not the area pays anything.
        if (const Json* r = ConfigJson::Find(value, "m_Rewards"); r && !r->is_null())
            area->m_Rewards = Velmora::Data::Rewards::RewardableItemReader::ReadCollection(*r, file, ConfigJson::Path(where, "m_Rewards"));
        else area->m_Rewards = Velmora::Data::Rewards::RewardableItemCollection::Create({});
        return area;
    }
};

// Being a function-local static, the slot is built on first call and doesn't depend on the
// initialization order of other files.
std::shared_ptr<RestorationAreaCollection>& Main() {
    static std::shared_ptr<RestorationAreaCollection> main;
    return main;
}

} // namespace

// Builds a fresh collection on each call and doesn't touch Main(). `file` only labels messages;
// the content comes from `text`.
std::shared_ptr<RestorationAreaCollection> RestorationAreaProvider::Read(std::string_view text, std::string_view file) {
    Reader reader{file};
    Json document = ConfigJson::Parse(text, file);
    reader.Object(document, "");
    auto collection = std::make_shared<RestorationAreaCollection>();
    if (const Json* areas = reader.Array(document, "m_Areas", ""))
        for (size_t i = 0; i < areas->size(); ++i) collection->m_Areas.push_back(reader.Area((*areas)[i], ConfigJson::Path("", "m_Areas", i)));
    // Shared authored data starts a process with nothing completed.
    for (auto& area : collection->m_Areas)
        for (auto& task : area->m_RestorationTasks->FetchAll()) {
            // FetchAll can yield null for a branch without a task, and this loop runs before
            // Validate has reported it.
            if (!task || !task->m_ActionGraph) continue;
            task->m_ActionGraph->OnAfterDeserialize();
            // The graph and its actions are reset separately. The loop goes over the node list, so
            // nodes the root doesn't lead to are reset as well.
            for (auto& node : task->m_ActionGraph->m_Nodes)
                if (node->m_Action) node->m_Action->OnAfterDeserialize();
        }
    // Runs last, on the finished collection, since targets can be checked only once an area's
    // scene and tasks are both there.
    for (const std::string& fault : Validate(*collection)) Engine::Log::Error("[RestorationArea] " + std::string(file) + ": " + fault);
    return collection;
}

// Expects non-null areas with non-null task collections, as Reader builds them; a collection put
// together by hand must keep to that. It changes nothing and goes on after a fault, so one call
// lists the faults of all areas.
std::vector<std::string> RestorationAreaProvider::Validate(const RestorationAreaCollection& collection) {
    std::vector<std::string> faults;
    // insert().second is false for an identifier already seen, so the later area is the one
    // reported: for a, b, a the fault names area 2, counted from 0. An empty identifier is
    // reported once as empty and isn't entered here.
    std::set<std::string> areaIds;
    for (size_t i = 0; i < collection.m_Areas.size(); ++i) {
        const auto& area = collection.m_Areas[i];
        const std::string name = "area " + std::to_string(i) + " (" + area->m_AreaName + ")";
        // An empty identifier could never match a saved one: its progress would be lost at every start.
        if (area->m_Identifier.empty()) faults.push_back(name + " has an empty identifier");
        else if (!areaIds.insert(area->m_Identifier).second) faults.push_back(name + " repeats the identifier " + area->m_Identifier);
        // Declared inside the loop, so a task can target objects of its own area's scene only. The
        // scene loop must fill the set before the tasks are checked against it.
        std::set<Engine::Guid::Bytes> targets;
        if (area->m_RestorationScene && !area->m_RestorationScene->m_Backdrop.empty() &&
            !Graphics::RestorationArt::Known(area->m_RestorationScene->m_Backdrop))
            faults.push_back(name + " lays an unknown picture behind its scene " + area->m_RestorationScene->m_Backdrop);
        if (area->m_RestorationScene)
            for (auto& o : area->m_RestorationScene->m_Objects) {
                // An object without a GUID is legal scenery, but no action can name it.
                if (o.m_Guid) targets.insert(o.m_Guid->ToByteArray());
                if (!o.m_Art.empty() && !Graphics::RestorationArt::Known(o.m_Art)) faults.push_back(name + " draws an unknown picture " + o.m_Art);
                for (auto& a : o.m_Animations)
                    if (!RestorationSceneTemplate::KnownAnimation(a)) faults.push_back(name + " gives " + o.m_Name + " an unknown animation " + a);
            }
        // Starts anew for each area: two areas may use the same task identifier, two tasks of one
        // area may not.
        std::set<std::string> taskIds;
        for (auto& task : area->m_RestorationTasks->FetchAll()) {
            if (!task) {
                faults.push_back(name + " has a branch without a task");
                continue;
            }
            const std::string taskName = name + " task '" + task->m_Title + "'";
            if (task->m_UniqueIdentifier.empty()) faults.push_back(taskName + " has an empty identifier");
            else if (!taskIds.insert(task->m_UniqueIdentifier).second) faults.push_back(taskName + " repeats the identifier " + task->m_UniqueIdentifier);
            // The nodes are checked only if there is a root. A task without one gives a single
            // fault, and wrong targets in its nodes show up once a root is set.
            if (!task->m_ActionGraph || !task->m_ActionGraph->m_RootNode) faults.push_back(taskName + " has no root node");
            else
                for (auto& node : task->m_ActionGraph->m_Nodes) {
                    // dynamic_cast of a null pointer gives null, so a node without an action
                    // passes through here like one whose action has no target.
                    auto* targeted = dynamic_cast<RestorationTargetedAction*>(node->m_Action.get());
                    if (targeted && !targets.count(targeted->m_Target.GUID().ToByteArray()))
                        faults.push_back(taskName + " names a target its scene does not hold: " + targeted->m_Target.GUID().ToString());
                    if (auto* reveal = dynamic_cast<RestorationRevealObjectAction*>(node->m_Action.get());
                        reveal && !reveal->m_RevealParticlesTemplate.empty() && !RestorationParticleBurst::KnownKind(reveal->m_RevealParticlesTemplate))
                        faults.push_back(taskName + " asks for unknown particles " + reveal->m_RevealParticlesTemplate);
                }
        }
    }
    return faults;
}

// The reference stays good until SetMainForTests replaces the collection. If the text can't be
// read or Read throws, Main() is still empty and the next call tries again.
const RestorationAreaCollection& RestorationAreaProvider::RestorationCollectionMain() {
    if (!Main()) {
        std::string reason;
        const std::string path = std::string(MAIN_COLLECTION_PATH) + ".json";
        auto text = Engine::AssetRoot::ReadText(path, &reason);
        if (!text)
            throw std::runtime_error("Failed to resolve RestorationAreaCollection instance named 'RestorationArea Collection (main)' "
                                     "expected at path: RestorationArea Collections/RestorationArea Collection (main)");
        Main() = Read(*text, path);
    }
    return *Main();
}

// Being in the last area isn't enough, and neither is completing an earlier one: with three areas,
// index 1 complete gives false and index 2 complete gives true. Areas are compared as objects, so
// the current area has to come from this same collection.
bool RestorationAreaProvider::MainAreaCollectionCompleted() {
    return RestorationProgression::CurrentArea() == RestorationCollectionMain().Last() && RestorationProgression::CurrentAreaComplete();
}

// Progress code may still hold areas of the old collection; those no longer equal the new ones,
// even under the same identifiers.
void RestorationAreaProvider::SetMainForTests(std::shared_ptr<RestorationAreaCollection> collection) { Main() = std::move(collection); }

} // namespace Velmora::Restoration
