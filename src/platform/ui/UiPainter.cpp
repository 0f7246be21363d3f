#include "platform/ui/UiPainter.h"

#include <cfloat>
#include <cstring>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <imgui.h>

namespace vd {
namespace {

ImU32 col(Color c) { return packRgba(c); }
ImVec2 iv(glm::vec2 v) { return {v.x, v.y}; }
ImTextureID textureId(std::intptr_t id) { return reinterpret_cast<ImTextureID>(id); }
ImTextureID textureId(const Sprite& s) { return textureId(static_cast<std::intptr_t>(s.texture->glName())); }

// The fill of a convex shape ImGui has just written (a fan from its first point, then the
// anti-aliased fringe) triangulated again from the same points: the fan's long slivers cross
// every tile of a big rounded panel, and a software rasteriser pays for each partly covered
// block, so a few big triangles through the middle and small ones in the corners draw the same
// pixels for less. The shape's vertices and indices begin at `firstVertex` and `firstIndex`.
void spreadFan(ImDrawList& list, int firstVertex, int firstIndex) {
    const int vertices = list.VtxBuffer.Size - firstVertex, indices = list.IdxBuffer.Size - firstIndex;
    // With the fringe, an inner and an outer vertex per point and 6 more indices per point;
    // either way the fan's 3 (n - 2) indices come first.
    const bool fringe = vertices % 2 == 0 && indices == 3 * (vertices / 2 - 2) + 6 * (vertices / 2);
    const int n = fringe ? vertices / 2 : vertices, stride = fringe ? 2 : 1;
    if (!fringe && indices != 3 * (n - 2)) return; // not a convex fill
    if (n < 5) return; // a plain rectangle's fan is already two triangles
    ImDrawIdx* fan = list.IdxBuffer.Data + firstIndex;
    const ImDrawIdx base = fan[0];
    const auto point = [&](int i) { return static_cast<ImDrawIdx>(base + (i % n) * stride); };
    const auto triangle = [&](int a, int b, int c) {
        *fan++ = point(a);
        *fan++ = point(b);
        *fan++ = point(c);
    };
    // The chain of points a..b (b - a >= 2) cut off by the chord a-b, halved again and again.
    const auto chain = [&](auto& self, int a, int b) -> void {
        if (b - a < 2) return;
        const int m = (a + b) / 2;
        triangle(a, m, b);
        self(self, a, m);
        self(self, m, b);
    };
    const int q1 = n / 4, q2 = n / 2, q3 = 3 * n / 4;
    triangle(0, q1, q2);
    triangle(0, q2, q3);
    chain(chain, 0, q1);
    chain(chain, q1, q2);
    chain(chain, q2, q3);
    chain(chain, q3, n);
}

} // namespace

void UiPainter::rect(const UiRect& r, Color c, float rounding) {
    auto* list = static_cast<ImDrawList*>(list_);
    list->PushTextureID(textureId(kSolidFill));
    const int firstVertex = list->VtxBuffer.Size, firstIndex = list->IdxBuffer.Size;
    list->AddRectFilled(iv(toImGui({r.min.x, r.max.y})), iv(toImGui({r.max.x, r.min.y})), col(c), rounding);
    if (rounding > 0.0f) spreadFan(*list, firstVertex, firstIndex);
    list->PopTextureID();
}

void UiPainter::image(const Sprite& sprite, const UiRect& r, Color c, float rotation) {
    if (!sprite.texture) return;
    auto* list = static_cast<ImDrawList*>(list_);
    const glm::vec2 centre = r.center(), half = r.size() * 0.5f;
    const float a = glm::radians(rotation), ca = std::cos(a), sa = std::sin(a);
    const auto corner = [&](float x, float y) {
        const glm::vec2 local(x * half.x, y * half.y);
        return iv(toImGui(centre + glm::vec2(local.x * ca - local.y * sa, local.x * sa + local.y * ca)));
    };
    const glm::vec2 u0 = sprite.uvMin, u1 = sprite.uvMax;
    list->AddImageQuad(textureId(sprite), corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1), iv(u0),
                       ImVec2(u1.x, u0.y), iv(u1), ImVec2(u0.x, u1.y), col(c));
}

void UiPainter::imagePart(const Sprite* sprite, const UiRect& r, glm::vec2 from, glm::vec2 to, Color c, float rounding) {
    if (to.x <= from.x || to.y <= from.y) return;
    const UiRect part{r.min + r.size() * from, r.min + r.size() * to};
    if (!sprite || !sprite->texture) {
        rect(part, c, std::min(rounding, std::min(part.size().x, part.size().y) * 0.5f));
        return;
    }
    auto* list = static_cast<ImDrawList*>(list_);
    // Sprite v runs top-down, the box's fractions bottom-up.
    const glm::vec2 span = sprite->uvMax - sprite->uvMin;
    const glm::vec2 uvTopLeft = sprite->uvMin + span * glm::vec2(from.x, 1.0f - to.y);
    const glm::vec2 uvBottomRight = sprite->uvMin + span * glm::vec2(to.x, 1.0f - from.y);
    list->AddImage(textureId(*sprite), iv(toImGui({part.min.x, part.max.y})), iv(toImGui({part.max.x, part.min.y})),
                   iv(uvTopLeft), iv(uvBottomRight), col(c));
}

