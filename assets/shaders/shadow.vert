uniform mat4 toWorld;

in vec3 position;

void main() {
    gl_Position = toShadowClip * (toWorld * vec4(position, 1.0));
    // What lies between the sun and the shadow volume is flattened onto it, and so still casts.
    gl_Position.z = max(gl_Position.z, -1.0);
}
