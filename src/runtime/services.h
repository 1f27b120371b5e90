#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace pawkeep {

/// The application's one object of each kind. `instance` and `getInstance` reach into it, so
/// nothing outlives a run. Objects end in the reverse order of their making.
class Services {
public:
    ~Services() { clear(); }

    /// Null when there is none.
    template <class T>
    T* find() const {
        return static_cast<T*>(find(typeid(T)));
    }

    /// Null when there is none or when the device does not support it (the device's services
    /// answer `isSupported`).
    template <class T>
    T* findSupported() const {
        T* service = find<T>();
        return service != nullptr && service->isSupported() ? service : nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& get() const {
        if (T* service = find<T>()) {
            return *service;
        }
        throw std::logic_error(std::string("no service of the type ") + typeid(T).name());
    }

    /// Makes it on first use.
    template <class T>
    T& obtain() {
        T* service = find<T>();
        return service != nullptr ? *service : put<T>(std::make_shared<T>());
    }

    /// Keeps the object as the one T, in place of an earlier one. T may be an interface.
    template <class T>
    T& put(std::shared_ptr<std::type_identity_t<T>> service) {
        T& kept = *service;
        put(typeid(T), std::move(service));
        return kept;
    }

    /// Drops the one T, if there is one: later `find`s give null.
    template <class T>
    void remove() {
        put(typeid(T), nullptr);
    }

    void clear();

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    void* find(std::type_index type) const;
    void put(std::type_index type, std::shared_ptr<void> object);

    std::vector<Entry> entries_;
};

} // namespace pawkeep
