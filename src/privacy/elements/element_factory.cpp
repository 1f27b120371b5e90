#include "privacy/elements/element_factory.h"

namespace pawkeep {

Ref<OrvEf> makeElement(std::string_view prefix, CommandRunner& runner) {
    if (prefix == "ctrl") {
        return make<OrvEf>(runner);
    }
    return nullptr;
}

} // namespace pawkeep
