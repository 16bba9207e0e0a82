layout(location = 0) in vec2 aCorner;

// -1 turns the picture over, for a texture, whose first row is its top.
uniform float uFlip;
uniform vec2 uSize;

out vec2 vPixel;

void main() {
    vPixel = (aCorner * vec2(0.5, 0.5 * uFlip) + 0.5) * uSize;
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
