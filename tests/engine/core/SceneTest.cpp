/*
 * Steps bare scenes by hand, without an engine loop, and checks callback order, the object tree
 * and templates. A recording component appends its callbacks to a log that the test compares with
 * an exact sequence. activate() wakes components, fixedStep() and frame() start the waiting ones
 * before stepping them, and Destroy() only queues objects until flushDestroyed() runs. Several
 * tests clear the log between phases, so that a comparison covers the latest phase alone.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Scene;

/// Records its callbacks into a shared log as "name:callback".
struct Recorder : engine::Component {
    Recorder(std::vector<std::string>& into, std::string label) : log(into), name(std::move(label)) {}
    void Awake() override { log.push_back(name + ":awake"); }
    void Start() override { log.push_back(name + ":start"); }
    void FixedUpdate() override { log.push_back(name + ":fixed"); }
    void Update() override { log.push_back(name + ":update"); }
    void OnDestroy() override { log.push_back(name + ":destroy"); }
    void OnApplicationQuit() override { log.push_back(name + ":quit"); }
    // Held by reference and still written when a scene is torn down, so the log must outlive the
    // scene. The tests declare it first for that reason.
    std::vector<std::string>& log;
    std::string name;
};

TEST(SceneLifecycle, WakesInCreationOrderThenStartsBeforeFirstStep) {
    std::vector<std::string> log;
    Scene scene("s");
    auto& inactive = scene.createObject("inactive");
    // Switched off before activate(), so "c" misses the first round of waking and its awake
    // appears only once SetActive(true) is called.
    inactive.SetActive(false);
    inactive.AddComponent<Recorder>(log, "c");
    scene.createObject("store").AddComponent<Recorder>(log, "a");
    scene.createObject("screen").AddComponent<Recorder>(log, "b");
    EXPECT_TRUE(log.empty()) << "nothing runs before the scene is activated";
    scene.activate();
    scene.fixedStep(20000);
    // Each phase finishes for both objects before the next begins: a component's Start can rely on
    // the other's Awake having run.
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "b:awake", "a:start", "b:start", "a:fixed", "b:fixed"}));

    log.clear();
    inactive.SetActive(true);
    scene.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:start", "c:update", "a:update", "b:update"}))
        << "an object activated later wakes at once and steps in creation order";
}

TEST(SceneLifecycle, InactiveParentStopsChildrenAndDisabledComponentSkipsSteps) {
    std::vector<std::string> log;
    Scene scene("s");
    auto& parent = scene.createObject("p");
    auto& rec = parent.createChild("child").AddComponent<Recorder>(log, "c");
    scene.activate();
    scene.fixedStep(20000);
    parent.SetActive(false);
    EXPECT_FALSE(parent.children()[0]->activeInHierarchy());
    log.clear();
    scene.fixedStep(40000);
    scene.frame();
    EXPECT_TRUE(log.empty());
    // The parent is active again here, so only the cleared `enabled` flag can keep the log empty.
    parent.SetActive(true);
    rec.enabled = false;
    scene.fixedStep(60000);
    EXPECT_TRUE(log.empty());
}

// Woken components that cannot start yet wait through idle steps and start at the first step after what
// held them changed: their `enabled` flag, their own object or a parent becoming active again.
TEST(SceneLifecycle, WaitingComponentsStartOnceWhatHeldThemChanges) {
    std::vector<std::string> log;
    Scene scene("s");
    auto& panel = scene.createObject("panel");
    auto& shown = panel.createChild("shown");
    auto& off = scene.createObject("off").AddComponent<Recorder>(log, "off");
    off.enabled = false;
    // Added after "off", although its object was created earlier. The expected logs below put
    // "off" first, so stepping follows the order in which components were added, not the order of
    // objects.
    shown.AddComponent<Recorder>(log, "hidden");
    auto& self = scene.createObject("self");
    self.AddComponent<Recorder>(log, "self");
    scene.activate();
    // Deactivating after activate() lets both components wake first, so only their start is held
    // back. That is why no awake appears in the logs below.
    panel.SetActive(false);
    self.SetActive(false);
    log.clear();
    for (int i = 1; i <= 3; ++i) scene.fixedStep(i * 20000);
    EXPECT_TRUE(log.empty());

    off.enabled = true;
    scene.fixedStep(80000);
    EXPECT_EQ(log, (std::vector<std::string>{"off:start", "off:fixed"}));
    log.clear();
    scene.fixedStep(100000);
    panel.SetActive(true);
    scene.fixedStep(120000);
    // The first entry comes from the step at 100000, while the panel was still inactive. The step
    // at 120000 then starts "hidden" before running any FixedUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"off:fixed", "hidden:start", "off:fixed", "hidden:fixed"}));
    log.clear();
    self.SetActive(true);
    scene.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"self:start", "off:update", "hidden:update", "self:update"}));
}

TEST(SceneLifecycle, DestroyRunsAtEndOfFrameOnceForTheWholeSubtree) {
    std::vector<std::string> log;
    Scene scene("s");
    auto& top = scene.createObject("top");
    top.AddComponent<Recorder>(log, "top");
    top.createChild("child").AddComponent<Recorder>(log, "child");
    scene.activate();
    log.clear();
    // The child is queued before its parent, and the parent twice. Overlapping requests must still
    // give one OnDestroy per component, with the parent's first whatever the order of the
    // requests.
    top.children()[0]->Destroy();
    top.Destroy();
    top.Destroy();
    EXPECT_EQ(scene.find("top"), nullptr) << "a queued object is no longer found";
    scene.fixedStep(20000);
    EXPECT_TRUE(log.empty()) << "queued objects no longer step";
    scene.flushDestroyed();
    EXPECT_EQ(log, (std::vector<std::string>{"top:destroy", "child:destroy"}));
    EXPECT_EQ(scene.objectCount(), 1u) << "only the root is left";
    EXPECT_EQ(scene.componentCount(), 0u);
}

TEST(SceneLifecycle, QuitReachesAwakeComponentsAndUnloadDestroysThem) {
    std::vector<std::string> log;
    {
        // The inner block ends the scene's life before the log is checked, so callbacks made by
        // its destructor are included.
        Scene scene("s");
        scene.createObject("a").AddComponent<Recorder>(log, "a");
        scene.activate();
        log.clear();
        scene.quit();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a:quit", "a:destroy"}));
}

TEST(SceneTree, ReparentKeepsWorldPositionOrLocalPosition) {
    Scene scene("s");
    auto& a = scene.createObject("a");
    a.transform().localPosition = {100, 200, 0};
    auto& b = scene.createObject("b");
    b.transform().localPosition = {10, 20, 0};
    // Keeping the world position rewrites the local one relative to the new parent: 10 - 100 = -90
    // and 20 - 200 = -180.
    b.SetParent(&a, true);
    EXPECT_EQ(b.transform().position(), (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(b.transform().localPosition, (engine::Vector3{-90, -180, 0}));
    // A null parent means the scene's root. With false the local numbers stay, so -90, -180 now
    // becomes the world position.
    b.SetParent(nullptr, false);
    EXPECT_EQ(b.transform().position(), (engine::Vector3{-90, -180, 0}));
    EXPECT_EQ(b.path(), "b");
    b.SetParent(&a);
    EXPECT_EQ(b.path(), "a/b");
    EXPECT_EQ(scene.find("a/b"), &b);
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), &scene.root()) << "an object cannot move under its own child";
}

TEST(SceneTree, SiblingOrderAndWorldCornersFollowScaleAndPivot) {
    Scene scene("s");
    auto& panel = scene.createObject("panel");
    panel.transform().localPosition = {500, 1000, 0};
    panel.transform().localScale = {2, 2};
    auto& w = panel.createChild("w");
    panel.createChild("x");
    w.transform().localPosition = {10, 0, 0};
    w.transform().size = {100, 50};
    w.transform().pivot = {0, 0};
    // The panel's scale applies to both offset and size. With the pivot at 0, 0, the first corner
    // is 500 + 10 * 2 = 520, 1000, and the opposite one is 520 + 100 * 2 = 720, 1000 + 50 * 2 =
    // 1100.
    auto corners = w.transform().worldCorners();
    EXPECT_EQ(corners[0], (engine::Vector3{520, 1000, 0}));
    EXPECT_EQ(corners[2], (engine::Vector3{720, 1100, 0}));
    EXPECT_EQ(w.siblingIndex(), 0);
    w.SetAsLastSibling();
    EXPECT_EQ(w.siblingIndex(), 1);
}

TEST(SceneTemplate, EachCopyHasItsOwnComponentsAndWakesWhenComplete) {
    std::vector<std::string> log;
    Scene scene("s");
    scene.activate();
    engine::Template card = [&log](GameObject& root) {
        // Sampled inside the template because the log already holds the first copy's two entries
        // when the second is built.
        std::size_t before = log.size();
        root.AddComponent<Recorder>(log, "card");
        root.createChild("label").AddComponent<Recorder>(log, "label");
        EXPECT_EQ(log.size(), before) << "nothing wakes before the copy is complete";
    };
    auto& one = scene.instantiate(card, nullptr, "0");
    // Parented to the first copy, which gives the path "0/1" and shows that the first copy's
    // components do not wake again.
    auto& two = scene.instantiate(card, &one, "1");
    EXPECT_EQ(log, (std::vector<std::string>{"card:awake", "label:awake", "card:awake", "label:awake"}));
    EXPECT_NE(one.GetComponent<Recorder>(), two.GetComponent<Recorder>());
    EXPECT_EQ(two.path(), "0/1");
}

}  // namespace
