#pragma once

namespace pawkeep {

/// Marks the unseen hit boxes on a pet that the sponge looks for.
class IBox {
public:
    virtual ~IBox() = default;
};

/// Marks the nail clips on a paw.
class IPetNail {
public:
    virtual ~IPetNail() = default;
};

} // namespace pawkeep
