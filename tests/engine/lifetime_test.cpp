// Callbacks, destruction, handles, subscriptions, routines, clones and scene loads.
#include "engine/animator.h"
#include "engine/signal.h"
#include "engine/stage_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// Runs a stage frame by frame and checks when components get their callbacks and when objects,
// handles, subscriptions, waits and clips come to an end. A Probe writes its object's name and the
// callback into a log, and a test steps the stage, takes the log and compares the entries in
// order. Taking empties the log, so an expectation covers only what happened since the one before.
// A Probe can also run a function inside its frame, which lets a test destroy or throw in the
// middle of one.
struct Probe final : Component {
    explicit Probe(Log& log) : log(log) {}
    void Note(const char* what) const { log.push_back(GetObject().Name + " " + what); }
    void Created() override { Note("created"); }
    void Enabled() override { Note("enabled"); }
    void FirstFrame() override { Note("first"); }
    void Frame() override {
        Note("frame");
        if (onFrame) onFrame();
    }
    void Disabled() override { Note("disabled"); }
    void Paused(bool isPaused) override { Note(isPaused ? "paused" : "resumed"); }
    void Quitting() override { Note("quit"); }
    void Destroyed() override { Note("destroyed"); }

    // A reference, so a cloned Probe writes to the same log as its original.
    Log& log;
    std::function<void()> onFrame;
    // The clone test fills these two with handles to objects inside and outside the cloned tree.
    std::vector<Handle<Object>> parts;
    Handle<Probe> peer;
};

class Lifetime : public StageTest {
protected:
    Log Take() { return std::exchange(log, {}); }
    // The stage outlives the fixture's members, and its last callbacks write here.
    static inline Log log;
    // The log is static, so the closing callbacks of the test before may still be in it.
    void SetUp() override { log.clear(); }
};

TEST_F(Lifetime, CallbacksComeInTheirOrderAndOnlyOnceAnObjectIsActive) {
    Object& parent = Add(Scene(), "a");
    parent.SetActive(false);
    Add(parent, "b").Add<Probe>(log);
    parent.Add<Probe>(log);
    Step(1);
    EXPECT_THAT(Take(), IsEmpty());

    parent.SetActive(true);
    Step(1);
    // Both objects are created and enabled, parent before child, before either has its first
    // frame, and both first frames come before an ordinary one.
    EXPECT_THAT(Take(), ElementsAre("a created", "a enabled", "b created", "b enabled", "a first", "b first", "a frame",
                                    "b frame"));
    parent.Find("b")->SetActive(false);
    Step(1);
    stage.SetPaused(true);
    stage.Quit();
    stage.Quit();
    // An inactive object misses its frames but still hears of pausing and quitting. The second
    // Quit() adds nothing.
    EXPECT_THAT(Take(), ElementsAre("b disabled", "a frame", "a paused", "b paused", "a quit", "b quit"));
    parent.Find("b")->SetActive(true);
    // Enabling takes effect at once, without a Step, and an object created earlier is not created
    // again.
    EXPECT_THAT(Take(), ElementsAre("b enabled"));
}

TEST_F(Lifetime, AnObjectDestroyedInsideItsOwnCallbackLastsUntilTheFrameEnds) {
    Object& row = Add(Scene(), "row");
    auto& probe = row.Add<Probe>(log);
    Add(row, "child").Add<Probe>(log);
    const Handle<Object> handle = row;
    probe.onFrame = [&] {
        // Drops what was logged up to here, "row frame" included, so the expectation starts with
        // the destruction.
        Take();
        row.Destroy();
        // The second call must add no further "disabled" or "destroyed".
        row.Destroy();
        // Until the frame ends the handle still converts to true and can be read, though IsAlive()
        // is already false.
        probe.Note(handle && !handle.IsAlive() ? "still readable" : "gone");
    };
    Step(2);
    // "child" has no frame entry, since it was disabled before its turn. Both objects are
    // destroyed after the callback has returned, parent first.
    EXPECT_THAT(Take(), ElementsAre("row disabled", "child disabled", "row still readable", "row destroyed",
                                    "child destroyed"));
    EXPECT_FALSE(handle);
    // Using a dead handle throws instead of reaching freed memory.
    EXPECT_THROW(handle->SetActive(true), std::logic_error);
}

