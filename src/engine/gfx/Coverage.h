#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/runtime/Geometry.h"

namespace zumlet {

/// A part of a picture that is drawn as a quad of its own.
struct TexturePiece {
    /// Its edges, from 0 to 1 across the picture. Neighbours share the very same numbers, so no seam opens between
    /// them.
    double left = 0, top = 0, right = 1, bottom = 1;
    bool opaque = false;  ///< Every pixel that smooth sampling can read there is opaque.

    /// The same share of `whole`.
    Rect of(const Rect& whole) const;

    friend bool operator==(const TexturePiece&, const TexturePiece&) = default;
};

/// The pieces of some areas of a picture, worked out while it loads, so that drawing it needs no coverage.
struct KnownPieces {
    struct Entry {
        Rect area;
        std::vector<TexturePiece> pieces;
    };
    std::vector<Entry> entries;

    /// Null if that area's pieces were not worked out.
    const std::vector<TexturePiece>* find(const Rect& area) const;
};

/// Where a large picture can be seen and where it hides what lies under it, learnt from its rows as they arrive. A
/// software renderer pays as much for a transparent pixel as for a painted one, and nothing for what an opaque quad has
/// covered; so a picture is drawn as a few pieces that leave out its empty margins and draw its solid middle without
/// blending. The picture is seen in cells of 8 x 8 pixels, and a cell counts as empty or solid only if the pixels
/// around it are too, so that sampling anywhere inside a cell reads nothing else.
class Coverage {
public:
    static constexpr int CELL = 8;

    explicit Coverage(PixelSize size);

    /// The next rows of RGBA pixels, as wide as the picture, from the top.
    void addRows(const Bitmap& rows);

    /// The pieces that together draw `area`, in pixels of the picture, and all of it that can be seen. Empty if one
    /// quad over the whole area is as good.
    std::vector<TexturePiece> piecesOf(const Rect& area) const;

    /// About the memory of a picture's thousandth.
    static bool isWorthIt(PixelSize size);

    /// The pieces of the whole picture and of each of `areas`, once every row is in.
    KnownPieces workOut(const std::vector<Rect>& areas) const;

private:
    enum Flag : std::uint8_t { SEEN = 1, CLOUDED = 2 };

    /// Cells from `begin` up to `end` in a strip of rows.
    struct Run {
        int begin = 0;
        int end = 0;
        bool opaque = false;

        friend bool operator==(const Run&, const Run&) = default;
    };

    /// Adds `run` after the others, as part of the last one if neither hides what is under it and they meet.
    static void addRun(std::vector<Run>& runs, const Run& run);

    /// What to draw of the strip of rows from `strip` up to `stripEnd`, between two columns.
    std::vector<Run> runsOf(int strip, int stripEnd, int left, int right) const;

    void addRow(const std::uint8_t* pixels);
    std::uint8_t flagsAt(int column, int row) const {
        return _cells[static_cast<std::size_t>(row) * _columns + column];
    }

    PixelSize _size;
    int _columns;
    int _rows;
    int _nextRow = 0;
    std::vector<std::uint8_t> _cells;
    std::vector<std::uint8_t> _rowFlags;  ///< Of each cell's pixels in the row being added, and of its edge pixels.
};

}  // namespace zumlet
