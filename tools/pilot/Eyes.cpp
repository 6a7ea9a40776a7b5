/*
 * Gives the pilot a delayed and simplified view of a stage. glance() stores a snapshot of each
 * frame in design pixels; look() takes the newest one that is at least the reaction time old,
 * estimates speeds against a still older one, and moves everything on to the present. Both work on
 * the same queue, which must be filled in frame order, oldest first. look() also trims that queue.
 */
#include "pilot/Eyes.h"

#include <algorithm>
#include <optional>

#include "game/actors/PoolingSystem.h"
#include "game/core/Category.h"
#include "game/data/GameVars.h"
#include "game/stage/InGame.h"
#include "game/util/CustomVector.h"

namespace zumlet {

double design::fromScreen(double pixels) {
    return pixels / GameVars::REDUCTION_RATIO;
}

Point design::fromScreen(Point onScreen) {
    return {fromScreen(onScreen.x), fromScreen(onScreen.y)};
}

// Scales without shifting, so the origin is the same in both systems. At a ratio of 1.5, 150
// screen pixels are 100 here.
Rect design::fromScreen(const Rect& onScreen) {
    return {fromScreen(onScreen.x), fromScreen(onScreen.y), fromScreen(onScreen.width), fromScreen(onScreen.height)};
}

namespace {

using Kind = Sighting::Kind;

constexpr int FIRST_PLUG = 900;
constexpr int FIRST_STORY_EXTRA = 1000;
constexpr double PICTURE_RIM = 25;      // A picture shows a little before its sensor does.
constexpr double FASTEST_THING = 2600;  // Whatever seems faster is a pooled object that was reused.

std::optional<Kind> kindOf(const SensorObject& object) {
    if (object.is(Category::enemyBullet)) return Kind::Shot;
    if (object.is(Category::obstacle)) return Kind::Obstacle;
    if (object.is(Category::timerBoss)) return Kind::TimerBoss;
    if (object.is(Category::energyItem)) return object.name() == "powerUp" ? Kind::PowerUp : Kind::Pollen;
    if (!object.is(Category::enemy)) return std::nullopt;
    const auto& enemy = static_cast<const Enemy&>(object);
    if (!enemy._isAlive) return std::nullopt;
    if (enemy.isBoss()) return Kind::Boss;
    // The higher limit goes first: type 1000 is a shot, 950 a plug, 12 a plain enemy. Bosses have
    // been taken out by now, whatever their type.
    if (enemy._visual_type >= FIRST_STORY_EXTRA) return Kind::Shot;
    return enemy._visual_type >= FIRST_PLUG ? Kind::Plug : Kind::Enemy;
}

std::vector<Sighting> glanceAt(const InGame& stage) {
    const Rect& area = design::PLAY_AREA;
    const Rect seen{area.x - PICTURE_RIM, area.y - PICTURE_RIM, area.width + 2 * PICTURE_RIM,
                    area.height + 2 * PICTURE_RIM};
    std::vector<Sighting> glance;
    stage.sensors().forEachSensor([&](const SensorObject& object) {
        const auto kind = kindOf(object);
        if (!kind || !design::fromScreen(object.sensorBounds()).intersects(seen)) return;
        const Point halfSize = design::fromScreen(Point{object.sensorWidth, object.sensorHeight} * 0.5);
        Sighting& thing = glance.emplace_back(
            Sighting{&object, *kind, design::fromScreen(object.position()), {}, halfSize, object.rotation});
        if (!thing.isTarget()) return;
        // Only the enemy branch of kindOf() yields targets, so the cast holds.
        const auto& enemy = static_cast<const Enemy&>(object);
        thing.hitPoints = enemy.hitPoints();
        thing.windsUp = enemy.isBoss() && enemy.view.current().find("attack") != std::string_view::npos;
    });
    for (const auto& sign : stage._poolSystem->_warningPool) {
        if (sign->updateCallEnabled)
            glance.push_back({sign.get(), Kind::Warning, design::fromScreen(sign->position())});
    }
    return glance;
}

/// Speeds from two glances, `interval` seconds apart.
void judgeVelocities(std::vector<Sighting>& glance, const std::vector<Sighting>& before, double interval) {
    // Both glances list things in the order in which they appeared.
    auto searchFrom = before.begin();
    for (Sighting& thing : glance) {
        const auto earlier = std::ranges::find(searchFrom, before.end(), thing.identity, &Sighting::identity);
        // New since the earlier glance: its speed stays zero, and the search position stays put
        // for the next thing.
        if (earlier == before.end()) continue;
        searchFrom = earlier + 1;
        const Point velocity = (thing.position - earlier->position) * (1 / interval);
        // Over 0.05 seconds, the limit is a jump of 130 design pixels.
        if (CustomVector::getDistance(velocity.x, velocity.y) < FASTEST_THING) thing.velocity = velocity;
    }
}

/// Seconds between two frames are exact, but a time that falls on a frame must still count as reached.
bool atLeast(double seconds, double wanted) {
    constexpr double SLACK = 1e-9;
    return seconds >= wanted - SLACK;
}

}  // namespace

void Eyes::glance(const InGame& stage, Moment now) {
    _glances.push_back({now, glanceAt(stage)});
}

const std::vector<Sighting>& Eyes::look(Moment now) {
    const auto isLateEnough = [&](const Glance& glance) {
        return atLeast(now.secondsSince(glance.taken), REACTION_SECONDS);
    };
    // At 60 frames a second this is the glance of 12 frames ago; at 24 it is that of 5, since 4
    // are only 0.167 seconds.
    const auto seen = std::ranges::find_if(_glances.rbegin(), _glances.rend(), isLateEnough);
    if (seen == _glances.rend()) return _belief;
    const auto judgedBy = std::ranges::find_if(seen + 1, _glances.rend(), [&](const Glance& glance) {
        return atLeast(seen->taken.secondsSince(glance.taken), JUDGING_SECONDS);
    });

    // A copy, because the stored glance may serve later as the one to judge by and needs its
    // positions as seen.
    _belief = seen->things;
    if (judgedBy != _glances.rend()) {
        judgeVelocities(_belief, judgedBy->things, seen->taken.secondsSince(judgedBy->taken));
    }
    const double late = now.secondsSince(seen->taken);
    for (Sighting& thing : _belief) thing.position = thing.positionIn(late);
    // What is older than the glance that the speeds were judged by will never be needed again.
    _glances.erase(_glances.begin(), judgedBy == _glances.rend() ? _glances.begin() : judgedBy.base() - 1);
    return _belief;
}

}  // namespace zumlet
