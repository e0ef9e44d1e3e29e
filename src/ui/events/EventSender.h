#pragma once

#include "engine/core/Component.h"

namespace mavu {

class EventReceiver;

/// Marks an enumeration inside a component class as that class's events, in its description:
///
///     static void describe(Class<Menu>& c) { EventAttribute::mark<UIEvent>(c); }    // "Menu.UIEvent.Show", ...
struct EventAttribute {
    template <class E, class T>
    static void mark(Class<T>&) {
        for (auto& member : detail::enumerators<E>)
            if (!member.name.empty()) eventsOf(typeid(T)).push_back(fullName(E(member.value)));
    }
    template <class E>
    static std::string fullName(E e) {
        return scopeOf(typeid(E)) + "." + enumName(e);
    }
    static std::vector<std::string>& eventsOf(const std::type_info& component);

private:
    static std::string scopeOf(const std::type_info& enumeration);
};

/// Numbers the events of the components beside it by their sorted names, and plays them on the receivers below.
class EventSender : public Component {
public:
    std::vector<std::string> eventNames;
    std::vector<Ref<EventReceiver>> receivers;

    static void getEventNames(const ClassInfo& type, std::vector<std::string>& eventNames);
    void refreshEventNames();

    /// -1 for an unknown event.
    template <class E>
    int getEventIndex(E e) const {
        return indexOf(EventAttribute::fullName(e));
    }
    template <class E>
    std::vector<Ref<EventReceiver>> getReceivers(E e) const {
        return receiversOf(getEventIndex(e));
    }
    template <class E>
    void play(E e) {
        react(getEventIndex(e), Log::Level::Error, ".receCount <= 0  event=" + enumName(e));
    }
    /// Gives the first reaction, to wait for.
    template <class E>
    StartedRoutine playC(E e) {
        return react(getEventIndex(e), Log::Level::Warning, ".receCount <= 0  event=" + enumName(e));
    }
    void _play(int eventIndex) {
        react(eventIndex, Log::Level::Warning, concat(".receCount <= 0  eventIndex=", eventIndex));
    }
    template <class E>
    static void play(const Ref<Component>& sender, E e) {
        sender->get<EventSender>()->play(e);
    }
    template <class E>
    static StartedRoutine playC(const Ref<Component>& sender, E e) {
        return sender->get<EventSender>()->playC(e);
    }

    static void describe(Class<EventSender>& c);

protected:
    void onCreate() override;

private:
    int indexOf(const std::string& fullName) const;
    std::vector<Ref<EventReceiver>> receiversOf(int index) const;
    StartedRoutine react(int index, Log::Level levelIfNone, const std::string& complaint);
};

}  // namespace mavu
