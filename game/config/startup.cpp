/*
 * Builds the configuration of a run in a fixed order: settings, tuning, weapon tuning, then the
 * stage, ending at the first step that fails. Settings and tuning travel back in the result, while
 * the weapon tuning is installed globally as a side effect.
 */
#include "game/config/startup.h"

#include "game/config/weapon_tuning.h"

std::optional<StartupConfig> LoadStartupConfig(const AppOptions& options, std::string& error) {
    StartupConfig config;
    std::optional<Settings> settings = Settings::Load(Settings::ShippedPath(), options.settingsFile, error);
    if (!settings) return std::nullopt;
    config.settings = std::move(*settings);

    std::optional<Tuning> tuning = Tuning::Load(Tuning::ShippedPath(), error);
    if (!tuning) return std::nullopt;
    config.tuning = std::move(*tuning);

    // Checked here like the other two: a bad field stops the start, never falls back to built-in numbers.
    if (!WeaponTuning::LoadShipped(error)) return std::nullopt;

    // Without --stage the field stays empty; 0 or 6 is refused before anything is copied.
    if (options.stage) {
        if (*options.stage < 1 || *options.stage > 5) {
            error = "--stage " + std::to_string(*options.stage) + ": expected a stage from 1 to 5";
            return std::nullopt;
        }
        config.stage = options.stage;
    }
    config.loadout = options.loadout;
    return config;
}
