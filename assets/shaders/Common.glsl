// Values every shader of the scene shares: the camera, the sun, the sky and the fog, and the functions that use them.
// The sky and the fog are one function, so that distant things fade into exactly the sky behind them.

uniform mat4 _ViewProjection;
uniform mat4 _InverseViewProjection;
uniform vec4 _CameraPosition;
uniform vec4 _SunDirection; // default 0.42 0.50 -0.76 0
uniform vec4 _SunColor; // default 0.85 0.75 0.61 1
uniform vec4 _SkyTop; // default 0.26 0.50 0.90 1
uniform vec4 _SkyMiddle; // default 0.58 0.75 0.95 1
uniform vec4 _SkyHorizon; // default 0.99 0.83 0.68 1
// The warm haze around the sun; alpha is its strength.
uniform vec4 _SkyGlow; // default 1.0 0.78 0.52 0.35
uniform vec4 _AmbientSky; // default 0.46 0.52 0.66 1
uniform vec4 _AmbientGround; // default 0.36 0.32 0.28 1
// Distance fog: distance * x + y is 1 where the fog starts and 0 where it is complete.
uniform vec4 _IdleFogParam; // default -0.003226 1.064516 0 0
// Above the ground the fog thins out over this height, by this much (0 to 1) before it is complete.
uniform float _IdleFogHeight; // default 128
uniform float _IdleFogDensity; // default 0.5
// A colour that the fog takes near the horizon instead of the sky's; alpha is how much.
uniform vec4 _FogColor; // default 0 0 0 0

// Written for the software rasteriser, which pays for every transcendental function of every pixel: square roots and
// products only.
vec3 SkyColor(vec3 direction) {
    float height = sqrt(max(direction.y, 0.0)) * 2.0;
    vec3 sky = height < 1.0 ? mix(_SkyHorizon.rgb, _SkyMiddle.rgb, height) : mix(_SkyMiddle.rgb, _SkyTop.rgb, height - 1.0);
    float sun = max(dot(direction, _SunDirection.xyz), 0.0);
    sun *= sun;
    sun *= sun;
    return sky + _SkyGlow.rgb * (_SkyGlow.a * sun * sun * (1.0 - 0.25 * height));
}

// What is seen in that direction where nothing stands: the sky, tinted by the fog colour near the horizon.
vec3 BackgroundColor(vec3 direction) {
    float tint = _FogColor.a * (1.0 - smoothstep(0.0, 0.3, direction.y));
    return mix(SkyColor(direction), _FogColor.rgb, tint);
}

// Lit colours above 0.8 roll off towards 1 instead of clipping, so bright paint in full sun keeps its hue.
vec3 SoftClip(vec3 color) {
    vec3 over = max(color - 0.8, 0.0);
    return min(color, vec3(0.8)) + 0.2 * over / (over + 0.2);
}

vec3 ApplyFog(vec3 color, vec3 world) {
    vec3 toPoint = world - _CameraPosition.xyz;
    float distance = length(toPoint);
    float keep = clamp(distance * _IdleFogParam.x + _IdleFogParam.y, 0.0, 1.0);
    float thin = 1.0 / (1.0 + max(world.y, 0.0) / max(_IdleFogHeight, 0.001));
    float fog = (1.0 - keep) * mix(1.0, thin, _IdleFogDensity * keep);
    return mix(color, BackgroundColor(toPoint / max(distance, 0.0001)), fog);
}

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_Uv;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in mat4 a_Model;

// The normal through the instance's matrix, right for rotation and any scale along the axes.
vec3 WorldNormal(vec3 normal) {
    mat3 m = mat3(a_Model);
    vec3 squared = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    return m * (normal / max(squared, vec3(1e-8)));
}
#endif
