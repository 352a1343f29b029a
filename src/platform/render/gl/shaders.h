// The shaders' texts. Light is worked out for vertices wherever it can be: faces are flat, and on a software
// renderer the cost lies in the pixels. Colours are used as they appear on screen, and leave premultiplied.
#pragma once

#include <string_view>

namespace karvoss {

// The block is SceneBlock of mesh_painter.cpp.
inline constexpr std::string_view kSharedShaderText = R"(
precision highp float;
precision highp int;

layout(std140) uniform Scene {
  mat4 toShadowMap;
  vec4 eye;           // w: seconds of real time
  vec4 eyeRight;
  vec4 eyeUp;
  vec4 eyeForward;
  vec4 toSun;         // w: the number of point lights
  vec4 sunColor;
  vec4 skyFill;
  vec4 groundFill;
  vec4 hazeColor;
  vec4 ranges;        // haze start, 1 / haze length, shadow distance, size of a shadow texel in units
  vec4 pointPlaces[4];  // w: 1 / range
  vec4 pointColors[4];
};
)";

// Build puts this between the preamble and each vertex text, so those texts use the attributes and
// toClip without declaring them, and must not declare them again. The fixed locations let one
// vertex layout serve every variant. Because gl_Position is invariant, two programs that work it
// out by the same expression from the same values get exactly the same depth, which a GL_LEQUAL
// test against depth laid down by another program relies on.
inline constexpr std::string_view kVertexInputsText = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 finish;  // glow, gloss
uniform mat4 toClip;
invariant gl_Position;
)";

// Light leaves in two parts: `base` is what shadows do not touch, `sunlit` what the fragment
// shader scales by SunReach, so HOLOGRAM and UPGRADE clear the latter. The root lifts grazing
// light: a facing of 0.04 becomes (0.04 + 0.2) / 2 = 0.12. Shadows fade over the last sixth of
// their distance: at a distance of 60, shadowPlace.w is 0 at depth 50 and 1 at 60. The lower
// bounds on `edge` and `glint` keep pow away from a base of zero or less, which GLSL leaves
// undefined. FIRE reads inertia.x too, so it must be set for either feature.
inline constexpr std::string_view kMeshVertexText = R"(
uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform vec4 tint;
uniform vec4 uvTransform;
uniform vec4 shade;    // the lowest y, 1 / height, how much darker it is there, mapped from above
uniform vec4 surface;  // glow, haze, how much it covers what lies behind, two-sided
uniform vec4 rim;      // colour, power
uniform vec4 fill;     // multiplies the light that does not come from the sun; w: "_Glossiness"
uniform sampler2D matCap;
uniform mat4 lastPose;  // "_LastPos": where the mesh was a moment ago, in its own frame
uniform vec4 inertia;   // x: 1 / the greatest distance of a vertex from the mesh's origin

out vec4 base;
out vec2 fireAt;  // where the vertex lies across a ball of fire, seen from the eye: 1 is its farthest reach
out vec4 sunlit;  // w: haze
out vec2 pictureUv;
out vec4 shadowPlace;  // w: how far the shadow has faded with distance
out vec3 worldPlace;
out vec3 worldNormal;
out vec3 pointAlbedo;

void main() {
  vec3 own = position;
#ifdef INERTIA
  // The farther a vertex is from the origin, where the mesh is held, the more it trails behind.
  own = mix(position, (lastPose * vec4(position, 1.0)).xyz, min(length(position) * inertia.x, 1.0));
#endif
  gl_Position = toClip * vec4(own, 1.0);
  vec3 place = (toWorld * vec4(own, 1.0)).xyz;
  vec3 n = normalize(normalToWorld * normal);
  vec3 toEye = normalize(eye.xyz - place);
  if (surface.w > 0.0 && dot(n, toEye) < 0.0) n = -n;
  float depth = dot(place - eye.xyz, eyeForward.xyz);
  float edge = 1.0 - clamp(dot(n, toEye), 0.001, 0.999);

  vec3 paint = color.rgb * tint.rgb;
#ifdef MAT_CAP
  paint *= 2.0 * textureLod(matCap, vec2(dot(n, eyeRight.xyz), dot(n, eyeUp.xyz)) * 0.49 + 0.5, 0.0).rgb;
#endif
  float glow = max(finish.x, surface.x);
  float height = clamp((place.y - shade.x) * shade.y, 0.0, 1.0);
  vec3 albedo = paint * (1.0 - glow) * (1.0 - shade.z * (1.0 - height));
  vec3 ambient = mix(groundFill.rgb, skyFill.rgb, n.y * 0.5 + 0.5) * fill.rgb;
  float facing = max(dot(n, toSun.xyz), 0.0);
  // The root widens the lit side, so that faces which the sun only grazes still differ from those in shade.
  float sunShare = mix(facing, sqrt(facing), 0.5);

  vec3 mirrored = reflect(-toEye, n);
  float glint = pow(max(dot(mirrored, toSun.xyz), 0.001), 10.0);
  vec3 sheen = skyFill.rgb * smoothstep(-0.5, 0.7, mirrored.y + height - 0.5) * 0.5;

  base.rgb = albedo * ambient + paint * glow + sheen * finish.y + rim.rgb * pow(edge, rim.a);
  base.a = color.a * tint.a;
  sunlit.rgb = sunColor.rgb * (albedo * sunShare + finish.y * glint * min(facing * 4.0, 1.0));
  sunlit.w = (depth - ranges.x) * ranges.y;

#if defined(HOLOGRAM) || defined(UPGRADE)
  float brightness = 0.45 + 0.35 * dot(color.rgb, vec3(0.3, 0.55, 0.15)) + 0.3 * facing;
  sunlit.rgb = vec3(0.0);
#endif
#ifdef HOLOGRAM
  base.rgb = tint.rgb * vec3(0.35, 0.9, 1.0) * (brightness + fill.w * edge) + fill.w * edge * edge * 0.4;
  base.a *= 0.5 + 0.5 * fill.w * edge;
#endif
#ifdef UPGRADE
  base.rgb = tint.rgb * brightness + fill.w * (0.15 + edge * edge * 0.7);
#endif

#ifdef FIRE
  vec3 fromCentre = place - toWorld[3].xyz;
  fireAt = vec2(dot(fromCentre, eyeRight.xyz), dot(fromCentre, eyeUp.xyz)) * inertia.x / length(toWorld[0].xyz);
#endif

  pictureUv = mix(uv, place.xz, shade.w) * uvTransform.xy + uvTransform.zw;
  // Lifted off the surface, so that thin plates do not shadow themselves.
  shadowPlace.xyz = (toShadowMap * vec4(place + n * ranges.w, 1.0)).xyz;
  shadowPlace.w = depth / ranges.z * 6.0 - 5.0;
  worldPlace = place;
  worldNormal = n;
  pointAlbedo = albedo;
}
)";

