/*
 * Reads and writes the hotel's progress as one JSON record of three whole numbers. Reading checks
 * the fields and falls back to a fresh record as a whole, and each save writes all three and
 * flushes.
 */
#include "hotel/hotel_store.h"

#include "hotel/rules/levels.h"
#include "runtime/runtime.h"
#include "runtime/storage/stores.h"

#include <nlohmann/json.hpp>

namespace pawkeep::hotel {
namespace {

constexpr const char* kStoreName = "dunholm";
constexpr const char* kRecordKey = "myObj";

/// A field that is no whole number counts as missing.
std::optional<int> wholeNumber(const nlohmann::json& record, const char* field) {
    const auto found = record.find(field);
    if (found == record.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    const auto value = found->get<std::int64_t>();
    // Checked in 64 bits before the cast, so a value such as 3000000000 counts as missing instead
    // of being cut to fit.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

HotelStore& HotelStore::instance() {
    return runtime().services().obtain<HotelStore>();
}

HotelStore::HotelStore() : store_(runtime().stores().open(kStoreName)) {}

HotelRecord HotelStore::read() const {
    const nlohmann::json* stored = store_.getRecord(kRecordKey);
    if (stored == nullptr) {
        return {};
    }
    const auto lv = wholeNumber(*stored, "lv");
    const auto goldNum = wholeNumber(*stored, "goldNum");
    const auto fenshu = wholeNumber(*stored, "fenshu");
    // A level below the first would lead outside the level tables.
    if (!lv || !goldNum || !fenshu || *lv < 1) {
        return {};
    }
    return {*lv, *goldNum, *fenshu};
}

HotelRecord HotelStore::getShareObj() {
    const HotelRecord record = read();
    // A level of kLevelCount + 1 passes read but not this check, so finishing the last level also
    // resets coins and score.
    if (record.lv <= kLevelCount) {
        return record;
    }
    save({});
    return {};
}

void HotelStore::save(const HotelRecord& record) {
    store_.setRecord(kRecordKey,
                     {{"lv", record.lv}, {"goldNum", record.goldNum}, {"fenshu", record.fenshu}});
    store_.flush();
}

// Goes through read, not getShareObj, so coins and score survive even when the stored level lies
// past the last. A level below 1 would make the next read discard them.
void HotelStore::saveLevel(int lv) {
    HotelRecord record = read();
    record.lv = lv;
    save(record);
}

} // namespace pawkeep::hotel
