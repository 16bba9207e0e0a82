#include "instance.glsl"

uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}
