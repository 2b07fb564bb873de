#pragma once

// The laboratory's resources: the main dialog (IDD_KALVEX_DIALOG) and the About box
// (IDD_ABOUTBOX) with every control in template order, the system-menu string (IDS_ABOUTBOX),
// the program's icon (IDR_MAINFRAME) with its scalable drawing, the version record and the
// program's desktop id. The program hands the table to the toolkit once at start-up
// (SetResourceTable).
//
// The table is constant data with static storage: safe to read from any thread.

#include "ResourceTable.h"

const ResourceTable& KalvexResources();
