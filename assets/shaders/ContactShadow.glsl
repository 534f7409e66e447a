// The soft dark blob under an object. Each instance is a 2 × 2 ground quad; its matrix carries the opacity and the
// size of the dark core (per axis, as a fraction of the quad) in its bottom row, which an affine matrix leaves unused.
#include "Common.glsl"

#vertex
out vec2 v_Local;
out vec3 v_Shape;

void main() {
    mat4 model = a_Model;
    v_Shape = vec3(model[0].w, model[1].w, model[2].w);
    model[0].w = 0.0;
    model[1].w = 0.0;
    model[2].w = 0.0;
    v_Local = a_Position.xz;
    gl_Position = _ViewProjection * (model * vec4(a_Position, 1.0));
}

#fragment
in vec2 v_Local;
in vec3 v_Shape;
out vec4 o_Color;

void main() {
    vec2 core = v_Shape.yz;
    // 0 at the core's edge, 1 at the quad's, along each axis; the corners round off.
    vec2 outside = max((abs(v_Local) - core) / (1.0 - core), 0.0);
    float shade = 1.0 - smoothstep(0.0, 1.0, length(outside));
    o_Color = vec4(0.0, 0.0, 0.0, shade * v_Shape.x);
}
