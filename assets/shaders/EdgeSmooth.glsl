// Smooths the stair steps of edges in one full-screen pass, for the software rasteriser's budget: three reads a pixel
// and no branches (it runs both sides of a branch anyway). Two filtered reads half a pixel off on the diagonals each
// average a 2 × 2 block; where they disagree the pixel sits on an edge and takes their blend, in proportion to how
// sharp the edge is, so flat areas and gentle gradients stay exactly as drawn.

uniform sampler2D _Source;
// 1 / width, 1 / height, width, height of the source.
uniform vec4 _SourceTexel;

#vertex
out vec2 v_Uv;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}

#fragment
in vec2 v_Uv;
out vec4 o_Color;

float Luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

void main() {
    vec3 middle = texelFetch(_Source, ivec2(gl_FragCoord.xy), 0).rgb;
    vec3 above = texture(_Source, v_Uv + 0.5 * _SourceTexel.xy).rgb;
    vec3 below = texture(_Source, v_Uv - 0.5 * _SourceTexel.xy).rgb;
    float contrast = abs(Luma(above) - Luma(below));
    float amount = smoothstep(0.02, 0.12, contrast) * 0.75;
    o_Color = vec4(mix(middle, 0.5 * (above + below), amount), 1.0);
}
