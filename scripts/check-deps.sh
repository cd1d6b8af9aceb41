#!/usr/bin/env bash
# Checks that a fresh Debian 12 machine gets everything the build and the tests use from scripts/deps.sh:
# every library the CMake files ask for (each pkg_check_modules / pkg_search_module module and each
# find_package package) and every program the scripts and tests start must come from a Debian package
# that scripts/deps.sh installs, or from Debian's essential set (Essential: yes or Priority: required,
# which every Debian system has). A package counts as installed by scripts/deps.sh when one of its arrays
# named *packages names it, or when apt pulls it in for one of those (Depends and Pre-Depends, as
# installed here: deps.sh installs no recommends). Prints one line per miss and exits 1; run it after
# scripts/deps.sh (scripts/test.sh does), on a machine where the needed packages are installed.
set -euo pipefail
cd "$(dirname "$0")/.."

# The programs the scripts and tests start. Add a program here when a script or test starts a new one.
programs=(
  bash env sh grep sed awk head tail wc cat cp mv rm mkdir ls mktemp seq sleep date cmp diff tar gzip id
  dpkg-query apt-get     # scripts/deps.sh (sudo too, but only when not run as root)
  cmake ctest ninja c++ pkg-config clang++   # the builds (CMakePresets.json: Ninja, g++, clang)
  npm node               # scripts/icons.sh
  Xvfb xdotool           # tests/app/X11WindowTest.cpp
  aarch64-linux-gnu-g++ qemu-aarch64   # scripts/arm64.sh (cmake/arm64-linux-gnu.cmake)
)
# find_package modules that find no config file: what each finds (a header, or program:NAME).
declare -A find_modules=([Threads]=pthread.h [PkgConfig]=program:pkg-config [X11]=X11/Xlib.h)

arch=$(dpkg --print-architecture)

# Every name in scripts/deps.sh's *packages arrays; a name without an architecture is the machine's own.
listed=$(perl -0777 -ne 's/#[^\n]*//g; while (/^\s*\w*packages=\((.*?)\)/msg) { print "$_\n" for split " ", $1 }' \
  scripts/deps.sh | sed "/:/!s/\$/:$arch/")
