// The sky gradient behind everything, drawn at the far plane where nothing else was drawn.
#include "Common.glsl"

#vertex
out vec3 v_Direction;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    // The view ray through each corner; across the screen it varies linearly, so it can be interpolated.
    vec4 far = _InverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = _InverseViewProjection * vec4(corner, -1.0, 1.0);
    v_Direction = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}

#fragment
in vec3 v_Direction;
out vec4 o_Color;

void main() {
    o_Color = vec4(BackgroundColor(normalize(v_Direction)), 1.0);
}
