// The scene's surfaces: sun and sky light, glossy highlights and sky reflections, a rim of sky light, emission,
// the pulsing glow of FRESNEL_ON, and fog.
#include "Common.glsl"
#pragma keywords BASE_MAP ALPHA_CLIP FRESNEL_ON

uniform vec4 _BaseColor; // default 1 1 1 1
uniform sampler2D _BaseMap; // default white
uniform vec4 _BaseMap_ST; // default 1 1 0 0
// 0 is matte, 1 a mirror-like highlight.
uniform float _Gloss; // default 0.5
uniform float _Metallic; // default 0
uniform float _Specular; // default 0.5
// How much of the sky a glossy surface reflects at a grazing view.
uniform float _Reflection; // default 0.6
uniform float _RimStrength; // default 0.25
uniform vec4 _EmissionColor; // default 0 0 0 0
uniform float _AlphaCutoff; // default 0.5
uniform float _FresnelIntensity; // default 0
uniform vec4 _FresnelColor; // default 1 1 1 1

#vertex
out vec3 v_World;
out vec3 v_Normal;
out vec4 v_Color;
#ifdef BASE_MAP
out vec2 v_Uv;
#endif

void main() {
    vec4 world = a_Model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = WorldNormal(a_Normal);
    // The base colour rides on the vertex colour: one input less for every pixel.
    v_Color = a_Color * _BaseColor;
#ifdef BASE_MAP
    v_Uv = a_Uv * _BaseMap_ST.xy + _BaseMap_ST.zw;
#endif
    gl_Position = _ViewProjection * world;
}

#fragment
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Color;
#ifdef BASE_MAP
in vec2 v_Uv;
#endif
out vec4 o_Color;

void main() {
    vec4 base = v_Color;
#ifdef BASE_MAP
    base *= texture(_BaseMap, v_Uv);
#endif
#ifdef ALPHA_CLIP
    if (base.a < _AlphaCutoff) discard;
#endif
    vec3 normal = normalize(v_Normal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 toEye = normalize(_CameraPosition.xyz - v_World);
    vec3 toSun = _SunDirection.xyz;
    float facing = dot(normal, toSun);
    float nv = clamp(dot(normal, toEye), 0.0, 1.0);

    // A slightly wrapped terminator keeps shaded sides readable.
    float diffuse = clamp((facing + 0.15) / 1.15, 0.0, 1.0);
    float skyward = normal.y * 0.5 + 0.5;
    vec3 ambient = mix(_AmbientGround.rgb, _AmbientSky.rgb, skyward);
    vec3 albedo = base.rgb * (1.0 - 0.5 * _Metallic);
    vec3 color = albedo * (ambient + _SunColor.rgb * diffuse);

    vec3 tint = mix(vec3(1.0), base.rgb, _Metallic);
    // x^n as x / (n - n x + x): the shape of a highlight at the price of a division.
    float power = 2.0 + _Gloss * _Gloss * 160.0;
    float nh = max(dot(normal, normalize(toSun + toEye)), 0.0);
    float highlight = nh / (power - power * nh + nh) * (power + 8.0) / 40.0;
    color += tint * _SunColor.rgb * (highlight * _Specular * clamp(facing * 4.0, 0.0, 1.0));

    // What a glossy surface mirrors: the sky above its horizon, the ground's light below; a blurred reflection
    // needs no more than that.
    float up = reflect(-toEye, normal).y;
    vec3 environment = up >= 0.0 ? mix(_SkyHorizon.rgb, _SkyTop.rgb, up) : mix(_SkyHorizon.rgb, _AmbientGround.rgb, min(-3.0 * up, 1.0));
    float edge = 1.0 - nv;
    float edge2 = edge * edge;
    float fresnel = edge2 * edge2;
    float mirror = _Reflection * _Gloss * mix(0.12 + 0.88 * fresnel, 0.8, _Metallic);
    color = mix(color, environment * tint, clamp(mirror, 0.0, 1.0));

    color += _AmbientSky.rgb * (edge2 * edge * _RimStrength * skyward);
#ifdef FRESNEL_ON
    color += _FresnelColor.rgb * (_FresnelIntensity * edge2);
#endif
    color += _EmissionColor.rgb;
    o_Color = vec4(ApplyFog(SoftClip(color), v_World), base.a);
}
