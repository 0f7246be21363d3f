#pragma once
// GLSL 3.30 sources of the renderer's programs. Internal.
namespace vd::shaders {

extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kScreenVertex;
extern const char* const kPixelBoxVertex;
extern const char* const kCopyFragment;
extern const char* const kDepthOnlyFragment;
// The edge passes' fragment sources follow kEdgeCommon.
extern const char* const kEdgeCommon;
extern const char* const kEdgeMarkFragment;
extern const char* const kEdgeSmoothFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;
extern const char* const kUiSolidFragment;

} // namespace vd::shaders
