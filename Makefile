# The two everyday commands: `make play` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(SANITIZE),1)
  BUILD_DIR := build-sanitize
  CMAKE_FLAGS += -DVELMORA_SANITIZE=ON
endif
BUILD_TYPE ?= RelWithDebInfo

.PHONY: deps configure build play test bench fuzz clean

deps:
	@tools/deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	$(BUILD_DIR)/velmora --build development $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	$(BUILD_DIR)/velmora_bench $(ARGS)

# Builds the fuzz targets (clang, libFuzzer) and runs each for FUZZ_SECONDS.
FUZZ_SECONDS ?= 20
fuzz:
	@WITH_FUZZ=1 tools/deps.sh
	tools/fuzz/run.sh $(FUZZ_SECONDS)

clean:
	rm -rf build build-sanitize build-fuzz
