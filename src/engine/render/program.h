#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace brisquel::gl {

/// The shaders `shaders/NAME.vert` and `shaders/NAME.frag` of the package, compiled on first use. The files leave out
/// the version and precision lines, and may `#include "other.glsl"`.
class Program {
public:
    explicit Program(std::string name, std::vector<std::string> defines = {})
        : _name(std::move(name)), _defines(std::move(defines)) {}

    /// Throws `std::runtime_error` when a shader is missing or does not compile.
    void Use();

    // These set a uniform of the program in use; one that it does not have is ignored.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, Vec3 value);
    void Set(std::string_view uniform, Vec4 value);
    /// As a `vec4`.
    void Set(std::string_view uniform, Color value) { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(std::string_view uniform, const Mat4& value);

private:
    void Link();
    void AttachShader(unsigned stage, const std::string& file);
    int Location(std::string_view uniform);

    std::string _name;
    std::vector<std::string> _defines;
    Handle _program{Handle::Program};
    std::map<std::string, int, std::less<>> _locations;
};

}  // namespace brisquel::gl
