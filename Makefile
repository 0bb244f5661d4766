# The two commands of a fresh machine: `make run` and `make test`.
.PHONY: run test test-slow test-all bench build-program build-release build-debug clean

WERROR := $(if $(CI),-DNIVORA_WERROR=ON,)
JOBS ?= $(shell nproc)

# The program alone, optimised.
build-program:
	@scripts/bootstrap
	@cmake --preset release $(WERROR) >/dev/null
	@cmake --build --preset release -j $(JOBS) --target nivora

# Everything optimised: the program, the batch tool, the tests and the benchmarks.
build-release:
	@scripts/bootstrap
	@cmake --preset release $(WERROR) >/dev/null
	@cmake --build --preset release -j $(JOBS)

build-debug:
	@scripts/bootstrap
	@cmake --preset debug $(WERROR) >/dev/null
	@cmake --build --preset debug -j $(JOBS)

run: build-program
	./build/release/nivora

# Default run: everything but the sweeps over the shared puzzle collections.
test: build-debug
	@cd build/debug && QT_QPA_PLATFORM=offscreen ctest -j $(JOBS) --output-on-failure -LE slow

# The sweeps over ../shared/data (skipped where that folder is absent).
test-slow: build-release
	@cd build/release && QT_QPA_PLATFORM=offscreen ctest -j $(JOBS) --output-on-failure -L slow

test-all: test test-slow

bench: build-release
	@for b in build/release/bench/bench_*; do $$b; done

clean:
	rm -rf build
