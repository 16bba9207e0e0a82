#include "view.glsl"

uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;

in vec4 vColor;
#ifdef LIT
in vec3 vSunlit;
in vec3 vShadowPoint;
#endif
#ifdef GLOSSY
in vec4 vHighlight;
#endif
#ifdef TEXTURED
in vec3 vUvFog;
#endif

out vec4 oColor;

#ifdef LIT
// 1 in the sun and 0 in shadow. The filtered lookup softens the edge over two texels of the map, and shadows fade out
// towards the rim of the map.
float Sunshine() {
    vec3 fromCenter = abs(vShadowPoint - 0.5);
    float rim = clamp(max(max(fromCenter.x, fromCenter.y), fromCenter.z) * 16.0 - 7.0, 0.0, 1.0);
    return max(texture(uShadowMap, vShadowPoint), rim);
}
#endif

void main() {
    vec4 color = vec4(vColor.rgb, 1.0);
#ifdef LIT
    float sunshine = Sunshine();
    color.rgb += vSunlit * sunshine;
#endif
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUvFog.xy);
    color = vec4(color.rgb * texel.rgb + uFogColor.rgb * vUvFog.z * texel.a, texel.a);
#endif
#ifdef GLOSSY
    float highlight = max(1.0 - dot(vHighlight.xyz, vHighlight.xyz) * 7.0, 0.0);
    color.rgb += highlight * highlight * vHighlight.w * sunshine * 0.5 * color.a;
#endif
    oColor = color * vColor.a;
}
