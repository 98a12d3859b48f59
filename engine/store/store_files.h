#pragma once
// File steps the preference store needs: the key file, atomic replacement, moving damaged files aside.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/pref_seal.h"

enum class KeyFileState { Ok, Missing, WrongSize, Unreadable };

struct KeyFileRead {
    KeyFileState state = KeyFileState::Missing;
    std::optional<SealKey> key;  ///< set when state is Ok
    std::string detail;          ///< what was wrong, for the log
};

/// Reads a key file. With `mayNarrow`, a plain file of ours (not a link) readable by others is narrowed to
/// mode 0600 (with a log line); otherwise such a file is only reported.
KeyFileRead ReadKeyFile(const std::string& path, bool mayNarrow);

/// Creates a new file that must not exist yet (never following a link), writes it, fsyncs it and its folder.
/// Empty string on success; a file it could not finish is removed again.
std::string CreateFileExclusively(const std::string& path, std::span<const uint8_t> bytes, unsigned mode);

/// Replaces `path` atomically: a temporary file beside it with `mode`, written, fsynced, renamed over
/// `path`, then the folder fsynced. Returns an empty string on success, else why not.
std::string WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, unsigned mode);

/// Copies a file to a new name with mode 0600 and fsyncs it. Empty string on success.
std::string CopyFilePrivately(const std::string& from, const std::string& to);

/// fsyncs the folder that holds `path`, so a rename or a new name in it survives a power cut.
void SyncParentFolder(const std::string& path);

/// The folder part of a path ("." when there is none).
std::string ParentFolder(const std::string& path);

bool FileExists(const std::string& path);

/// ".WORD-YYYYMMDD-HHMMSS" (UTC), with "-2", "-3"... added until no path + suffix exists yet.
std::string FreeAsideSuffix(std::string_view word, std::span<const std::string> paths);
/// FreeAsideSuffix("damaged", paths).
std::string FreeDamagedSuffix(std::span<const std::string> paths);
