/*
 * Reads and writes text defaults in whichever store storeName() picks at the time of the call,
 * flushing each write before the change listener runs.
 */
#include "standin/sample_application_services.h"

#include "runtime/runtime.h"
#include "runtime/storage/stores.h"

namespace pawkeep::standin {

std::optional<std::string> SampleApplicationServices::defaultsText(const std::string& key) const {
    return runtime().stores().open(storeName()).getText(key);
}

void SampleApplicationServices::setDefaultsText(const std::string& key, const std::string& value) {
    Store& store = runtime().stores().open(storeName());
    store.setText(key, value);
    store.flush();
    onChange_();
}

} // namespace pawkeep::standin
