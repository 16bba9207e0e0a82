// Smooths stair-stepped edges: finds the way an edge runs from the four diagonal neighbours, and blurs along it.
// On the software driver this costs less than half of what multisampling does, as long as few lookups are filtered.

uniform sampler2D uPicture;
uniform vec2 uSize;

in vec2 vPixel;

out vec4 oColor;

const float LongestReach = 1.2;
const float FaintestEdge = 0.06;

float Brightness(int x, int y) {
    vec4 color = texelFetch(uPicture, clamp(ivec2(vPixel) + ivec2(x, y), ivec2(0), ivec2(uSize) - 1), 0);
    return color.r + color.g;
}

void main() {
    float rising = Brightness(1, 1) - Brightness(-1, -1);
    float falling = Brightness(1, -1) - Brightness(-1, 1);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 extent = abs(along) + FaintestEdge;
    // The closer an edge is to level or upright, the longer its steps.
    vec2 reach = along / max(2.5 * min(extent.x, extent.y), max(extent.x, extent.y) / LongestReach);
    vec2 texel = 1.0 / uSize;
    oColor = 0.5 * (texture(uPicture, (vPixel + reach) * texel) + texture(uPicture, (vPixel - reach) * texel));
}
