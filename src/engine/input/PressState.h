#pragma once

namespace zumlet {

/// A key, a button or an action as a frame sees it. A press waits for the next frame and counts as held throughout
/// it, so that one shorter than a frame is not lost.
class PressState {
public:
    void press() {
        ++_holders;
        _pending = true;
    }
    void release() { --_holders; }

    void beginFrame() {
        _started = _pending;
        _pending = false;
    }
    void consume() { _started = _pending = false; }

    bool isDown() const { return _holders > 0; }
    bool isHeld() const { return isDown() || _started; }
    bool justPressed() const { return _started; }

private:
    int _holders = 0;
    bool _pending = false;
    bool _started = false;
};

}  // namespace zumlet
