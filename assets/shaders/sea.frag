#include "view.glsl"

uniform sampler2D uPattern;
uniform float uPatternWidth;
uniform float uDrift;
uniform vec4 uDeep;
uniform vec4 uShallow;
uniform vec4 uCrest;

in vec3 vPosition;

out vec4 oColor;

// A smooth wave from -1 to 1 with a period of 1, cheaper than a sine.
vec2 Wave(vec2 phase) {
    vec2 ramp = fract(phase) * 2.0 - 1.0;
    return 4.0 * ramp * (1.0 - abs(ramp));
}

void main() {
    vec2 point = vPosition.xz / uPatternWidth;
    vec2 sway = Wave(point.yx * 4.3 + uDrift * 9.0);
    vec4 pattern = texture(uPattern, point + sway * 0.011 + uDrift * vec2(0.6, 0.8));

    vec3 color = mix(uDeep.rgb, uShallow.rgb, pattern.g * 0.65 + pattern.r * 0.35);
    float crest = smoothstep(0.0, 0.14, pattern.r - 0.72 + pattern.g * 0.24 + sway.x * sway.y * 0.05);
    color = mix(color, uCrest.rgb, crest * uCrest.a);
    oColor = vec4(mix(color, uFogColor.rgb, Fog(distance(vPosition, uEye))), 1.0);
}
