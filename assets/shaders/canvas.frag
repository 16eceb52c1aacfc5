uniform sampler2D baseMap;
#ifdef DEPTH_FROM_TEXTURE
// The scene's depth, for a picture that is drawn from this pixel of the window on.
uniform sampler2D sceneDepth;
uniform ivec2 pictureOrigin;
#endif

in vec2 mapUv;
in vec4 tint;

out vec4 result;

void main() {
#ifdef DEPTH_FROM_TEXTURE
    // Hidden where the scene is nearer, as the depth test would.
    if (gl_FragCoord.z > texelFetch(sceneDepth, ivec2(gl_FragCoord.xy) - pictureOrigin, 0).r) discard;
#endif
    vec4 color = texture(baseMap, mapUv) * tint;
    result = vec4(color.rgb * color.a, color.a);
}
