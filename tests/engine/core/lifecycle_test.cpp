// Wake, start, update order; activation; destruction from inside callbacks; failing callbacks.
#include "support/engine_test.hpp"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {
// One log shared by all components of a test, so its order shows how calls to different objects
// interleave.
std::vector<std::string> g_calls;

struct Recorder : Component {
    std::string label;
    explicit Recorder(std::string l) : label(std::move(l)) {}
    void Awake() override { g_calls.push_back(label + ".awake"); }
    void OnEnable() override { g_calls.push_back(label + ".enable"); }
    void Start() override { g_calls.push_back(label + ".start"); }
    void Update() override { g_calls.push_back(label + ".update"); }
    void OnDisable() override { g_calls.push_back(label + ".disable"); }
    void OnDestroy() override { g_calls.push_back(label + ".destroy"); }
};

// Runs a chosen action from a chosen callback.
struct Trigger : Component {
    // Either action may be left empty, in which case that callback does nothing.
    std::function<void(Trigger&)> onUpdate;
    std::function<void(Trigger&)> onDestroy;
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy(*this);
    }
};

class Lifecycle : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so each test starts from an empty log whatever ran before
        // it.
        g_calls.clear();
    }
};
}  // namespace

TEST_F(Lifecycle, AllWakesComeBeforeAnyStartInBuildOrder) {
    engine().RegisterScene("Room", 1, [](Scene& s) {
        s.Create("a").AddComponent<Recorder>("a");
        Object& b = s.Create("b");
        b.AddComponent<Recorder>("b");
        b.CreateChild("c").AddComponent<Recorder>("c");
    });
    engine().LoadScene("Room");
    // Loading alone wakes and enables, object by object, before any frame has run. Starts wait for
    // the first frame, where all of them come before the first update.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "c.awake", "c.enable"}));
    g_calls.clear();
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.start", "b.start", "c.start", "a.update", "b.update", "c.update"}));
}

TEST_F(Lifecycle, InactiveObjectsWakeOnFirstActivationOnly) {
    Object& parent = scene().Create("parent");
    parent.SetActive(false);
    parent.CreateChild("child").AddComponent<Recorder>("c");
    // The child is active itself, but its parent is not, so neither this flush nor the two frames
    // may wake it.
    engine().FlushWakes();
    Frames(2);
    EXPECT_TRUE(g_calls.empty());
    parent.SetActive(true);
    Frames(1);
    parent.SetActive(false);
    parent.SetActive(true);
    // The second switch-on adds only an enable: waking and starting happen once in a component's
    // life.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"c.awake", "c.enable", "c.start", "c.update", "c.disable", "c.enable"}));
}

TEST_F(Lifecycle, SwitchedOffBeforeItsStartItStartsWhenItIsBack) {
    Object& tab = scene().Create("tab");
    tab.AddComponent<Recorder>("t");
    engine().FlushWakes();
    tab.SetActive(false);
    // Two frames pass while the start is still owed. It must be neither run on the inactive object
    // nor forgotten.
    Frames(2);
    tab.SetActive(true);
    Frames(1);
    tab.SetActive(false);
    tab.SetActive(true);
    Frames(1);
    // The owed start comes in the first frame after the return, just before the update. The second
    // round of off and on brings no further start.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"t.awake", "t.enable", "t.disable", "t.enable", "t.start", "t.update",
                                                 "t.disable", "t.enable", "t.update"}));
}

TEST_F(Lifecycle, DestroyedObjectStopsAtOnceAndGoesAtFrameEnd) {
    Object& victim = scene().Create("victim");
    victim.AddComponent<Recorder>("v");
    // The killer holds a Ref and not a plain reference, because its update runs again in the
    // second frame, when the victim is gone. The test in the lambda then keeps it from destroying
    // twice.
    Ref<Object> ref(victim);
    Object& killer = scene().Create("killer");
    killer.AddComponent<Trigger>().onUpdate = [ref](Trigger&) {
        if (ref) Destroy(*ref);
    };
    engine().FlushWakes();
    // The killer is made after the victim, so the victim updates once before it is marked.
    Frames(1);
    EXPECT_FALSE(ref);
    Frames(1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "v.update"), 1);
    EXPECT_EQ(g_calls.back(), "v.destroy");
    // Reaching through a dead Ref throws instead of touching an object that no longer exists.
    EXPECT_THROW((void)ref->name(), DeadRef);
}

