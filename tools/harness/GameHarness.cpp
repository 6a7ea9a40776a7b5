/*
 * Drives a game on a simulated host frame by frame, with waiting, input and drawing as short
 * calls. The waits go through runUntil(), which counts game time, not real time. Stepping, input
 * and drawing all use the game that launch() makes, so one must be launched first.
 */
#include "harness/GameHarness.h"

#include "game/variants/GameFactories.h"

namespace zumlet {
namespace {

class RecordingTracker : public AnalyticsTracker {
public:
    explicit RecordingTracker(std::vector<std::string>& record) : _record(record) {}

    void trackView(std::string_view name) override { _record.emplace_back(name); }
    void trackEvent(std::string_view category, std::string_view action, std::string_view label,
                    std::optional<int>) override {
        _record.push_back(fmt::format("{}|{}|{}", category, action, label));
    }

private:
    std::vector<std::string>& _record;
};

}  // namespace

GameHarness::GameHarness(TestHostOptions options)
    : host(std::move(options)), factories(gameFactories()), _capture([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) errors.emplace_back(line);
      }) {}

GameHarness::~GameHarness() = default;

void GameHarness::recordAnalytics() {
    // The tracker holds only a reference to `analytics`, so it must not outlive this harness.
    factories.analyticsTracker = [this](std::string_view) { return std::make_unique<RecordingTracker>(analytics); };
}

void GameHarness::kill() {
    // Copies, not references, which would show what the game's end writes.
    const MemoryStore saved = host.savedRecords;
    const MemoryStore encrypted = host.encryptedRecords;
    _game.reset();
    host.savedRecords = saved;
    host.encryptedRecords = encrypted;
}

void GameHarness::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _game->step();
}

bool GameHarness::runUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so one that already holds costs no frame, and one
    // met by the last step still counts.
    for (double elapsed = 0; !condition(); elapsed += 1.0 / _game->runtime.frameRate()) {
        if (elapsed >= seconds) return false;
        step();
    }
    return true;
}

bool GameHarness::runToTitleScreen(double seconds) {
    return runUntil([this] { return _game->gameState() && _game->gameState()->isTitleScreen(); }, seconds);
}

bool GameHarness::enterStage(int level) {
    _game->jumptoLevel(level);
    step();
    return runUntil([this] { return _game->isInStage(); });
}

void GameHarness::press(int keyCode) {
    host.tapKey(keyCode);
    step();
}

void GameHarness::tap(Point stagePoint) {
    DisplayStage& stage = _game->stage;
    stage.setWindowSize(host.drawableSize());
    const Rect shown = stage.viewport();
    // One scale serves both axes: with a viewport 1280 wide at x 100 and a stage 640 wide, stage x
    // 10 becomes pixel 100 + 10 * 2 = 120.
    const Point pixel = Point{shown.x, shown.y} + stagePoint * (shown.width / stage.stageWidth());
    host.touchDown(pixel);
    step();
    host.touchUp(pixel);
    step();
}

bool GameHarness::screenshot(const std::string& path) {
    _game->draw();
    return host.savePng(path);
}

}  // namespace zumlet