TEST_F(Lifetime, SubscriptionsAndRoutinesEndWithTheirOwner) {
    Signal<int> signal;
    auto& first = Add(Scene(), "").Add<Component>();
    auto& second = Add(Scene(), "").Add<Component>();
    signal.Subscribe(&first, [&](int value) {
        log.push_back("first " + std::to_string(value));
        // "second" subscribed later and would be called next in this same emission, but a
        // destroyed owner is skipped at once.
        if (value == 1) second.GetObject().Destroy();
        // A subscriber added during an emission is first called by the next one, so "late" appears
        // only after "first 2".
        if (value == 1) signal.Subscribe(&first, [&] { log.emplace_back("late"); });
    });
    signal.Subscribe(&second, [&] { log.emplace_back("second"); });
    // Even a wait of 0 does not run inside Wait(). It is still pending when its owner is
    // destroyed, so it never logs.
    second.Wait(0, [&] { log.emplace_back("second waited"); });
    first.Wait(0.5f, [&] { log.emplace_back("first waited"); });

    signal(1);
    // 29 frames are too few for the half-second wait. It ends within the 60 that follow, and only
    // once.
    Step(29);
    signal(2);
    EXPECT_THAT(Take(), ElementsAre("first 1", "first 2", "late"));
    Step(60);
    EXPECT_THAT(Take(), ElementsAre("first waited"));
}

TEST_F(Lifetime, AFailureIsReportedAndTheFrameGoesOn) {
    Add(Scene(), "a").Add<Probe>(log).onFrame = [] { throw std::runtime_error("broken"); };
    Add(Scene(), "b").Add<Probe>(log);
    Step(1);
    // "a" throws in the same frame before "b" has its turn, so this entry shows that the other
    // objects are still served.
    EXPECT_THAT(Take(), testing::Contains("b frame"));
    EXPECT_THAT(env.TakeFailures(), ElementsAre("broken"));
}

TEST_F(Lifetime, AClonePointsAtItsOwnPartsAndStillAtWhatLiesOutside) {
    Object& outside = Add(Scene(), "outside");
    Object& original = Add(Scene(), "row");
    auto& probe = original.Add<Probe>(log);
    Object& title = Add(original, "title");
    probe.peer = title.Add<Probe>(log);
    probe.parts = {title, outside};

    Object& clone = Scene().AddChild(original.Clone());
    // A handle into the cloned tree is moved to the matching part of the clone, while one to an
    // object outside keeps its target.
    EXPECT_THAT(clone.Get<Probe>()->parts, ElementsAre(Handle<Object>(clone.Find("title")), Handle<Object>(outside)));
    EXPECT_EQ(clone.Get<Probe>()->peer.Get(), clone.Find("title")->Get<Probe>());
    // Cloning leaves the handles of the original alone.
    EXPECT_EQ(probe.parts.front().Get(), &title);
}

TEST_F(Lifetime, ALoadReplacesTheSceneButNotAKeptRoot) {
    const Handle<Object> kept = Scene();
    stage.KeepAcrossLoads(*kept);
    stage.LoadScene("Empty");
    Step(1);
    // The kept root has moved behind the new scene, so Scene(), which takes the first child, now
    // gives the loaded one.
    const Handle<Object> second = Scene();
    stage.LoadScene("Empty");
    // LoadScene only asks for the change. The old scene lives on until the next frame carries it
    // out.
    EXPECT_TRUE(second.IsAlive());
    Step(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(stage.Root().Children().back().get(), kept.Get());
    // An unknown name is refused by the call itself, not by a later frame.
    EXPECT_THROW(stage.LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(Lifetime, AClipCallsBackOncePerRunAndNotAfterItsObjectWasHidden) {
    auto& animator = Add(Scene(), "die").Add<Animator>();
    // The trigger's name picks the clip. With "Id" at 4 the rotation ends at 4, so t has reached 1
    // by the end of the run.
    animator.Clips["Start"] = {
        0.5f,
        [](Animator& self, float t) { self.GetObject().SetRotation(t * static_cast<float>(self.GetInteger("Id"))); },
        {{0.5f, "Come"}}};
    animator.OnEvent.Subscribe(&animator, [&](const std::string& name) { log.push_back(name); });
    animator.OnCompleted.Subscribe(&animator, [&](const std::string& name) { log.push_back(name); });
    animator.SetInteger("Id", 4);
    // The second run shows that events are armed again for each run.
    for (int run = 0; run < 2; ++run) {
        animator.SetTrigger("Start");
        Step(60);
        EXPECT_THAT(Take(), ElementsAre("Come", "Start"));
        EXPECT_EQ(animator.GetObject().Rotation(), 4);
    }
    animator.SetTrigger("Start");
    // Hiding drops the run under way, and showing the object again does not resume it.
    animator.GetObject().SetActive(false);
    animator.GetObject().SetActive(true);
    Step(60);
    EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
}  // namespace Engine
