#pragma once

#include <string_view>

namespace zumlet {

class DrawList;

/// Milliseconds of a steady clock, and of processor time used by all threads.
double wallMilliseconds();
double processorMilliseconds();

/// A line of /proc/self/status: "VmRSS" is the resident memory, "VmHWM" its peak.
double mebibytesOf(std::string_view field);
void forgetPeakMemory();

/// What `malloc` has handed out, to the game and the driver alike. A leak shows here first.
double allocatedMebibytes();

/// How many times over a frame paints its viewport: what a software renderer pays for, whatever the machine's load.
double screensPainted(const DrawList& list);

}  // namespace zumlet
