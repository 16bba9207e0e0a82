/*
 * Checks when the engine calls components, timers, tweens and listeners, and when it stops calling
 * them. A probe component writes a word for each callback into a string owned by the fixture, and
 * tests compare that string after stepping frames. Destruction and scene loads take effect during
 * a later frame, so several tests look once right after the request and again after a frame.
 */
#include "engine/core/observable.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace brisquel {
namespace {

class Probe : public Component {
public:
    explicit Probe(std::string& log) : _log(log) {}

    Ref<Object> partner;

private:
    // The word depends on whether the partner was set by the time of waking, which tells a
    // finished template from one woken half built.
    void Awake() override { _log += partner ? "wired " : "awake "; }
    void OnEnable() override { _log += "on "; }
    void Start() override { _log += "start "; }
    void FixedUpdate() override { _log += "fixed "; }
    void Update() override { _log += "update "; }
    void LateUpdate() override { _log += "late "; }
    void OnPause(bool isPaused) override { _log += isPaused ? "pause " : "resume "; }
    void OnDisable() override { _log += "off "; }
    void OnDestroy() override { _log += "destroy "; }

    std::string& _log;
};

// A base of its own, listed ahead of the engine fixture: bases are destroyed in reverse order, so
// the string outlives probes that still write to it while the engine is torn down.
struct Logged {
    std::string log;
};

class LifecycleTest : public Logged, public EngineTest {
protected:
    // Hands over the text and empties the log, so each expectation covers just what happened since
    // the last one.
    std::string TakeLog() { return std::exchange(log, {}); }
};

TEST_F(LifecycleTest, CallbacksComeInTheOrderOfTheFrame) {
    Object& object = Object::Create("Probe");
    const Ref probe = object.Add<Probe>(log);
    object.AfterFrames(1, [&] { log += "timer "; });
    Tweens::Move(object, {}, 0).OnComplete(object, [&] { log += "tween "; });
    // A step of ten seconds still gives only two fixed updates, so a long stall does not have to
    // be caught up in full. The tween of zero length ends in this same frame, between the timer
    // and the late update.
    engine.Step(10, {.input = [&] { log += "input "; }, .draw = [&] { log += "draw "; }});
    EXPECT_EQ(TakeLog(), "awake on input start fixed fixed update timer tween late draw ");

    engine.SetPaused(true);
    object.Destroy();
    // Destroying only marks the object, so the reference holds until the next frame. That frame
    // clears it although the engine is paused, and without an update in between.
    EXPECT_TRUE(probe);
    RunFrames(1);
    EXPECT_EQ(TakeLog(), "pause off destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, ATemplateIsWiredBeforeItWakesAndAnInactivePartWakesLater) {
    Templates::Register("Test/Pair", [&](Object& root) {
        Probe& probe = root.Add<Probe>(log);
        // Set after the probe was added, yet the log says "wired", so nothing wakes until the
        // whole template has been built.
        probe.partner = root.AddChild("Hidden");
        probe.partner->Add<Probe>(log);
        probe.partner->SetActive(false);
    });
    const Probe* probe = Instantiate<Probe>("Test/Pair");
    EXPECT_EQ(TakeLog(), "wired on ");
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 1U);
    probe->partner->SetActive(true);
    EXPECT_EQ(TakeLog(), "awake on ");
    // Names are matched exactly as registered; they are not tidied like file paths, so a leading
    // slash or a detour finds nothing.
    for (const char* path : {"Test/Nothing", "/Test/Pair", "Test/../Test/Pair"}) EXPECT_EQ(Instantiate(path), nullptr);
}

TEST_F(LifecycleTest, ASceneChangeEndsEverythingPendingButWhatIsKept) {
    Scenes::Register("Next", [](Object& scene) { scene.AddChild("Newcomer"); });
    Observable<int> score;
    const Ref kept = Object::Create("Kept");
    Scenes::KeepAcrossLoads(*kept);
    const Ref doomed = Object::Create("Doomed").AddChild("Child");
    doomed->After(0.5f, [] { FAIL(); });
    score.OnChange(*doomed, [](int) { FAIL(); });
    // These two tweens cross over: the first loses its target and the second loses the owner of
    // its callback. Neither callback may run, yet the second tween must still bring its target to
    // x = 1.
    Tweens::Move(*doomed, {1, 0, 0}, 0.5f).OnComplete(*kept, [] { FAIL(); });
    Tweens::Move(*kept, {1, 0, 0}, 0.5f).OnComplete(*doomed, [] { FAIL(); });

    EXPECT_FALSE(Scenes::Load("Unknown"));
    EXPECT_TRUE(Scenes::Load("Next"));
    // The load is only noted here; the old scene lives until a frame runs.
    EXPECT_TRUE(doomed);
    RunSeconds(1);
    score.Set(1);
    EXPECT_FALSE(doomed);
    EXPECT_THAT(kept->Position(), IsNear({1, 0, 0}));
    // The two are Kept and Newcomer, so the scene root passed to the builder is not counted.
    EXPECT_EQ(Scenes::ObjectCount(), 2);
}

TEST_F(LifecycleTest, AnAdditiveSceneLastsUntilTheNextSingleLoad) {
    Scenes::Register("Below", [](Object&) {});
    Scenes::Register("Above", [](Object&) {});
    Scenes::Load("Below");
    // Both loads are asked for within one frame and must be carried out in order; the additive one
    // becomes the newest scene but not the active one.
    Scenes::Load("Above", LoadMode::Additive);
    RunFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Below");
    EXPECT_EQ(Scenes::NewestName(), "Above");
    Scenes::Load("Below");
    RunFrames(1);
    EXPECT_FALSE(Scenes::IsLoaded("Above"));
}

TEST_F(LifecycleTest, AVisualCopyHasTheTreeButNoBehaviour) {
    Object& ball = Object::Create("Ball");
    ball.AddChild("Mesh", {0, 1, 0}).Add<Probe>(log);
    const Object& copy = ball.CopyVisual(&ball);
    EXPECT_EQ(copy.ChildCount(), 1);
    EXPECT_THAT(copy.Find("Mesh")->Position(), IsNear({0, 1, 0}));
    // The probe sat on the child, so the whole copied tree is searched and not just its top.
    EXPECT_EQ(copy.GetInChildren<Probe>(), nullptr);
}

}  // namespace
}  // namespace brisquel
