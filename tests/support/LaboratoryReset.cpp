#include "LaboratoryReset.h"

#include <memory>

#include "Laboratory.h"

void ResetLaboratory() {
    StopAnimation();
    const CMutexLock lock(g_hMutex);
    // CDevice can be neither copied nor assigned; building it anew in its own storage is the one
    // way to get exactly the constructor's state back.
    std::destroy_at(&g_device);
    std::construct_at(&g_device);
    g_nElapsed = 0;
}
