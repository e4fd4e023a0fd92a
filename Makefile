# The two commands a newcomer needs: `make test` and `make run`.
BUILD_DIR   ?= build
PROGRAM_DIR ?= $(HOME)/VorlanDispatcher
JOBS        ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build test run bench clean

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
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display here: run it with  xvfb-run -a \"$(PROGRAM_DIR)/vorlan-dispatcher\""; \
	else \
	  "$(PROGRAM_DIR)/vorlan-dispatcher"; \
	fi

bench: build
	$(BUILD_DIR)/dispatcher_bench

clean:
	rm -rf $(BUILD_DIR)
