#pragma once
// The game's process-wide state in one place: every manager's static Instance and what a run keeps
// between scenes (the battle's outcome, its statistics, the stand-in values used without managers).
// Clearing it lets many worlds be built and torn down in one process without a pointer to a
// destroyed manager surviving (a manager that never woke never runs the OnDestroy that clears it).

/// Sets every static Instance to empty and the run-wide battle state to its start values.
void ResetGameStatics();
