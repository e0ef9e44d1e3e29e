#pragma once

// Internal to the engine: only source files that draw include this.

#include <epoxy/gl.h>

#include <string_view>

namespace mavu::gl {

/// Whether a context is current. GL objects may only be made and deleted while it is.
bool alive();

/// Compiles and links GLSL ES 3.00 sources. Raises an error that holds the compiler's message.
GLuint linkProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

}  // namespace mavu::gl
