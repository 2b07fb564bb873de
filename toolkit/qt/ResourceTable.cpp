#include "ResourceTable.h"

#include <algorithm>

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

const IconResource* FindIcon(const ResourceTable& table, int id) {
    const auto found = std::find_if(table.icons.begin(), table.icons.end(),
                                    [id](const IconResource& icon) { return icon.id == id; });
    return found == table.icons.end() ? nullptr : &*found;
}
