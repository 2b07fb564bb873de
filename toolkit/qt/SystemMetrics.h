#pragma once

// System metrics.
//
// Implements: GetSystemMetrics for the icon size (SM_CXICON, SM_CYICON: 32 pixels, the size of
// every icon's large image); every other index gives 0. Any thread.

int GetSystemMetrics(int index);