TEST_F(Lifecycle, DestroyFromInsideDestroyAndUpdateOfItself) {
    Object& a = scene().Create("a");
    Object& b = scene().Create("b");
    Ref<Object> refB(b);
    a.AddComponent<Trigger>().onUpdate = [](Trigger& self) { Destroy(self.object()); };
    // A chain within one frame: a destroys itself while updating, and its own destruction then
    // destroys b. The removal at the end of the frame must also pick up objects that are added to
    // it while it runs, or b would still be there below.
    a.GetComponent<Trigger>()->onDestroy = [refB](Trigger&) {
        if (refB) Destroy(*refB);
    };
    b.AddComponent<Recorder>("b");
    engine().FlushWakes();
    Frames(1);
    EXPECT_EQ(scene().objects().size(), 0u);
    EXPECT_EQ(g_calls.back(), "b.destroy");
}

TEST_F(Lifecycle, ThrowingCallbackIsCountedAndTheFrameGoesOn) {
    ExpectErrors(1);
    log::SetQuiet(true);
    scene().Create("bad").AddComponent<Trigger>().onUpdate = [](Trigger& self) {
        // Only the component is destroyed, not its object, and the throw comes after that. If the
        // component lived on, it would throw again in the second frame and the count of errors
        // would be 2 instead of 1.
        Destroy(self);
        throw std::runtime_error("boom");
    };
    scene().Create("good").AddComponent<Recorder>("g");
    engine().FlushWakes();
    Frames(2);
    log::SetQuiet(false);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "g.update"), 2);
}

TEST_F(Lifecycle, MessagesAndDelayedCallsByName) {
    auto& target = scene().Create("t").AddComponent<Trigger>();
    int calls = 0;
    target.RegisterMessage("Ping", [&calls] { ++calls; });
    target.object().SendMessage("Ping");
    // A name nobody registered is passed over quietly: no call, and no error that the test would
    // have to announce.
    target.object().SendMessage("Unknown");
    EXPECT_EQ(calls, 1);
    // First after 0.5 s, then every 0.25 s. At 0.45 nothing has fired; at 0.8 the calls due at 0.5
    // and 0.75 have, and together with the direct message that makes 3. The next would come at
    // 1.0, so the cancel falls clearly between two calls.
    target.Invoke("Ping", 0.5f, 0.25f);
    Run(0.45);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(target.IsInvoking("Ping"));
    Run(0.35);
    EXPECT_EQ(calls, 3);
    target.CancelInvoke("Ping");
    Run(1.0);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(target.IsInvoking());
}

TEST_F(Lifecycle, PauseAndQuitReachEveryAwakeComponent) {
    struct App : Component {
        std::vector<std::string>* seen;
        explicit App(std::vector<std::string>* s) : seen(s) {}
        void OnApplicationPause(bool paused) override { seen->push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen->push_back("quit"); }
    };
    std::vector<std::string> seen;
    scene().Create("app").AddComponent<App>(&seen);
    engine().FlushWakes();
    engine().Pause(true);
    // Repeating the state the engine is already in must not reach the components: one pause is
    // seen, not two.
    engine().Pause(true);
    engine().Pause(false);
    engine().Quit();
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    // Quit tells the components and records the request.
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(Lifecycle, OutsideAFrameAnObjectDestroyedInsideItsOwnWakeGoesWhenTheWakeReturns) {
    // A second copy of a singleton removes itself while it wakes and then still reads its own fields.
    struct Duplicate : Component {
        int after = 0;
        void Awake() override {
            Destroy(object());
            // Writing to its own field after Destroy works only if the object outlives its Awake.
            // Outside a frame there is no frame end to wait for, so it has to go as soon as the
            // wake returns and not before.
            after = 1;
            g_calls.push_back(object().name() + ".still here");
        }
        void OnDestroy() override { g_calls.push_back("destroyed"); }
    };
    engine().RegisterScene("Room", 1, [](Scene& s) { s.Create("copy").AddComponent<Duplicate>(); });
    engine().LoadScene("Room");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"copy.still here", "destroyed"}));
    EXPECT_EQ(engine().Find("copy"), nullptr);
    // The same rule without a scene load: here the wake comes from FlushWakes on an object added
    // to a running scene.
    Object& made = scene().Create("made");
    made.AddComponent<Duplicate>();
    engine().FlushWakes();
    EXPECT_EQ(g_calls.back(), "destroyed");
    EXPECT_TRUE(scene().objects().empty());
}

