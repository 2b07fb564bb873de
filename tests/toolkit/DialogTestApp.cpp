#include "QtTestEnvironment.h"
#include "TestDialog.h"

namespace {

[[maybe_unused]] const bool g_environment = AddQtTestEnvironment(&TestResources());

}  // namespace
