/*
 * Covers the objects in a state: who is updated while objects come and go, in which order groups
 * are drawn, and which sensors meet. Most sensor tests spawn probes, call update once and read the
 * lists that beginContact filled. Placement is by centre, and sensorTrail is the way an object has
 * come during the step, so it started at its position minus the trail. The last test holds the
 * outcome for many boxes against a plain comparison of pairs.
 */
#include "engine/scene/State.h"

#include <gmock/gmock.h>

#include <functional>
#include <numbers>
#include <random>
#include <set>

#include "engine/scene/TurnedBox.h"

namespace zumlet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum class Side { Red, Blue };
// First the side a sensor is on, then the sides it meets. Both must agree: a blue probe with an
// empty list is not reported to a red one either.
constexpr SensorFilter RED{Side::Red, {Side::Blue}};
constexpr SensorFilter BLUE{Side::Blue, {Side::Red}};

// A sensor whose behaviour is set by each test through two optional hooks, and which keeps the
// objects it met in the order they were reported.
struct Probe : SensorObject {
    Probe(std::string_view probeName, Point at, SensorFilter filter, double width = 10, double height = 10)
        : SensorObject(probeName, width, height, filter) {
        setPosition(at.x, at.y);
    }

    void update(double) override {
        if (onUpdate) onUpdate();
    }
    void beginContact(SensorObject& other) override {
        // Noted before the hook runs, so a contact that makes the probe stop sensing is still on
        // the list.
        met.push_back(&other);
        if (onContact) onContact();
    }

    std::function<void()> onUpdate;
    std::function<void()> onContact;
    std::vector<const SensorObject*> met;
};

TEST(State, ObjectsMayComeAndGoDuringAnUpdate) {
    State state;
    std::string order;
    const auto spawn = [&](std::string_view name) -> Probe& {
        auto& probe = state.spawn<Probe>(name, Point{}, RED);
        probe.onUpdate = [&order, name] { order += name; };
        return probe;
    };
    auto& first = spawn("a");
    auto& doomed = spawn("b");
    // Owned by the test and not by the state, so destroying it has to take it out of the state,
    // even in the middle of an update.
    auto borrowed = std::make_unique<Probe>("c", Point{}, RED);
    state.addObject(*borrowed);
    spawn("d").setGroup(-5);
    spawn("e").updateCallEnabled = false;
    // Removes its own object and then goes on using its captures, so the state must keep a removed
    // object alive until its update has returned.
    first.onUpdate = [&] {
        state.removeObject(first);
        state.removeObject(doomed);
        borrowed.reset();
        spawn("f");
        order += "a";
    };

    state.update(0);
    state.update(0);
    // The first update gives a and d: b and c are gone, e is switched off, and f waits because it
    // was born during the pass. The second gives d and f. The group of d does not change its turn.
    EXPECT_EQ(order, "addf");
}

TEST(State, GroupsDrawInOrderOfNumberThenRank) {
    State state;
    std::vector<GameObject*> objects;
    for (const DrawGroup group : {DrawGroup{18, 1}, {2.5, 0}, {18, 0}, {32, 0}}) {
        objects.push_back(&state.spawn<GameObject>());
        objects.back()->setGroup(group.number, group.rank);
    }
    std::vector<Node*> drawn;
    const auto& world = static_cast<Container&>(state.childAt(0));
    for (std::size_t i = 0; i < world.childCount(); ++i) {
        const auto& group = static_cast<Container&>(world.childAt(i));
        // Groups without objects are passed over, so just the order of the four filled ones is
        // compared.
        if (group.childCount() > 0) drawn.push_back(&group.childAt(0));
    }
    // By number 2.5, 18, 18, 32, and within 18 rank 0 before rank 1, although rank 1 was made
    // first.
    EXPECT_THAT(drawn, ElementsAre(objects[1], objects[2], objects[0], objects[3]));
}

