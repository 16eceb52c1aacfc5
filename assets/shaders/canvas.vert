uniform mat4 canvasToClip;

in vec3 position;
in vec2 uv;
in vec4 color;

out vec2 mapUv;
out vec4 tint;

void main() {
    gl_Position = canvasToClip * vec4(position, 1.0);
    mapUv = uv;
    tint = color;
}
