/*
 * Wraps the clipboard, the locale and facts about the machine. The clipboard calls both ask
 * `Window::onDisplay()`, so that reading and writing use the same store, SDL's or the private
 * string.
 */
#include "engine/platform/Desktop.h"

#include "engine/core/Global.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <sys/utsname.h>

#include <memory>

namespace mavu {
namespace {

Global<std::string> privateClipboard;

// For memory that SDL hands over to the caller, who must release it with `SDL_free`.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::string glText(GLenum name) {
    // `glGetString` needs a current context; without one the text is empty.
    const GLubyte* text = SDL_GL_GetCurrentContext() ? glGetString(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::string Desktop::clipboard() {
    if (!Window::onDisplay()) return *privateClipboard;
    const SdlOwned<char> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Desktop::setClipboard(const std::string& text) {
    if (Window::onDisplay())
        SDL_SetClipboardText(text.c_str());
    else
        *privateClipboard = text;
}

std::string Desktop::language() {
    const SdlOwned<SDL_Locale> first(SDL_GetPreferredLocales(), SDL_free);
    if (!first || !first->language) return "en";
    // "zh" with country "CN" gives "zh_CN"; "en" without a country stays "en".
    return first->country ? std::string(first->language) + "_" + first->country : first->language;
}

SystemInfo Desktop::systemInfo() {
    // Zeroed, so that the names are empty strings if `uname` fails.
    utsname system{};
    uname(&system);
    return {.deviceModel = "PC",
            .deviceName = system.nodename,
            .operatingSystem = std::string(system.sysname) + " " + system.release,
            .processorType = system.machine,
            .graphicsName = glText(GL_RENDERER),
            .graphicsVendor = glText(GL_VENDOR),
            .graphicsVersion = glText(GL_VERSION),
            .shaderVersion = glText(GL_SHADING_LANGUAGE_VERSION),
            .processorCount = SDL_GetCPUCount(),
            .memoryMiB = SDL_GetSystemRAM()};
}

}  // namespace mavu
