#pragma once

#include "graphics/geometry.h"
#include "platform/input.h"

#include <string>
#include <utility>

namespace pawkeep {

class EventDispatcher;

class Event {
public:
    /// Sent once a frame to every display object that listens, on the stage or not.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    /// Sent on a clip after the scripts of a frame that it has entered.
    static constexpr const char* FRAME_ENTERED = "frameEntered";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    /// Sent while the object can still reach the stage.
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    /// These four are sent on the runtime.
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* EXITING = "exiting";
    static constexpr const char* NETWORK_CHANGE = "networkChange";

    explicit Event(std::string type, bool bubbles = false)
        : type_(std::move(type)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }

    /// The object that the event was sent on, and the one whose listeners are running.
    template <class T = EventDispatcher>
    T* target() const {
        return dynamic_cast<T*>(target_);
    }
    template <class T = EventDispatcher>
    T* currentTarget() const {
        return dynamic_cast<T*>(currentTarget_);
    }

    /// No further object gets the event; the present one's other listeners still do.
    void stopPropagation() { stopped_ = true; }
    /// No further listener gets it.
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }

    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;

    std::string type_;
    bool bubbles_;
    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
    bool defaultPrevented_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    /// After a press and a release on the same object.
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    /// Like over and out, but for an object with all that is inside it; they do not bubble.
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";

    MouseEvent(std::string type, Point stagePoint, bool bubbles = true)
        : Event(std::move(type), bubbles), stagePoint_(stagePoint) {}

    Point stagePoint() const { return stagePoint_; }

private:
    Point stagePoint_;
};

/// Sent on the runtime. The back key ends the application unless its default is prevented.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";

    explicit KeyboardEvent(Key key) : Event(KEY_DOWN), key_(key) {}

    Key key() const { return key_; }

private:
    Key key_;
};

/// An event that carries one value.
template <class T>
class ValueEvent : public Event {
public:
    ValueEvent(std::string type, T value, bool bubbles = false)
        : Event(std::move(type), bubbles), value_(std::move(value)) {}

    const T& value() const { return value_; }

private:
    T value_;
};

} // namespace pawkeep
