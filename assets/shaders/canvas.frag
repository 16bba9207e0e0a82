// Shapes, masks, fills and looks are all in the triangles and the atlas, so this is all that a pixel costs.

uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;

out vec4 oColor;

void main() {
#ifdef TEXTURED
    oColor = texture(uTexture, vUv) * vColor;
#else
    oColor = vColor;
#endif
}
