/*
 * Turns GamesServiceRecords into JSON text and back, and guards the file that holds it. Load
 * checks what sits at the path, reads it under a size cap and hands the text to Parse; a parse
 * failure goes to MoveAside, which renames the file so that the next Save starts a new one. Where
 * the file has to stay, writable_ is cleared, nothing sets it again, and Save then refuses. Load
 * therefore has to run before the first Save, or Save would replace whatever is there.
 */
#include "game/services/games_service_leaderboard_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/safe_file.h"
#include "engine/platform/services.h"

namespace {

constexpr int kFormat = 1;

// Throws nlohmann::json::exception (or std::runtime_error) on anything that is not our layout.
GamesServiceRecords Parse(const std::string& text) {
    const nlohmann::json root = nlohmann::json::parse(text);
    if (!root.is_object()) throw std::runtime_error("not an object");
    // A missing "format" reads as 0, which differs from kFormat, so text without a version is
    // rejected too.
    if (root.value("format", 0) != kFormat) throw std::runtime_error("unknown format");
    if (!root.at("leaderboards").is_object()) throw std::runtime_error("leaderboards is not an object");
    if (root.contains("achievements") && !root.at("achievements").is_object())
        throw std::runtime_error("achievements is not an object");
    GamesServiceRecords records;
    for (const auto& [board, players] : root.at("leaderboards").items()) {
        if (!players.is_object()) throw std::runtime_error("leaderboard '" + board + "' is not an object");
        for (const auto& [player, score] : players.items()) {
            // 1200 passes, while 1200.0 parses as a floating-point number and makes the whole file
            // count as damaged.
            if (!score.is_number_integer())
                throw std::runtime_error("score of '" + player + "' is not a whole number");
            records.leaderboards[board][player] = score.get<int64_t>();
        }
    }
    if (root.contains("achievements")) {
        for (const auto& [id, progress] : root.at("achievements").items()) {
            if (!progress.is_number() || !std::isfinite(progress.get<double>()))
                throw std::runtime_error("progress of '" + id + "' is not a number");
            records.achievements[id] = progress.get<double>();
        }
    }
    return records;
}

std::string Serialise(const GamesServiceRecords& records) {
    // Both objects are created even when empty, since Parse rejects text without a "leaderboards"
    // object. A board with no players adds nothing below, so it is gone after the next load.
    nlohmann::json root = {{"format", kFormat},
                           {"leaderboards", nlohmann::json::object()},
                           {"achievements", nlohmann::json::object()}};
    for (const auto& [board, players] : records.leaderboards)
        for (const auto& [player, score] : players) root["leaderboards"][board][player] = score;
    for (const auto& [id, progress] : records.achievements) root["achievements"][id] = progress;
    return root.dump(2) + "\n";
}

bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    // write may take fewer bytes than asked: with 500 left and 300 written, the next pass starts
    // 300 further on with 200 left. An interrupted call is repeated from the same place.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is recorded in the folder, so the folder needs its own fsync for the new name to
// survive a power cut. An empty path stands for the current folder.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string Timestamp() {
    const std::tm now = Platform::Clock().LocalNow();
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &now);
    return text;
}

}  // namespace

GamesServiceRecords LeaderboardFile::Load() {
    // A link or a FIFO in its place is never read or written through; a file over the cap is not ours
    // to replace. Either way the records stay as they are and the leaderboard is not kept this run.
    const FileProblem problem = InspectPath(path_);
    if (problem == FileProblem::Link || problem == FileProblem::NotRegular) {
        writable_ = false;
        LogWarning("Leaderboard file {} {}; the leaderboard is not kept this run", path_,
                   DescribeProblem(problem));
        return {};
    }
    std::string text;
    const ReadResult read = ReadRegularFile(path_, kMaxFileBytes, text);
    // writable_ stays true here, so the first Save can create the file.
    if (read.problem == FileProblem::Missing) return {};  // no records yet
    if (!read.Ok()) {
        writable_ = false;
        LogWarning("Leaderboard file {}; the leaderboard is not kept this run", read.error);
        return {};
    }
    try {
        return Parse(text);
    } catch (const std::exception& e) {
        MoveAside(e.what());
        return {};
    }
}

void LeaderboardFile::MoveAside(const std::string& reason) {
    const std::string base = path_ + ".damaged-" + Timestamp();
    std::string aside = base;
    std::error_code ec;
    // The timestamp resolves only to seconds, so a name already taken gets "-1", then "-2"; rename
    // would otherwise replace the earlier damaged copy.
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        writable_ = false;
        LogWarning(
            "Leaderboard file {} is damaged ({}) and could not be moved aside ({}); leaving it untouched",
            path_, reason, ec.message());
        return;
    }
    SyncFolder(std::filesystem::path(path_).parent_path());
    LogWarning("Leaderboard file {} is damaged ({}); moved to {}, starting empty", path_, reason, aside);
}

bool LeaderboardFile::Save(const GamesServiceRecords& records) {
    if (!writable_) {
        LogWarning("Leaderboard file {} not written: what is in its place is left as it is", path_);
        return false;
    }
    const std::filesystem::path target(path_);
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    // A fresh name made exclusively: a link or a file someone left at a fixed name is never written through.
    std::string temp = path_ + ".tmp-XXXXXX";
    // mkostemp fills in the X's inside temp itself, so the rename and unlink below use the real
    // name. It lies beside the target because rename cannot cross file systems.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        LogWarning("Leaderboard file {} not written: {}", temp, std::strerror(errno));
        return false;
    }
    // The data is synced before the rename; otherwise a crash could leave the final name on an
    // incomplete file.
    const bool written = WriteAll(fd, Serialise(records)) && ::fsync(fd) == 0;
    // Saved before close can overwrite it. If the write succeeded, errno below still belongs to
    // the close or rename that failed, as the test stops at the first failure.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path_.c_str()) != 0) {
        LogWarning("Leaderboard file {} not written: {}", path_, std::strerror(written ? errno : writeError));
        ::unlink(temp.c_str());
        return false;
    }
    // The new records are already in place, so a failed folder sync only warns.
    if (!SyncFolder(target.parent_path())) LogWarning("Leaderboard folder of {} could not be synced", path_);
    return true;
}
