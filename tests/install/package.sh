#!/usr/bin/env bash
# make package's Debian package, built from the finished build into a scratch folder: its
# file name, its control fields (Depends worked out from the binaries), its files in their
# places with their owners and modes, and lintian with no error where lintian is installed.
# Usage: package.sh SOURCE_DIR BUILD_DIR VERSION
set -uo pipefail
[ $# -eq 3 ] || { echo "usage: $0 SOURCE_DIR BUILD_DIR VERSION" >&2; exit 2; }
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
version=$3
. "$source_dir/tests/install/lib.sh"
# dpkg-shlibdeps works out Depends, file tells it the programs, readelf checks the stripping.
e2e_need dpkg-deb dpkg-shlibdeps file readelf
work=$(mktemp -d "${TMPDIR:-/tmp}/tb-package.XXXXXX")
trap 'rm -rf "$work"' EXIT

timeout 120 cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  give_up "cpack: $(cat "$work/cpack.log")"
deb=$work/tapebank-utils_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || give_up "no $(basename "$deb"), only: $(ls "$work")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tapebank-utils ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ "$(field Section)" = misc ] && [ "$(field Priority)" = optional ] ||
  fail "Section, Priority: $(field Section), $(field Priority)"
[ "$(field Description | head -n 1)" = "operator utilities for the TapeBank cassette automation machine" ] ||
  fail "Description: $(field Description | head -n 1)"
# The libraries the programs link, each with the version dpkg-shlibdeps found.
depends=$(field Depends)
for library in libc6 libstdc++6 libtinfo6 libcrypt1 libcairo2 libcups2; do
  [[ ", $depends" == *", $library (>= "* ]] || fail "Depends lacks $library: $depends"
done
# Nettle's symbols have been there since its first version of the library: no version needed.
[[ ", $depends, " =~ ,\ libnettle8[\ ,] ]] || fail "Depends lacks libnettle8: $depends"
[[ ", $depends, " == *", fonts-dejavu-core, "* ]] || fail "Depends lacks the font: $depends"
# The README names exactly the packages Depends has (what it says in brackets aside).
named=$(sed -n '/^\*\*To run\*\*/,/depends on exactly these/p' "$source_dir/README.md" |
  tr '\n' ' ' | sed 's/([^)]*)//g' | grep -oE '\b(lib[a-z0-9.+-]*[a-z0-9]|fonts-[a-z-]*[a-z])\b' | sort -u)
packages=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *([^ ]+).*/\1/' | sort -u)
[ "$named" = "$packages" ] || fail "the README's list to run differs from Depends:
$(diff <(echo "$named") <(echo "$packages"))"

listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' <<<"$listing" | sort)
expected=$(expected_files "$source_dir" "$build_dir")
[ "$files" = "$expected" ] || fail "the package's files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$files"))"
while read -r mode owner _ _ _ path; do
  want=-rw-r--r--
  case $mode in d*) want=drwxr-xr-x ;; esac
  case $path in ./usr/bin/?*) want=-rwxr-xr-x ;; esac
  [ "$mode" = "$want" ] && [ "$owner" = root/root ] || fail "$path: $mode $owner, not $want root/root"
done <<<"$listing"
# Stripped programs: no debugging sections in the package.
dpkg-deb -x "$deb" "$work/root"
for program in "$work"/root/usr/bin/*; do
  readelf -S "$program" | grep -q '\.debug_' && fail "${program##*/} is not stripped"
done
e2e_ok "$(basename "$deb"), Depends: $depends"

if e2e_has lintian; then
  started=$SECONDS
  timeout 120 lintian --allow-root --fail-on error "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$work/lintian.log")"
  echo "lintian in $((SECONDS - started))s: $(grep -c '^[EW]:' "$work/lintian.log") errors and warnings"
  cat "$work/lintian.log"
fi
e2e_end
