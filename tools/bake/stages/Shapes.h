#pragma once

#include "bake/stages/Line.h"

namespace zumlet::bake {

/// The points of one segment of a path, close together, from `start` on. `heading` has length 1. Throws unless `verb`
/// names a shape.
std::vector<Point> traceShape(const std::string& verb, Line& line, Point start, Point heading);

double lengthOf(const std::vector<Point>& shape);
Point pointAlong(const std::vector<Point>& shape, double distance);

}  // namespace zumlet::bake
