# The two everyday commands: `make play` and `make test`. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(SANITIZE),1)
  BUILD_DIR := build-sanitize
  override CMAKE_FLAGS += -DVELMORA_SANITIZE=ON
endif
ifeq ($(TSAN),1)
  BUILD_DIR := build-tsan
  override CMAKE_FLAGS += -DVELMORA_TSAN=ON
endif
BUILD_TYPE ?= RelWithDebInfo

.PHONY: deps configure build play test bench fuzz clean

deps:
	@WITH_SANITIZERS=$(if $(filter 1,$(SANITIZE) $(TSAN)),1,0) tools/deps.sh

# clang: GCC 12 (Debian 12's) mishandles temporaries in co_await operands, which the game's routines are made of.
CXX_COMPILER ?= clang++

CONFIGURE_LINE = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) \
  $(CMAKE_FLAGS)
# cmake runs when the build folder is new or the configure line changed; after that ninja reruns it itself
# when a CMakeLists.txt changes or a source file comes or goes.
configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ] || [ "$$(cat $(BUILD_DIR)/configure-line 2>/dev/null)" != '$(CONFIGURE_LINE)' ]; then \
	  $(CONFIGURE_LINE) >/dev/null && echo '$(CONFIGURE_LINE)' >$(BUILD_DIR)/configure-line; fi

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	$(BUILD_DIR)/velmora --build development $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	@WITH_BENCH=1 tools/deps.sh
	@rm -f $(BUILD_DIR)/bench-goals.txt
	VELMORA_BENCH_GOALS=$(CURDIR)/$(BUILD_DIR)/bench-goals.txt VELMORA_ASSETS=$(CURDIR)/Assets $(BUILD_DIR)/velmora_bench $(ARGS)
	VELMORA_BENCH_GOALS=$(CURDIR)/$(BUILD_DIR)/bench-goals.txt sh Bench/MemoryRun.sh $(BUILD_DIR)/velmora
	VELMORA_BENCH_GOALS=$(CURDIR)/$(BUILD_DIR)/bench-goals.txt sh Bench/WindowRun.sh $(BUILD_DIR)/velmora
	@sh Bench/GoalTable.sh $(BUILD_DIR)/bench-goals.txt

# Builds the fuzz targets (clang, libFuzzer) and runs each for FUZZ_SECONDS.
FUZZ_SECONDS ?= 20
fuzz:
	@WITH_FUZZ=1 tools/deps.sh
	tools/fuzz/run.sh $(FUZZ_SECONDS)

clean:
	rm -rf build build-sanitize build-tsan build-fuzz
