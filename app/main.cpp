#include "KalvexResources.h"
#include "toolkit/WinApp.h"

int main(int argc, char** argv) {
    SetResourceTable(KalvexResources());
    return AfxWinMain(argc, argv);
}
