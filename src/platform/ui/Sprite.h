#pragma once
// A picture for UI images: a texture and the part of it to show. The game's sprites are drawn in
// code (SpriteArt), so no image files are shipped.
#include "platform/render/Texture.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace vd {

struct Sprite {
    std::string name;
    TexturePtr texture;
    glm::vec2 uvMin{0.0f}; // top-left of the part shown
    glm::vec2 uvMax{1.0f};
};

using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr makeSprite(std::string name, TexturePtr texture) {
    return std::make_shared<const Sprite>(Sprite{std::move(name), std::move(texture)});
}

} // namespace vd
