#pragma once
// One reset of everything a test can leave behind in the process: the world (objects, routines,
// delayed calls, tweens), the scene registry, every manager's static Instance and the game's run-wide
// battle state. Every fixture calls it before and after its test, and the test binaries' main calls
// it around every test as well, so a binary passes as one process exactly as it does test by test.
void ResetEveryStatic();
