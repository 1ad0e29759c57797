# Two entry points: `make run` (install, build, play) and `make test` (install, build, every test).
BUILD ?= build
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: run test deps build build-asan bench sounds clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/kitchenrush $(ARGS)

# Tests run twice: optimised, and again under ASan+UBSan (coroutine lifetimes).
test: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKR_SANITIZE=ON -DKR_BENCH=OFF
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/krbench

# Rewrites every clip in resources/sounds from the recipes in tools/soundgen.
sounds: build
	./$(BUILD)/krsoundgen resources/sounds

clean:
	rm -rf $(BUILD) $(BUILD)-asan
