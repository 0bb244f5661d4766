#!/usr/bin/env bash
# The bootstrap asks dpkg only: on a machine where everything is installed it must not call apt or
# sudo; with packages missing it installs exactly those; when apt fails it says what it tried and
# why, and fails. apt-get, sudo and id are stand-ins that record their calls; dpkg-query is a
# stand-in that hides some packages the way the real one answers for names never installed (each
# named on standard error, exit 1, the known ones still listed by the real dpkg-query, so every
# name the bootstrap lists must be a real, installed Debian package). It can also show an installed
# package as held ("hold ok installed": installed all the same) or one as removed with its
# configuration files left ("deinstall ok config-files": missing).
set -uo pipefail

bootstrap="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The bootstrap's own list of packages, in its order.
listed="$(sed -n '/^packages=(/,/^)/p' "$bootstrap" | grep -v '^ *#' | sed 's/packages=(//; s/)//' | xargs)"

# Stand-ins. $2: packages never installed ("all" = every listed one); $3: how apt fails ("" = it
# does not, "lock" = another apt holds the lock, "offline" = no network on a machine without
# package lists); $4: the user id; $5: installed packages shown as held; $6: packages shown as
# removed with their configuration files left.
make_fakes() {
  local dir="$1" never="$2" apt_failure="$3" uid="$4" held="$5" removed="$6"
  [ "$never" = all ] && never="$listed"
  mkdir -p "$dir"
  cat >"$dir/dpkg-query" <<EOF
#!/bin/bash
never=" $never "
options=(); known=(); status=0
for a in "\$@"; do
  case "\$a" in
    -*) options+=("\$a") ;;
    *) if [[ "\$never" == *" \$a "* ]]; then
         echo "dpkg-query: no packages found matching \$a" >&2; status=1
       else known+=("\$a"); fi ;;
  esac
done
if [ \${#known[@]} -gt 0 ]; then
  /usr/bin/dpkg-query "\${options[@]}" "\${known[@]}" >"$dir/listing" || status=\$?
  for p in $held; do sed -i "s/^\$p install ok installed/\$p hold ok installed/" "$dir/listing"; done
  for p in $removed; do sed -i "s/^\$p install ok installed/\$p deinstall ok config-files/" "$dir/listing"; done
  cat "$dir/listing"
fi
exit \$status
EOF
  cat >"$dir/apt-get" <<EOF
#!/bin/bash
echo "apt-get \$*" >>"$dir/calls"
case "$apt_failure:\$1" in
  lock:install)
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
    echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
    exit 100 ;;
  offline:update)
    echo "Err:1 http://deb.debian.org/debian bookworm InRelease"
    echo "  Temporary failure resolving 'deb.debian.org'"
    echo "W: Some index files failed to download. They have been ignored, or old ones used instead." >&2
    exit 0 ;;
  offline:install)
    echo "E: Unable to locate package \${@: -1}" >&2
    exit 100 ;;
esac
exit 0
EOF
  printf '#!/bin/sh\necho "sudo $*" >>"%s/calls"\n"$@"\n' "$dir" >"$dir/sudo"
  printf '#!/bin/sh\n[ "$1" = -u ] && { echo %s; exit 0; }\nexec /usr/bin/id "$@"\n' "$uid" >"$dir/id"
  chmod +x "$dir"/*
}

install="apt-get update -qq;apt-get install -y -qq --no-install-recommends"
# case | never installed | apt failure | uid | expected apt calls | expected exit | expected output
# | held | removed
cases=(
  "none missing||||||"
  "one missing|xdotool|||$install xdotool|0|installing xdotool"
  "several missing|qt6-base-dev xvfb libgtest-dev|||$install qt6-base-dev libgtest-dev xvfb|0|"
  "all missing|all|||$install $listed|0|"
  "not root|libgmock-dev||1000|$install libgmock-dev|0|"
  "apt lock held|wmctrl xdotool|lock||$install wmctrl xdotool|1|could not install wmctrl xdotool.*Could not get lock"
  "no network|qt6-svg-dev|offline||$install qt6-svg-dev|1|could not install qt6-svg-dev.*Unable to locate package qt6-svg-dev"
  "held packages are installed|||||||qt6-base-dev cmake xvfb|"
  "held and removed|||1000|$install openbox|0||cmake|openbox"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name never apt_failure uid expected expected_status pattern held removed <<<"$entry"
  dir="$work/${name// /_}"
  make_fakes "$dir" "$never" "$apt_failure" "${uid:-0}" "$held" "$removed"
  output="$(PATH="$dir:$PATH" "$bootstrap" 2>&1)"
  status=$?
  [ "$status" -eq "${expected_status:-0}" ] || fail "$name: bootstrap exited $status, expected ${expected_status:-0}: $output"
  calls=""
  [ -f "$dir/calls" ] && calls="$(grep '^apt-get' "$dir/calls" | paste -sd ';')"
  [ "$calls" = "$expected" ] || fail "$name: apt calls were '$calls', expected '$expected' (output: $output)"
  sudo_calls="$([ -f "$dir/calls" ] && grep -c '^sudo' "$dir/calls")"
  if [ "${uid:-0}" -eq 0 ]; then
    [ "${sudo_calls:-0}" -eq 0 ] || fail "$name: sudo called as root"
  else
    [ "${sudo_calls:-0}" -eq 2 ] || fail "$name: apt was not run through sudo when not root (calls: $(cat "$dir/calls" 2>/dev/null))"
  fi
  if [ -n "$pattern" ] && ! tr '\n' ' ' <<<"$output" | grep -Eq "$pattern"; then
    fail "$name: output does not match '$pattern': $output"
  fi
done

[ "$failures" -eq 0 ] && echo "bootstrap: all cases pass"
exit "$failures"