# What scripts/deps.sh installs (the listed packages and what they pull in) and the essential set, as
# "name:arch" lines. dpkg names the machine's own architecture's packages that have no other without it.
installed_set=$(
  dpkg-query -W -f='${db:Status-Abbrev}\t${binary:Package}\t${Architecture}\t${Essential}\t${Priority}\t${Pre-Depends}, ${Depends}\t${Provides}\n' |
    awk -F '\t' -v listed="$listed" -v arch="$arch" '
      function key(name, a) { if (name ~ /:/) return name; return name ":" (a == "all" ? arch : a) }
      function bare(n) { sub(/:.*/, "", n); return n }
      $1 ~ /^ii/ {
        k = key($2, $3); dep[k] = $6; ok[k] = 1
        by_name[bare($2)] = by_name[bare($2)] " " k
        n = split($7, pr, /, */)
        for (i = 1; i <= n; i++) { p = pr[i]; sub(/ .*/, "", p); if (p != "") by_name[p] = by_name[p] " " k }
        if ($4 == "yes" || $5 == "required") queue[++tail] = k
      }
      END {
        n = split(listed, l, "\n")
        for (i = 1; i <= n; i++) if (l[i] in ok) queue[++tail] = l[i]
        for (head = 1; head <= tail; head++) {
          k = queue[head]
          if (k in seen) continue
          seen[k] = 1; print k
          m = split(dep[k], d, /[,|]/)
          for (j = 1; j <= m; j++) {
            name = d[j]; gsub(/\(.*\)|[ \t]/, "", name); sub(/:.*/, "", name)
            c = split(by_name[name], cand, " ")
            for (x = 1; x <= c; x++) if (!(cand[x] in seen)) queue[++tail] = cand[x]
          }
        }
      }'
)
installs() { grep -qxF "$1" <<<"$installed_set"; }
# "name:arch" for dpkg's "name" or "name:arch".
qualified() { if [[ $1 == *:* ]]; then echo "$1"; else echo "$1:$arch"; fi; }
# The machine's own packages that own a path or pattern, one a line (dpkg -S with the usrmerge twin of
# a /bin or /sbin path, since dpkg knows each file under one of the two names).
owners() {
  { dpkg -S "$@" 2>/dev/null || true; } | sed -n 's/: \/.*//p' | tr ',' '\n' | sed 's/^ *//' |
    while read -r o; do o=$(qualified "$o"); if [ "${o#*:}" = "$arch" ]; then echo "$o"; fi; done | sort -u
}
# The paths a program is known by: the one found, the file it resolves to, and for a program chosen with
# update-alternatives the alternative Debian picks in auto mode (what a fresh machine runs, whatever this
# one was pointed at by hand); each with its usrmerge twin, since dpkg knows a file under one of the two.
program_paths() {
  local path link best p
  path=$(command -v "$1") || return 0
  link=$(readlink "$path" || true)
  best=""
  if [[ $link == /etc/alternatives/* ]]; then
    best=$(update-alternatives --query "${link#/etc/alternatives/}" 2>/dev/null | sed -n 's/^Best: //p')
  fi
  for p in "$path" "$(readlink -f "$path")" $best; do twins "$p"; done
}
twins() {
  case "$1" in
    /usr/bin/* | /usr/sbin/*) echo "$1"; echo "${1#/usr}" ;;
    /bin/* | /sbin/*) echo "$1"; echo "/usr$1" ;;
    *) echo "$1" ;;
  esac
}
program_owners() {
  local paths
  mapfile -t paths < <(program_paths "$1")
  if [ ${#paths[@]} -gt 0 ]; then owners "${paths[@]}"; fi
}

misses=()
checked=0
# check WHAT KIND OWNERS: OWNERS are the packages that provide WHAT here, one a line.
check() {
  local what=$1 kind=$2 owners=$3 o
  checked=$((checked + 1))
  if [ -z "$owners" ]; then
    misses+=("$what ($kind) is missing, so no package scripts/deps.sh installs provides it")
    return
  fi
  for o in $owners; do
    if installs "$o" || grep -qxF "$o" <<<"$elsewhere"; then return; fi
  done
  misses+=("$what ($kind) comes from $(head -n 1 <<<"$owners" | sed "s/:$arch\$//"), which scripts/deps.sh does not install")
}

# scripts/deps.sh installs the packages of if_missing_packages only where their command is missing (npm:
# Debian's brings Debian's nodejs). A command from elsewhere, and the programs that came with it (its
# package's, or those beside it when no package owns it), are taken as the machine has them.
elsewhere="" elsewhere_dirs=""
for command in $(perl -0777 -ne 's/#[^\n]*//g; print "$_\n" for map { split " " } /^\s*if_missing_packages=\((.*?)\)/msg' scripts/deps.sh); do
  path=$(command -v "$command") || continue
  owner=$(program_owners "$command" | head -n 1)
  if [ -z "$owner" ]; then
    elsewhere_dirs+="$(dirname "$path")"$'\n'
    echo "check-deps: $command is $path here, which no package owns; scripts/deps.sh installs Debian's $command only where it is missing"
  elif ! installs "$owner"; then
    elsewhere+="$owner"$'\n'
    echo "check-deps: $command comes from ${owner%:"$arch"} $(dpkg-query -W -f='${Version}' "${owner%:"$arch"}") here; scripts/deps.sh installs Debian's $command only where it is missing"
  fi
done

cmake_text=$(find . -path ./build -prune -o -path ./.git -prune -o -path ./assets -prune -o \
  \( -name CMakeLists.txt -o -name '*.cmake' \) -type f -print0 | xargs -0 cat | sed 's/#.*//')
for module in $(perl -0777 -ne 'while (/\bpkg_(?:check|search)_modules?\s*\(\s*\w+\s+([^)]*)\)/g) { print "$_\n" for grep { !/^(REQUIRED|QUIET|IMPORTED_TARGET|GLOBAL|NO_CMAKE_PATH|NO_CMAKE_ENVIRONMENT_PATH)$/ } split " ", $1 }' <<<"$cmake_text" | sed 's/[<>=].*//' | sort -u); do
  pc=$(pkg-config --path "$module" 2>/dev/null || true)
  check "$module" pkg-config "$(if [ -n "$pc" ]; then owners "$(readlink -f "$pc")"; fi)"
done
for package in $(perl -0777 -ne 'print "$1\n" while /\bfind_package\s*\(\s*([\w.+-]+)/g' <<<"$cmake_text" | sort -u); do
  lower=$(tr '[:upper:]' '[:lower:]' <<<"$package")
  found=$(owners "*/cmake/*/${package}Config.cmake" "*/cmake/*/${lower}-config.cmake")
  target=${find_modules[$package]:-}
  if [ -z "$found" ] && [ -z "$target" ]; then
    misses+=("$package (find_package) has no config file here, and scripts/check-deps.sh's find_modules does not say what it finds")
    continue
  fi
  case "$target" in
    "") ;;
    program:*) found=${found:-$(program_owners "${target#program:}")} ;;
    *) found=${found:-$(owners "*/include/$target")} ;;
  esac
  check "$package" find_package "$found"
done
for program in "${programs[@]}"; do
  path=$(command -v "$program" || true)
  found=$(program_owners "$program")
  if [ -n "$path" ] && [ -z "$found" ]; then
    checked=$((checked + 1))
    if ! grep -qxF "$(dirname "$path")" <<<"$elsewhere_dirs"; then
      misses+=("$program (program) is $path, which no package owns, so scripts/deps.sh does not install it")
    fi
    continue
  fi
  real=$(readlink -f "$path" 2>/dev/null || true)
  if [ -n "$real" ] && [ -n "$found" ] && [ -z "$(mapfile -t t < <(twins "$real"); owners "${t[@]}")" ]; then
    echo "check-deps: $program is $real here, which no package owns (chosen on this machine); checked as Debian's alternative for it"
  fi
  check "$program" program "$found"
done

if [ ${#misses[@]} -gt 0 ]; then
  printf '%s\n' "${misses[@]}"
  exit 1
fi
echo "check-deps: $checked libraries and programs, all from packages scripts/deps.sh installs or from Debian's essential set"
