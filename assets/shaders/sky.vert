// The part of the far plane that lies above the horizon, as a fan.
uniform vec2 corners[5];

void main() {
    gl_Position = vec4(corners[gl_VertexID], 1.0, 1.0);
}
