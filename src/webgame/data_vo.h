#pragma once

#include <map>
#include <string>

namespace pawkeep {

/// What the running salon shares between its steps, for the application's run. Never stored.
struct DataVo {
    /// The pet of the running salon; every pet clip of the salons shows the frame of this number.
    int petNo = 3;
    /// The kit's choice table: dress part "p1", "p2" or "p3" to the frame of the worn item, where
    /// 1 means nothing worn.
    std::map<std::string, int> data;

    static DataVo& getInstance();
};

} // namespace pawkeep
