#pragma once
// The pilot's coin book: around each of its presses it notes the balance, and once the press has acted
// it logs what changed and why, "Autopilot coins: buy -5000". Adding up these lines from the start
// balance gives the saved balance, which is how a long unattended career is checked.
#include <string>

class PilotCoinLog {
  public:
    /// The balance before a press whose effect is `source` ("results", "buy", "ship", ...).
    void Begin(std::string source);
    /// After the press has acted: logs the change (none logged when nothing changed).
    void End();
    bool pending() const { return pending_; }

  private:
    std::string source_;
    long long before_ = 0;
    bool pending_ = false;
};
