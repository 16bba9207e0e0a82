// The attributes of a mesh's vertex and of its instance.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;
layout(location = 7) in vec4 aTint;
// Texture offset, emissive, gloss.
layout(location = 8) in vec4 aSurface;

vec3 WorldPosition() {
    vec4 position = vec4(aPosition, 1.0);
    return vec3(dot(aRow0, position), dot(aRow1, position), dot(aRow2, position));
}

// By the cofactors, which suit a stretched or flattened instance too.
vec3 WorldNormal() {
    vec3 first = cross(aRow1.xyz, aRow2.xyz);
    vec3 normal = aNormal * mat3(first, cross(aRow2.xyz, aRow0.xyz), cross(aRow0.xyz, aRow1.xyz));
    float side = dot(first, aRow0.xyz) < 0.0 ? -1.0 : 1.0;
    return normal * side * inversesqrt(max(dot(normal, normal), 1e-30));
}
