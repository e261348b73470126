#!/usr/bin/env bash
# Checks the installation and the Debian package of a finished build (default
# build/): the desktop entry and the AppStream metadata validate, an install
# into a temporary prefix runs kvedra-cli --help and completes its commands, and
# the .deb made by cpack holds the expected files and library dependencies, and
# lintian finds no error and no warning in it (copyright, changelog, description,
# the hardening of the programs).
# Needs desktop-file-utils, appstream, dpkg-dev and lintian (scripts/setup-debian.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"

fail() { echo "check-package: $*" >&2; exit 1; }

tmp="$(mktemp -d "${TMPDIR:-/tmp}/kvedra-install.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT

cmake --install "$build" --prefix "$tmp/usr" >/dev/null
share="$tmp/usr/share"
desktop-file-validate "$share/applications/dk.kvedra.kvedra.desktop"
appstreamcli validate --no-net "$share/metainfo/dk.kvedra.kvedra.metainfo.xml"

"$tmp/usr/bin/kvedra-cli" --help | grep -q '^Kommandoer:' || fail "kvedra-cli --help from $tmp/usr lists no commands"
"$tmp/usr/bin/kvedra" --version | grep -q '^kvedra ' || fail "kvedra --version from $tmp/usr"
# A PDF from the installed kvedra-cli is written by the installed kvedra-cli-pdf.
"$tmp/usr/bin/kvedra-cli" --db "$tmp/r.mdb" init >/dev/null
"$tmp/usr/bin/kvedra-cli" --db "$tmp/r.mdb" company add --name Prøve >/dev/null
"$tmp/usr/bin/kvedra-cli" --db "$tmp/r.mdb" report --company 1 --report 2 --year 2024 --out "$tmp/liste.pdf" |
  grep -q ': 1 side$' || fail "kvedra-cli report to PDF from $tmp/usr"
head -c 5 "$tmp/liste.pdf" | grep -q '^%PDF-' || fail "the installed kvedra-cli wrote no PDF"
gzip -dc "$share/man/man1/kvedra-cli.1.gz" | grep -q '^\.SH KOMMANDOER' || fail "kvedra-cli.1.gz"
# The installed completion asks the installed program for the commands.
completed="$(PATH="$tmp/usr/bin:$PATH" bash -c '
  source "$1"; COMP_WORDS=(kvedra-cli ta); COMP_CWORD=1; _kvedra_cli; echo "${COMPREPLY[*]}"
  COMP_WORDS=(kvedra-cli tax --p); COMP_CWORD=2; _kvedra_cli; echo "${COMPREPLY[*]}"' _ \
  "$share/bash-completion/completions/kvedra-cli")"
[ "$completed" = $'tax\n--pct' ] || fail "bash completion gave: $completed"

rm -f "$build"/kvedra_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/kvedra_*.deb)"
files="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for f in ./usr/bin/kvedra ./usr/bin/kvedra-cli ./usr/libexec/kvedra/kvedra-cli-pdf \
         ./usr/share/applications/dk.kvedra.kvedra.desktop \
         ./usr/share/metainfo/dk.kvedra.kvedra.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/kvedra.svg \
         ./usr/share/icons/hicolor/16x16/apps/kvedra.png ./usr/share/icons/hicolor/48x48/apps/kvedra.png \
         ./usr/share/icons/hicolor/256x256/apps/kvedra.png \
         ./usr/share/man/man1/kvedra.1.gz ./usr/share/man/man1/kvedra-cli.1.gz \
         ./usr/share/bash-completion/completions/kvedra-cli ./usr/share/kvedra/skattegraenser.txt \
         ./usr/share/doc/kvedra/copyright ./usr/share/doc/kvedra/changelog.Debian.gz; do
  grep -qxF "$f" <<<"$files" || fail "$(basename "$deb") lacks $f"
done
stray="$(grep -v -e '^\./usr/bin/' -e '^\./usr/libexec/kvedra/' -e '^\./usr/share/' -e '/$' <<<"$files" || true)"
[ -z "$stray" ] || fail "$(basename "$deb") holds unexpected files: $stray"
depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6widgets6 libsqlite3-0 libpq5 libzip4 libxlsxwriter4; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
# The newest changelog entry is the package's version.
version="$(dpkg-deb -f "$deb" Version)"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/kvedra/changelog.Debian.gz | gzip -dc | head -1 |
  grep -qF "kvedra ($version) " || fail "the newest entry of changelog.Debian.gz is not version $version"
# Any error or warning fails. lintian only informs (I:) of programs built without the
# hardening flags, so those tags fail as well.
report="$(lintian --fail-on error,warning --display-info "$deb" 2>&1)" || fail "lintian on $(basename "$deb"):
$report"
! grep -E '^[EWI]: kvedra: hardening-' <<<"$report" || fail "the programs lack hardening (KVEDRA_HARDENING, dpkg-buildflags)"
echo "check-package: $(basename "$deb") ok"
