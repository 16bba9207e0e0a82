// The camera and its fog.

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec4 uFogColor;
uniform vec2 uFogRange;

float Fog(float distanceToEye) {
    float depth = clamp((distanceToEye - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    return depth * (2.0 - depth);
}
