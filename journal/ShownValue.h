#pragma once

// The number that the laboratory window's field shows for `value`: its text, written with the
// fields' 15 significant digits, read back. The journal records its readings so, so that 570 ms
// read as 0.57 s are the double nearest to 0.57, which its file then writes as "0.57" (the
// shortest text that reads back to the same double), and equal settings stay equal doubles.
// Pure: any thread.
double ShownValue(double value);
