#!/usr/bin/env bash
# Installs the build into a scratch folder (DESTDIR) as a package would, under /usr, and checks
# what a desktop user meets: every file in its place, the desktop entry and the metainfo valid,
# the installed mosaigram-cli running (its pictures through its installed module too), its manual
# page rendering cleanly and naming every option, and its bash completion offering every option.
#
#   check_install.sh BUILD_DIR SCRATCH_DIR APP_ID VERSION LICENSES
#
# LICENSES is 1 when the build installs the licence files (a Debian package's build does not:
# its copyright file carries them).
set -euo pipefail

build_dir=$1
scratch=$2
app_id=$3
version=$4
licenses=${5:-1}
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
DESTDIR="$scratch" cmake --install "$build_dir" --prefix /usr >"$scratch.log" ||
    { cat "$scratch.log" >&2; exit 1; }
root=$scratch/usr
share=$root/share

expected=(
    bin/mosaigram
    bin/mosaigram-cli
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    share/man/man1/mosaigram.1.gz
    share/man/man1/mosaigram-cli.1.gz
    share/bash-completion/completions/mosaigram-cli
    share/doc/mosaigram/README.md
)
if [ "$licenses" = 1 ]; then
    expected+=(share/doc/mosaigram/LICENSE share/doc/mosaigram/LiberationSans-LICENSE.txt
        share/doc/mosaigram/DejaVuSans-LICENSE.txt)
fi
for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    [ -s "$root/$file" ] || fail "not installed: /usr/$file"
done
for program in mosaigram mosaigram-cli; do
    [ -x "$root/bin/$program" ] || fail "not executable: /usr/bin/$program"
    # The programs find their libraries in the system's folders, never through a search path
    # of their own (a distribution forbids one).
    if readelf -d "$root/bin/$program" | grep -qE 'RPATH|RUNPATH'; then
        fail "/usr/bin/$program carries a library search path: $(readelf -d "$root/bin/$program" | grep -E 'RPATH|RUNPATH')"
    fi
done

# Each icon is a PNG of its own size (bytes 16..23 of a PNG are its width and height).
for size in 16 22 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -s "$icon" ] || continue
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "$icon is $width x $height"
done

# The desktop entry starts the installed program and shows the installed icon.
desktop=$share/applications/$app_id.desktop
if [ -s "$desktop" ]; then
    grep -qx 'Exec=mosaigram' "$desktop" || fail "the desktop entry does not start mosaigram"
    grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
    grep -qx 'Name=Mosaigram Generator' "$desktop" || fail "the desktop entry's name"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate not found (desktop-file-utils): not run"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --explain "$share/metainfo/$app_id.metainfo.xml" ||
        fail "appstreamcli validate"
else
    echo "appstreamcli not found (appstream): not run"
fi

# The package's version is the program's.
changelog=$(dirname "$0")/../../debian/changelog
packaged=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$changelog")
[ "$packaged" = "$version" ] || fail "debian/changelog's version $packaged is not $version"

# The installed command line tool runs from its installed place.
cli=$root/bin/mosaigram-cli
got=$("$cli" --version) || fail "mosaigram-cli --version exits with $?"
[ "$got" = "mosaigram-cli $version" ] || fail "mosaigram-cli --version prints '$got'"
help=$("$cli" --help) || fail "mosaigram-cli --help exits with $?"
options=$(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
[ -n "$options" ] || fail "no options found in mosaigram-cli --help"

# Its picture module is installed in the package's library folder, and the installed tool finds
# it there: --png writes a PNG (its first bytes are the PNG signature).
modules=$(find "$root/lib" -path '*/mosaigram/mosaigram-cli-gui.so' 2>/dev/null)
[ "$(wc -l <<<"$modules")" -eq 1 ] && [ -n "$modules" ] ||
    fail "the picture module is not installed once under /usr/lib/.../mosaigram: '$modules'"
picture=$scratch/hello.png
XDG_CONFIG_HOME=$scratch/config "$cli" --png "$picture" "HELLO WORLD" ||
    fail "mosaigram-cli --png exits with $?"
[ "$(od -An -tx1 -N8 "$picture" 2>/dev/null | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "mosaigram-cli --png wrote no PNG file"

# The manual pages render without a warning, and mosaigram-cli(1) names every option.
if command -v groff >/dev/null; then
    for page in mosaigram mosaigram-cli; do
        warnings=$(gzip -dc "$share/man/man1/$page.1.gz" | groff -t -man -Tutf8 -ww -z 2>&1)
        [ -z "$warnings" ] || fail "$page(1) renders with warnings: $warnings"
    done
    manual=$(gzip -dc "$share/man/man1/mosaigram-cli.1.gz" | groff -t -man -Tascii -P-cbou 2>/dev/null)
    for option in $options; do
        grep -q -- "$option" <<<"$manual" || fail "mosaigram-cli(1) does not describe $option"
    done
    for status in 0 1 2 3; do
        grep -qE "^ +$status +[A-Z]" <<<"$manual" || fail "mosaigram-cli(1) lacks exit status $status"
    done
else
    echo "groff not found (groff-base): manual pages not rendered"
fi

# Tab completion offers every option of --help, and values after --preset.
completion=$share/bash-completion/completions/mosaigram-cli
complete_words() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _mosaigram_cli
             printf "%s\n" "${COMPREPLY[@]}"' completion "$completion" "$@"
}
offered=$(complete_words mosaigram-cli --)
for option in $options; do
    grep -qx -- "$option" <<<"$offered" || fail "bash completion does not offer $option"
done
[ "$(complete_words mosaigram-cli --preset '' | tr '\n' ' ')" = "1 2 3 " ] ||
    fail "bash completion does not offer the presets after --preset"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; installed tree left in $scratch" >&2
    exit 1
fi
rm -rf "$scratch" "$scratch.log"
echo "installed tree checked"
