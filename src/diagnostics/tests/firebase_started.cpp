// Kept apart: the analytics wrapper's header and the ad layer's each have a record of an impression by the same name.
#include "diagnostics/tests/build_facts.hpp"
#include "framework/analytics/firebase_wrapper.hpp"

namespace Norvale::BuildFacts {

bool FirebaseAnalyticsStarted() {
    return FirebaseWrapper::firebase_initialized;
}

}  // namespace Norvale::BuildFacts
