// Smooths stair-stepped edges: finds the way an edge runs from the pixel's four corners, and blurs along it.

uniform sampler2D uPicture;
uniform vec2 uTexel;

in vec2 vUv;

out vec4 oColor;

const float LongestReach = 1.6;
const float FaintestEdge = 0.03;

float Brightness(vec2 offset) {
    return dot(texture(uPicture, vUv + offset * uTexel), vec4(0.4, 0.45, 0.15, 0.5));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 extent = abs(along);
    float longer = max(extent.x, extent.y);
    // The closer an edge is to level or upright, the longer its steps.
    float scale = min(0.35 / (min(extent.x, extent.y) + FaintestEdge), LongestReach / (longer + FaintestEdge));
    vec2 reach = along * scale * uTexel;
    oColor = 0.5 * (texture(uPicture, vUv + reach) + texture(uPicture, vUv - reach));
}
