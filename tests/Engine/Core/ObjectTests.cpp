/*
 * Exercises scene objects and what hangs on them: life cycle hooks, destruction, copying, events,
 * frame hooks, component lookup, layout and the container of bindings. Most of the components
 * write a line to the fixture's journal when a hook reaches them, and a test steps the engine and
 * compares the journal, so that order and number of calls are checked together. Taking the journal
 * with std::exchange empties it, so each check sees only what happened since the one before.
 */
#include "Engine/Core/Stream.h"
#include "Engine/Core/TypeCache.h"
#include "Support/EngineTest.h"

#include <numeric>

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

using Journal = std::vector<std::string>;

// Notes its life cycle hooks. The journal is borrowed and must outlive the component, which still
// writes to it when destroyed.
struct Probe : Component
{
    explicit Probe(Journal* journal) : journal(journal) {}

    void Note(const std::string& what) { journal->push_back(Owner()->Name() + " " + what); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    Journal* journal;
};

/// Notes its frame hooks, and may run something in them.
struct Ticker : Component
{
    explicit Ticker(Journal* journal) : journal(journal) {}

    void OnFrame() override
    {
        journal->push_back(Owner()->Name() + " frame");
        // Runs after the entry is written, so whatever it causes comes later in the journal. It is
        // left empty where a test needs no side effect.
        Invoke(then);
    }

    Journal* journal;
    std::function<void()> then;
};

// Silences the inherited frame hook, so that only the late one leaves a trace.
struct LateTicker : Ticker
{
    using Ticker::Ticker;

    void OnFrame() override {}
    void OnLateFrame() override { journal->push_back(Owner()->Name() + " late"); }
};

/// Has work in its frame hook only when woken.
struct Sleeper : Ticker
{
    using Ticker::Ticker;

    void Wake() { WakeFrameHook(); }
    void OnFrame() override
    {
        // Rests before the work, so that a waking made by the work itself comes after the rest and
        // is not cancelled by it.
        RestFrameHook();
        Ticker::OnFrame();
    }
};

/// Has work in its late hook only when woken or when the tree has changed.
struct LateSleeper : Ticker
{
    using Ticker::Ticker;

    void Wake() { WakeLateFrameHook(); }
    void OnFrame() override {}
    void OnLateFrame() override
    {
        RestLateFrameHookUntilRestructured();
        journal->push_back(Owner()->Name() + " late");
    }
};

// Has one field for each way a copy can treat state: a plain value, references to objects, an
// event's listeners and a Transient that is not carried over.
struct Counter : Component
{
    void Add(int amount) { count += amount; }

    int count = 0;
    std::vector<Ref<SceneObject>> targets;
    Event<> clicked;
    Transient<int> scratch;
};

/// An interface that lies at a different place in each class that has it.
struct Shape
{
    virtual ~Shape() = default;
    virtual int Sides() const = 0;
};

// The padding pushes Shape further back in Square than in Triangle. A lookup that reused one
// class's offset for the other would hand out a wrong pointer.
struct Padded : Component
{
    std::array<char, 40> padding{};
};

struct Square : Padded, Shape
{
    int Sides() const override { return 4; }
};

struct Triangle : Component, Shape
{
    int Sides() const override { return 3; }
};

struct ObjectTest : EngineTest
{
    // Builds the object with Make and not Create, so it stays dormant and its hooks wait until
    // AddLasting brings it into the scene.
    SceneObjectPtr Probed(std::string name)
    {
        const SceneObjectPtr object = SceneObject::Make(std::move(name));
        object->AddComponent<Probe>(&journal);
        return object;
    }

    // Ends the engine while the journal still exists. Members of this class go before those of its
    // base, so otherwise the probes' last notes would be written to a destroyed vector.
    ~ObjectTest() override { runtime.reset(); }

