#pragma once

#include "runtime/events/event.h"

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace pawkeep {

/// A function that hears events, and what makes it "the same listener" as another.
/// It takes nothing, or a reference to `Event` or to the subclass that it expects.
struct Handler {
    std::function<void(Event&)> call;
    /// Empty for a `std::function`, which can't be compared.
    std::string identity;

    template <class Object, class Function>
    static Handler of(Object* object, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return {[=](Event& event) { callMember(object, function, event); },
                    identityOf(function)};
        } else {
            constexpr bool kErased = requires {
                function.target_type();
            };
            return {[function](Event& event) mutable { callObject(function, event); },
                    kErased ? std::string() : std::string(typeid(Function).name())};
        }
    }

    template <class Pointer>
    static std::string identityOf(Pointer memberFunction) {
        return {reinterpret_cast<const char*>(&memberFunction), sizeof memberFunction};
    }

private:
    template <class Result, class Class, class Argument>
    static Argument argumentOf(Result (Class::*)(Argument));
    template <class Result, class Class, class Argument>
    static Argument argumentOf(Result (Class::*)(Argument) const);

    template <class Object, class Function>
    static void callMember(Object* object, Function function, Event& event) {
        if constexpr (std::is_invocable_v<Function, Object*>) {
            (object->*function)();
        } else {
            (object->*function)(dynamic_cast<decltype(argumentOf(function))>(event));
        }
    }

    template <class Function>
    static void callObject(Function& function, Event& event) {
        if constexpr (std::is_invocable_v<Function&>) {
            function();
        } else {
            function(dynamic_cast<decltype(argumentOf(&Function::operator()))>(event));
        }
    }
};

} // namespace pawkeep
