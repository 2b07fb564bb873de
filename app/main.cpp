#include <iostream>

#include "CommandLine.h"
#include "Kalvex.h"
#include "KalvexResources.h"
#include "WinApp.h"

int main(int argc, char** argv) {
    const std::optional<std::filesystem::path> journal = CCommandLine::Parse(argc, argv);
    if (!journal) {
        std::cerr << CCommandLine::Usage(argc > 0 ? argv[0] : nullptr);
        return CCommandLine::kUsageStatus;
    }
    theApp.OpenJournalAtStart(*journal);
    SetResourceTable(KalvexResources());
    return AfxWinMain(argc, argv);
}
