/*
 * Turns shader text into keywords, uniforms and three pieces of code, and joins those pieces again
 * into the code of one stage. Parse flattens the includes with Expand, then sorts the result line
 * by line into the shared, vertex or fragment piece. Keyword lines are taken out, while uniform
 * lines are recorded and also stay in the code. Assemble later puts a header and the defines
 * picked by a mask in front.
 */
#include "engine/render/ShaderSource.h"

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

namespace engine {
namespace {

UniformType TypeOf(const std::string& word) {
    if (word == "float") return UniformType::Float;
    if (word == "vec2") return UniformType::Vec2;
    if (word == "vec3") return UniformType::Vec3;
    if (word == "vec4") return UniformType::Vec4;
    if (word == "mat4") return UniformType::Mat4;
    if (word == "int" || word == "bool") return UniformType::Int;
    if (word == "sampler2D") return UniformType::Sampler2D;
    return UniformType::Other;
}

PropertyValue DefaultOf(UniformType type, const std::string& text) {
    if (type == UniformType::Sampler2D) return std::shared_ptr<Texture>();
    std::istringstream numbers(text);
    float values[4] = {0, 0, 0, 0};
    // Components with no number stay 0: "1 0.5" for a vec4 gives (1, 0.5, 0, 0).
    for (float& value : values)
        if (!(numbers >> value)) break;
    if (type == UniformType::Mat4) return glm::mat4(1);
    if (type == UniformType::Float || type == UniformType::Int) return values[0];
    return glm::vec4(values[0], values[1], values[2], values[3]);
}

// Copies text to out, with each include line replaced by that file's expanded lines. All levels
// share seen and out; on failure out is left half filled and Parse drops it.
bool Expand(std::string_view text, const ShaderSource::IncludeReader& include, std::set<std::string>& seen,
            std::string& out, std::string& error, int depth) {
    static const std::regex includeLine(R"(^\s*#include\s+"([^"]+)\"\s*$)");
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (std::regex_match(line, match, includeLine)) {
            const std::string file = match[1];
            // Entered before the file is read, so files that include each other end here instead
            // of recursing.
            if (!seen.insert(file).second) continue;
            std::optional<std::string> included = include ? include(file) : std::nullopt;
            if (!included) {
                error = "cannot read the included file " + file;
                return false;
            }
            // The shader's own text is depth 0, so nine files may nest inside one another; a new
            // include in the ninth fails.
            if (depth > 8 || !Expand(*included, include, seen, out, error, depth + 1)) {
                if (error.empty()) error = "includes nest too deep at " + file;
                return false;
            }
            continue;
        }
        out += line;
        out += '\n';
    }
    return true;
}

}  // namespace

std::unique_ptr<ShaderSource> ShaderSource::Parse(std::string name, std::string_view text, const IncludeReader& include,
                                                  std::string& error) {
    std::string expanded;
    std::set<std::string> seen;
    if (!Expand(text, include, seen, expanded, error, 0)) return nullptr;

    static const std::regex keywordsLine(R"(^\s*#pragma\s+keywords\s+(.*)$)");
    static const std::regex uniformLine(
        R"(^\s*uniform\s+(?:(?:lowp|mediump|highp)\s+)?(\w+)\s+(\w+)\s*;\s*(?://\s*default\s+(.*))?$)");
    auto source = std::make_unique<ShaderSource>();
    source->_name = std::move(name);
    // The piece that receives lines; text before the first stage marker is shared.
    std::string* section = &source->_shared;
    int stages = 0;
    std::istringstream lines(expanded);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch match;
        const std::size_t first = line.find_first_not_of(" \t\r");
        const std::size_t last = line.find_last_not_of(" \t\r");
        const std::string trimmed = first == std::string::npos ? "" : line.substr(first, last - first + 1);
        if (trimmed == "#vertex") {
            section = &source->_vertex;
            stages |= 1;
            continue;
        }
        if (trimmed == "#fragment") {
            section = &source->_fragment;
            stages |= 2;
            continue;
        }
        if (std::regex_match(line, match, keywordsLine)) {
            std::istringstream words(match[1].str());
            std::string word;
            while (words >> word)
                if (std::find(source->_keywords.begin(), source->_keywords.end(), word) == source->_keywords.end())
                    source->_keywords.push_back(word);
            // A mask has 32 bits, one per keyword. Repeated names were dropped above and do not
            // count.
            if (source->_keywords.size() > 32) {
                error = "more than 32 keywords";
                return nullptr;
            }
            continue;
        }
        if (std::regex_match(line, match, uniformLine)) {
            ShaderUniform uniform;
            uniform.Id = ShaderProperty::Id(match[2].str());
            uniform.Type = TypeOf(match[1].str());
            uniform.Default = DefaultOf(uniform.Type, match[3].str());
            // When both stages declare the same uniform, the first declaration gives the type and
            // default.
            if (!source->FindUniform(uniform.Id)) source->_uniforms.push_back(std::move(uniform));
        }
        *section += line;
        *section += '\n';
    }
    // 1 for the vertex marker plus 2 for the fragment marker, in either order.
    if (stages != 3) {
        error = "needs both a #vertex and a #fragment section";
        return nullptr;
    }
    return source;
}

// With FRESNEL_ON and BASE_MAP declared in that order, enabling BASE_MAP alone gives mask 2. The
// order of enabled does not matter.
std::uint32_t ShaderSource::KeywordMask(const std::vector<std::string>& enabled) const {
    std::uint32_t mask = 0;
    for (std::size_t i = 0; i < _keywords.size(); ++i)
        if (std::find(enabled.begin(), enabled.end(), _keywords[i]) != enabled.end()) mask |= 1u << i;
    return mask;
}

// The inverse of KeywordMask; bits past the last declared keyword are ignored.
std::vector<std::string> ShaderSource::KeywordsOf(std::uint32_t mask) const {
    std::vector<std::string> keywords;
    for (std::size_t i = 0; i < _keywords.size(); ++i)
        if (mask & (1u << i)) keywords.push_back(_keywords[i]);
    return keywords;
}

const ShaderUniform* ShaderSource::FindUniform(PropertyId id) const {
    for (const ShaderUniform& uniform : _uniforms)
        if (uniform.Id == id) return &uniform;
    return nullptr;
}

std::string ShaderSource::Assemble(std::uint32_t mask, bool vertex) const {
    // GLSL ES wants the version line first, and the defines must precede the shared code for its
    // conditionals to see them. Line numbers in a compile log count these three lines, the stage
    // define and one line per keyword that is on.
    std::string code = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    code += vertex ? "#define VERTEX 1\n" : "#define FRAGMENT 1\n";
    for (std::size_t i = 0; i < _keywords.size(); ++i)
        if (mask & (1u << i)) code += "#define " + _keywords[i] + " 1\n";
    code += _shared;
    code += vertex ? _vertex : _fragment;
    return code;
}

}  // namespace engine
