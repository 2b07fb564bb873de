#pragma once

// Loading from the installed resource table (SetResourceTable).
//
// Implements: LoadIcon, LoadString and FindDialogTemplate. User-interface thread only; the icon
// images they hand out may be drawn from any thread.

#include <string>

#include "DC.h"
#include "Messages.h"
#include "ResourceTable.h"

// The icon `id`, or nullptr when the table has none. The images are built at the first load and
// live until the program ends, so the handle stays valid for good.
HICON LoadIcon(UINT id);

// The string `id` in the user's language where it has a translation; empty when the table has
// none.
std::string LoadString(UINT id);

// The dialog template `id`, or nullptr.
const DialogTemplate* FindDialogTemplate(UINT id);
