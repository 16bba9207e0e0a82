/*
 * Builds a GLSL ES program from the package's shader files when it is first used, and sets its
 * uniforms. `Use` links on demand through `Link`, `AttachShader` and `ReadSource`, which pastes
 * included files in place. The setters find their uniform through a cache of locations that
 * belongs to the linked program, so `Use` has to come before them.
 */
#include "engine/render/program.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace brisquel::gl {
namespace {

// The version has to be the first line that the compiler sees, so it is added here and not in the
// files.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view IncludeStart = "#include \"";

// Calls itself for each include, so included files may include others, but not in a circle. Names
// are resolved from `shaders/`, not from the including file, and the directive must start its
// line.
std::string ReadSource(const std::string& file) {
    const auto path = Folders::PackageFile("shaders/" + file);
    const auto text = path ? ReadFile(*path) : std::nullopt;
    if (!text)
        throw std::runtime_error(fmt::format("the shader {} is missing from {}", file, Folders::Package().string()));

    std::string source;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        const bool isInclude = line.starts_with(IncludeStart);
        source +=
            isInclude ? ReadSource(line.substr(IncludeStart.size(), line.rfind('"') - IncludeStart.size())) : line;
        source += '\n';
    }
    return source;
}

/// The driver's complaint about a shader or a program, on one line.
std::string Complaint(GLuint object, decltype(&glGetShaderInfoLog) getLog) {
    // Zero-filled, so the text ends properly even when the log is empty. A longer log is cut off.
    std::array<char, 1024> log{};
    getLog(object, log.size(), nullptr, log.data());
    std::replace(log.begin(), log.end(), '\n', ' ');
    return log.data();
}

}  // namespace

void Program::Use() {
    if (!_program.Exists()) Link();
    glUseProgram(_program.Id());
}

void Program::Link() {
    // Locations are only valid for the link that they were asked from.
    _locations.clear();
    AttachShader(GL_VERTEX_SHADER, _name + ".vert");
    AttachShader(GL_FRAGMENT_SHADER, _name + ".frag");
    glLinkProgram(_program.Id());

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program.Id(), GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    throw std::runtime_error(fmt::format("shader {}: {}", _name, Complaint(_program.Id(), glGetProgramInfoLog)));
}

void Program::AttachShader(unsigned stage, const std::string& file) {
    // The defines go between the version and the file, so that the file's own conditions and its
    // includes can see them.
    std::string source(Preamble);
    for (const std::string& define : _defines) source += fmt::format("#define {}\n", define);
    source += ReadSource(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(_program.Id(), shader);
    // Being attached, it lives on until the program goes.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw std::runtime_error(fmt::format("shader {}: {}", file, Complaint(shader, glGetShaderInfoLog)));
}

int Program::Location(std::string_view uniform) {
    // The lookup by view builds no string once a name is known. A missing uniform is remembered as
    // -1, which `glUniform` calls silently ignore.
    if (const auto found = _locations.find(uniform); found != _locations.end()) return found->second;
    const std::string name(uniform);
    return _locations[name] = glGetUniformLocation(_program.Id(), name.c_str());
}

void Program::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Program::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, Vec2 value) {
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec3 value) {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, Vec4 value) {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, const Mat4& value) {
    // Not transposed, because the matrix is stored column by column, as GL expects. The pointer
    // leads to all 16 floats.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace brisquel::gl
