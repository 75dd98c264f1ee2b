/*
 * One vertex and one fragment body, compiled into several programs by the defines put before them.
 * The vertex stage places each instanced vertex, and the fragment stage cuts, lights and tints the
 * result. Both stages need the same defines, because outputs such as vNormal are filled only in
 * some variants. Outlines and lit surfaces leave with their colour multiplied by their alpha.
 */
#pragma once

// The shaders of all meshes. Their variants are chosen by PICTURE, CUT, SHADOWED, OUTLINE and DEPTH.

#include <string_view>

namespace engine {

// Each column of `rows` holds one row of the instance's transform, so the vector stands on the
// left; the matrix takes locations 5 to 7. With a scale of (2, 1, 1) the cofactors are (1, 2, 2),
// and the normal (1, 1, 0) turns towards (1, 2, 0), still square to its surface. `extras.w` is the
// outline's width under OUTLINE and lowers the coverage otherwise. SHADOWED reads vNormal, which
// OUTLINE and DEPTH leave unset, so it goes with neither.
inline constexpr std::string_view kMeshVertexShader = R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colorAndShare;
layout(location = 4) in vec3 hullNormal;
layout(location = 5) in mat3x4 rows;
layout(location = 8) in vec4 surface;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 rim;
layout(location = 11) in vec4 extras;
uniform mat4 viewProjection;
uniform mat4 toShadowMap;
uniform float shadowOffset;
uniform float outlineShare;
out vec3 vColor;
out vec3 vNormal;
out vec2 vUv;
out float vAboveCut;
out vec3 vInShadowMap;
flat out vec4 vRim;
flat out vec2 vRimRange;
// The gloss, the alpha, and how much of what lies behind is covered.
flat out vec3 vFinish;

// Turns a normal by the cofactors, which need no inverse.
vec3 Turned(vec3 direction) {
  vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
  vec3 turned = direction * mat3(cross(y, z), cross(z, x), cross(x, y));
  return turned * inversesqrt(max(dot(turned, turned), 1e-30));
}

void main() {
  vec3 world = vec4(position, 1.0) * rows;
#if defined(OUTLINE)
  world += Turned(hullNormal) * extras.w * outlineShare;
  vColor = tint.rgb;
  vFinish = vec3(-1.0, tint.a, tint.a);
#elif !defined(DEPTH)
  vNormal = Turned(normal);
  vColor = (colorAndShare.rgb + colorAndShare.a * surface.rgb) * tint.rgb;
  vFinish = vec3(surface.a, tint.a, tint.a * (1.0 - extras.w));
  vRim = rim;
  vRimRange = vec2(extras.x, 1.0 / max(extras.y - extras.x, 0.001));
  vUv = uv;
#endif
#ifdef SHADOWED
  vInShadowMap = (toShadowMap * vec4(world + vNormal * shadowOffset, 1.0)).xyz * 0.5 + 0.5;
#endif
  vAboveCut = world.y - min(extras.z, 1e6);
  gl_Position = viewProjection * vec4(world, 1.0);
}
)glsl";

// A shadow lookup averages three compared samples, and a point 0.495 or more from the map's middle
// on any axis counts as lit. A negative gloss skips the lighting and keeps the surface's own
// colour. The highlight is squared twice, a fourth power: at gloss 1 the slope is 14, so it ends
// where the cosine falls to 1 - 1/14, about 0.93.
inline constexpr std::string_view kMeshFragmentShader = R"glsl(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 toLight, toCamera, halfway;
uniform vec3 key, sky, ground;
in vec3 vColor;
in vec3 vNormal;
in vec2 vUv;
in float vAboveCut;
in vec3 vInShadowMap;
flat in vec4 vRim;
flat in vec2 vRimRange;
flat in vec3 vFinish;
out vec4 pixel;

float Sunlit() {
#ifdef SHADOWED
  float spread = 0.9 / float(SHADOWED);
  float lit = texture(shadowMap, vInShadowMap + vec3(spread, 0.0, 0.0)) +
              texture(shadowMap, vInShadowMap + vec3(-0.5, 0.87, 0.0) * spread) +
              texture(shadowMap, vInShadowMap + vec3(-0.5, -0.87, 0.0) * spread);
  vec3 fromMiddle = abs(vInShadowMap - 0.5);
  return max(lit / 3.0, step(0.495, max(fromMiddle.x, max(fromMiddle.y, fromMiddle.z))));
#else
  return 1.0;
#endif
}

void main() {
#ifdef CUT
  if (vAboveCut > 0.0) discard;
#endif
#if defined(DEPTH)
  pixel = vec4(1.0);
#elif defined(OUTLINE)
  pixel = vec4(vColor * vFinish.y, vFinish.z);
#else
  vec4 own = vec4(vColor, 1.0);
#ifdef PICTURE
  own *= texture(picture, vUv);
#endif
  vec3 normal = normalize(vNormal);
  float gloss = vFinish.x, sunlit = Sunlit();
#ifdef CUT
  // The inside that shows through the cut is lit as a flat top.
  if (!gl_FrontFacing) {
    normal = vec3(0.0, 1.0, 0.0);
    sunlit = 1.0;
  }
#endif
  vec3 light = mix(ground, sky, normal.y * 0.5 + 0.5) + key * (max(dot(normal, toLight), 0.0) * sunlit);
  // Shade gives back some of the surface's own hue, as plastic does, so that it turns rich instead of muddy.
  light += own.rgb * own.rgb * (0.32 * max(1.0 - light.g, 0.0));
  // Much like a power of the cosine, at a fraction of the cost.
  float highlight = max(1.0 - (1.0 - dot(normal, halfway)) * mix(5.0, 14.0, gloss), 0.0);
  highlight *= highlight;
  highlight *= highlight * gloss * 0.55 * sunlit;
  vec3 color = gloss < 0.0 ? own.rgb : own.rgb * light + highlight * own.a;

  float edgeOn = clamp((1.0 - dot(normal, toCamera) - vRimRange.x) * vRimRange.y, 0.0, 1.0);
  color = mix(color, vRim.rgb * own.a, vRim.a * edgeOn * edgeOn * (3.0 - 2.0 * edgeOn));
  pixel = vec4(color * vFinish.y, own.a * vFinish.z);
#endif
}
)glsl";

}  // namespace engine
