#include "engine/gfx/Coverage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/runtime/Convert.h"

namespace zumlet {
namespace {

/// Rows of cells are taken together, so that a picture becomes a few dozen pieces at most.
constexpr int STRIP_CELLS = 4;
/// A narrower solid run is drawn with its neighbours: it would hide too little to pay for its quad.
constexpr int LEAST_SOLID_CELLS = 4;
/// A narrower gap is drawn with its neighbours.
constexpr int LEAST_GAP_CELLS = 2;
/// Smaller pictures are drawn whole.
constexpr int LEAST_SIDE = 128;
/// A picture drawn as pieces must save at least this share of itself, unless a good part of it is solid.
constexpr double LEAST_SAVING = 0.05;
constexpr double ENOUGH_SOLID = 0.1;
/// The renderer shades blocks of 4 x 4 pixels, so each edge of a piece costs about two pixels along its length.
constexpr double EDGE_COST = 2;

constexpr std::uint8_t ALPHA = 3;
constexpr std::uint8_t FULL = 255;

}  // namespace

Rect TexturePiece::of(const Rect& whole) const {
    const double x = whole.x + whole.width * left;
    const double y = whole.y + whole.height * top;
    return {x, y, whole.x + whole.width * right - x, whole.y + whole.height * bottom - y};
}

namespace {

/// Orders areas so that an atlas's hundreds of regions are found quickly.
auto keyOf(const Rect& area) {
    return std::tuple(area.y, area.x, area.width, area.height);
}

}  // namespace

const std::vector<TexturePiece>* KnownPieces::find(const Rect& area) const {
    const auto found =
        std::ranges::lower_bound(entries, keyOf(area), {}, [](const Entry& entry) { return keyOf(entry.area); });
    return found == entries.end() || found->area != area ? nullptr : &found->pieces;
}

Coverage::Coverage(PixelSize size)
    : _size(size),
      _columns((size.width + CELL - 1) / CELL),
      _rows((size.height + CELL - 1) / CELL),
      _cells(static_cast<std::size_t>(_columns) * _rows),
      _rowFlags(static_cast<std::size_t>(_columns)) {}

bool Coverage::isWorthIt(PixelSize size) {
    return size.width >= LEAST_SIDE && size.height >= LEAST_SIDE;
}

KnownPieces Coverage::workOut(const std::vector<Rect>& areas) const {
    KnownPieces known;
    const Rect whole{0, 0, static_cast<double>(_size.width), static_cast<double>(_size.height)};
    known.entries.push_back({whole, piecesOf(whole)});
    for (const Rect& area : areas) known.entries.push_back({area, piecesOf(area)});
    std::ranges::sort(known.entries, {}, [](const KnownPieces::Entry& entry) { return keyOf(entry.area); });
    return known;
}

void Coverage::addRows(const Bitmap& rows) {
    if (rows.format == PixelFormat::Astc || rows.width != _size.width || !rows.hasPixels()) {
        _nextRow = _size.height + 1;  // Never complete, so never used.
        return;
    }
    const std::size_t rowBytes = std::size_t{4} * _size.width;
    for (int row = 0; row < rows.height && _nextRow < _size.height; ++row) addRow(&rows.pixels[row * rowBytes]);
}

void Coverage::addRow(const std::uint8_t* pixels) {
    // Whole pixels are gathered, and only their alpha is read from the result: that keeps loading quick.
    const auto pixelAt = [pixels](int x) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, pixels + std::ptrdiff_t{4} * x, sizeof pixel);
        return pixel;
    };
    const auto alphaOf = [](std::uint32_t gathered) {
        std::array<std::uint8_t, 4> bytes{};
        std::memcpy(bytes.data(), &gathered, bytes.size());
        return bytes[ALPHA];
    };
    for (int column = 0; column < _columns; ++column) {
        const int first = column * CELL;
        const int end = std::min(first + CELL, _size.width);
        std::uint32_t any = 0;
        std::uint32_t all = ~0U;
        if (end - first == CELL) {
            for (int x = first; x < first + CELL; ++x) {
                any |= pixelAt(x);
                all &= pixelAt(x);
            }
        } else {
            for (int x = first; x < end; ++x) {
                any |= pixelAt(x);
                all &= pixelAt(x);
            }
        }
        // Sampling inside the cell also reads the pixel beyond either side of it.
        for (const int x : {first - 1, end}) {
            if (x < 0 || x >= _size.width) continue;
            any |= pixelAt(x);
            all &= pixelAt(x);
        }
        _rowFlags[column] =
            static_cast<std::uint8_t>((alphaOf(any) > 0 ? SEEN : 0) | (alphaOf(all) < FULL ? CLOUDED : 0));
    }

    // The row belongs to its own cell and to the edge of the cells above and below it.
    const int y = _nextRow++;
    const int lowest = std::max(0, (y - 1) / CELL);
    const int highest = std::min(_rows - 1, (y + 1) / CELL);
    for (int row = lowest; row <= highest; ++row) {
        std::uint8_t* cells = &_cells[static_cast<std::size_t>(row) * _columns];
        for (int column = 0; column < _columns; ++column) cells[column] |= _rowFlags[column];
    }
}

