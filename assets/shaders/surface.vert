// Light is worked out at the vertices: faces are flat and small, and pixels are what a software renderer
// pays for. The sun's part is kept apart, for the shadow map to take away.
uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform vec4 tint;
uniform vec4 emissionAndGloss;
uniform vec4 uvTransform;
uniform mat3x2 maskToBaseMap;

in vec3 position;
in vec3 normal;
in vec2 uv;
in vec4 color;

out vec4 shaded;  // The colour in full light, and the opacity.
out vec3 sunlit;  // The share of that which comes from the sun.
out vec3 glow;    // What a base map must not tint.
out vec2 mapUv;
out vec2 maskUv;
out vec4 shadowPoint;  // Its place in the shadow map, and how far the shadows have faded.
out float fog;
out vec2 groundPoint;

#ifdef PAINTED
uniform vec4 paintPlacement;  // The anchor, and the scaled cosine and sine of the turn.
out vec4 bare;                // The colour under the paint, which must not tint it.
out vec4 paintAndMaskUv;
#endif

// Texels by which a point is lifted off its surface before it is looked up in the shadow map.
const float kShadowLift = 1.2;

float ToThe16th(float x) {
    x *= x;
    x *= x;
    x *= x;
    return x * x;
}

void main() {
    vec4 world = toWorld * vec4(position, 1.0);
    gl_Position = toClip * world;
    shaded = color * tint;
    sunlit = vec3(0.0);
    glow = emissionAndGloss.rgb;

#ifdef PAINTED
    bare = shaded;
    shaded = vec4(1.0);
    mat2 turn = mat2(paintPlacement.zw, -paintPlacement.w, paintPlacement.z);
    paintAndMaskUv = vec4(turn * (uv - paintPlacement.xy - 0.5) + 0.5, uv);
#endif

#ifdef LIT
    vec3 facing = normalize(normalToWorld * normal);
    vec3 towardEye = normalize(eyeAndTime.xyz - world.xyz);
    float gloss = emissionAndGloss.a;

    // The curve stands in for the gamma that lighting in sRGB leaves out.
    float incidence = max(dot(facing, towardSun.xyz), 0.0);
    float exposure = incidence * (1.5 - 0.5 * incidence);
    float highlight = ToThe16th(max(dot(facing, normalize(towardSun.xyz + towardEye)), 0.0));
    sunlit = sunLight.rgb * exposure * (shaded.rgb + highlight * gloss * 1.4);

    // Faces in shadow are told apart by how squarely they face the eye, and rimmed where they turn away.
    float frontal = abs(dot(facing, towardEye));
    float rim = (1.0 - frontal) * (1.0 - frontal) * (1.0 - frontal);
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, facing.y * 0.5 + 0.5);
    float fill = 1.0 + 0.22 * frontal * (1.0 - abs(facing.y));
    shaded.rgb = ambient * (shaded.rgb * fill + rim * gloss * 0.45);
#endif

#ifdef SHADOWED
    vec4 lifted = world + vec4(facing * shadowShape.x * kShadowLift, 0.0);
    shadowPoint = vec4((toShadowClip * lifted).xyz * 0.5 + 0.5, dot(shadowRamp, world));
#endif
    shaded.rgb += sunlit;

#ifdef TEXTURED
    mapUv = uv * uvTransform.xy + uvTransform.zw;
#else
    shaded.rgb += glow;
#endif
#ifdef MASKED
    maskUv = uv;
    mapUv = maskToBaseMap * vec3(uv, 1.0);
#endif
    fog = dot(fogRamp, world);
    groundPoint = world.xz;
}
