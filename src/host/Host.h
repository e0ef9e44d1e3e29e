#pragma once

#include "host/HostOptions.h"
#include "host/screens/HostScreens.h"
#include "host/store/Album.h"
#include "host/store/Catalogue.h"
#include "host/store/HostSettings.h"

namespace mavu {

/// The desktop's side of the conversation with the view; see docs/host.md.
class Host : public Component {
public:
    enum class State { Launcher, Opening, Visiting };
    using Picked = std::function<void(const std::vector<std::string>& paths)>;

    /// Call it before the view's first frame.
    static Ref<Host> start(const HostOptions& options);
    /// Call it before the view loads: the package of the model that `start` will open is made ready meanwhile.
    static void prepareStart(const HostOptions& options);
    static Ref<Host> current();

    /// What shows through the view where it is transparent, as a canvas of the host would under it.
    Color underlay = Color::black;

    State state() const { return state_; }
    /// The one that was asked for last.
    const ModelEntry& model() const { return model_; }
    /// Starts a visit, in which the archive is read if one is given.
    void open(const ModelEntry& model, const std::string& archive = {});

    const HostSettings& settings() const { return settings_.values(); }
    /// Stores it, and tells the view of those settings that it follows during a visit.
    void changeSetting(const std::string& key, const Data& value);

    /// `picked` is always called, with no paths when the user cancels.
    void pickImages(bool several, Picked picked);
    /// Stands in for the user at the picker that is open, or else at the next one.
    void answerPicker(std::vector<std::string> paths);

    HostScreens& screens() const { return *get<HostScreens>(); }

    static void describe(Class<Host>& c);

private:
    /// The model that a start opens at once, if any.
    static std::optional<ModelEntry> modelAtStart(const HostOptions& options, bool firstRun);
    void begin(const HostOptions& options);
    void receive(const std::string& json);
    static void tell(const std::string& method, const Data& record = Data::map());
    /// A failure to read or write becomes a notice.
    void attempt(const std::string& failure, const std::function<void()>& work);

    // The visit.
    void preloadCompleted(const Data&);
    void openCompleted(const Data& message);
    void hidden(const Data&);
    Data visitRecord() const;
    void rememberModelFile();
    void showLauncher(const std::string& error = {});

    // The other answers, in HostAnswers.cpp.
    void help(const Data& message);
    void selectImages(const Data& message);
    void saveToAlbum(const Data& message);
    void shareContent(const Data& message);
    void archive(const Data& message);
    void refreshArchives(const Data& message);
    void downloadDependencies(const Data& message);
    void createPaint(const Data& message);
    void setPaintImage(const Data& message);
    void showPainting();
    void sendPainting(const std::vector<std::string>& pictures) const;

    SettingsFile settings_;
    State state_ = State::Launcher;
    bool viewIsReady_ = false;
    ModelEntry model_;
    std::string archive_;
    std::optional<HostPainting> painting_;
    std::string home_, pickerFolder_;
    std::optional<std::vector<std::string>> preparedPick_;
};

}  // namespace mavu
