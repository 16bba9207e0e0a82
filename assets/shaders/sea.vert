// A square that travels with the camera and reaches into the full fog.

#include "view.glsl"

layout(location = 0) in vec2 aCorner;

uniform float uHeight;

out vec3 vPosition;

void main() {
    vec2 ground = uEye.xz + aCorner * uFogRange.y;
    vPosition = vec3(ground.x, uHeight, ground.y);
    gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