TEST(Sensors, AContactIsReportedOnceUntilItEndsOrTheSensorIsReused) {
    State state;
    auto& red = state.spawn<Probe>("red", Point{60, 60}, RED);
    // Boxes 10 wide with centres 6 apart overlap, as they would up to a distance of 10.
    auto& blue = state.spawn<Probe>("blue", Point{66, 66}, BLUE);
    auto& deaf = state.spawn<Probe>("deaf", Point{60, 60}, SensorFilter{Side::Blue, {}});
    state.update(0);
    state.update(0);
    EXPECT_THAT(red.met, ElementsAre(&blue));
    EXPECT_THAT(blue.met, ElementsAre(&red));
    EXPECT_THAT(deaf.met, IsEmpty());

    blue.x = 200;
    state.update(0);
    blue.x = 66;
    state.update(0);
    blue.setSensing(false);
    blue.setSensing(true);
    state.update(0);
    // One contact for the first two updates, one after going away and coming back, and one because
    // sensing was switched off and on, although nothing had moved.
    EXPECT_EQ(red.met.size(), 3U);
}

TEST(Sensors, ASpentShotHitsNothingMoreInTheSameStep) {
    State state;
    auto& shot = state.spawn<Probe>("shot", Point{}, RED);
    // near and far lie on the same spot. Once near has been reported the shot no longer senses,
    // and the contact with far must be dropped for both sides, even if it was already found.
    shot.onContact = [&shot] { shot.setSensing(false); };
    auto& near = state.spawn<Probe>("near", Point{}, BLUE);
    auto& far = state.spawn<Probe>("far", Point{}, BLUE);
    state.update(0);
    EXPECT_THAT(shot.met, ElementsAre(&near));
    EXPECT_THAT(far.met, IsEmpty());
}

TEST(Sensors, BoxesTurnAboutTheirCentres) {
    const struct {
        double degrees;
        Point other;
        bool meets;
    } cases[] = {{0, {50, 0}, true},   {0, {0, 50}, false},    {90, {0, 50}, true}, {90, {50, 0}, false},
                 {45, {30, 30}, true}, {45, {30, -30}, false}, {0, {55, 0}, false}};
    for (const auto& [degrees, other, meets] : cases) {
        State state;
        auto& bar = state.spawn<Probe>("bar", Point{}, RED, 100, 4);
        bar.setRotationDegrees(degrees);
        state.spawn<Probe>("dot", other, BLUE);
        state.update(0);
        EXPECT_EQ(!bar.met.empty(), meets) << degrees << " degrees, at " << other.x << ", " << other.y;
    }
}

TEST(Sensors, ATrailCoversWhatTheBoxSweptOnItsWayAndNoMore) {
    const struct {
        Point trail, other;
        bool meets;
    } cases[] = {{{0, 0}, {-50, 0}, false},      {{100, 0}, {-50, 0}, true},     {{100, 0}, {-111, 0}, false},
                 {{300, 0}, {-250, 0}, true},    {{100, 100}, {-50, -50}, true}, {{100, 100}, {-90, -10}, false},
                 {{-100, 100}, {50, -50}, true}, {{0, 0}, {9, 0}, true}};
    for (const auto& [trail, other, meets] : cases) {
        State state;
        auto& shot = state.spawn<Probe>("shot", Point{}, RED);
        shot.sensorTrail = trail;
        state.spawn<Probe>("dot", other, BLUE);
        state.update(0);
        EXPECT_EQ(!shot.met.empty(), meets)
            << "trail " << trail.x << ", " << trail.y << ", at " << other.x << ", " << other.y;
    }
}

