/*
 * Turns events of neighbouring components into numbers and starts the receivers that listen for
 * them. On creation the sender gathers and sorts the event names, then collects the receivers
 * below it. Playing an event looks up its full name, takes the index as a bit number and starts
 * each receiver with that bit set. Names must therefore be spelled the same way when marked and
 * when played, which is why both use fullName.
 */
#include "ui/events/EventSender.h"

#include <cxxabi.h>
#include <typeindex>

#include "engine/core/Strings.h"
#include "engine/io/Collation.h"
#include "ui/events/EventReceiver.h"

namespace mavu {

std::vector<std::string>& EventAttribute::eventsOf(const std::type_info& component) {
    // Like the descriptions that fill it, this is made once for the whole process.
    static std::map<std::type_index, std::vector<std::string>> events;
    // A class without marked events gets an empty list here, so callers need no check.
    return events[component];
}

std::string EventAttribute::scopeOf(const std::type_info& enumeration) {
    std::unique_ptr<char, decltype(&free)> spelled(abi::__cxa_demangle(enumeration.name(), nullptr, nullptr, nullptr),
                                                   &free);
    const auto names = split(replaceAll(spelled.get(), "::", "."), '.');
    // Keeps the class and the enumeration: "mavu.Menu.UIEvent" becomes "Menu.UIEvent". The minimum
    // covers a name with a single part.
    return join({names.end() - std::min<ptrdiff_t>(2, names.size()), names.end()}, ".");
}

void EventSender::onCreate() {
    refreshEventNames();
    receivers = getAllInChildren<EventReceiver>(Inactive::Include);
    // A receiver under a nested sender belongs to that one, so only those whose nearest sender is
    // this one stay.
    std::erase_if(receivers, [this](auto& receiver) { return receiver->template getInParent<EventSender>() != this; });
}

void EventSender::getEventNames(const ClassInfo& type, std::vector<std::string>& eventNames) {
    // Walks up the base classes, so events marked on a base count for its heirs too.
    for (const ClassInfo* level = &type; level; level = level->base)
        for (auto& fullName : EventAttribute::eventsOf(*level->id))
            if (!failedIf(std::ranges::count(eventNames, fullName),
                          "eventNames.Contains(fullName) == true  eventName=", fullName))
                eventNames.push_back(fullName);
}

void EventSender::refreshEventNames() {
    eventNames.clear();
    for (auto& component : object()->components())
        if (component != this) getEventNames(component->classInfo(), eventNames);
    // Receivers store bit numbers, so the order must not depend on that of the components. A new
    // name shifts the bits of all names sorted after it.
    std::ranges::sort(eventNames, nameBefore);
}

int EventSender::indexOf(const std::string& fullName) const {
    auto found = std::ranges::find(eventNames, fullName);
    if (failedIf(found == eventNames.end(), "can not find fullName=", fullName,
                 "  eventNames.Count=", eventNames.size()))
        return -1;
    return int(found - eventNames.begin());
}

// With `_events` at 5, bits 0 and 2 are set, so the receiver answers indices 0 and 2 but not 1.
std::vector<Ref<EventReceiver>> EventSender::receiversOf(int index) const {
    auto found = receivers;
    // Bit 31 is the sign, so it never matches; nor, therefore, does the index -1.
    std::erase_if(found, [=](auto& receiver) { return !receiver || (receiver->events() & (1 << (index & 31))) <= 0; });
    return found;
}

StartedRoutine EventSender::react(int index, Log::Level levelIfNone, const std::string& complaint) {
    StartedRoutine first;
    for (auto& receiver : receiversOf(index)) {
        // Stopping comes before rece(), since easing receivers read their start value there and
        // the old routine must no longer move it.
        receiver->stopLastEvent(this);
        const StartedRoutine reaction = startRoutine(receiver->rece());
        receiver->setLastEvent(reaction);
        if (!first) first = reaction;
    }
    if (!first) Log::write(levelIfNone, text() + complaint);
    return first;
}

void EventSender::describe(Class<EventSender>& c) {
    c.property("eventNames", &EventSender::eventNames);
    c.handler("_play", &EventSender::_play);
}

}  // namespace mavu
