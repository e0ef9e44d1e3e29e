/*
 * Fills the toggles and text fields from the host's settings when the page starts, and passes the
 * user's changes to `changeSetting`. The first values go in silently or before the listener is
 * added, so opening the page changes no setting.
 */
#include "host/screens/SettingsPage.h"

#include "engine/core/Strings.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Toggle.h"
#include "host/Host.h"

namespace mavu {
namespace {

// Converts the settings anew on each call, so it gives the value of this moment and not that of
// the page's start.
Data setting(const std::string& key) { return toData(Host::current()->settings())[key]; }

void bindSwitch(Toggle& toggle) {
    const std::string key = toggle.name();
    toggle.setIsOnSilently(setting(key).asBool());
    toggle.onValueChanged.add([key](bool on) { Host::current()->changeSetting(key, on); });
}

void bindChoice(Toggle& toggle) {
    const std::string key = toggle.group()->name();
    // The stored value decides how the toggle's name is read. For a text setting "English" stays
    // text; otherwise "5" is parsed, so that it can equal a stored number 5.
    const Data value = setting(key).isText() ? Data(toggle.name()) : Data::parseJson(toggle.name());
    toggle.setIsOnSilently(setting(key) == value);
    toggle.onValueChanged.add([key, value](bool on) {
        // In a group one toggle goes off as another goes on, and just the latter carries the new
        // value.
        if (on) Host::current()->changeSetting(key, value);
    });
}

}  // namespace

void SettingsPage::onStart() {
    for (const auto& toggle : getAllInChildren<Toggle>()) (toggle->group() ? bindChoice : bindSwitch)(*toggle);
    for (const auto& field : getAllInChildren<InputField>()) {
        field->setText(setting(field->name()).asText());
        field->onEndEdit.add(this, [field](const std::string&) { commit(*field); });
    }
}

void SettingsPage::commit(InputField& field) {
    const std::string key = field.name(), text(trim(field.text()));
    const bool isFolder = key != "userName";
    if (isFolder && !text.starts_with('/'))
        Host::current()->screens().notify("请输入以 / 开头的完整路径");
    else if (text != setting(key).asText())
        Host::current()->changeSetting(key, text);
    // Reads the setting back, so a refused path gives way to the one in force.
    field.setText(setting(key).asText());
}

}  // namespace mavu