    Journal journal;
};

TEST_F(ObjectTest, ChildrenAreCreatedFirstAndStartWaitsUntilActive)
{
    const SceneObjectPtr parent = Probed("parent");
    const Ref<SceneObject> child = parent->AddChild(Probed("child"));
    child->SetActive(false);
    EXPECT_TRUE(journal.empty()) << "dormant objects get no hooks";

    AddLasting(parent);
    // The inactive child is created, before its parent, but neither enabled nor started until it
    // is made active.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("child created", "parent created", "parent enabled"));
    Step();
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("parent start"));
    child->SetActive(true);
    Step(2);
    EXPECT_THAT(journal, ElementsAre("child enabled", "child start"));
}

TEST_F(ObjectTest, AnOldObjectIsDestroyedBeforeItsReplacementStarts)
{
    const Ref<SceneObject> old = AddLasting(Probed("old"));
    Step();
    journal.clear();
    // Posted so that it runs inside a frame. Destroy only marks the old object there: it is still
    // valid on the next line, a second call adds nothing, and it goes before the new object's
    // start.
    runtime->Post([&] {
        Destroy(old);
        Destroy(old);
        EXPECT_TRUE(old);
        AddLasting(Probed("new"));
    });
    Step();
    EXPECT_THAT(journal, ElementsAre("new created", "new enabled", "old disabled", "old destroyed", "new start"));
    EXPECT_FALSE(old);
    // A reference to a destroyed object tests false, and using it throws.
    EXPECT_THROW(old->Name(), std::logic_error);
}

TEST_F(ObjectTest, TimedDestroyWaits)
{
    const Ref<SceneObject> object = SceneObject::Create("a");
    Destroy(object, 0.5f);
    // Half a second is 15 frames, so the object must outlast the 14th and be gone after the next.
    Step(14);
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object);
}

TEST_F(ObjectTest, InstantiateCopiesLiveStateAndRemapsOnlyInnerReferences)
{
    const Ref<SceneObject> outside = SceneObject::Create("outside");
    const Ref<SceneObject> root = SceneObject::Create("root");
    const Ref<Counter> original = root->AddComponent<Counter>();
    original->count = 5;
    original->scratch = 7;
    original->targets = {SceneObject::Create("inside", root), outside};
    // A wired listener belongs to the copied state and is turned towards the copy; one put in with
    // Add stays behind. Raising the copy's event therefore makes its count 5 + 1 = 6 and leaves
    // the original at 5. With the added listener copied too, 100 more would turn up in one of
    // them.
    original->clicked.Wire(Bind(original, &Counter::Add, 1));
    original->clicked.Add(Bind(original, &Counter::Add, 100));

    const Ref<Counter> copy = Instantiate(original);
    copy->clicked.Raise();

    EXPECT_EQ(copy->count, 6);
    EXPECT_EQ(original->count, 5);
    EXPECT_EQ(*copy->scratch, 0);
    // The reference to the child now means the copy's own child, while the one to an object
    // outside the copied tree is unchanged.
    EXPECT_THAT(copy->targets, ElementsAre(copy->Owner()->Find("inside"), outside));
}

