# What the install and package tests share, sourced by each: the end-to-end tests' failures,
# skips and verdict (tests/e2e/lib.sh), and the files an installation holds.
. "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# The files an installation holds, relative to its prefix: every program of the build's
# bin/, every man page of man/ compressed in its section, the README, the guides of docs/,
# the changelog and the copyright file, the systemd units of the unattended daily job.
expected_files() {  # source-dir build-dir
  (
    cd "$2/bin" && for p in *; do echo "bin/$p"; done
    cd "$1/man" && for page in *.[1-8]; do echo "share/man/man${page##*.}/$page.gz"; done
    for unit in tapebank-daily@.service tapebank-daily@.timer tapebank-alert@.service; do
      echo "lib/systemd/system/$unit"
    done
    echo share/doc/tapebank-utils/README.md
    echo share/doc/tapebank-utils/changelog.gz
    echo share/doc/tapebank-utils/copyright
    cd "$1/docs" && for guide in *.md; do echo "share/doc/tapebank-utils/docs/$guide"; done
  ) | sort
}
