#pragma once

#include <functional>
#include <string_view>

#include "Journal.h"

// A journal made from any bytes as a student makes one in the laboratory, over the whole range of
// what the window can tell it: each byte picks an action and the bytes after it its values. Runs
// with any cargo, pulley step and slider position, any height the h field takes (its bounds, the
// numbers next to them, subnormal ones, refused entries) and elapsed times from 0 to the
// stopwatch's end; START and STOP in any order, "New experiment" and cargo boxes during a run or
// between runs, so that every reason comes about; notes of any bytes; deletions, the time source,
// clearing; and the rows renumbered as a file may number them, up to the last run number, so
// that the journal reaches its bounds. The bytes run out as zeros. `afterEach` sees the journal
// after each action, and ends the making when it returns false.
void MakeJournalFromBytes(std::string_view bytes,
                          const std::function<bool(const CJournal&)>& afterEach);