TEST_F(ObjectTest, CallbacksEndWithTheirOwnerAndAFailingOneSparesTheRest)
{
    const Ref<Counter> counter = SceneObject::Create("a")->AddComponent<Counter>();
    int calls = 0;
    Event<int> event;
    // Stands first on purpose: the two listeners after it must still be called when it throws.
    event.Add([](int) { throw std::runtime_error("boom"); });
    event.Add(Bind(counter, &Counter::Add));
    event.Add(Guard(counter, [&](int) { ++calls; }));
    ExpectError("boom");

    event.Raise(3);
    EXPECT_EQ(counter->count, 3);
    DestroyImmediate(counter->Owner());
    // Both remaining listeners were tied to the counter, one by Bind and one by Guard, so neither
    // may run now and calls stays at 1.
    event.Raise(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ObjectTest, ARaiseCallsTheListenersThatItBeganWithThatAreStillThere)
{
    // Optional so that a listener can destroy the event in the middle of its own raise.
    std::optional<Event<>> event(std::in_place);
    const auto note = [&](std::string what) { return [&, what] { journal.push_back(what); }; };
    Subscription gone;
    event->Add([&] {
        journal.push_back("first");
        event->Add(note("late"));
        gone.Dispose();
    });
    gone = event->Add(note("gone"));
    event->Add([&] {
        journal.push_back("clears");
        event->Clear();
    });
    event->Add(note("after the clear"));
    event->Raise();
    // Disposing of a subscription takes effect within the running raise, so "gone" is not heard.
    // Clear does not cut that raise short, and "late" has to wait for a next one that the clear
    // has made empty.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("first", "clears", "after the clear"));
    event->Raise();
    EXPECT_TRUE(journal.empty()) << "cleared, the one added during the raise with the rest";

    event->Add([&] {
        journal.push_back("nests");
        // True only in the outer raise, which limits the nesting to one level.
        if (journal.size() == 1)
            event->Raise();
    });
    event->Add([&] {
        journal.push_back("ends it");
        event.reset();
    });
    event->Add(note("last"));
    event->Raise();
    // The inner raise runs to its end first: "nests", "ends it", "last". The event is gone by
    // then, yet the outer raise still goes on with the two listeners it has left.
    EXPECT_THAT(journal, ElementsAre("nests", "nests", "ends it", "last", "ends it", "last"));
}

TEST_F(ObjectTest, FrameHooksReachThoseThatHaveThemInTheOrderTheyStarted)
{
    // The type_identity argument carries the component type, as a lambda's template parameter is
    // awkward to name in a call.
    const auto add = [&]<class T>(std::string name, std::type_identity<T>) {
        return SceneObject::Create(std::move(name))->AddComponent<T>(&journal);
    };
    const Ref<Ticker> first = add("first", std::type_identity<Ticker>());
    // Has no frame hook and so must leave no gap or entry in the order.
    SceneObject::Create("idle")->AddComponent<Counter>();
    const Ref<LateTicker> late = add("late", std::type_identity<LateTicker>());
    const Ref<Ticker> last = add("last", std::type_identity<Ticker>());
    Step(3);
    journal.clear();
    Step();
    // The late hook comes after all the frame hooks, although its component was started between
    // the two tickers.
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("first frame", "last frame", "late late"));

    first->SetEnabled(false);
    late->Owner()->SetActive(false);
    Step();
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("last frame"));
    // Enabling again restores the old place: "first" comes before "last" once more and is not put
    // at the end.
    first->SetEnabled(true);
    late->Owner()->SetActive(true);
    Step();
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("first frame", "last frame", "late late"));

    // What a hook destroys gets no hook of its own in that frame, nor after.
    first->then = [&] {
        if (last)
            DestroyImmediate(last->Owner());
    };
    // The first of these frames destroys "last" before its turn; the second shows that it does not
    // come back.
    Step(2);
    EXPECT_THAT(journal, ElementsAre("first frame", "late late", "first frame", "late late"));
}

TEST_F(ObjectTest, ARestingFrameHookIsCalledOnceForEachWakingAndNeverOnceDestroyed)
{
    const Ref<Ticker> first = SceneObject::Create("first")->AddComponent<Ticker>(&journal);
    const Ref<Sleeper> sleeper = SceneObject::Create("sleeper")->AddComponent<Sleeper>(&journal);
    const Ref<Ticker> last = SceneObject::Create("last")->AddComponent<Ticker>(&journal);
    // A new sleeper counts as awake, so it gets one call in its usual place before it rests.
    Step();
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("first frame", "sleeper frame", "last frame"));
    Step(2);
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("first frame", "last frame", "first frame", "last frame"));

    // Woken between frames, twice: once, in the next frame.
    sleeper->Wake();
    sleeper->Wake();
    Step(2);
    EXPECT_THAT(std::exchange(journal, {}),
                ElementsAre("first frame", "last frame", "sleeper frame", "first frame", "last frame"));

    // Woken by a hook of the frame: in that frame still, after the hooks that were due.
    first->then = [&] { sleeper->Wake(); };
    Step();
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("first frame", "last frame", "sleeper frame"));
    // Taken away again, or it would wake the sleeper in each of the frames below.
    first->then = {};

    // Woken while disabled: nothing until it is enabled again, and then once.
    sleeper->SetEnabled(false);
    sleeper->Wake();
    Step();
    // The waking is kept while the component is disabled: the frame before this is without it, and
    // the first one after has it once.
    sleeper->SetEnabled(true);
    Step(2);
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("first frame", "last frame", "first frame", "last frame",
                                                        "sleeper frame", "first frame", "last frame"));

    Sleeper* gone = sleeper.Get();
    DestroyImmediate(sleeper->Owner());
    gone->Wake();
    Step();
    EXPECT_THAT(journal, ElementsAre("first frame", "last frame"));
}

