#pragma once

// For tests of the laboratory, which start it many times in one process: ends any run and puts
// the apparatus and the stopwatch back in their state at program start, as CDevice's
// constructor leaves the apparatus (no layout). User-interface thread, without the drawing lock;
// no dialog may be open.
void ResetLaboratory();
