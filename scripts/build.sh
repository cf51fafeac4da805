#!/usr/bin/env bash
# Shared build step for ./play and ./test. Source it, then:
#   varnok_build BUILD_DIR -DNAME=VALUE...
# Configures only when the build dir has no build.ninja yet or one of the given cache
# options differs (cmake re-runs itself when CMakeLists change), then builds.

varnok_build() {
  local dir=$1
  shift
  if ! varnok_configured "$dir" "$@"; then
    cmake -S . -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" -j"$(nproc)"
}

# True when DIR is configured for Ninja with every -DNAME=VALUE given.
varnok_configured() {
  local dir=$1 arg name value line
  shift
  [[ -f $dir/build.ninja && -f $dir/CMakeCache.txt ]] || return 1
  for arg in "$@"; do
    [[ $arg == -D*=* ]] || continue
    name=${arg#-D}
    name=${name%%=*}
    name=${name%%:*}
    value=${arg#*=}
    line=$(grep -m1 "^${name}:" "$dir/CMakeCache.txt" || true)
    [[ -n $line && ${line#*=} == "$value" ]] || return 1
  done
}
