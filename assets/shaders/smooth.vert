layout(location = 0) in vec2 aCorner;

// -1 turns the picture over, for a texture, whose first row is its top.
uniform float uFlip;

out vec2 vUv;

void main() {
    vUv = aCorner * vec2(0.5, 0.5 * uFlip) + 0.5;
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
