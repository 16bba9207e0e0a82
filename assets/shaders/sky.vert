layout(location = 0) in vec2 aCorner;

uniform mat4 uScreenToRay;

out vec3 vRay;

void main() {
    vRay = mat3(uScreenToRay) * vec3(aCorner, 1.0);
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
