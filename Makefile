# The targets behind the README's two commands (`./dev play`, `./dev test`): `play` builds and
# starts the game, `test` builds with the sanitizers and runs every test. Every target installs
# missing Debian packages first (scripts/bootstrap); `./dev` also installs make itself.
BUILD      ?= build/release
TEST_BUILD ?= build/test
CI_BUILD   ?= build/ci-release
GENERATOR  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS       ?= $(shell nproc)
ARGS       ?=
WEB_BUILD  ?= build/web
WEB_PORT   ?= 8000

.PHONY: play test build build-test bootstrap headless bench golden smoke clean web web-serve web-test balance

bootstrap:
	@scripts/bootstrap

# Only the game: the tests and benchmarks are built by their own targets.
build: bootstrap
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	@cmake --build $(BUILD) -j $(JOBS) --target cartguard

build-test: bootstrap
	@[ -f $(TEST_BUILD)/CMakeCache.txt ] || cmake -S . -B $(TEST_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DCARTGUARD_SANITIZE=ON
	@cmake --build $(TEST_BUILD) -j $(JOBS)

play: build
	$(BUILD)/cartguard $(ARGS)

test: build-test
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

headless: build
	$(BUILD)/cartguard --headless $(ARGS)

# The gallery's golden screenshot, which the render test compares against.
golden: build
	SDL_VIDEODRIVER=dummy $(BUILD)/cartguard --headless --scene Demo --seed 1 --data-dir $(BUILD)/golden-data \
		--screenshot tests/golden/gallery.png --at 1

# CI's second half: a release build with warnings as errors, and a short smoke run of it.
smoke: bootstrap
	@[ -f $(CI_BUILD)/CMakeCache.txt ] || cmake -S . -B $(CI_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DCARTGUARD_WERROR=ON
	@cmake --build $(CI_BUILD) -j $(JOBS)
	scripts/smoke $(CI_BUILD)/cartguard

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target cartguard_bench
	$(BUILD)/cartguard_bench

# The game as a web page in $(WEB_BUILD): index.html, cartguard.js, .wasm and .data. The first
# run installs Emscripten and builds the libraries from Debian's sources into build/web-deps
# (a few minutes, once); the sizes a player downloads are printed at the end.
web:
	@scripts/web/bootstrap
	@JOBS=$(JOBS) scripts/web/build-deps
	@[ -f $(WEB_BUILD)/CMakeCache.txt ] || emcmake cmake -S . -B $(WEB_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	@cmake --build $(WEB_BUILD) -j $(JOBS) --target cartguard
	@scripts/web/check-compat
	@scripts/web/sizes $(WEB_BUILD)

# The page played in headless Chromium as a phone (tests/web/phone-test.mjs): Debian's chromium,
# Node.js and npm (Debian's, unless the machine has them), and playwright-core from the npm
# registry (pinned by tests/web/package-lock.json; it drives the system's Chromium). About 2
# minutes, most of it the first match played in real time; results in build/web-test.
web-test: web
	@scripts/bootstrap chromium $$(command -v node >/dev/null || echo nodejs) $$(command -v npm >/dev/null || echo npm)
	@cd tests/web && npm ci --no-audit --no-fund --silent
	node tests/web/phone-test.mjs $(WEB_BUILD) build/web-test

# Serves the page on this machine only (WEB_PORT=8000 by default).
web-serve: web
	@echo "Serving $(WEB_BUILD) at http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)

clean:
	rm -rf build

# The balance report (scripts/balance/report.py, Debian's python3-matplotlib): a sweep of bot
# matches, its CSV and report.html under $(BALANCE_OUT). LEVELS, SEEDS and BALANCE_ARGS shape the
# sweep (see `cartguard balance` in the README); JOBS sets the workers.
LEVELS       ?= 1-40,50
SEEDS        ?= 10
BALANCE_OUT  ?= $(BUILD)/balance
BALANCE_ARGS ?=
PYTHON3      ?= /usr/bin/python3
balance: build
	@scripts/bootstrap python3-matplotlib
	$(BUILD)/cartguard balance --levels $(LEVELS) --seeds $(SEEDS) --jobs $(JOBS) --out $(BALANCE_OUT) $(BALANCE_ARGS)
	$(PYTHON3) scripts/balance/report.py $(BALANCE_OUT)
