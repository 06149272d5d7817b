// Transforms, finding, copying templates and scenes.
#include "support/engine_test.hpp"

#include <glm/gtc/epsilon.hpp>

using namespace engine;

namespace {
class Objects : public testing_support::EngineTest {};

// Componentwise comparison with a tolerance of 0.001, enough to absorb float rounding from
// rotations. It knows nothing of wrap-around: an angle read as 359.9999 does not match 0.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

// Holds the three forms in which a copied object can refer to something: an object, a component,
// and a Ref hidden inside a callback.
struct Link : Component {
    Ref<Object> target;
    Ref<Link> partner;
    std::function<void()> onFire;
    int fired = 0;
};

// Keeps a list of every live instance, as engine services do.
struct Registered : Component {
    // Static, so entries stay from one test to the next, and nothing here removes them. A test
    // that checks indices has to clear the list first.
    static inline std::vector<Ref<Registered>> all;
    void OnEnable() override { all.emplace_back(this); }
};

struct Persistent : Component {
    // Counts over the whole process; a test sets it to zero before relying on the number.
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};
}  // namespace

TEST_F(Objects, EulerAnglesReadBackAsSetInZeroTo360) {
    Transform& t = scene().Create("t").transform();
    struct Case {
        glm::vec3 set;
        glm::vec3 read;
    };
    // Angles come back wrapped by whole turns: -25 reads as 335, -90 as 270 and 370 as 10. The
    // half turn about y matters because the same rotation can also be written as {180, 0, 180},
    // which must not come back.
    for (Case c : {Case{{0, 180, 0}, {0, 180, 0}}, Case{{-25, 0, 0}, {335, 0, 0}}, Case{{0, -90, 370}, {0, 270, 10}},
                   Case{{10, 200, 30}, {10, 200, 30}}}) {
        t.SetLocalEulerAngles(c.set);
        EXPECT_TRUE(Near(t.localEulerAngles(), c.read)) << c.set.x << "," << c.set.y << "," << c.set.z;
    }
    // A rotation set directly must replace the angles remembered from the last Euler call, here
    // {10, 200, 30}.
    t.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_TRUE(Near(t.localEulerAngles(), {0, 90, 0}));
}

