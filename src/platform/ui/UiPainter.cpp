#include "platform/ui/UiPainter.h"

#include "platform/ui/UiHoles.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <imgui.h>
#include <optional>

namespace vd {
namespace {

ImU32 col(Color c) { return packRgba(c); }
ImVec2 iv(glm::vec2 v) { return {v.x, v.y}; }
ImTextureID textureId(std::intptr_t id) { return reinterpret_cast<ImTextureID>(id); }
ImTextureID textureId(const Sprite& s) { return textureId(static_cast<std::intptr_t>(s.texture->glName())); }

// A convex fill ImGui has just written: a fan from its first point, then, when anti-aliased, the
// fringe (an inner and an outer vertex per point, 6 more indices per point).
struct ConvexFill {
    int points = 0;
    int stride = 1;          // vertices per point
    int fringeIndices = 0;   // after the fan's 3 (points - 2)
};

std::optional<ConvexFill> lastConvexFill(const ImDrawList& list, int firstVertex, int firstIndex) {
    const int vertices = list.VtxBuffer.Size - firstVertex, indices = list.IdxBuffer.Size - firstIndex;
    if (vertices % 2 == 0 && indices == 3 * (vertices / 2 - 2) + 6 * (vertices / 2)) return ConvexFill{vertices / 2, 2, 6 * (vertices / 2)};
    if (indices == 3 * (vertices - 2)) return ConvexFill{vertices, 1, 0};
    return std::nullopt;
}

// The fan triangulated again from the same points: the fan's long slivers cross every tile of a
// big rounded panel, and a software rasteriser pays for each partly covered block, so a few big
// triangles through the middle and small ones in the corners draw the same pixels for less.
void spreadFan(ImDrawList& list, const ConvexFill& fill, int firstIndex) {
    const int n = fill.points;
    if (n < 5) return; // a plain rectangle's fan is already two triangles
    ImDrawIdx* fan = list.IdxBuffer.Data + firstIndex;
    const ImDrawIdx base = fan[0];
    const auto point = [&](int i) { return static_cast<ImDrawIdx>(base + (i % n) * fill.stride); };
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

// Takes the last `count` indices off the current draw.
void takeTail(ImDrawList& list, int count, std::vector<ImDrawIdx>& into) {
    const int kept = list.IdxBuffer.Size - count;
    into.assign(list.IdxBuffer.Data + kept, list.IdxBuffer.Data + list.IdxBuffer.Size);
    list.IdxBuffer.shrink(kept);
    list._IdxWritePtr = list.IdxBuffer.Data + kept;
    list.CmdBuffer.back().ElemCount -= static_cast<unsigned int>(count);
}

// Adds triangles over vertices already written, in a draw of their own with `texture`.
void addIndices(ImDrawList& list, const std::vector<ImDrawIdx>& indices, ImTextureID texture) {
    list.PushTextureID(texture);
    list.PrimReserve(static_cast<int>(indices.size()), 0);
    for (const ImDrawIdx i : indices) list.PrimWriteIdx(i);
    list.PopTextureID();
}

// Fills the inside of the box ImGui has just written (from `a` to `b`, ImGui's corner radius
// `rounding`) again, leaving out `holes`: between the rim's inner points and the core (the box
// less its corner radius all round), triangles from each point to the core's nearest corner,
// which is the centre of its corner's arc; the core itself in pieces round the holes. Returns
// false, leaving the fill as it is, when there is nothing to leave out.
bool carveHoles(ImDrawList& list, const ConvexFill& fill, int firstVertex, int firstIndex, ImVec2 a, ImVec2 b, float rounding,
                std::span<const UiRect> holes) {
    if (holes.empty()) return false;
    const bool ring = fill.points > 4;
    // As ImGui bounds it: at most half the shorter side less a pixel.
    const float radius = ring ? std::min({rounding, (b.x - a.x) * 0.5f - 1.0f, (b.y - a.y) * 0.5f - 1.0f}) : 0.0f;
    if (ring ? radius < 1.0f : fill.fringeIndices > 0) return false; // corners too small to carve round
    const UiRect core{{a.x + radius, a.y + radius}, {b.x - radius, b.y - radius}};
    const std::vector<UiRect> pieces = areaAroundHoles(core, holes);
    if (pieces.size() == 1 && pieces[0].min == core.min && pieces[0].max == core.max) return false;

    static std::vector<ImDrawIdx> indices; // kept between calls: no allocation a frame
    indices.clear();
    const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    const auto cornerIndex = [&](int corner) { return static_cast<ImDrawIdx>(base + corner); };
    if (ring) {
        const glm::vec2 middle = core.center();
        // Corners in the rim's order: top left, top right, bottom right, bottom left.
        const auto cornerOf = [&](int point) {
            const ImVec2 p = list.VtxBuffer[firstVertex + point * fill.stride].pos;
            return p.y < middle.y ? (p.x < middle.x ? 0 : 1) : (p.x < middle.x ? 3 : 2);
        };
        const ImDrawIdx first = list.IdxBuffer[firstIndex];
        const auto pointIndex = [&](int point) { return static_cast<ImDrawIdx>(first + point * fill.stride); };
        for (int i = 0; i < fill.points; ++i) {
            const int j = (i + 1) % fill.points, ci = cornerOf(i), cj = cornerOf(j);
            indices.insert(indices.end(), {pointIndex(i), pointIndex(j), cornerIndex(cj)});
            if (ci != cj) indices.insert(indices.end(), {pointIndex(i), cornerIndex(cj), cornerIndex(ci)});
        }
    }
    const int corners = ring ? 4 : 0;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const auto v = static_cast<ImDrawIdx>(base + corners + 4 * static_cast<int>(p));
        indices.insert(indices.end(), {v, static_cast<ImDrawIdx>(v + 1), static_cast<ImDrawIdx>(v + 2), v,
                                       static_cast<ImDrawIdx>(v + 2), static_cast<ImDrawIdx>(v + 3)});
    }

    // The fan goes (the rim is off already); the core's corners and pieces follow every vertex
    // written so far.
    const int fan = list.IdxBuffer.Size - firstIndex;
    list.IdxBuffer.shrink(firstIndex);
    list._IdxWritePtr = list.IdxBuffer.Data + firstIndex;
    list.CmdBuffer.back().ElemCount -= static_cast<unsigned int>(fan);
    const ImU32 colour = list.VtxBuffer[firstVertex].col;
    const ImVec2 white = ImGui::GetFontTexUvWhitePixel();
    list.PrimReserve(static_cast<int>(indices.size()), corners + 4 * static_cast<int>(pieces.size()));
    const auto vertex = [&](float x, float y) { list.PrimWriteVtx(ImVec2(x, y), white, colour); };
    if (ring) {
        vertex(core.min.x, core.min.y);
        vertex(core.max.x, core.min.y);
        vertex(core.max.x, core.max.y);
        vertex(core.min.x, core.max.y);
    }
    for (const UiRect& piece : pieces) {
        vertex(piece.min.x, piece.min.y);
        vertex(piece.max.x, piece.min.y);
        vertex(piece.max.x, piece.max.y);
        vertex(piece.min.x, piece.max.y);
    }
    for (const ImDrawIdx i : indices) list.PrimWriteIdx(i);
    return true;
}

} // namespace

bool UiPainter::paintsOpaque(Color c) { return ((packRgba(c) >> IM_COL32_A_SHIFT) & 0xFF) == 0xFF; }

void UiPainter::rect(const UiRect& r, Color c, float rounding) {
    auto* list = static_cast<ImDrawList*>(list_);
    // The inside of a box is one colour: an opaque one needs no blending with what lies below.
    // With square corners (ImGui draws those unrounded) it is a rectangle, or pieces of one
    // round holes.
    const bool square = rounding < 0.5f;
    list->PushTextureID(textureId(paintsOpaque(c) ? (square ? kOpaqueSquareFill : kOpaqueFill) : (square ? kSquareFill : kFlatFill)));
    const int firstVertex = list->VtxBuffer.Size, firstIndex = list->IdxBuffer.Size;
    const ImVec2 a = iv(toImGui({r.min.x, r.max.y})), b = iv(toImGui({r.max.x, r.min.y}));
    list->AddRectFilled(a, b, col(c), rounding);
    if (const std::optional<ConvexFill> fill = lastConvexFill(*list, firstVertex, firstIndex)) {
        // The anti-aliased rim fades out to nothing: it blends, with its colours interpolated.
        static std::vector<ImDrawIdx> rim; // kept between calls: no allocation a frame
        rim.clear();
        if (fill->fringeIndices > 0) takeTail(*list, fill->fringeIndices, rim);
        static std::vector<UiRect> holes; // in ImGui's space, y down
        holes.clear();
        for (const UiRect& h : hidden_) holes.push_back({toImGui({h.min.x, h.max.y}), toImGui({h.max.x, h.min.y})});
        if (!carveHoles(*list, *fill, firstVertex, firstIndex, a, b, rounding, holes)) spreadFan(*list, *fill, firstIndex);
        if (!rim.empty()) addIndices(*list, rim, textureId(kSolidFill));
    }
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
