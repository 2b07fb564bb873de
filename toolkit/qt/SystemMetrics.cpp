#include "SystemMetrics.h"

#include "Messages.h"

namespace {

constexpr int kIconSize = 32;  // pixels

}  // namespace

int GetSystemMetrics(int index) {
    return index == SM_CXICON || index == SM_CYICON ? kIconSize : 0;
}
