/*
 * Turns a name's prefix into a new popup element by a table that pairs each prefix with a function
 * making one class; the match is exact, and a new kind needs a row in the table.
 */
#include "privacy/elements/element_factory.h"

#include "privacy/elements/orv_age_buttons.h"
#include "privacy/elements/orv_parents_task.h"
#include "privacy/elements/orv_scroll.h"
#include "privacy/elements/orv_text.h"

#include <algorithm>

namespace pawkeep {
namespace {

// Gives the makers one signature, returning the base type, so that they fit the table's function
// pointer.
template <class Element>
Ref<OrvEf> made(CommandRunner& runner) {
    return make<Element>(runner);
}

struct Kind {
    std::string_view prefix;
    Ref<OrvEf> (*make)(CommandRunner&);
};

constexpr Kind kKinds[] = {
    {"ctrl", made<OrvEf>},
    {"pic", made<OrvPicture>},
    {"vec", made<OrvVector>},
    {"txt", made<OrvText>},
    {"btn", made<OrvButton>},
    {"scroll", made<OrvScroll>},
    {"prtask", made<OrvParentsTask>},
    {"agebtns9", made<OrvAge9Btn>},
    {"agebtns20", made<OrvAge20Btn>},
};

} // namespace

Ref<OrvEf> makeElement(std::string_view prefix, CommandRunner& runner) {
    const auto* kind = std::ranges::find(kKinds, prefix, &Kind::prefix);
    return kind == std::end(kKinds) ? nullptr : kind->make(runner);
}

} // namespace pawkeep
