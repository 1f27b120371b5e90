#pragma once

namespace pawkeep {

/// A tool that works while the pointer is held.
class IHeldTool {
public:
    virtual ~IHeldTool() = default;
    virtual void setIsMouseDown(bool down) = 0;
};

} // namespace pawkeep
