/*
 * Holds the one shared set of hooks, built at first use and emptied in place.
 */
#include "framework/core/service_hooks.hpp"

namespace Norvale {

ServiceHooks& ServiceHooks::Get() {
    static ServiceHooks hooks;
    return hooks;
}

void ServiceHooks::Reset() {
    Get() = ServiceHooks();
}

}  // namespace Norvale
