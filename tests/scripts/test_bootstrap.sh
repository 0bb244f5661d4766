#!/usr/bin/env bash
# The bootstrap asks dpkg only: on a machine where it already ran (make test runs it first) it must
# not call apt or sudo; with a package missing it installs exactly that one. apt-get and sudo are
# replaced by stand-ins that record their calls; dpkg-query is the real one, so every name the
# bootstrap lists must be a real, installed Debian package.
set -uo pipefail

bootstrap="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Stand-ins for apt-get and sudo, and optionally a dpkg-query that hides one installed package.
make_fakes() {
  local dir="$1" hidden="$2"
  mkdir -p "$dir"
  printf '#!/bin/sh\necho "apt-get $*" >>"%s/calls"\nexit 0\n' "$dir" >"$dir/apt-get"
  printf '#!/bin/sh\necho "sudo $*" >>"%s/calls"\n"$@"\n' "$dir" >"$dir/sudo"
  if [ -n "$hidden" ]; then
    printf '#!/bin/sh\n/usr/bin/dpkg-query "$@" | grep -v "^%s "\nexit 0\n' "$hidden" >"$dir/dpkg-query"
  fi
  chmod +x "$dir"/*
}

# case: name | package hidden from dpkg ("" = none) | expected apt calls ("" = none)
cases=(
  "all installed||"
  "one missing|xdotool|apt-get update -qq;apt-get install -y -qq --no-install-recommends xdotool"
  "qt svg missing|qt6-svg-dev|apt-get update -qq;apt-get install -y -qq --no-install-recommends qt6-svg-dev"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name hidden expected <<<"$entry"
  dir="$work/${name// /_}"
  make_fakes "$dir" "$hidden"
  output="$(PATH="$dir:$PATH" "$bootstrap" 2>&1)"
  status=$?
  [ "$status" -eq 0 ] || fail "$name: bootstrap exited $status: $output"
  calls=""
  [ -f "$dir/calls" ] && calls="$(grep '^apt-get' "$dir/calls" | paste -sd ';')"
  [ "$calls" = "$expected" ] || fail "$name: apt calls were '$calls', expected '$expected' (output: $output)"
  if [ "$(id -u)" -eq 0 ] && [ -f "$dir/calls" ] && grep -q '^sudo' "$dir/calls"; then
    fail "$name: sudo called as root"
  fi
done

[ "$failures" -eq 0 ] && echo "bootstrap: all cases pass"
exit "$failures"