TEST_F(Objects, ReparentingKeepsWorldPositionWhenAsked) {
    Object& parent = scene().Create("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalScale(2.0f);
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    Object& child = scene().Create("child");
    child.transform().SetLocalPosition({1, 2, 3});
    // Keeping the world pose means the local one is worked out anew: under a parent scaled by 2,
    // the child's local scale has to become 0.5 for its world scale to stay 1.
    child.transform().SetParent(&parent.transform(), true);
    EXPECT_TRUE(Near(child.transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Near(child.transform().lossyScale(), {1, 1, 1}));
    Object& other = scene().Create("other");
    other.transform().SetLocalPosition({1, 0, 0});
    other.transform().SetParent(&parent.transform(), false);
    // The local position is kept instead and read in the parent's space: (1, 0, 0) scaled by 2 is
    // (2, 0, 0), turned 90 degrees about y is (0, 0, -2), then moved by (10, 0, 0).
    EXPECT_TRUE(Near(other.transform().position(), {10, 0, -2}));
    EXPECT_EQ(scene().roots().size(), 1u);
    // Without a parent the child is a root again, next to "parent"; "other" stays beneath it.
    child.transform().SetParent(nullptr);
    EXPECT_EQ(scene().roots().size(), 2u);
}

TEST_F(Objects, SearchesFindInactiveOnlyWhenAsked) {
    Object& room = scene().Create("Room");
    Object& pet = room.CreateChild("Pet");
    pet.SetTag("Pet");
    room.SetActive(false);
    // Pet was never switched off itself; an inactive parent is enough to hide it.
    EXPECT_EQ(engine().Find("Pet"), nullptr);
    EXPECT_EQ(engine().Find("Pet", true), &pet);
    EXPECT_EQ(engine().Find("Room/Pet", true), &pet);
    EXPECT_TRUE(engine().FindAllWithTag("Pet").empty());
    EXPECT_EQ(engine().FindAllWithTag("Pet", true).size(), 1u);
    pet.AddComponent<Link>();
    EXPECT_EQ(engine().FindAll<Link>().size(), 0u);
    EXPECT_EQ(engine().FindAll<Link>(true).size(), 1u);
}

TEST_F(Objects, SearchesFollowEveryChangeOfWhatIsThere) {
    // A search is remembered between changes; each kind of change must show in the next answer.
    Object& room = scene().Create("Room");
    Object& pet = room.CreateChild("Pet");
    Link& first = pet.AddComponent<Link>();
    // Searches anew at each call, so every check below compares the answer right after one change.
    auto found = [&] { return engine().FindAll<Link>(); };
    EXPECT_EQ(found(), std::vector<Link*>{&first});
    EXPECT_EQ(engine().FindFirst<Link>(), &first);

    Link& second = room.AddComponent<Link>();
    EXPECT_EQ(found().size(), 2u) << "a component added";
    room.SetActive(false);
    EXPECT_TRUE(found().empty()) << "the parent switched off";
    EXPECT_EQ(engine().FindAll<Link>(true).size(), 2u);
    // Only Room is switched off, so Pet becomes active as soon as it leaves. The second Link stays
    // on Room and remains hidden.
    pet.transform().SetParent(nullptr);
    EXPECT_EQ(found(), std::vector<Link*>{&first}) << "moved out from under the switched-off parent";
    room.SetActive(true);
    // No frame runs between this and the next search: an object marked for destruction must
    // already be left out.
    engine().Destroy(pet);
    EXPECT_EQ(found(), std::vector<Link*>{&second}) << "an object on its way out";
    engine().Destroy(second);
    Frames(1);
    EXPECT_TRUE(found().empty()) << "a component destroyed";
    EXPECT_EQ(engine().FindFirst<Link>(), nullptr);
    Object& late = scene().Create("Late");
    Link& third = late.AddComponent<Link>();
    EXPECT_EQ(engine().FindFirst<Link>(), &third) << "an object made";
}

TEST_F(Objects, AnObjectsOwnComponentListsFollowComponentsComingAndGoing) {
    // What an object found is kept until a component comes or goes; asking first and adding after must show.
    Object& pet = scene().Create("Pet");
    EXPECT_TRUE(pet.GetComponents<Link>().empty());
    EXPECT_EQ(pet.GetComponent<Link>(), nullptr);
    Link& first = pet.AddComponent<Link>();
    pet.AddComponent<Registered>();
    Link& second = pet.AddComponent<Link>();
    EXPECT_EQ(pet.GetComponents<Link>(), (std::vector<Link*>{&first, &second}));
    // Asking for the base type gives both Links and the Registered; the object's transform is not
    // among them.
    EXPECT_EQ(pet.GetComponents<Component>().size(), 3u);
    engine().Destroy(first);
    Frames(1);
    EXPECT_EQ(pet.GetComponents<Link>(), std::vector<Link*>{&second});
    EXPECT_EQ(pet.GetComponent<Link>(), &second);
    // The copy is taken after the first Link is gone, so it must carry just the remaining one.
    EXPECT_EQ(Instantiate(pet).GetComponents<Link>().size(), 1u);
}

TEST_F(Objects, CopiesPointInsideThemselvesAndKeepOutsideReferences) {
    Object& outside = scene().Create("outside");
    Object& prefab = scene().Create("prefab");
    Object& part = prefab.CreateChild("part");
    Link& root = prefab.AddComponent<Link>();
    Link& inner = part.AddComponent<Link>();
    root.target = Ref<Object>(part);
    root.partner = Ref<Link>(inner);
    inner.target = Ref<Object>(outside);
    // Captured by value, the Ref is stored inside the function object. Copying the prefab must
    // redirect it as it does the plain fields, or the copy's callback would raise the count on the
    // prefab's part.
    Ref<Link> partnerRef(inner);
    root.onFire = [partnerRef] { partnerRef->fired++; };
    engine().FlushWakes();

    Object& copy = Instantiate(prefab);
    Link& copyRoot = *copy.GetComponent<Link>();
    Object* copiedPart = &copy.transform().GetChild(0).object();
    EXPECT_EQ(copyRoot.target.get(), copiedPart);
    EXPECT_EQ(copyRoot.partner.get(), copiedPart->GetComponent<Link>());
    // "outside" is not beneath the prefab, so the copy shares the reference and nothing is
    // duplicated for it.
    EXPECT_EQ(copiedPart->GetComponent<Link>()->target.get(), &outside);
    copyRoot.onFire();
    EXPECT_EQ(copiedPart->GetComponent<Link>()->fired, 1);
    EXPECT_EQ(inner.fired, 0);
}

TEST_F(Objects, ReferencesHeldOutsideACopyStayPutWhileTheCopyWakes) {
    Registered::all.clear();
    Registered::all.reserve(1);
    Object& prefab = scene().Create("prefab");
    Registered& original = prefab.AddComponent<Registered>();
    // The original has to be enabled before the copy is made, since the checks below expect it at
    // index 0.
    engine().FlushWakes();
    // The copy's wake grows the list, which copies the Ref to the original.
    Object& copy = Instantiate(prefab);
    ASSERT_EQ(Registered::all.size(), 2u);
    EXPECT_EQ(Registered::all[0].get(), &original);
    EXPECT_EQ(Registered::all[1].get(), copy.GetComponent<Registered>());
    Registered::all.clear();
}

TEST_F(Objects, LoadsReplaceTheSceneButKeepPersistentObjects) {
    Persistent::destroyed = 0;
    int loaded = 0;
    engine().RegisterScene("A", 1, [](Scene& s) { s.Create("inA").AddComponent<Persistent>(); });
    engine().RegisterScene("B", 2, [](Scene& s) { s.Create("inB"); });
    engine().sceneLoaded.Connect([&loaded](Scene&) { ++loaded; });
    // Outside a frame the load is complete on return, so "keeper" is made beside "inA" in scene A.
    engine().LoadScene("A");
    Object& keeper = scene().Create("keeper");
    keeper.AddComponent<Persistent>();
    engine().DontDestroyOnLoad(keeper);
    Ref<Object> kept(keeper);

    // Asked for inside a callback, the load happens at the end of the frame.
    struct Loader : Component {
        void Update() override { Engine::Current().LoadScene("B"); }
    };
    // The loader belongs to scene A and goes with it, so B is asked for once although Update would
    // ask every frame.
    scene().Create("loader").AddComponent<Loader>();
    Frames(1);
    EXPECT_EQ(scene().name(), "B");
    EXPECT_TRUE(kept);
    // Two Persistent components existed; only the one on "inA" may be destroyed, as "keeper" was
    // set aside before the load.
    EXPECT_EQ(Persistent::destroyed, 1);
    EXPECT_NE(engine().Find("keeper"), nullptr);
    EXPECT_EQ(engine().Find("inA"), nullptr);
    EXPECT_EQ(loaded, 2);
}

TEST_F(Objects, AsyncLoadHoldsUntilAllowed) {
    engine().RegisterScene("Map", 10, [](Scene& s) { s.Create("house"); });
    Ref<AsyncLoad> load = engine().LoadSceneAsync("Map");
    // With activation held back, progress stops at 0.9 and the current scene stays, however many
    // frames pass. Once allowed, a single frame finishes the load.
    load->allowActivation = false;
    Frames(5);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_NE(scene().name(), "Map");
    load->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(scene().name(), "Map");
    EXPECT_NE(engine().Find("house"), nullptr);
}

TEST_F(Objects, SignalsDropHandlersOfDestroyedOwners) {
    Signal<int> signal;
    Object& listener = scene().Create("listener");
    int heard = 0;
    signal.Connect(listener.id(), [&heard](int v) { heard += v; });
    // Empties the signal while Emit is still going through its handlers. The first handler has
    // already run by then, which is why heard is 2.
    signal.Connect([&heard, &signal](int) { signal.DisconnectAll(); });
    signal.Emit(2);
    EXPECT_EQ(heard, 2);
    signal.Connect(listener.id(), [&heard](int v) { heard += v; });
    // The destruction is only requested here and no frame follows, yet the handler must be skipped
    // at once; had it run, heard would be 7.
    Destroy(listener);
    signal.Emit(5);
    EXPECT_EQ(heard, 2);
    // Emitting also removes the handler whose owner is gone, instead of merely passing over it.
    EXPECT_TRUE(signal.empty());
}
