#include "ResourceTable.h"

namespace {

// Written once at start-up, before any window or worker exists; read on the user-interface
// thread afterwards.
ResourceTable& InstalledTable() {
    static ResourceTable table{};
    return table;
}

}  // namespace

void SetResourceTable(const ResourceTable& table) {
    InstalledTable() = table;
}

const ResourceTable& GetResourceTable() {
    return InstalledTable();
}
