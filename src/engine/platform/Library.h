#pragma once

#include <dlfcn.h>

#include <stdexcept>

namespace mavu {

/// A shared library opened when it is first needed. Linked, each of the large ones would be loaded, relocated and
/// started at every exec, for a feature that many runs never use.
class Library {
public:
    /// `name` is the library's versioned name, as the dynamic loader knows it; a `std::runtime_error` says why it
    /// cannot be opened.
    explicit Library(const char* name) : handle_(dlopen(name, RTLD_LAZY)) {
        if (!handle_) throw std::runtime_error(dlerror());
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    template <class Function>
    Function find(const char* name) const {
        if (void* symbol = dlsym(handle_, name)) return reinterpret_cast<Function>(symbol);
        throw std::runtime_error(dlerror());
    }

private:
    void* handle_;  // kept open for the life of the process
};

/// Inside a class that holds the `Library` named `library`: a member that calls `name` there, of the type declared.
#define MAVU_IMPORT(library, name) decltype(&::name) name = library.find<decltype(&::name)>(#name)

}  // namespace mavu
