#pragma once
// Draws the UI's shapes, pictures and text into an ImGui draw list. Takes positions in screen
// pixels with the origin at the bottom left, like the rest of the UI. Only the UI renderer makes
// one; no ImGui type shows here.
#include "platform/render/Color.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiTypes.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vd {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Regular, Bold };

struct TextStyle {
    float size = 24.0f; // px
    Color color{1.0f};
    TextAnchor anchor = TextAnchor::MiddleCenter;
    FontStyle font = FontStyle::Bold;
    bool shadow = false; // a dark drop shadow, for text over the 3D view
    bool wrap = true;
};

class UiPainter {
public:
    // Texture ids of fills the renderer draws without sampling any texture (never a GL name):
    // colours that vary across a triangle (anti-aliased rims, untextured pies), blended;
    static constexpr std::intptr_t kSolidFill = 0;
    // the inside of a translucent box, one colour, blended;
    static constexpr std::intptr_t kFlatFill = -1;
    // the inside of an opaque box, one colour, written over what lies below without blending;
    static constexpr std::intptr_t kOpaqueFill = -2;
    // the same two for boxes with square corners, drawn as nothing but rectangles of two triangles
    // each, in draws of their own: a software rasteriser fills a tile that holds only rectangles
    // on a far faster path, which one colour a triangle (flat shading) rules out.
    static constexpr std::intptr_t kSquareFill = -3;
    static constexpr std::intptr_t kOpaqueSquareFill = -4;

    UiPainter(void* drawList, void* regularFont, void* boldFont, glm::vec2 screenSize)
        : list_(drawList), regular_(regularFont), bold_(boldFont), screen_(screenSize) {}

    // Whether a fill in this colour hides what lies below it.
    static bool paintsOpaque(Color c);
    // Parts of the screen that opaque boxes painted later will cover: boxes leave them out.
    void setHidden(std::span<const UiRect> parts) { hidden_ = parts; }

    void rect(const UiRect& r, Color c, float rounding = 0.0f);
    // The sprite stretched over the box, turned by `rotation` degrees about the box centre.
    void image(const Sprite& sprite, const UiRect& r, Color c, float rotation = 0.0f);
    // The part of the box between fractions `from` and `to` (0..1 of width and height), with the
    // matching part of the sprite (horizontal and vertical fills).
    void imagePart(const Sprite* sprite, const UiRect& r, glm::vec2 from, glm::vec2 to, Color c, float rounding = 0.0f);
    // A pie of `amount` (0..1) of the box, from `startDegrees` (0 = up), clockwise or not.
    void radial(const Sprite* sprite, const UiRect& r, Color c, float amount, float startDegrees, bool clockwise);
    void text(const std::string& text, const UiRect& r, const TextStyle& style);
    glm::vec2 measure(const std::string& text, float size, FontStyle font, float wrapWidth = 0.0f) const;

private:
    glm::vec2 toImGui(glm::vec2 p) const { return {p.x, screen_.y - p.y}; }
    void* list_;
    void* regular_;
    void* bold_;
    glm::vec2 screen_;
    std::span<const UiRect> hidden_;
};

} // namespace vd
