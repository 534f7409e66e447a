// Particles: each vertex brings its particle's centre and a corner offset, which is turned here to face the camera
// being drawn, so one vertex list serves every camera. Billboards lie in the view plane, rotated by normal.z (radians)
// with the corner at normal.xy; STRETCHED quads lie along normal (the particle's direction, as long as half the
// width and signed by the corner) and open across the view. A zero normal leaves the vertex where it is (flat quads).
// ADDITIVE fades into the fog by darkening, as light added over fog would.
#include "Common.glsl"
#pragma keywords STRETCHED ADDITIVE FOG

uniform vec4 _CameraForward;
uniform vec4 _BaseColor; // default 1 1 1 1
uniform sampler2D _BaseMap; // default white
uniform float _Intensity; // default 1

#vertex
out vec3 v_World;
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    vec3 world = (a_Model * vec4(a_Position, 1.0)).xyz;
#ifdef STRETCHED
    vec3 toCamera = _CameraPosition.w > 0.5 ? -_CameraForward.xyz : _CameraPosition.xyz - world;
    vec3 side = cross(a_Normal, toCamera);
    float across = length(side);
    if (across > 1e-8) world += side * (length(a_Normal) / across);
#else
    // The view's right and up in the world: the first two rows of the view-projection, scaled by the projection.
    vec3 right = vec3(_ViewProjection[0][0], _ViewProjection[1][0], _ViewProjection[2][0]);
    vec3 up = vec3(_ViewProjection[0][1], _ViewProjection[1][1], _ViewProjection[2][1]);
    right /= max(length(right), 1e-8);
    up /= max(length(up), 1e-8);
    float c = cos(a_Normal.z);
    float s = sin(a_Normal.z);
    vec2 corner = vec2(a_Normal.x * c - a_Normal.y * s, a_Normal.x * s + a_Normal.y * c);
    world += right * corner.x + up * corner.y;
#endif
    v_World = world;
    v_Uv = a_Uv;
    v_Color = a_Color;
    gl_Position = _ViewProjection * vec4(world, 1.0);
}

#fragment
in vec3 v_World;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;

void main() {
    vec4 color = _BaseColor * v_Color * texture(_BaseMap, v_Uv);
    color.rgb *= _Intensity;
#ifdef FOG
#ifdef ADDITIVE
    color.rgb = ApplyFog(color.rgb, v_World) - ApplyFog(vec3(0.0), v_World);
#else
    color.rgb = ApplyFog(color.rgb, v_World);
#endif
#endif
    o_Color = color;
}