void Coverage::addRun(std::vector<Run>& runs, const Run& run) {
    if (!run.opaque && !runs.empty() && !runs.back().opaque && runs.back().end == run.begin) {
        runs.back().end = run.end;
    } else {
        runs.push_back(run);
    }
}

std::vector<Coverage::Run> Coverage::runsOf(int strip, int stripEnd, int left, int right) const {
    enum Kind { EMPTY, SEEN_ONLY, SOLID };
    struct Span {
        Kind kind;
        int begin;
        int end;
    };
    std::vector<Span> spans;
    for (int column = left; column < right; ++column) {
        std::uint8_t flags = 0;
        for (int row = strip; row < stripEnd; ++row) flags |= flagsAt(column, row);
        const Kind kind = !(flags & SEEN) ? EMPTY : (flags & CLOUDED) ? SEEN_ONLY : SOLID;
        if (spans.empty() || spans.back().kind != kind) {
            spans.push_back({kind, column, column + 1});
        } else {
            spans.back().end = column + 1;
        }
    }

    // Short solid runs and short gaps are drawn with what lies beside them: they would save less than their quads cost.
    std::vector<Run> runs;
    for (std::size_t index = 0; index < spans.size(); ++index) {
        const Span& span = spans[index];
        const int length = span.end - span.begin;
        const bool atEnd = index == 0 || index + 1 == spans.size();
        if (span.kind == EMPTY && (atEnd || length >= LEAST_GAP_CELLS)) continue;
        addRun(runs, {span.begin, span.end, span.kind == SOLID && length >= LEAST_SOLID_CELLS});
    }
    return runs;
}

std::vector<TexturePiece> Coverage::piecesOf(const Rect& area) const {
    if (_nextRow != _size.height || area.width <= 0 || area.height <= 0) return {};
    const auto cellAt = [](double pixels, int count) { return std::clamp(truncate(pixels / CELL), 0, count); };
    const int left = cellAt(std::floor(area.left()), _columns);
    const int right = cellAt(std::ceil(area.right()) + CELL - 1, _columns);
    const int top = cellAt(std::floor(area.top()), _rows);
    const int bottom = cellAt(std::ceil(area.bottom()) + CELL - 1, _rows);

    struct Open {
        Run run;
        std::size_t piece;
    };
    std::vector<TexturePiece> pieces;
    std::vector<Open> open;
    std::vector<Open> next;
    double hidden = 0;
    double shown = 0;
    for (int strip = top; strip < bottom; strip += STRIP_CELLS) {
        const int stripEnd = std::min(strip + STRIP_CELLS, bottom);
        std::vector<Run> runs = runsOf(strip, stripEnd, left, right);

        // A solid run that holds solid ones above it goes on with their widths, so that a trunk becomes one tall quad:
        // only a quad that covers whole tiles of the renderer saves it the pixels under them. What lies between and
        // beside them is still solid, and is drawn so unless it is too narrow to pay for its quad.
        std::vector<Run> shaped;
        for (const Run& run : runs) {
            if (!run.opaque) {
                shaped.push_back(run);
                continue;
            }
            const auto besides = [&shaped](int begin, int end) {
                if (begin < end) shaped.push_back({begin, end, end - begin >= LEAST_SOLID_CELLS});
            };
            int at = run.begin;
            for (const Open& above : open) {  // From left to right, as they were laid.
                if (!above.run.opaque || above.run.begin < at || above.run.end > run.end) continue;
                besides(at, above.run.begin);
                shaped.push_back(above.run);
                at = above.run.end;
            }
            besides(at, run.end);
        }
        runs.clear();
        for (const Run& run : shaped) addRun(runs, run);

        const double stripTop = std::max(area.top(), static_cast<double>(strip * CELL));
        const double stripBottom = std::min(area.bottom(), static_cast<double>(stripEnd * CELL));
        next.clear();
        for (const Run& run : runs) {
            const double runLeft = std::max(area.left(), static_cast<double>(run.begin * CELL));
            const double runRight = std::min(area.right(), static_cast<double>(run.end * CELL));
            const auto same =
                std::ranges::find_if(open, [&run](const Open& candidate) { return candidate.run == run; });
            if (same != open.end()) {
                pieces[same->piece].bottom = (stripBottom - area.top()) / area.height;
                next.push_back(*same);
            } else {
                next.push_back({run, pieces.size()});
                pieces.push_back({.left = (runLeft - area.left()) / area.width,
                                  .top = (stripTop - area.top()) / area.height,
                                  .right = (runRight - area.left()) / area.width,
                                  .bottom = (stripBottom - area.top()) / area.height,
                                  .opaque = run.opaque});
            }
            (run.opaque ? hidden : shown) += (runRight - runLeft) * (stripBottom - stripTop);
        }
        open.swap(next);
    }

    const double whole = area.width * area.height;
    double edges = 0;
    for (const TexturePiece& piece : pieces) {
        edges += (piece.right - piece.left) * area.width + (piece.bottom - piece.top) * area.height;
    }
    const double cost = hidden + shown + EDGE_COST * edges;
    if (hidden < ENOUGH_SOLID * whole && cost > (1 - LEAST_SAVING) * whole) return {};
    // Whatever is drawn without blending goes last, so that the pieces of one picture fall into two batches at most.
    std::ranges::stable_partition(pieces, [](const TexturePiece& piece) { return !piece.opaque; });
    return pieces;
}

}  // namespace zumlet
