#include "runtime/storage/json_reader.h"

namespace pawkeep {

std::optional<nlohmann::json> readJson(std::string_view text) {
    using nlohmann::json;
    bool tooDeep = false;
    // The parser itself does not recurse. A container past the limit is dropped unread, and so
    // the deep part of a hostile text is never built.
    const json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t event,
                                                     json& /*parsed*/) {
        const bool opens =
            event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= kDeepestJson) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    json value = json::parse(text, limit, /*allow_exceptions=*/false);
    if (tooDeep || value.is_discarded()) {
        return std::nullopt;
    }
    return value;
}

} // namespace pawkeep
