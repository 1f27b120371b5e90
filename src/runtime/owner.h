#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace pawkeep {

/// Says whether the work that an owner started is still wanted.
class Lease {
public:
    Lease() = default;
    bool alive() const { return !token_.expired(); }

private:
    friend class Owner;
    explicit Lease(std::weak_ptr<void> token) : token_(std::move(token)) {}
    std::weak_ptr<void> token_;
};

/// Listeners, timers, tweens, requests and a hidden pointer belong to an owner and end with it.
/// Derive from it, or keep one as a member for a group of work that ends together.
class Owner {
public:
    Owner() = default;
    virtual ~Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Ends everything that it owns now. It can own new work afterwards.
    void disown() { work_.reset(); }

    Lease lease() const { return Lease(made(work_)); }

private:
    template <class T>
    friend class Handle;

    static const std::shared_ptr<void>& made(std::shared_ptr<void>& token);

    mutable std::shared_ptr<void> work_;
    mutable std::shared_ptr<void> life_;
};

/// A pointer that does not keep its object alive and knows when it is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object_(object) {
        if (object != nullptr) {
            life_ = Owner::made(static_cast<const Owner*>(object)->life_);
        }
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
    Handle(const std::shared_ptr<U>& object) : Handle(object.get()) {}

    T* get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }

    /// These two throw when the object is gone.
    T& operator*() const {
        if (T* object = get()) {
            return *object;
        }
        throw std::logic_error("the object of a handle is gone");
    }
    T* operator->() const { return &**this; }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

} // namespace pawkeep
