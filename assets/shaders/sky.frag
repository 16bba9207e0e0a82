uniform sampler2D uPattern;
uniform float uTime;
// 1 repeats the sky below the horizon; 0 leaves haze there.
uniform float uMirroring;
uniform vec4 uZenith;
uniform vec4 uHorizon;
uniform vec4 uClouds;
uniform vec4 uStars;
uniform vec4 uAurora;

in vec3 vRay;

out vec4 oColor;

#ifdef NIGHT
// From 0 to 1 and back over each whole number.
float Swing(float phase) {
    return smoothstep(0.0, 1.0, abs(fract(phase) * 2.0 - 1.0));
}

// One twinkling point in some of the cells of a grid around the viewer.
float Star(vec3 ray) {
    vec3 point = ray * 46.0;
    vec3 chance = fract(floor(point) * vec3(0.1371, 0.2113, 0.1777));
    chance = fract((chance + dot(chance, chance.yzx + 27.7)) * (chance.zxy + 11.3));
    vec3 offset = fract(point) - 0.2 - 0.6 * chance;
    float twinkle = 0.6 + 0.4 * Swing(uTime * 0.4 + chance.x * 7.0);
    return clamp(1.6 - dot(offset, offset) * 90.0, 0.0, 1.0) * twinkle;
}

// Waving curtains, bright at the hem and turning violet as they fade.
vec3 Aurora(vec3 ray, vec4 pattern) {
    float wave = 0.4 * Swing(ray.x * 1.7 + uTime * 0.03) + 0.14 * Swing(ray.x * 4.3 - uTime * 0.05);
    float rise = fract(ray.y * 2.6 + ray.x * 0.7 + wave);
    float curtain = smoothstep(0.0, 0.07, rise) * (1.0 - smoothstep(0.0, 0.65, rise));
    float folds = 0.8 + 0.2 * Swing(ray.x * 26.0 + wave * 9.0);
    return mix(uAurora.rgb, vec3(0.6, 0.25, 1.0), min(rise * 2.2, 1.0)) * curtain * folds * (0.4 + 0.6 * pattern.g);
}
#endif

void main() {
    vec3 ray = normalize(vRay);
    float height = max(ray.y, -ray.y * uMirroring);
    float depth = 1.0 - min(height * 1.5, 1.0);
    vec3 color = mix(uZenith.rgb, uHorizon.rgb, depth * depth);
    float clearOfHaze = smoothstep(0.02, 0.22, height);
    vec4 pattern = textureLod(uPattern, ray.xz / (height + 0.3) * 0.8 + uTime * vec2(0.004, 0.001), 0.0);

#ifdef NIGHT
    color += Aurora(ray, pattern) * uAurora.a * clearOfHaze;
    color = mix(color, uStars.rgb, Star(ray) * uStars.a * clearOfHaze);
#endif

    float cloud = smoothstep(0.56, 0.61, pattern.b) * (0.7 + 0.3 * smoothstep(0.62, 0.7, pattern.b));
    oColor = vec4(mix(color, uClouds.rgb, cloud * uClouds.a * clearOfHaze), 1.0);
}