void UiPainter::radial(const Sprite* sprite, const UiRect& r, Color c, float amount, float startDegrees, bool clockwise) {
    if (amount <= 0.0f) return;
    auto* list = static_cast<ImDrawList*>(list_);
    const bool textured = sprite && sprite->texture;
    list->PushTextureID(textured ? textureId(*sprite) : textureId(kSolidFill));
    const glm::vec2 uvMin = textured ? sprite->uvMin : glm::vec2(0.0f), uvMax = textured ? sprite->uvMax : glm::vec2(0.0f);
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    const auto uvAt = [&](glm::vec2 p) {
        if (!textured) return white;
        const glm::vec2 f = (p - r.min) / r.size();
        return iv(uvMin + (uvMax - uvMin) * glm::vec2(f.x, 1.0f - f.y));
    };
    // A fan from the centre; the outer points run along the box's edge (a square pie, like the
    // engine fills of sprites), found by pushing each direction out to the box.
    const int segments = std::max(2, static_cast<int>(std::ceil(amount * 64.0f)));
    const glm::vec2 centre = r.center(), half = r.size() * 0.5f;
    const auto edge = [&](float degrees) {
        const float a = glm::radians(degrees);
        const glm::vec2 dir(std::sin(a), std::cos(a)); // 0 = up, clockwise positive
        const float k = 1.0f / std::max(std::abs(dir.x) / half.x, std::abs(dir.y) / half.y);
        return centre + dir * k;
    };
    list->PrimReserve(segments * 3, segments + 2);
    const ImU32 colour = col(c);
    const auto base = static_cast<ImDrawIdx>(list->_VtxCurrentIdx);
    list->PrimWriteVtx(iv(toImGui(centre)), uvAt(centre), colour);
    const float sweep = amount * 360.0f * (clockwise ? 1.0f : -1.0f);
    for (int i = 0; i <= segments; ++i) {
        const glm::vec2 p = edge(startDegrees + sweep * static_cast<float>(i) / static_cast<float>(segments));
        list->PrimWriteVtx(iv(toImGui(p)), uvAt(p), colour);
    }
    for (int i = 0; i < segments; ++i) {
        list->PrimWriteIdx(base);
        list->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1 + i));
        list->PrimWriteIdx(static_cast<ImDrawIdx>(base + 2 + i));
    }
    list->PopTextureID();
}

glm::vec2 UiPainter::measure(const std::string& text, float size, FontStyle font, float wrapWidth) const {
    auto* f = static_cast<ImFont*>(font == FontStyle::Bold ? bold_ : regular_);
    const ImVec2 s = f->CalcTextSizeA(size, FLT_MAX, wrapWidth, text.c_str());
    return {s.x, s.y};
}

void UiPainter::text(const std::string& text, const UiRect& r, const TextStyle& style) {
    auto* list = static_cast<ImDrawList*>(list_);
    auto* font = static_cast<ImFont*>(style.font == FontStyle::Bold ? bold_ : regular_);
    const float width = r.size().x;
    // Break into lines that fit the box, then place each by the alignment.
    std::vector<std::pair<const char*, const char*>> lines;
    const char* p = text.c_str();
    const char* end = p + text.size();
    const float scale = style.size / font->FontSize;
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (!lineEnd) lineEnd = end;
        const char* cut = style.wrap && width > 0.0f ? font->CalcWordWrapPositionA(scale, p, lineEnd, width) : lineEnd;
        if (cut == p) cut = std::min(lineEnd, p + 1);
        lines.emplace_back(p, cut);
        if (cut == lineEnd) {
            p = lineEnd + 1; // past the line break (or the end)
        } else {
            p = cut;
            while (p < lineEnd && *p == ' ') ++p; // a wrapped line starts at its next word
        }
    }
    const float lineHeight = style.size;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const int column = static_cast<int>(style.anchor) % 3, row = static_cast<int>(style.anchor) / 3;
    const float top = row == 0 ? r.max.y : row == 1 ? r.center().y + blockHeight * 0.5f : r.min.y + blockHeight;
    const ImU32 colour = col(style.color);
    const ImU32 shadow = col({0.0f, 0.0f, 0.0f, style.color.a * 0.55f});
    const float drop = std::max(1.0f, style.size * 0.06f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto [from, to] = lines[i];
        const float w = font->CalcTextSizeA(style.size, FLT_MAX, 0.0f, from, to).x;
        const float x = column == 0 ? r.min.x : column == 1 ? r.center().x - w * 0.5f : r.max.x - w;
        const glm::vec2 at = toImGui({x, top - lineHeight * static_cast<float>(i)});
        if (style.shadow) list->AddText(font, style.size, ImVec2(at.x + drop, at.y + drop), shadow, from, to);
        list->AddText(font, style.size, iv(at), colour, from, to);
    }
}

} // namespace vd
