/*
 * Fetches the salons' shared state from the runtime's services.
 */
#include "webgame/data_vo.h"

#include "runtime/runtime.h"

namespace pawkeep {

DataVo& DataVo::getInstance() {
    return runtime().services().obtain<DataVo>();
}

} // namespace pawkeep