/// Both move in one step: they meet if their boxes overlapped at one moment of it, not where their ways cross.
TEST(Sensors, APairMeetsIfItsBoxesOverlappedAtOneMomentOfTheStep) {
    // In the first case both are at (-50, 0) halfway through. In the second the dot starts at y =
    // -100 and gets to y = 0 after two thirds of the step, when the shot is already at x = -33, 17
    // further on.
    const struct {
        const char* what;
        Point trail, other, otherTrail;
        bool meets;
    } cases[] = {
        {"across each other, halfway", {100, 0}, {-50, 50}, {0, 100}, true},
        {"across each other's ways, but apart in time", {100, 0}, {-50, 50}, {0, 150}, false},
        {"head on, through each other", {100, 0}, {-150, 0}, {-150, 0}, true},
        {"alike, however fast", {100, 0}, {-60, 0}, {100, 0}, false},
        {"alike, side by side", {300, 300}, {0, 9}, {300, 300}, true},
        {"the other one alone moved", {0, 0}, {0, -90}, {0, -100}, true},
    };
    for (const auto& [what, trail, other, otherTrail, meets] : cases) {
        // Spawned in both orders, because the answer must not depend on which of the two is older.
        for (const bool shotIsOlder : {true, false}) {
            State state;
            const auto spawnShot = [&] { return &state.spawn<Probe>("shot", Point{}, RED); };
            Probe* shot = shotIsOlder ? spawnShot() : nullptr;
            auto& dot = state.spawn<Probe>("dot", other, BLUE);
            if (!shot) shot = spawnShot();
            shot->sensorTrail = trail;
            dot.sensorTrail = otherTrail;
            state.update(0);
            EXPECT_EQ(!shot->met.empty(), meets) << what;
            EXPECT_EQ(!dot.met.empty(), meets) << what;
        }
    }
}

/// A shot that is spent on its first contact, and passes two things in one step, hits the one that it reached first.
TEST(Sensors, ContactsComeInTheOrderOfTheStep) {
    // The shot travels from x = -100 to 0 and touches the near dot after a tenth of the step, the
    // far one after seven tenths. With the far dot older, going by age would pick the wrong one.
    for (const bool nearIsOlder : {true, false}) {
        State state;
        const auto spawnDot = [&state](Point at) { return &state.spawn<Probe>("dot", at, BLUE); };
        Probe* near = nearIsOlder ? spawnDot({-80, 0}) : nullptr;
        Probe* far = spawnDot({-20, 0});
        if (!near) near = spawnDot({-80, 0});
        auto& shot = state.spawn<Probe>("shot", Point{}, RED);
        shot.sensorTrail = {100, 0};
        shot.onContact = [&shot] { shot.setSensing(false); };
        state.update(0);
        EXPECT_THAT(shot.met, ElementsAre(near));
        EXPECT_THAT(far->met, IsEmpty());
    }
}

TEST(Sensors, TheGridFindsWhatComparingEveryPairFinds) {
    // A fixed seed, so a failure comes back with the same layout on the next run.
    std::mt19937 dice(1);
    const auto between = [&dice](double a, double b) { return std::uniform_real_distribution(a, b)(dice); };
    State state;
    std::vector<Probe*> probes;
    for (int i = 0; i < 400; ++i) {
        const Point at{between(-400, 1700), between(-400, 1100)};
        probes.push_back(&state.spawn<Probe>("", at, i % 2 ? RED : BLUE, between(5, 300), between(5, 60)));
        // In radians, unlike setRotationDegrees above; half a turn covers all the ways a rectangle
        // can lie.
        probes.back()->rotation = between(0, std::numbers::pi);
    }
    state.update(0);

    const auto box = [](const Probe* p) {
        return TurnedBox(p->position(), p->sensorWidth, p->sensorHeight, p->rotation);
    };
    for (const Probe* probe : probes) {
        // A multiset ignores the order of contacts but still notices a pair that was reported
        // twice.
        std::multiset<const SensorObject*> expected;
        for (const Probe* other : probes) {
            if (probe->is(Side::Red) != other->is(Side::Red) && box(probe).overlaps(box(other))) expected.insert(other);
        }
        EXPECT_EQ(std::multiset(probe->met.begin(), probe->met.end()), expected);
    }
}

}  // namespace
}  // namespace zumlet
