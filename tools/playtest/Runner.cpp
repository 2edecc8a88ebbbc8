/*
 * Spreads the games of all jobs over worker threads and gathers their results. One counter numbers
 * every game of every job; a worker takes a number, turns it into a job and a game index, derives
 * the seed and stores the result of playLevel in that game's own slot.
 */
#include "Runner.h"

#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <thread>

namespace cc::playtest {

std::uint64_t playoutSeed(std::uint64_t base, int level, int index) {
    // Level and index fill separate halves of the word, so two games of a run differ before the
    // bits are mixed.
    std::uint64_t z = base * 0x9E3779B97F4A7C15ull ^ (static_cast<std::uint64_t>(level) << 32) ^ static_cast<std::uint64_t>(index);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // Setting the lowest bit keeps the seed from being zero.
    return (z ^ (z >> 31)) | 1;
}

std::vector<std::vector<PlayoutResult>> runPlayouts(const std::vector<LevelJob>& jobs, const RunSettings& settings,
                                                    const std::shared_ptr<ResourceStore>& resources) {
    const std::size_t perJob = static_cast<std::size_t>(settings.playouts);
    std::vector<std::vector<PlayoutResult>> results(jobs.size(), std::vector<PlayoutResult>(perJob));
    const std::size_t total = jobs.size() * perJob;
    std::atomic<std::size_t> next{0}, done{0};
    std::mutex progressLock;
    // Each level file is parsed once, by the first thread to reach one of its games (so the
    // parsing of many levels is spread over the threads too), then shared read-only.
    std::vector<std::shared_ptr<const ParsedLevel>> parsed(jobs.size());
    std::vector<std::once_flag> parsedOnce(jobs.size());
    auto work = [&] {
        for (;;) {
            const std::size_t k = next.fetch_add(1);
            // With no playouts total is 0, so this returns before the division by perJob.
            if (k >= total) return;
            // With 1000 games per job, k = 2345 is game 345 of job 2.
            const std::size_t job = k / perJob, index = k % perJob;
            const LevelJob& j = jobs[job];
            // Other threads that reach this job wait here until its parsed level is set.
            std::call_once(parsedOnce[job], [&] {
                parsed[job] = parseLevel(j.text, j.level);
                if (!parsed[job]->error.empty()) {
                    std::lock_guard<std::mutex> hold(progressLock);
                    std::cerr << parsed[job]->error << "\n";
                }
            });
            const auto began = std::chrono::steady_clock::now();
            const std::uint64_t seed = playoutSeed(settings.seed, j.level, static_cast<int>(index));
            results[job][index] = playLevel(*parsed[job], seed, j.options, resources);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            if (took > 2.0) {
                std::lock_guard<std::mutex> hold(progressLock);
                std::cerr << "level " << j.level << ": game " << index << " (seed " << seed << ") took " << took << " s, "
                          << results[job][index].frames << " frames\n";
            }
            // Each d is handed out once, so exactly one thread reports the total.
            const std::size_t d = done.fetch_add(1) + 1;
            if (settings.progress && (d % 500 == 0 || d == total)) {
                std::lock_guard<std::mutex> hold(progressLock);
                settings.progress(d, total);
            }
        }
    };
    std::vector<std::thread> threads;
    const int n = std::max(1, settings.threads);
    for (int t = 0; t < n; ++t) threads.emplace_back(work);
    // The workers use this function's locals by reference, so all must end before it returns.
    for (std::thread& t : threads) t.join();
    return results;
}

}  // namespace cc::playtest
