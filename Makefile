# `make run` and `make test` do all set-up on a fresh Debian 12 machine.
.PHONY: all deps build run test bench release release-bench deb format clean

all: build

deps:
	@tools/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev

run: build
	./build/dev/tessaline/app/tessaline

test: deps
	cmake --preset asan
	cmake --build --preset asan
	QT_QPA_PLATFORM=offscreen ctest --preset asan
	$(MAKE) deb

# The Debian package of both programs, built optimised and checked: its contents, the desktop
# entries, the AppStream metainfo and lintian.
deb: deps
	cmake --preset package
	cmake --build --preset package
	cd build/package && rm -f tessaline_*.deb && cpack -G DEB
	tools/check-package.sh build/package/tessaline_*.deb

release: deps
	cmake --preset release
	cmake --build --preset release

# Each benchmark prints PASS or FAIL for its goals; make fails when any goal is missed.
bench: release-bench
	@status=0; \
	for b in picture_load_bench folder_list_bench scan_bench sort_view_bench; do \
		./build/release/bench/$$b || status=1; \
	done; \
	exit $$status

release-bench: deps
	cmake --preset release -DTESSALINE_BUILD_BENCHMARKS=ON
	cmake --build --preset release

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
