#pragma once

#include "runtime/storage/store.h"

namespace pawkeep::hotel {

/// The hotel's progress: the level to play, the coins and the score.
struct HotelRecord {
    int lv = 1;
    int goldNum = 0;
    int fenshu = 0;
};

/// The record `myObj` of the store "dunholm". The hotel keeps a copy while it runs and writes it
/// back, at once, whenever it changes. The bar and the screen share the run's one.
class HotelStore {
public:
    static HotelStore& instance();

    HotelStore();

    /// The record as it stands. A missing or damaged one reads as the first level with nothing
    /// earned; its level may lie one past the last.
    HotelRecord read() const;
    /// The same, but a level past the last starts the hotel over, in the store too.
    HotelRecord getShareObj();
    /// Writes the record and flushes the store, so that a game that is killed keeps its progress.
    void save(const HotelRecord& record);
    /// Only the level changes.
    void saveLevel(int lv);

private:
    Store& store_;
};

} // namespace pawkeep::hotel
