#pragma once
// The never-sleep handler of the SDL back end (Screen::InstallNeverSleepHandler).

void SdlNeverSleep(bool neverSleep);
