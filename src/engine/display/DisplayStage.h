#pragma once

#include "engine/display/Container.h"
#include "engine/display/TouchRouter.h"
#include "engine/runtime/HostEvents.h"

namespace zumlet {

/// The root of the display tree: an area of so many stage units, shown as large as the window allows and centred in it.
class DisplayStage : public Container {
public:
    explicit DisplayStage(double width = 1280, double height = 720);
    ~DisplayStage() override;

    Color color = 0x000000;  ///< What shows where nothing is drawn.

    /// Whether scaled and turned pictures are filtered. Text and pictures stored at a low resolution always are.
    bool smoothing = true;

    double stageWidth() const { return _width; }
    double stageHeight() const { return _height; }
    void setStageSize(double width, double height);

    /// Until this is called, the window is taken to be as large as the stage.
    void setWindowSize(PixelSize window) { _window = window; }

    /// The whole pixels of the window that show the stage.
    Rect viewport() const;
    Point windowToStage(Point pixel) const;

    /// Takes note of a pointer, in pixels of the window. Nodes hear of it at the next `dispatchTouches`, which belongs
    /// at the start of a frame: that way a frame's moves arrive as one.
    void queuePointer(const PointerEvent& event);
    void dispatchTouches() { _touches.dispatch(); }

    /// Starts the list afresh and fills it with the whole tree.
    void collect(DrawList& list) const;

    /// The stage itself where no other node is.
    Node* hitTest(Point point) override;

private:
    double _width;
    double _height;
    PixelSize _window;
    TouchRouter _touches{*this};
};

}  // namespace zumlet
