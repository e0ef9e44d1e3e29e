#pragma once

#include "ui/loaders/ImageLoaderBase.h"

namespace mavu {

class Button;

/// A loader whose `path` is an address. It shows the loading indicator meanwhile.
class RemoteImageLoader : public ImageLoaderBase {
public:
    /// Adds a button to the object that loads again, once.
    Ref<Button> initClick2Redownload();

protected:
    Routine loadE(std::string source) final;
    /// Its last value is the texture, if it got one.
    virtual Routine fetchE(std::string source) = 0;
};

/// Downloads a picture, and keeps it in a cache on the disk that never expires.
class ImageDownloader : public RemoteImageLoader {
public:
    bool caching = true;

    /// Ends in "/".
    static std::string cachingFolder();
    static std::string getCachingPath(std::string path);
    static bool _isDownloaded(const std::string& cachingPath);
    std::string cachingPath() const { return getCachingPath(path); }
    bool isDownloaded() const { return _isDownloaded(cachingPath()); }
    static void openCachingFolder();
    /// Raises an `IoError` when there is no cache.
    static void clearCaching();

    /// Its last value is the texture, which the caller then owns; it has none after an error.
    static Routine _doE(std::string path, bool caching, Ref<Component> context);

    static void describe(Class<ImageDownloader>& c);

protected:
    Routine fetchE(std::string source) override { return _doE(std::move(source), caching, this); }
};

/// Takes the first texture of the package at `path`, and unloads the package.
class ImageABDownloader : public RemoteImageLoader {
public:
    /// Its last value is the texture, which the caller then owns; it has none after an error.
    static Routine _doE(std::string path, Ref<Component> context);

protected:
    Routine fetchE(std::string source) override { return _doE(std::move(source), this); }
};

}  // namespace mavu
