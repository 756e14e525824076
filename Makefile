# The whole set-up: `make run` plays the game, `make test` runs every test.
JOBS ?= $(shell nproc)

.PHONY: run test bench deps build clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target vornhelm

run: build
	build/release/ui/vornhelm

test: deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVORNHELM_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS)

clean:
	rm -rf build
