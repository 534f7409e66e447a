// What this machine's rasteriser needs for a bare road scene: the floor under the game's frame time.
// g++ -O2 -std=c++20 raster_floor.cpp $(pkg-config --cflags --libs sdl2 glesv2) -o raster_floor
// SDL_VIDEODRIVER=offscreen ./raster_floor WIDTH HEIGHT DRAWS TRIANGLES_PER_DRAW MSAA  ->  median milliseconds a frame
// The reference scene is: 540 960 150 400 0
#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Compile errors are not asked for separately: a shader that did not compile makes the link fail,
// and the program exits with 3.
static GLuint Program(const char* vertex, const char* fragment) {
    GLuint program = glCreateProgram();
    for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, {GL_FRAGMENT_SHADER, fragment}}) {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) std::exit(3);
    return program;
}

// Returns only the vertex array, because it remembers both the index buffer bound to it and the
// buffer behind attribute 0. Points are three packed floats each, and 16-bit indices limit a mesh
// to 65,536 vertices.
static GLuint Mesh(const std::vector<float>& points, const std::vector<GLushort>& indices) {
    GLuint array, buffers[2];
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, points.size() * sizeof(float), points.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    return array;
}

// Exits with 2 for a wrong argument count, 1 without a window or context, 3 for a program that
// does not link and 4 for a GL error. Standard output carries the median alone; everything else
// goes to stderr.
int main(int argc, char** argv) {
    if (argc != 6) return 2;
    // Otherwise glibc hands the rasteriser's memory back to the system on every frame.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Blocks below 32 MiB then come from the heap, not from mappings of their own that are
    // returned as soon as they are freed.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]), draws = std::atoi(argv[3]);
    // A ball is a grid of side × side cells with two triangles each, so side is the root of half
    // the triangles: 400 gives 14, which makes 14 × 14 × 2 = 392. The minimum of 2 keeps the mesh
    // from collapsing for tiny or unreadable arguments.
    const int side = std::max(2, int(std::sqrt(std::atoi(argv[4]) / 2.0))), samples = std::atoi(argv[5]);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("limit", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return std::fprintf(stderr, "%s\n", SDL_GetError()), 1;
    std::fprintf(stderr, "%s, %s\n", SDL_GetCurrentVideoDriver(), glGetString(GL_RENDERER));

    // Framebuffer 0 is drawn into, with colour in storage 0 and depth in storage 1. Framebuffer 1
    // has only colour, in storage 2, and receives the resolved picture when multisampling is on.
    GLuint targets[2], storage[3];
    glGenFramebuffers(2, targets);
    glGenRenderbuffers(3, storage);
    // Leaves its framebuffer bound. A count of 0 gives ordinary single-sample storage, so one path
    // serves both cases.
    auto attach = [&](int target, int buffer, GLenum format, GLenum point, int count) {
        glBindFramebuffer(GL_FRAMEBUFFER, targets[target]);
        glBindRenderbuffer(GL_RENDERBUFFER, storage[buffer]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, storage[buffer]);
    };
    attach(0, 0, GL_RGBA8, GL_COLOR_ATTACHMENT0, samples);
    // Must have the same sample count as the colour buffer, or the framebuffer is incomplete and
    // cannot be drawn to.
    attach(0, 1, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, samples);
    attach(1, 2, GL_RGBA8, GL_COLOR_ATTACHMENT0, 0);

    // In `at`, xyz is the offset and w the scale. Using the view distance w.z as the clip w gives
    // the perspective, and the depth term keeps what lies between about 0.5 and 200 units. The
    // factors 3 and 1.7 allow for a 540 × 960 picture. The normal is the point itself, which is
    // right for a ball around the origin, and the fog is complete at 200.
    GLuint lit = Program(R"(#version 300 es
    layout(location=0) in vec3 p; uniform vec4 at; out vec3 n; out float z;
    void main(){ vec3 w=p*at.w+at.xyz; n=p; z=w.z; gl_Position=vec4(w.x*3.,w.y*1.7,w.z*1.005-1.,w.z); })",
                         R"(#version 300 es
    precision mediump float; in vec3 n; in float z; out vec4 c;
    void main(){ float d=max(dot(normalize(n+.01),vec3(.4,.8,-.4)),0.);
      c=vec4(mix(vec3(.8,.3,.2)*(.3+d)+pow(d,24.),vec3(.7,.8,.9),clamp(z/200.,0.,1.)),1.); })");
    // Here `at` holds the centre in xy and the half size in zw, in clip space. A depth of .9999
    // lies just short of the far end, so under a depth test the quad shows only where nothing else
    // was drawn.
    GLuint flat = Program(R"(#version 300 es
    layout(location=0) in vec3 p; uniform vec4 at; out float y;
    void main(){ y=p.y; gl_Position=vec4(p.xy*at.zw+at.xy,.9999,1.); })",
                          R"(#version 300 es
    precision mediump float; in float y; out vec4 c; void main(){ c=vec4(.5,.6+.2*y,.9,.8); })");

    std::vector<float> points;
    std::vector<GLushort> indices;
    for (int i = 0; i <= side; ++i)
        for (int j = 0; j <= side; ++j) {
            // a runs from pole to pole and b once around. The column at b = 2π repeats the one at
            // 0, so each ring has side + 1 points and cells at the seam need no special case: 15 ×
            // 15 = 225 points for side 14.
            const float a = M_PI * i / side, b = 2 * M_PI * j / side;
            points.insert(points.end(), {std::sin(a) * std::cos(b), std::cos(a), std::sin(a) * std::sin(b)});
            // `below` is the same column on the next ring. Points on the last ring or column start
            // no cell, hence the check that follows.
            const GLushort k = i * (side + 1) + j, below = k + side + 1;
            if (i < side && j < side)
                indices.insert(indices.end(), {k, below, GLushort(k + 1), GLushort(k + 1), below, GLushort(below + 1)});
        }
    const GLuint ball = Mesh(points, indices);
    const GLuint quad = Mesh({-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0}, {0, 1, 2, 0, 2, 3});
    // Starts at z = 1, in front of the eye, and lies at height 0; the draw call lowers it to -3.
    const GLuint ground = Mesh({-200, 0, 1, 200, 0, 1, 200, 0, 300, -200, 0, 300}, {0, 1, 2, 0, 2, 3});

    std::vector<double> times;
    for (int frame = 0; frame < 100; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        glBindFramebuffer(GL_FRAMEBUFFER, targets[0]);
        glViewport(0, 0, width, height);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // Sets all the state a draw needs on each call, looking the uniform up by name every time.
        // count is the number of indices, not of triangles.
        auto draw = [](GLuint program, GLuint mesh, int count, float x, float y, float z, float w) {
            glUseProgram(program);
            glBindVertexArray(mesh);
            glUniform4f(glGetUniformLocation(program, "at"), x, y, z, w);
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
        };
        // With 0 draws the frame is only a clear, plus the resolve if samples are asked for, which
        // shows the cost of the target itself.
        if (draws > 0) {
            glEnable(GL_DEPTH_TEST), glEnable(GL_CULL_FACE), glDisable(GL_BLEND);
            for (int i = 0; i < draws; ++i) {
                // With 150 draws z is 10 + i and x follows the same 21-column pattern as the balls
                // in Scene.cpp, so both programs cover the same picture.
                const float z = 10 + 150.f * i / draws;
                draw(lit, ball, indices.size(), (i * 37 % 21 - 10) * z * .03f, -2.f, z, 1.3f);
            }
            draw(lit, ground, 6, 0, -3, 0, 1);
            // The backdrop fills the screen but comes after the solid objects, so the depth test
            // throws away its hidden pixels before they are shaded.
            draw(flat, quad, 6, 0, 0, 1, 1);
            // The panels go on top in drawing order, without a depth test, as a HUD does.
            glDisable(GL_DEPTH_TEST), glEnable(GL_BLEND), glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            for (int i = 0; i < 10; ++i) draw(flat, quad, 6, i % 5 * .4f - .8f, i < 5 ? .85f : -.85f, .19f, .13f);
        }
        if (samples) {
            // Only the draw side is rebound, so the multisampled framebuffer is still the one read
            // from. Resolving needs equal rectangles on both sides.
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets[1]);
            glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        // The clock may stop only once the drawing is done, not when the commands are queued.
        glFinish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // GL keeps an error flag until it is read, so one check here covers the set-up and all the
    // frames. A faulty run prints no time.
    if (glGetError() != GL_NO_ERROR) return 4;
    std::sort(times.begin(), times.end());
    // The entry at index 50 of 100 sorted times, so a few slow frames, such as the first ones, do
    // not move the result.
    std::printf("%.2f\n", times[times.size() / 2]);
}
