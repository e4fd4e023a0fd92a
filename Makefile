# The two commands a newcomer needs: `make test` and `make run`.
BUILD_DIR   ?= build
PROGRAM_DIR ?= $(HOME)/VorlanDispatcher
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build test run bench fuzz sanitize clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The program keeps its data beside its executable, so it is installed into a
# folder of its own that no rebuild or clean touches.
run: build
	@mkdir -p "$(PROGRAM_DIR)"
	@install -m 755 $(BUILD_DIR)/vorlan-dispatcher "$(PROGRAM_DIR)/vorlan-dispatcher"
	@# The state list comes with the program; an office's own list is kept.
	@[ -e "$(PROGRAM_DIR)/StatesList.txt" ] || install -m 644 data/StatesList.txt "$(PROGRAM_DIR)/StatesList.txt"
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so the program was not started."; \
	  echo "It is installed in $(PROGRAM_DIR). Start it from a desktop session: run  make run  there,"; \
	  echo "or  \"$(PROGRAM_DIR)/vorlan-dispatcher\"  (over ssh, log in with  ssh -X  first)."; \
	  echo "To check only that it starts, without seeing it: scripts/smoke-run $(BUILD_DIR)"; \
	else \
	  "$(PROGRAM_DIR)/vorlan-dispatcher"; \
	fi

bench: build
	$(BUILD_DIR)/dispatcher_bench

# The libFuzzer targets (fuzz/*Fuzz.cpp) need clang with its libFuzzer, which
# only this target installs; they are built apart, in build-fuzz, with the
# address sanitizer. Their seed corpora run in `make test` as well.
FUZZ_DIR ?= build-fuzz
fuzz:
	@scripts/install-deps --fuzz
	@probe=$$(mktemp -d) && \
	echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
	  > $$probe/probe.cpp && \
	if ! clang++ -fsanitize=fuzzer,address $$probe/probe.cpp -o $$probe/probe >/dev/null 2>&1; then \
	  rm -rf $$probe; \
	  echo "make fuzz: clang++ cannot build a libFuzzer program (-fsanitize=fuzzer) here"; \
	  exit 1; \
	fi; \
	rm -rf $$probe; \
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DDISPATCHER_FUZZ=ON -DDISPATCHER_TESTS=OFF \
	  -DDISPATCHER_BENCH=OFF >/dev/null && \
	cmake --build $(FUZZ_DIR) -j $(JOBS) && \
	echo "Fuzz targets in $(FUZZ_DIR): $$(cd fuzz && ls *Fuzz.cpp | sed 's/\.cpp$$//' | tr '\n' ' ')" && \
	echo "Run one with a scratch corpus seeded from its own, e.g." && \
	echo "  mkdir -p $(FUZZ_DIR)/corpus/SlipRecord && $(FUZZ_DIR)/SlipRecordFuzz $(FUZZ_DIR)/corpus/SlipRecord fuzz/corpus/SlipRecord -max_total_time=60"

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, built
# apart with clang in build-sanitize (clang is installed by this target only).
# Any report, a leak among them, fails its test; a report aborts the process,
# so a test that runs children (tests/crash) sees it as a crash.
SANITIZE_DIR ?= build-sanitize
sanitize:
	@scripts/install-deps --sanitize
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DDISPATCHER_SANITIZE=ON -DDISPATCHER_BENCH=OFF >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=abort_on_error=1:halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1 \
	  UBSAN_OPTIONS=abort_on_error=1:halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
