#pragma once

#include "foundation/TSingleton.h"
#include "foundation/files/CSVFile.h"

namespace mavu {

/// A one-line toast that explains a control as it is used. Its object is active exactly while a tip shows.
class TipsBox : public TSingleton<TipsBox> {
public:
    struct TipsInfo {
        std::string key;   ///< Also the key of its translation, which is what is shown.
        std::string text;  ///< For whoever reads the table.
        int count = 1;     ///< How many more times it may show in this run; negative is without limit.

        static void describe(Class<TipsInfo>& c);
    };

    static constexpr float fadeTime = 0.25f;

    std::vector<TipsInfo> tipsInfos;
    float time = 2;  ///< Real seconds at full strength.

    /// Dropped while another tip shows.
    void show(const std::string& key);

    void onPrepareAwake() override;
    static void describe(Class<TipsBox>& c);

private:
    Routine showE();
};

/// Reads the table of tips into the box beside it.
class TipsBoxDateCSVFile : public CSVFile {
public:
    static constexpr const char* fileName = "tips.txt";

    std::string filePath() const override;

protected:
    void onImportState(State state) override;
    void readLine(const std::vector<std::string>& items) override;
};

/// Shows a tip when the button or toggle beside it is used. A toggle that goes off shows `key` + "_off".
class TipsBoxHandler : public Component {
public:
    std::string key;  ///< The text of the child "text", or else the object's name, unless set.

    static void describe(Class<TipsBoxHandler>& c) { c.field("key", &TipsBoxHandler::key); }

protected:
    void onCreate() override;

private:
    void show(std::string_view suffix) const;
};

/// The hint that nothing can be selected at present.
class TipsBox2 : public TSingleton<TipsBox2> {
public:
    Ref<Transform> tips;  ///< The child "_sceneTips", unless set.
    bool canShowTips = true;

    void show(bool value);
    void handler_IKnow() { show(false); }

    static void describe(Class<TipsBox2>& c);

protected:
    void onStart() override { show(false); }
};

}  // namespace mavu
