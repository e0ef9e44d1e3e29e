#pragma once

#include "engine/core/Component.h"

namespace mavu {

/// The index of assets/host/topics.yaml, or one of its pages.
class HelpPage : public Component {
public:
    /// An id that has no page gives the index.
    void show(const std::string& id);

    static void describe(Class<HelpPage>& c);

private:
    void on_index() { show({}); }
    void showIndex();
    void showArticle(const Data& topic);

    std::string page_;  ///< Empty for the index.
};

}  // namespace mavu
