uniform sampler2D baseMap;

in vec2 mapUv;
in vec4 tint;

out vec4 result;

void main() {
    vec4 color = texture(baseMap, mapUv) * tint;
    result = vec4(color.rgb * color.a, color.a);
}
