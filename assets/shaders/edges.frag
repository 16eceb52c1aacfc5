// Smooths the steps of an edge by blurring each pixel along it. Which way the edge runs is read from the
// brightness of the pixel's diagonal neighbours; how far to blur, from how nearly it runs along a row or a
// column. Filtered lookups cost a software renderer dearly, so only the blur itself uses them.
//
// It runs twice. Built with FIND_EDGES, it copies the pixels that lie on no edge and leaves out the rest,
// reading from a sampler that does not filter; the second run then smooths just those left out.
uniform sampler2D baseMap;  // The scene.
uniform vec2 pixelSize;     // In texture coordinates.

in vec2 pictureUv;

out vec4 result;

// A fainter difference is left alone, so that flat faces and soft gradients stay crisp.
const float kFaintest = 1.0 / 24.0;
// How much the mean brightness shortens the blur, and the least that it does.
const float kDimming = 1.0 / 8.0;
const float kDimmingFloor = 1.0 / 128.0;
// The farthest that the blur reaches along an edge, in pixels. Across an edge of 45 degrees it reaches one;
// further would smear small things, such as a far crowd, into their background.
const float kReach = 8.0;

float Brightness(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

vec3 Along(vec2 offset) {
    return texture(baseMap, pictureUv + offset * pixelSize).rgb;
}

void main() {
#ifdef FIND_EDGES
    // The sampler clamps the neighbours of the border to it.
    vec3 middle = texture(baseMap, pictureUv).rgb;
    float upLeft = Brightness(textureOffset(baseMap, pictureUv, ivec2(-1, 1)).rgb);
    float upRight = Brightness(textureOffset(baseMap, pictureUv, ivec2(1, 1)).rgb);
    float downLeft = Brightness(textureOffset(baseMap, pictureUv, ivec2(-1, -1)).rgb);
    float downRight = Brightness(textureOffset(baseMap, pictureUv, ivec2(1, -1)).rgb);
#else
    // The picture may be drawn anywhere in the window.
    ivec2 pixel = ivec2(pictureUv * vec2(textureSize(baseMap, 0)));
    ivec2 last = textureSize(baseMap, 0) - 1;
    vec3 middle = texelFetch(baseMap, pixel, 0).rgb;
    float upLeft = Brightness(texelFetch(baseMap, clamp(pixel + ivec2(-1, 1), ivec2(0), last), 0).rgb);
    float upRight = Brightness(texelFetch(baseMap, clamp(pixel + ivec2(1, 1), ivec2(0), last), 0).rgb);
    float downLeft = Brightness(texelFetch(baseMap, clamp(pixel + ivec2(-1, -1), ivec2(0), last), 0).rgb);
    float downRight = Brightness(texelFetch(baseMap, clamp(pixel + ivec2(1, -1), ivec2(0), last), 0).rgb);
#endif
    float centre = Brightness(middle);
    float darkest = min(centre, min(min(upLeft, upRight), min(downLeft, downRight)));
    float brightest = max(centre, max(max(upLeft, upRight), max(downLeft, downRight)));
#ifdef FIND_EDGES
    if (brightest - darkest >= kFaintest) discard;
    result = vec4(middle, 1.0);
#else
    // The way in which brightness changes, turned a quarter: along the edge.
    vec2 along = vec2(upLeft + upRight - downLeft - downRight, upLeft + downLeft - upRight - downRight);
    float dimming = max((upLeft + upRight + downLeft + downRight) * 0.25 * kDimming, kDimmingFloor);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + dimming), -kReach, kReach);

    vec3 near = 0.5 * (Along(along * (1.0 / 3.0 - 0.5)) + Along(along * (2.0 / 3.0 - 0.5)));
    vec3 far = 0.5 * near + 0.25 * (Along(along * -0.5) + Along(along * 0.5));
    // The longer blur may reach past the edge onto something else; the shorter one is kept then.
    float farBrightness = Brightness(far);
    result = vec4(farBrightness < darkest || farBrightness > brightest ? near : far, 1.0);
#endif
}
