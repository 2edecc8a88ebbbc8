#pragma once
// The child side of the crash test: a game on a real data folder (the desktop file store and the
// SQLite settings store, as the desktop app wires them) that starts, then carries out the save
// plan from operation `resume` + 1 on, as fast as it can, until it is killed. It reports to the
// checker over a pipe: 'S' once the game has started (its start-up writes are done), then 'C'
// and the operation's number after each operation has returned (its write is on disk).

#include <cstdint>
#include <filesystem>

namespace cc::crashtest {

// A report is one tag byte and a little-endian operation number: small enough that a pipe write
// of it is never split, so a kill leaves only whole reports behind.
inline constexpr std::size_t kReportSize = 9;
inline constexpr char kStarted = 'S';
inline constexpr char kCommitted = 'C';

// Runs until killed; returns only on a failure (a save that logged a problem), with exit status 3.
int runChild(const std::filesystem::path& folder, std::uint64_t resume, int reportFd);

}  // namespace cc::crashtest
