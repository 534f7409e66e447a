/*
 * Builds a GL program for one keyword set and feeds its uniforms before draws. Build compiles and
 * links both stages, then asks GL for the active uniforms and turns each into a slot with its id,
 * location, texture unit and fallback value. Apply picks a value for each slot and hands it to
 * Upload, which converts it to the uniform's GL type. The versions remembered from the previous
 * Apply decide whether that walk is needed.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/device/GpuContext.h"
#include "engine/render/GpuState.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Returns 0 on failure, with the log in error after the stage's name. The failed shader object is
// deleted here, so the caller has nothing to free.
GLuint Compile(GLenum kind, const std::string& code, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte, so c_str below finds an end even when the log is empty.
        std::string log(std::size_t(std::max(length, 1)), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + log.c_str();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(const ShaderSource& source, std::uint32_t mask,
                                                    std::string& error) {
    if (GpuContext::Current() == 0) {
        error = "no GL context";
        return nullptr;
    }
    const GLuint vertex = Compile(GL_VERTEX_SHADER, source.VertexCode(mask), error);
    if (!vertex) return nullptr;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, source.FragmentCode(mask), error);
    if (!fragment) {
        glDeleteShader(vertex);
        return nullptr;
    }
    std::unique_ptr<ShaderProgram> program(new ShaderProgram);
    // Set before linking can fail: on that early return the destructor needs it to delete the
    // program.
    program->_generation = GpuContext::Current();
    program->_program = glCreateProgram();
    program->_name = source.Name();
    for (const std::string& keyword : source.KeywordsOf(mask)) program->_name += " " + keyword;
    glAttachShader(program->_program, vertex);
    glAttachShader(program->_program, fragment);
    glLinkProgram(program->_program);
    // GL only marks attached shaders for deletion; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program->_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        GLint length = 0;
        glGetProgramiv(program->_program, GL_INFO_LOG_LENGTH, &length);
        std::string log(std::size_t(std::max(length, 1)), '\0');
        glGetProgramInfoLog(program->_program, length, nullptr, log.data());
        error = std::string("link: ") + log.c_str();
        return nullptr;
    }

    GLint count = 0;
    glGetProgramiv(program->_program, GL_ACTIVE_UNIFORMS, &count);
    // The glUniform1i calls below write to the program in use.
    glUseProgram(program->_program);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program->_program, GLuint(i), sizeof name, &length, &size, &type, name);
        std::string uniform(name, std::size_t(length));
        // GL reports an array as _Name[0]; the id is taken from _Name, the location from the full
        // name.
        if (const auto bracket = uniform.find('['); bracket != std::string::npos) uniform.resize(bracket);
        Slot slot{ShaderProperty::Id(uniform), glGetUniformLocation(program->_program, name), type, -1, 0.0f};
        // A uniform the parser did not record keeps 0.0, which Upload spreads over any vector
        // type.
        if (const ShaderUniform* declared = source.FindUniform(slot.Id)) slot.Default = declared->Default;
        if (type == GL_SAMPLER_2D) {
            // Each sampler gets its own unit, counted from 0 and fixed for the program's life. Its
            // default is a null texture, which Upload replaces with white.
            slot.Unit = unit++;
            slot.Default = std::shared_ptr<Texture>();
            glUniform1i(slot.Location, slot.Unit);
        } else if (type == GL_FLOAT_MAT4 && !std::holds_alternative<glm::mat4>(slot.Default)) {
            // Upload skips a matrix uniform whose value is no matrix, so the fallback must be one.
            slot.Default = glm::mat4(1);
        }
        program->_slots.push_back(std::move(slot));
    }
    program->_boundTextures.assign(std::size_t(unit), 0);
    return program;
}

ShaderProgram::~ShaderProgram() {
    // Names from a lost context mean nothing, and the same number may belong to another object in
    // a new one.
    if (_program && GpuContext::Alive(_generation)) glDeleteProgram(_program);
}

bool ShaderProgram::Uses(PropertyId id) const {
    for (const Slot& slot : _slots)
        if (slot.Id == id) return true;
    return false;
}

void ShaderProgram::Upload(const Slot& slot, const PropertyValue& value, GpuState& state, Texture& white) {
    const float* number = std::get_if<float>(&value);
    const glm::vec4* vector = std::get_if<glm::vec4>(&value);
    // A float fills all four components, so 0.5 on a vec4 uniform gives (0.5, 0.5, 0.5, 0.5); a
    // matrix or texture gives zeros.
    const glm::vec4 v = vector ? *vector : glm::vec4(number ? *number : 0.0f);
    switch (slot.Type) {
        case GL_FLOAT:
            glUniform1f(slot.Location, v.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(slot.Location, v.x, v.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(slot.Location, v.x, v.y, v.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(slot.Location, v.x, v.y, v.z, v.w);
            break;
        case GL_INT:
        case GL_BOOL:
            // Truncates towards zero: 1.9 arrives as 1.
            glUniform1i(slot.Location, int(v.x));
            break;
        case GL_FLOAT_MAT4:
            if (const glm::mat4* matrix = std::get_if<glm::mat4>(&value))
                glUniformMatrix4fv(slot.Location, 1, GL_FALSE, glm::value_ptr(*matrix));
            break;
        case GL_SAMPLER_2D: {
            const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value);
            unsigned name = texture && *texture ? (*texture)->GlName() : 0;
            if (!name) name = white.GlName();
            // Kept so that Apply can rebind this unit without looking the value up again.
            _boundTextures[std::size_t(slot.Unit)] = name;
            state.BindTexture(slot.Unit, name);
            break;
        }
        default:
            break;
    }
}

void ShaderProgram::Apply(const Material* material, GpuState& state, Texture& white) {
    state.UseProgram(_program);
    const std::uint64_t globals = ShaderGlobals::Version();
    const std::uint64_t version = material ? material->Version() : 0;
    // GL keeps uniform values in the program object, so they still hold here. A write to any
    // global, even one this program does not use, moves the version and forces the full walk.
    if (material == _lastMaterial && version == _lastMaterialVersion && globals == _lastGlobalsVersion) {
        for (std::size_t unit = 0; unit < _boundTextures.size(); ++unit)
            state.BindTexture(int(unit), _boundTextures[unit]);
        return;
    }
    _lastMaterial = material;
    _lastMaterialVersion = version;
    _lastGlobalsVersion = globals;
    for (const Slot& slot : _slots) {
        const PropertyValue* value = material ? material->FindValue(slot.Id) : nullptr;
        if (!value) value = ShaderGlobals::Find(slot.Id);
        Upload(slot, value ? *value : slot.Default, state, white);
    }
}

}  // namespace engine
