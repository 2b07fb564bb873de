#include "KalvexResources.h"
#include "QtTestEnvironment.h"

namespace {

// Initialising this constant registers the environment before the tests run.
[[maybe_unused]] const bool g_environment = AddQtTestEnvironment(&KalvexResources());

}  // namespace