TEST_F(ObjectTest, ALateHookRestingUntilTheTreeChangesIsCalledOnceForEachWakingOrChange)
{
    const Ref<LateSleeper> sleeper = SceneObject::Create("sleeper")->AddComponent<LateSleeper>(&journal);
    const Ref<SceneObject> other = SceneObject::Create("other");
    Step(3);
    EXPECT_THAT(std::exchange(journal, {}), ElementsAre("sleeper late"));

    // The entries build on each other: "other" must be hidden before showing it is a change. The
    // one that both shows and wakes checks that two reasons in a frame make one call.
    const std::vector<std::pair<std::string_view, std::function<void()>>> wakings{
        {"woken", [&] { sleeper->Wake(); }},
        {"woken twice", [&] { sleeper->Wake(), sleeper->Wake(); }},
        {"another object hidden", [&] { other->SetActive(false); }},
        {"another object shown and woken", [&] { other->SetActive(true), sleeper->Wake(); }},
        {"an object made", [&] { SceneObject::Create("new"); }},
    };
    for (const auto& [what, wake] : wakings)
    {
        wake();
        // Three frames each time, so that a hook which failed to rest again would be noted more
        // than once.
        Step(3);
        EXPECT_THAT(std::exchange(journal, {}), ElementsAre("sleeper late")) << what;
    }

    // A move changes no structure.
    other->SetLocalPosition({2, 0, 0});
    Step(3);
    EXPECT_THAT(std::exchange(journal, {}), IsEmpty());

    DestroyImmediate(sleeper->Owner());
    // A real change, since the loop left this object shown; it would wake the sleeper if that
    // still existed.
    other->SetActive(false);
    Step();
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ObjectTest, ComponentsAreFoundByAnyClassTheyHaveWhereverItLies)
{
    const Ref<SceneObject> square = SceneObject::Create("square");
    square->AddComponent<Counter>();
    square->AddComponent<Square>();
    const Ref<SceneObject> triangle = SceneObject::Create("triangle", square);
    triangle->AddComponent<Triangle>();
    const Ref<SceneObject> plain = SceneObject::Create("plain", square);
    plain->AddComponent<Counter>();

    // Asked again and in turn, so that what was found for one class or object cannot pass for another's.
    for (int round = 0; round < 2; ++round)
    {
        // The Counter was added first, so the search has to pass over a component that is no
        // Shape.
        EXPECT_EQ(square->GetComponent<Shape>()->Sides(), 4);
        EXPECT_EQ(triangle->GetComponent<Shape>()->Sides(), 3);
        EXPECT_FALSE(plain->GetComponent<Shape>());
        EXPECT_EQ(square->GetComponent<Padded>().Get(), square->GetComponent<Square>().Get());
        EXPECT_FALSE(triangle->GetComponent<Padded>());
        // The search takes in the object itself as well as its children: 4 sides from the square
        // and 3 from the triangle below it.
        const std::vector<Ref<Shape>> shapes = square->GetComponentsInChildren<Shape>();
        ASSERT_EQ(shapes.size(), 2u);
        EXPECT_EQ(shapes[0]->Sides() + shapes[1]->Sides(), 7);
    }
}

