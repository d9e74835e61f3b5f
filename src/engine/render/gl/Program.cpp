/*
 * Builds a shader program from a vertex and a fragment file and sets its uniforms. `ReadSource`
 * expands the includes, `AttachShader` puts the header and the defines in front and compiles, and
 * `Link` joins both stages. A failure at any step throws, and the constructor then deletes the
 * program.
 */
#include "engine/render/gl/Program.h"

#include <fstream>

#include "engine/platform/Error.h"
#include "engine/platform/Paths.h"

namespace engine::gl {
namespace {

// GLSL wants the version before everything else, so this precedes the defines.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\n";
constexpr std::string_view kInclude = "#include \"";
constexpr int kLongestMessage = 1024;

// Calls itself for each include, so a file included twice appears twice.
std::string ReadSource(const std::string& fileName) {
    std::ifstream file(Paths::Assets() / "shaders" / fileName);
    if (!file) throw Error("Cannot read the shader {}", fileName);

    std::string source;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(kInclude)) {
            // Takes what lies between the quotes: `#include "fog.glsl"` gives `fog.glsl`.
            source += ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
        } else if (!line.starts_with("#version")) {
            source += line + '\n';
        }
    }
    return source;
}

void AttachShader(GLuint program, GLenum stage, const std::string& fileName, const std::string& defines) {
    const std::string source = fmt::format("{}{}\n{}", kHeader, defines, ReadSource(fileName));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on for as long as it is attached

    // Checked after attaching and marking for deletion, so on a throw, deleting the program frees
    // the shader too.
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    char message[kLongestMessage] = {};
    glGetShaderInfoLog(shader, kLongestMessage, nullptr, message);
    throw Error("Cannot compile {}: {}", fileName, message);
}

void Link(GLuint program, const std::string& name) {
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char message[kLongestMessage] = {};
    glGetProgramInfoLog(program, kLongestMessage, nullptr, message);
    throw Error("Cannot link the shader {}: {}", name, message);
}

}  // namespace

Program::Program(const std::string& name, const std::string& defines) : _id(glCreateProgram()) {
    try {
        AttachShader(_id, GL_VERTEX_SHADER, name + ".vert", defines);
        AttachShader(_id, GL_FRAGMENT_SHADER, name + ".frag", defines);
        Link(_id, name);
    } catch (...) {
        // The destructor doesn't run when the constructor throws, so the program is deleted here.
        glDeleteProgram(_id);
        throw;
    }
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::Set(const char* uniform, int value) const {
    // The location is looked up at each call. For a name that the program doesn't use it is -1,
    // which OpenGL ignores.
    glUniform1i(Location(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    // GLM stores columns one after another, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

}  // namespace engine::gl
