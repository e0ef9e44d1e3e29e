#pragma once

// Internal to the engine: only source files that draw include this.

#include <epoxy/gl.h>

#include <string_view>

#include "engine/math/Math.h"

namespace mavu::gl {

/// Whether a context is current. GL objects may only be made and deleted while it is.
bool alive();
void setAlive(bool alive);
/// Raises an error without one.
void requireContext();

int maxTextureSize();
/// Whether fragment shaders can read the pixel that they are about to replace.
bool canReadTarget();
/// Whether textures can hold several samples a pixel, for shaders to read one by one.
bool hasMultisampleTextures();

/// Compiles and links GLSL ES 3.00 sources. Raises an error that holds the compiler's message.
GLuint linkProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

/// These work on the bound texture and the bound framebuffer.
void setSampling(GLint minFilter, GLint magFilter, GLint wrap);
GLuint attachRenderbuffer(GLenum attachment, GLenum format, int width, int height, int samples);
/// An empty area stands for the whole framebuffer. Clearing depth clears the stencil too.
void clearColor(Color color, Rect area = {});
void clearDepth(Rect area = {});

/// Copies the bottom left of one framebuffer to an area of another, resolving samples.
void copy(GLuint from, GLuint to, Rect area);
/// Copies an area of one framebuffer to the same area of another, or one moved by `offset`, resolving samples.
void copyArea(GLuint from, GLuint to, Rect area, Vector2 offset = {});

void enable(GLenum capability, bool on);

/// A software driver rasterises a batch tile by tile from the first row of the framebuffer, and a picture's dearest
/// tiles, where a figure is densest, lie near its top. So a multisampled picture is drawn with its top row first, where
/// the context can turn the rows round (`canDrawTopRowsFirst`); a resolve turns them back. Within the scope of
/// `TopRowsFirst`, whoever binds that framebuffer through `bindDrawTarget` draws in it so, and areas of it, for the
/// scissor and viewport below, are given as the picture shows them.
bool canDrawTopRowsFirst();
class TopRowsFirst {
public:
    TopRowsFirst(GLuint framebuffer, int height);
    TopRowsFirst(const TopRowsFirst&) = delete;
    ~TopRowsFirst();

private:
    GLuint framebuffer_;  // of the scope around, if any
    int height_;
};
/// Binds a framebuffer for drawing, with its rows the right way round for it.
void bindDrawTarget(GLuint framebuffer);
/// Whether what is drawn now goes to a picture with its top row first.
bool drawsTopRowsFirst();
void setScissor(Rect area);
void setViewport(Rect area);
Rect scissorBox();
Rect viewportBox();

/// Binds again, at the end of its scope, the framebuffer that was being drawn to.
class KeepFramebuffer {
public:
    KeepFramebuffer() { glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_); }
    KeepFramebuffer(const KeepFramebuffer&) = delete;
    ~KeepFramebuffer() { glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_); }

private:
    GLint framebuffer_ = 0;
};

class MultisampleBuffer;
/// Averages the samples in an area of a multisampled framebuffer into the same area of another.
void resolve(const MultisampleBuffer& from, GLuint to, Rect area);

/// Colour, depth and stencil with four samples a pixel.
class MultisampleBuffer {
public:
    MultisampleBuffer(int width, int height);
    MultisampleBuffer(const MultisampleBuffer&) = delete;
    ~MultisampleBuffer();

    const int width, height;
    GLuint framebuffer = 0;
    /// The colour's samples, where the context has textures of samples; otherwise the colour is a renderbuffer.
    GLuint colorTexture = 0;
    /// Whether what it holds was drawn with its top row first.
    bool topRowsFirst = false;

private:
    GLuint renderbuffers_[2]{};
};

/// A depth texture that is sampled by comparison.
class DepthMap {
public:
    DepthMap(int width, int height);
    DepthMap(const DepthMap&) = delete;
    ~DepthMap();

    const int width, height;
    GLuint framebuffer = 0, texture = 0;
};

}  // namespace mavu::gl
