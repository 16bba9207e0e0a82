// Light and fog are worked out for each vertex, which leaves a pixel little to do but look up its shadow.

#include "instance.glsl"
#include "view.glsl"

uniform vec3 uTowardsSun;
uniform vec4 uSun;
uniform vec4 uAmbient;
uniform vec4 uBounce;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;

// The colour in shadow, and the alpha.
out vec4 vColor;
#ifdef LIT
// What the sun adds.
out vec3 vSunlit;
out vec3 vShadowPoint;
#endif
#ifdef GLOSSY
// How far the normal is off the one that mirrors the sun, and the highlight's strength.
out vec4 vHighlight;
#endif
#ifdef TEXTURED
// The texture coordinates and the fog, which must not take the texture's colour.
out vec3 vUvFog;
#endif

void main() {
    vec3 position = WorldPosition();
    gl_Position = uViewProjection * vec4(position, 1.0);
    float distanceToEye = distance(position, uEye);
    float fog = Fog(distanceToEye);
    vec4 color = aColor * aTint;

#ifdef LIT
    vec3 normal = WorldNormal();
    vec3 towardsEye = (uEye - position) / distanceToEye;
    float emissive = aSurface.z;
    float sunShare = max(dot(normal, uTowardsSun), 0.0);
    vSunlit = color.rgb * uSun.rgb * sunShare * (1.0 - emissive) * (1.0 - fog);
    // A warm glow from the viewer's side keeps faces from turning grey in the blue ambient.
    vec3 fill = uSun.rgb * 0.45 * max(dot(normal, towardsEye), 0.0) * (1.0 - abs(normal.y)) * (1.0 - 0.6 * sunShare);
    color.rgb *= mix(mix(uBounce.rgb, uAmbient.rgb, normal.y * 0.5 + 0.5) + fill, vec3(1.0), emissive);
    // Looked up a little above the surface, so that it does not shade itself.
    vShadowPoint = (uShadowMatrix * vec4(position + (normal * 2.5 + uTowardsSun) * uShadowTexel, 1.0)).xyz;
#endif
#ifdef GLOSSY
    vHighlight = vec4(normal - normalize(uTowardsSun + towardsEye), aSurface.w * (1.0 - fog));
#endif

#ifdef TEXTURED
    vUvFog = vec3(aUv + aSurface.xy, fog);
    vColor = vec4(color.rgb * (1.0 - fog), color.a);
#else
    vColor = vec4(mix(color.rgb, uFogColor.rgb, fog), color.a);
#endif
}
