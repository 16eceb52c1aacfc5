uniform sampler2D baseMap;
uniform highp sampler2DShadow shadowMap;
uniform float coverage;  // 0 for a surface that only adds light.

in vec4 shaded;
in vec3 sunlit;
in vec3 glow;
in vec2 mapUv;
in vec4 shadowPoint;
in float fog;
in vec2 groundPoint;

out vec4 result;

float LightAt(float texelsRight, float texelsUp) {
    return textureLod(shadowMap, shadowPoint.xyz + vec3(texelsRight, texelsUp, 0.0) * shadowShape.y, 0.0);
}

// Four filtered lookups, a texel apart, round off the steps of the map into a soft edge.
float Shadow() {
    float light = LightAt(-0.5, -0.5) + LightAt(0.5, -0.5) + LightAt(-0.5, 0.5) + LightAt(0.5, 0.5);
    return (1.0 - light * 0.25) * clamp(1.0 - shadowPoint.w, 0.0, 1.0) * shadowShape.z;
}

// Broad swells of light and dark, with a net of bright crests over them.
vec4 Rippled(vec4 color) {
    float time = eyeAndTime.w;
    vec2 bent = groundPoint + 0.7 * sin(groundPoint.yx * vec2(0.9, 1.1) + time * vec2(1.3, 1.0));
    float swell = sin(bent.x * 1.5 + time * 0.8) + sin(bent.y * 1.3 - time * 1.1);
    float crest = smoothstep(0.3, 0.1, abs(swell - 0.9));
    return mix(vec4(color.rgb * (1.0 + 0.04 * swell), color.a), vec4(horizon.rgb * 0.5 + 0.5, 1.0), crest * 0.4);
}

#if defined(PAINTED)
uniform sampler2D coats[2];  // The paint map and its mask.
uniform vec4 paintColorAndHint;
in vec4 bare;
in vec4 paintAndMaskUv;

vec4 Coated(vec4 base) {
    vec2 mapPoint = paintAndMaskUv.xy;
    vec4 paint = texture(coats[0], mapPoint) * float(mapPoint == clamp(mapPoint, 0.0, 1.0));
    float thickness = mix(paint.r * paintColorAndHint.a, 1.0, paint.b) * texture(coats[1], paintAndMaskUv.zw).a;
    return mix(base * bare, vec4(paintColorAndHint.rgb, 1.0), thickness);
}
#elif defined(OUTLINED)
uniform sampler2D coats[3];

vec4 Over(vec4 below, vec4 above) {
    return mix(below, vec4(above.rgb, 1.0), above.a);
}

vec4 Coated(vec4 base) {
    return Over(Over(Over(base, texture(coats[0], mapUv)), texture(coats[1], mapUv)), texture(coats[2], mapUv));
}
#elif defined(MASKED)
uniform sampler2D coats[1];
in vec2 maskUv;

vec4 Coated(vec4 base) {
    return vec4(base.rgb, base.a * texture(coats[0], maskUv).a * float(mapUv == clamp(mapUv, 0.0, 1.0)));
}
#else
vec4 Coated(vec4 base) {
    return base;
}
#endif

void main() {
    vec4 color = shaded;
#ifdef SHADOWED
    color.rgb -= sunlit * Shadow();
#endif
#ifdef TEXTURED
    color = color * Coated(texture(baseMap, mapUv)) + vec4(glow, 0.0);
#endif
#ifdef WATER
    color = Rippled(color);
#endif

#ifdef FOGGED
    float haze = clamp(fog, 0.0, 1.0);
    color.rgb = mix(color.rgb, SkyAt(gl_FragCoord.xy) * coverage, haze * haze * (3.0 - 2.0 * haze));
#endif

#ifdef BLENDED
    result = vec4(color.rgb * color.a, color.a * coverage);
#else
    result = vec4(color.rgb, 1.0);
#endif
}
