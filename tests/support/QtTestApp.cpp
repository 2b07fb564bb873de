#include "QtTestEnvironment.h"

namespace {

[[maybe_unused]] const bool g_environment = AddQtTestEnvironment(nullptr);

}  // namespace