// The result is premultiplied. A texel's colour is multiplied by the alpha from before the texel's
// own, so pictures must come premultiplied as well. Since surface.z scales only the cover, 0 there
// leaves a colour that adds light and hides nothing; the haze is scaled by the cover to match.
// SunReach takes the larger of the shadow lookup and the fade, so beyond the shadow distance the
// sun is full. A point light at half its range keeps (1 - 0.25) squared, about 0.56, and reaches
// zero at its range. toSun.w must not exceed 4, the length of the light arrays.
inline constexpr std::string_view kMeshFragmentText = R"(
uniform vec4 surface;
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec4 fire;  // the flicker's phase in radians, the heat from 0 to 1

in vec4 base;
in vec2 fireAt;
in vec4 sunlit;
in vec2 pictureUv;
in vec4 shadowPlace;
in vec3 worldPlace;
in vec3 worldNormal;
in vec3 pointAlbedo;
out vec4 result;

float SunReach() {
#if defined(SHADOWED) && defined(WIDE_SHADOW_FILTER)
  vec2 texel = 1.0 / vec2(textureSize(shadowMap, 0));
  float sum = 0.0;
  for (int i = 0; i < 9; ++i) {
    sum += textureLod(shadowMap, shadowPlace.xyz + vec3(vec2(i % 3 - 1, i / 3 - 1) * texel, 0.0), 0.0);
  }
  return max(sum / 9.0, min(shadowPlace.w, 1.0));
#elif defined(SHADOWED)
  return max(texture(shadowMap, shadowPlace.xyz), min(shadowPlace.w, 1.0));
#else
  return 1.0;
#endif
}

vec3 PointLight(int i) {
  vec3 toLight = (pointPlaces[i].xyz - worldPlace) * pointPlaces[i].w;
  float square = dot(toLight, toLight) + 1e-6;
  float falloff = max(1.0 - square, 0.0);
  float facing = max(dot(worldNormal, toLight) * inversesqrt(square) * 0.8 + 0.2, 0.0);
  return pointColors[i].rgb * (falloff * falloff * facing);
}

void main() {
  vec3 rgb = base.rgb + sunlit.rgb * SunReach();
  float alpha = base.a;
#ifdef POINT_LIT
  for (int i = 0; i < int(toSun.w); ++i) rgb += pointAlbedo * PointLight(i);
#endif
#ifdef HOLOGRAM
  alpha *= 0.85 + 0.15 * sin(gl_FragCoord.y * 1.3 - eye.w * 9.0);
#endif
#ifdef FIRE
  // Fire shines by itself, white at its heart and redder outwards, and thins to nothing at a rim that wavers
  // in tongues, well within the mesh's outline, so that it never reads as a solid nor hides what burns in it.
  float angle = atan(fireAt.y, fireAt.x);
  float reach = 0.6 + 0.07 * sin(angle * 5.0 + fire.x) + 0.05 * sin(angle * 8.0 - fire.x * 1.6);
  float heart = clamp(1.0 - length(fireAt) / reach, 0.0, 1.0);
  vec3 whiteHot = mix(vec3(1.0, 0.8, 0.4), vec3(1.0, 0.98, 0.9), fire.y);
  rgb = mix(rgb, whiteHot, smoothstep(0.2, 0.9, heart));
  alpha *= smoothstep(0.0, 0.6, heart) * 0.75;
#endif
#ifdef TEXTURED
  vec4 texel = texture(picture, pictureUv);
  rgb *= texel.rgb * alpha;
  alpha *= texel.a;
#else
  rgb *= alpha;
#endif
  float cover = alpha * surface.z;
  result = vec4(mix(rgb, hazeColor.rgb * cover, clamp(sunlit.w, 0.0, 1.0) * surface.y), cover);
}
)";

