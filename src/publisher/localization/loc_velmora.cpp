#include "publisher/localization/loc_velmora.h"

#include "runtime/runtime.h"
#include "runtime/trace.h"

namespace pawkeep {

LocalizationOrv::LocalizationOrv(int /*flagColumnNum*/, MenuAlignment /*alignment*/) {
    trace("[LocalizationOrv v1.73]");
}

LocVELMORA::LocVELMORA() {
    loadLanguages("LocVELMORA_");
}

LocVELMORA& LocVELMORA::INS() {
    return runtime().services().obtain<LocVELMORA>();
}

} // namespace pawkeep
