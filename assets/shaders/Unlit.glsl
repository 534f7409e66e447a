// A flat colour (times an optional texture and the vertex colour), lit by nothing; FOG fades it like the scene.
#include "Common.glsl"
#pragma keywords BASE_MAP FOG

uniform vec4 _BaseColor; // default 1 1 1 1
uniform sampler2D _BaseMap; // default white
uniform vec4 _BaseMap_ST; // default 1 1 0 0

#vertex
out vec3 v_World;
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    vec4 world = a_Model * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Uv = a_Uv * _BaseMap_ST.xy + _BaseMap_ST.zw;
    v_Color = a_Color;
    gl_Position = _ViewProjection * world;
}

#fragment
in vec3 v_World;
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;

void main() {
    vec4 color = _BaseColor * v_Color;
#ifdef BASE_MAP
    color *= texture(_BaseMap, v_Uv);
#endif
#ifdef FOG
    color.rgb = ApplyFog(color.rgb, v_World);
#endif
    o_Color = color;
}