// Takes positions in the mesh's own frame, so toClip must already hold the mesh's placing, as
// OutlinePainter::DrawMask passes it. The expression is that of kMeshVertexText without INERTIA,
// where `own` is just `position`; keep the two alike, or the depths drawn by the two programs may
// differ in the last bits and surfaces fail the test against themselves.
inline constexpr std::string_view kDepthVertexText = R"(
void main() { gl_Position = toClip * vec4(position, 1.0); }
)";

// Depth comes from gl_Position without any help, but OpenGL ES links no program that lacks a
// fragment stage. Left empty, with neither a discard nor a depth of its own, it lets the driver
// test depth before it runs.
inline constexpr std::string_view kDepthFragmentText = R"(
void main() {}
)";

// A rectangle over the pixels that a line around meshes may take (see OutlinePainter).
inline constexpr std::string_view kOutlineVertexText = R"(
uniform vec4 area;   // in clip space: left, bottom, right, top
uniform vec4 drawn;  // x: the depth in clip space
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  gl_Position = vec4(mix(area.xy, area.zw, corner), drawn.x, 1.0);
}
)";

// A pixel takes the line where the meshes lie the line's width away from it, in any of kLooks ways around.
inline constexpr std::string_view kOutlineFragmentText = R"(
// Where the meshes that wear the line lie: read with a comparison, as a filter blends it, it tells how much of
// a pixel's worth around a point they cover, so that a line whose width is no whole number of pixels keeps it.
uniform highp sampler2DShadow mask;
#ifdef DEPTH_TESTED
uniform highp sampler2D maskDepth;  // the same, as it is: the depth of the meshes, 1 where there are none
#endif
uniform vec4 tint;
uniform vec4 across;     // the line's width along the view's right (xy) and up (zw), in pixels
uniform vec4 maskPlace;  // xy: from the screen's pixels to the mask's; zw: 1 / the mask's size
uniform vec4 drawn;      // y: the least share of a pixel that takes the line; z: 1 where that share is the
                         // share of its samples that do
out vec4 result;

// Enough that the line keeps nearly its whole width all round a shape (0.97 of it where it is least), and that
// no part of a shape thicker than half that width slips between two of them. The first is straight right.
const int kLooks = 12;

void main() {
  vec2 at = gl_FragCoord.xy + maskPlace.xy;
  float covered = 0.0;
  vec2 found = at;
  for (int i = 0; i < kLooks; ++i) {
    float way = float(i) * 6.2831853 / float(kLooks);
    vec2 point = at + cos(way) * across.xy + sin(way) * across.zw;
    float here = texture(mask, vec3(point * maskPlace.zw, 1.0));
    if (here > covered) found = point;
    covered = max(covered, here);
  }
  if (covered < drawn.y) discard;
#ifdef DEPTH_TESTED
  // The depth of the meshes where they are found the most, as a copy of them shifted there would have it: the
  // nearest of the texels that were blended there, of which one at least holds them.
  ivec2 texel = ivec2(floor(found - 0.5));
  gl_FragDepth = min(min(texelFetch(maskDepth, texel, 0).r, texelFetch(maskDepth, texel + ivec2(1, 0), 0).r),
                     min(texelFetch(maskDepth, texel + ivec2(0, 1), 0).r, texelFetch(maskDepth, texel + 1, 0).r));
#endif
  result = vec4(tint.rgb, mix(1.0, covered, drawn.z));
}
)";

// There is no toWorld here: toClip alone places the vertices. Colour is premultiplied at the
// vertex, with surface.z deciding how much of the alpha hides what lies behind: (1, 0.5, 0) at
// alpha 0.5 leaves as (0.5, 0.25, 0, 0.5) when it is 1, and as (0.5, 0.25, 0, 0), which only adds
// light, when it is 0.
inline constexpr std::string_view kListVertexText = R"(
uniform vec4 surface;  // z: how much it covers what lies behind
out vec4 paint;
out vec2 pictureUv;

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  paint = vec4(color.rgb, surface.z) * color.a;
  pictureUv = uv;
}
)";

// All four channels are multiplied at once, which keeps the result premultiplied only if the
// picture is: paint (0.5, 0.25, 0, 0.5) times a half-clear white texel (0.5, 0.5, 0.5, 0.5) gives
// (0.25, 0.125, 0, 0.25). A clear texel that still held colour would add it to the screen. Neither
// light, shadow nor haze is applied.
inline constexpr std::string_view kListFragmentText = R"(
uniform sampler2D picture;
in vec4 paint;
in vec2 pictureUv;
out vec4 result;

void main() {
#ifdef TEXTURED
  result = paint * texture(picture, pictureUv);
#else
  result = paint;
#endif
}
)";

}  // namespace karvoss
