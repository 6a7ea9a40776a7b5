#pragma once

#include <memory>

#include "engine/display/Node.h"

namespace zumlet {

/// A texture that shows `content` as one flat picture, cut to the given size. It keeps the content, to paint it again
/// after a lost context.
Texture renderTexture(std::unique_ptr<Node> content, double width, double height);

}  // namespace zumlet
