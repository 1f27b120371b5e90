#pragma once

#include "privacy/consent_value.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace pawkeep::script {

/// A command or parameter that fails. It abandons the whole run that contains it: the rest of its
/// command text, the texts around it and the event that started the run.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object that scripts reach by member paths. Only the members that it lists can be reached.
class Scriptable {
public:
    virtual ~Scriptable() = default;

    /// Throw a `Failure` for a member that is not listed.
    virtual ConsentValue get(std::string_view member) = 0;
    virtual void set(std::string_view member, const ConsentValue& value) = 0;
    /// An object member, for a step of a path; null when it is unset.
    virtual Scriptable* object(std::string_view member) = 0;

    /// A clip can be stepped through when a path is set, and sent to a frame.
    virtual bool isClip() const { return false; }
    /// Digits name a frame number, any other text a label.
    virtual void goToFrame(const ConsentValue& /*frame*/, bool /*play*/) {
        throw Failure("not a clip");
    }
};

[[noreturn]] inline void noMember(std::string_view member) {
    throw Failure("no member " + std::string(member));
}

} // namespace pawkeep::script
