#include "KalvexResources.h"
#include "WinApp.h"

int main(int argc, char** argv) {
    SetResourceTable(KalvexResources());
    return AfxWinMain(argc, argv);
}
