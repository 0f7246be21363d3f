# Two entry points for a fresh Debian machine: `make run` and `make test`.
# Both install any missing Debian packages, configure into build/ and build.

PACKAGES := cmake g++ ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
	libsdl2-dev libbullet-dev librecast-dev libimgui-dev libglm-dev nlohmann-json3-dev \
	libcli11-dev libstb-dev libepoxy-dev libgl-dev libegl-dev libgl1-mesa-dri mesa-utils \
	fonts-dejavu-core xvfb xauth
BUILD_DIR := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

export MESA_SHADER_CACHE_DIR := $(CURDIR)/$(BUILD_DIR)/mesa-cache

.PHONY: run test build deps bench fuzz clean

run: build
	./$(BUILD_DIR)/vardune

test: build
	cd $(BUILD_DIR) && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 \
		ctest --output-on-failure -j $(JOBS)

build: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
		cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo; fi
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	@./tools/install-deps.sh $(PACKAGES)

bench: build
	./$(BUILD_DIR)/bench/vardune_bench

clean:
	rm -rf $(BUILD_DIR)
