# The whole set-up: `make run` plays the game, `make test` runs every test,
# `make package` builds the Debian package in build/package.
JOBS ?= $(shell nproc)

.PHONY: run test bench package screenshots deps build clean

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
	cmake --build build/release -j $(JOBS) --target vornhelm_bench
	build/release/bench/vornhelm_bench

# Every page and dialog as PNG files in build/screenshots: at 100 %, at 150 % scaling, and with
# a team name of 60 characters.
screenshots: deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS) --target vornhelm_screenshots
	build/release/tools/screenshots/vornhelm_screenshots --out build/screenshots
	build/release/tools/screenshots/vornhelm_screenshots --out build/screenshots/scale150 \
		--scale 1.5
	build/release/tools/screenshots/vornhelm_screenshots --out build/screenshots/longname \
		--teamname "The Northern Vornhelm Paintball Club and Marker League of 99"

# Only the game is built (cpack then just installs it): the package holds nothing else.
package: deps
	cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DVORNHELM_TESTS=OFF \
		-DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
	cmake --build build/package -j $(JOBS) --target vornhelm
	cd build/package && cpack -G DEB

clean:
	rm -rf build
