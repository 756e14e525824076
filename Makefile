# The whole set-up: `make run` plays the game, `make test` runs every test,
# `make package` builds the Debian package in build/package, `make lint` checks the formatting
# and runs clang-tidy. The builds are the presets of CMakePresets.json.
JOBS ?= $(shell nproc)

.PHONY: run test bench fuzz package screenshots deps build format lint clean

deps:
	scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	build/release/ui/vornhelm

test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target vornhelm_bench
	build/release/bench/vornhelm_bench

# The career decoder under libFuzzer for FUZZ_SECONDS (60), built with clang in build/fuzz.
fuzz:
	scripts/fuzz

# Every page and dialog as PNG files in build/screenshots: at 100 %, at 150 % scaling, with a
# team name of 60 characters, in the dark and the high-contrast looks, and at a 14 pt font.
screenshots: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target vornhelm_screenshots
	build/release/tools/screenshots/vornhelm_screenshots --out build/screenshots
	build/release/tools/screenshots/vornhelm_screenshots --out build/screenshots/scale150 \
		--scale 1.5
	build/release/tools/screenshots/vornhelm_screenshots --out build/screenshots/longname \
		--teamname "The Northern Vornhelm Paintball Club and Marker League of 99"
	build/release/tools/screenshots/vornhelm_screenshots --out build/screenshots/dark --look dark
	build/release/tools/screenshots/vornhelm_screenshots --out build/screenshots/highcontrast \
		--look highcontrast
	build/release/tools/screenshots/vornhelm_screenshots --out build/screenshots/font14 \
		--font-size 14

# Only the game is built (cpack then just installs it): the package holds nothing else.
# lintian, when installed, checks the package as Debian would; an error fails the target.
package: deps
	cmake --preset package
	cmake --build --preset package -j $(JOBS)
	rm -f build/package/*.deb
	cpack --preset package
	scripts/check-package build/package

# Every tracked C++ file as .clang-format lays it out: `make format` rewrites, the check only
# reports.
format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

# clang-tidy reads the test build's compile database and its generated sources, so that build
# comes first.
lint: deps
	scripts/check-format
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	JOBS=$(JOBS) scripts/tidy build/test

clean:
	rm -rf build
