# The two commands that matter: `make play` and `make test` (see README.md).
SHELL := /bin/bash
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps play test bench dev clean crashtest fuzz soak

deps:
	@tools/setup/install-deps.sh --check || tools/setup/install-deps.sh

# Builds the optimised game and opens its window (under Xvfb when there is no display).
play: deps
	cmake --preset release
	cmake --build --preset release --target cookie-cascade
	tools/setup/run-window.sh build/release/src/app/cookie-cascade $(ARGS)

# Builds everything with sanitizers and warnings as errors, then runs every test (the crash test
# of saving among them), then each fuzz target for a short while (a clang build of its own).
FUZZ_CI_SECONDS ?= 20
test: deps
	cmake --preset ci
	cmake --build --preset ci -j $(JOBS)
	set -o pipefail; ctest --preset ci -j $(JOBS) 2>&1 | tee build/ci/ctest-summary.txt
	cmake --preset fuzz
	cmake --build --preset fuzz --target fuzz_programs -j $(JOBS)
	fuzz/run.sh build/fuzz --time $(FUZZ_CI_SECONDS)
	@# The tests' own summary again, as the last word of the run.
	@grep -E "tests passed" build/ci/ctest-summary.txt

# Optimised benchmarks; figures go to build/release/bench/*.json as well as the terminal.
bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	bench/run-all.sh build/release

# Kills a saving game at 10,000 random instants; each kill must leave the last or the new save.
CRASH_KILLS ?= 10000
CRASH_SEED ?= 13
crashtest: deps
	cmake --preset ci
	cmake --build --preset ci --target cc_crashtest
	build/ci/tests/reliability/cc_crashtest --kills $(CRASH_KILLS) --seed $(CRASH_SEED)

# Every fuzz target (clang, libFuzzer, ASan, UBSan) for 10 million executions, each spread over
# FUZZ_JOBS processes; all targets side by side.
FUZZ_RUNS ?= 10000000
FUZZ_JOBS ?= 2
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz --target fuzz_programs -j $(JOBS)
	fuzz/run.sh build/fuzz --runs $(FUZZ_RUNS) --jobs $(FUZZ_JOBS)

# Plays every level (and the test level 999) with SOAK_SEEDS seeds each under ASan and UBSan,
# the playtest bot and an even draw of swaps taking turns, checking the board rules every frame
# and at every rest; prints progress, then each broken rule with the play that reproduces it.
SOAK_LEVELS ?= 1-500,999
SOAK_SEEDS ?= 8
soak: deps
	cmake --preset ci
	cmake --build --preset ci --target cc_soaktest
	build/ci/tests/reliability/cc_soaktest --levels $(SOAK_LEVELS) --seeds $(SOAK_SEEDS) --threads $(JOBS)

# Debug build with sanitizers, for working on the code.
dev: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev -j $(JOBS)

clean:
	rm -rf build