TEST(TypeCacheTest, EachTypeIsAnsweredOnceAndAlwaysAsItWas)
{
    // More types than the table of recent ones has places, so that some share one.
    TypeCache<int> cache;
    // Counts how often the cache had to ask for an answer, which is the only sign of whether a
    // stored one was used.
    int answered = 0;
    const auto ask = [&]<int... Numbers>(std::integer_sequence<int, Numbers...>) {
        // The fold asks for one distinct type per number, in order, so the results can be compared
        // with 0 to 199.
        std::vector<int> found;
        ((found.push_back(cache.Get(typeid(std::integral_constant<int, Numbers>),
                                    [&] {
                                        ++answered;
                                        return Numbers;
                                    }))),
         ...);
        return found;
    };
    constexpr auto numbers = std::make_integer_sequence<int, 200>();
    std::vector<int> expected(200);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(ask(numbers), expected);
    EXPECT_EQ(ask(numbers), expected);
    // The second round must come wholly from the cache; types that push each other out of a shared
    // place may not be asked for again.
    EXPECT_EQ(answered, 200);
}

TEST_F(ObjectTest, RectanglesFollowTheirAnchors)
{
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<SceneObject> bar = SceneObject::Create("bar", parent);
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetOffsets({10, -50}, {-10, 0});
    // Sized last, so the bar has to follow. The parent spans -100 to 100 and -200 to 200; the bar
    // hangs on its top edge, 10 in from each side and 50 high, hence x -90, y 150, width 180.
    parent->SetSize({200, 400});
    EXPECT_EQ(bar->WorldBounds(), (Rect{-90, 150, 180, 50}));

    const Ref<SceneObject> other = SceneObject::Create("other");
    other->SetLocalPosition({30, 30, 0});
    // With true the bar keeps its place in the world, although its new parent stands at 30, 30.
    bar->SetParent(other, true);
    EXPECT_EQ(bar->WorldBounds(), (Rect{-90, 150, 180, 50}));
}

TEST_F(ObjectTest, RebindingLeavesEarlierInjecteesAndScopedBindingsEnd)
{
    runtime->container.Emplace<std::string>("old");
    // Has its value from the moment it is made, so the binding that follows does not change it.
    // The unbound one below finds its Counter once that is installed.
    const Inject<std::string> early;
    const Inject<Counter> unbound;
    runtime->container.Emplace<std::string>("new");
    EXPECT_EQ(*early, "old");
    EXPECT_EQ(*Inject<std::string>(), "new");

    Counter& counter = Install<Counter>("Counter");
    // Installing a second time gives back the component that is already there.
    EXPECT_EQ(&Install<Counter>("Counter"), &counter);
    EXPECT_EQ(unbound.Get(), &counter);
    // The binding ends with the object that holds the component: the injected reference turns
    // false and Resolve throws.
    DestroyImmediate(counter.Owner());
    EXPECT_FALSE(unbound);
    EXPECT_THROW(Resolve<Counter>(), std::logic_error);
}

TEST_F(ObjectTest, ALookupFollowsEveryChangeOfTheBindings)
{
    // Each lookup comes after one was made, so that one kept from before would show.
    runtime->container.Emplace<std::string>("lasting");
    EXPECT_EQ(*TryResolve<std::string>(), "lasting");
    const Ref<SceneObject> scope = SceneObject::Create("scope");
    // Hides the lasting binding only as long as the scope object lives; destroying that brings the
    // earlier one back.
    runtime->container.Bind<std::string>(std::make_shared<std::string>("scoped"), scope);
    EXPECT_EQ(*TryResolve<std::string>(), "scoped");
    DestroyImmediate(scope);
    EXPECT_EQ(*TryResolve<std::string>(), "lasting");
    runtime->container.Unbind<std::string>();
    EXPECT_EQ(TryResolve<std::string>(), nullptr);
    runtime->container.Emplace<std::string>("again");
    EXPECT_EQ(*TryResolve<std::string>(), "again");

    Restart();
    EXPECT_EQ(TryResolve<std::string>(), nullptr) << "another engine binds nothing yet";
    // Where TryResolve gives null, Service makes an instance and binds it, so both then lead to
    // the same address.
    EXPECT_EQ(&Service<std::string>(), TryResolve<std::string>());
}

}
