// Precedes every shader. Colours stay in sRGB throughout, so that a palette looks as it was picked.
precision highp float;

layout(std140) uniform View {
    mat4 toClip;
    mat4 toShadowClip;
    vec4 eyeAndTime;
    vec4 towardSun;
    vec4 sunLight;
    vec4 skyLight;
    vec4 groundLight;
    vec4 zenith;
    vec4 horizon;
    vec4 skyRamp;      // Of a pixel: 0 on the horizon, 1 where the zenith's colour begins.
    vec4 fogRamp;      // Of a point: 0 where the fog begins, 1 where it is full.
    vec4 shadowRamp;   // Of a point: 0 where shadows begin to fade, 1 where they are gone.
    vec4 shadowShape;  // A texel of the shadow map in world units, the same in uv, and the strength.
};

// The fog has this colour too, so that far things melt into whatever sky is behind them.
vec3 SkyAt(vec2 pixel) {
    float height = clamp(dot(skyRamp.xy, pixel) + skyRamp.z, 0.0, 1.0);
    return mix(horizon.rgb, zenith.rgb, height * (2.0 - height));
}