TEST_F(Lifecycle, ObjectsDestroyedByDepartingComponentsGoOnceWhenTheSceneOrTheEngineEnds) {
    // Each departing root takes a later root, or a child of a later root, with it. Both a scene change and the end
    // of the engine walk their roots while that happens.
    auto build = [](Scene& scene) {
        Object& first = scene.Create("first");
        Object& second = scene.Create("second");
        Object& child = second.CreateChild("child");
        Object& third = scene.Create("third");
        // Refs let each trigger see whether its target has already gone with another root; the
        // destruction is then skipped.
        Ref<Object> refSecond(second);
        Ref<Object> refChild(child);
        first.AddComponent<Trigger>().onDestroy = [refSecond](Trigger&) {
            if (refSecond) Destroy(*refSecond);
        };
        third.AddComponent<Trigger>().onDestroy = [refChild](Trigger&) {
            if (refChild) Destroy(*refChild);
        };
        child.AddComponent<Recorder>("child");
        second.AddComponent<Recorder>("second");
    };
    // The next scene is empty, so everything in the log comes from the scene being left.
    engine().RegisterScene("next", 1, [](Scene&) {});
    build(scene());
    engine().FlushWakes();
    engine().LoadScene("next");
    // Exactly one means that the walk neither skipped an object taken out from under it nor
    // destroyed it a second time.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "second.destroy"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "child.destroy"), 1);
    g_calls.clear();
    build(scene());
    engine().FlushWakes();
    // The engine is ended by hand, inside the test, so that the log can still be checked
    // afterwards. SetUp below then builds a new engine for the fixture's regular TearDown, and it
    // also empties the log, so it must come after the checks.
    TearDown();
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "second.destroy"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "child.destroy"), 1);
    SetUp();
}

TEST_F(Lifecycle, ShowingAnObjectWhileItsSceneIsBuiltWakesNothingBeforeTheBuilderIsDone) {
    engine().RegisterScene("built", 1, [](Scene& scene) {
        Object& first = scene.Create("first");
        first.AddComponent<Recorder>("first");
        Object& second = scene.Create("second");
        // Off and on again is an activation, which would normally wake things. While the builder
        // runs it must wake neither this object nor the first one, so the builder's own entry has
        // to be the first in the log.
        second.SetActive(false);
        second.SetActive(true);
        g_calls.push_back("builder.wired");
        // Wired after the show: the first object's wake may rely on it.
        first.AddComponent<Recorder>("first.late");
    });
    engine().LoadScene("built");
    EXPECT_EQ(g_calls.front(), "builder.wired");
    // The component added after the switch must be woken too, not just those present when it
    // happened.
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "first.late.awake"), g_calls.end());
}

TEST_F(Lifecycle, AComponentThatDestroysItsObjectWhenSwitchedOffLetsTheRestBeToldFirst) {
    struct Leaving : Component {
        void OnDisable() override {
            g_calls.push_back("leaving.disable");
            // The object is destroyed in the middle of the round that tells its components and
            // children about the switch-off. This component was added first, so the others have
            // yet to be told.
            Destroy(object());
        }
    };
    Object& parent = scene().Create("parent");
    parent.AddComponent<Leaving>();
    parent.AddComponent<Recorder>("sibling");
    parent.CreateChild("child").AddComponent<Recorder>("child");
    Ref<Object> held(parent);
    engine().FlushWakes();
    parent.SetActive(false);
    // No frame runs in this test, so the object must be gone by the time SetActive returns. Its
    // destruction must not send a second disable to those already told, hence counts of exactly
    // one.
    EXPECT_FALSE(held);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "sibling.disable"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "child.disable"), 1);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "child.destroy"), 1);
}

namespace {
// Overrides reached in the ways game classes declare them: privately, through a base, and one call only.
class Hidden : public Component {
    // Private, as members of a class are by default, so the override cannot be named from outside
    // the class. The engine must find it all the same.
    void Update() override { g_calls.push_back("hidden.update"); }
};
struct Ticking : Component {
    void Update() override { g_calls.push_back(object().name() + ".update"); }
};
// Declares nothing itself; its update is found only by looking at the base as well.
struct Inherited : Ticking {};
struct LateOnly : Component {
    void LateUpdate() override { g_calls.push_back("late.late"); }
};
struct FixedOnly : Component {
    void FixedUpdate() override { g_calls.push_back("fixed.fixed"); }
};
}  // namespace

TEST_F(Lifecycle, EachPerFrameCallReachesTheClassesThatOverrideItInTheOrderTheyCame) {
    scene().Create("hidden").AddComponent<Hidden>();
    Object& inherited = scene().Create("inherited");
    inherited.AddComponent<Inherited>();
    scene().Create("late").AddComponent<LateOnly>();
    // A bare component overrides no per-frame call and must leave no trace in the log.
    scene().Create("plain").AddComponent<Component>();
    // The copy is made last and must be updated like an object built by hand. Ticking logs its
    // object's name, which tells the two apart.
    Instantiate(inherited).SetName("copy");
    Frames(1);
    g_calls.clear();
    Frames(1);
    // The late update comes after every update, although its object was created before the copy.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"hidden.update", "inherited.update", "copy.update", "late.late"}));
    scene().Create("fixed").AddComponent<FixedOnly>();
    g_calls.clear();
    // Fixed steps need not fall into any one frame, so half a second is run and the check asks
    // only that at least one came.
    Run(0.5);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "fixed.fixed"), g_calls.end());
}
