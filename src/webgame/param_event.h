#pragma once

#include "runtime/events/event.h"

namespace pawkeep {

/// A choice from a wardrobe: the item's frame, and the part that wears it.
class ParamEvent : public Event {
public:
    static constexpr const char* PARAM_EVENT = "PARAM_EVENT";

    explicit ParamEvent(std::string type = PARAM_EVENT, int data = 0, std::string dataType = "")
        : Event(std::move(type)), data_(data), dataType_(std::move(dataType)) {}

    int data() const { return data_; }
    const std::string& dataType() const { return dataType_; }

private:
    int data_;
    std::string dataType_;
};

} // namespace pawkeep
