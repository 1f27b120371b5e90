/*
 * Makes a token when first asked, then returns the same one.
 */
#include "runtime/owner.h"

namespace pawkeep {

const std::shared_ptr<void>& Owner::made(std::shared_ptr<void>& token) {
    if (!token) {
        token = std::make_shared<char>();
    }
    return token;
}

} // namespace pawkeep
