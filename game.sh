#!/usr/bin/env bash
# ./game.sh run   installs what is missing, builds the game, starts it
# ./game.sh test  installs what is missing, builds, runs every test
# ./game.sh bench builds and runs the benchmarks
# ./game.sh setup installs what is missing, nothing else
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config libbullet-dev librecast-dev libsdl2-dev libsdl2-ttf-dev
  libsdl2-mixer-dev libstb-dev libimgui-dev libgl-dev libopengl-dev libegl-dev libssl-dev zlib1g-dev libzip-dev
  libcurl4-openssl-dev libcpp-httplib-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  rapidjson-dev fonts-dejavu-core fonts-wqy-microhei xvfb xauth libgl1-mesa-dri libglx-mesa0
  libegl-mesa0 ca-certificates openssl clang libclang-rt-14-dev python3)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages (run as root to install): ${missing[*]}" >&2
    exit 1
  fi
  echo "installing: ${missing[*]}"
  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]: everything, or one target and what it needs.
build() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" ${2:+--target "$2"}
}

verb=${1:-}
shift || true
case "$verb" in
  run)
    install_missing
    build release game
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
      export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
      # Without a display: a bounded headless run that prints what happens.
      [ $# -gt 0 ] || set -- --seconds 10
      exec build/bin/game --headless "$@"
    fi
    exec build/bin/game "$@"
    ;;
  test)
    install_missing
    build release
    ctest --preset release "$@"
    ;;
  setup)
    install_missing
    ;;
  bench)
    install_missing
    build release
    for b in build/bin/bench_*; do "$b" "$@"; done
    ;;
  *)
    echo "usage: $0 run|test|bench|setup [args...]" >&2
    exit 2
    ;;
esac
