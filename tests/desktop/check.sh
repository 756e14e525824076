#!/usr/bin/env bash
# Checks the desktop entry and the AppStream metainfo as menus and software centres read them,
# and that an install puts the game, its entry, its icon and its metainfo where they look.
#   check.sh metainfo FILE
#   check.sh entry FILE
#   check.sh mime PACKAGE TYPE ENTRY METAINFO CAREER
#   check.sh changelog CHANGELOG.md VERSION DATE
#   check.sh install CMAKE BUILD_DIR STAGE_DIR APP_ID
# Exits 77 (skipped) when the validator a check needs is not installed.
set -euo pipefail

skip() {
    echo "skipped: $1 is not installed"
    exit 77
}

case "$1" in
metainfo)
    command -v appstreamcli >/dev/null || skip appstreamcli
    # Warnings fail too: a software centre may drop a listing over one.
    appstreamcli validate --no-net --explain "$2"
    ;;
entry)
    command -v desktop-file-validate >/dev/null || skip desktop-file-validate
    # The validator exits 0 on warnings and hints (a missing main category is only a hint), so
    # any message it prints fails the check.
    out=$(desktop-file-validate "$2" 2>&1) || {
        echo "$out"
        exit 1
    }
    if [ -n "$out" ]; then
        echo "$out"
        exit 1
    fi
    echo "$2: valid"
    ;;
mime)
    # The career files' type as file managers read it: the shared-mime-info package builds into
    # a database without a word of complaint, a career is known by its ending and, without one,
    # by its start, and the desktop entry and the metainfo name the same type.
    package=$2 type=$3 entry=$4 metainfo=$5 career=$6
    grep -qx "MimeType=$type;" "$entry" || { echo "$entry: no MimeType=$type;"; exit 1; }
    grep -q "^Exec=[^ ]* %f$" "$entry" || { echo "$entry: Exec= takes no file (%f)"; exit 1; }
    grep -q "<mediatype>$type</mediatype>" "$metainfo" || {
        echo "$metainfo: provides no mediatype $type"
        exit 1
    }
    command -v update-mime-database >/dev/null || skip update-mime-database
    db=$(mktemp -d)
    trap 'rm -rf "$db"' EXIT
    mkdir -p "$db/mime/packages"
    cp "$package" "$db/mime/packages/"
    # The types it builds on (application/json), as every desktop has them.
    cp /usr/share/mime/packages/freedesktop.org.xml "$db/mime/packages/"
    out=$(XDG_DATA_HOME="$db" XDG_DATA_DIRS="$db" update-mime-database "$db/mime" 2>&1)
    if [ -n "$out" ]; then
        echo "$out"
        exit 1
    fi
    grep -qx "[0-9]*:$type:\*\.vornhelm" "$db/mime/globs2" || {
        echo "$package: no glob *.vornhelm for $type"
        exit 1
    }
    if ! command -v gio >/dev/null; then
        echo "$package: valid; its magic is not tried: gio is not installed"
        exit 0
    fi
    # A career the game saved, renamed without its ending, and files that are no career.
    cp "$career" "$db/career"
    printf '{"format": "other"}\n' >"$db/other.json"
    printf 'saved by hand\n' >"$db/renamed.vornhelm"
    typed() {
        XDG_DATA_HOME="$db" XDG_DATA_DIRS="$db" gio info -a standard::content-type "$1" |
            sed -n 's/^ *standard::content-type: //p'
    }
    for f in career renamed.vornhelm; do
        got=$(typed "$db/$f")
        [ "$got" = "$type" ] || { echo "$f is typed $got, not $type"; exit 1; }
    done
    got=$(typed "$db/other.json")
    [ "$got" != "$type" ] || { echo "other JSON is typed $type"; exit 1; }
    echo "$package: valid, and careers are known by their ending and their start"
    ;;
changelog)
    # The first release heading names the release being built; what came after it stands
    # above, under "## Unreleased".
    latest=$(grep '^## ' "$2" | grep -v -m1 '^## Unreleased$' || true)
    if [ "$latest" != "## $3 ($4)" ]; then
        echo "$2: the latest release is \"$latest\", not \"## $3 ($4)\""
        exit 1
    fi
    echo "$2: $latest"
    ;;
install)
    cmake=$2 build=$3 stage=$4 id=$5
    rm -rf "$stage"
    "$cmake" --install "$build" --prefix "$stage/usr"
    share=$stage/usr/share
    entry=$share/applications/$id.desktop
    for f in "$entry" "$share/metainfo/$id.metainfo.xml" "$share/mime/packages/$id.xml"; do
        [ -f "$f" ] || { echo "not installed: $f"; exit 1; }
    done
    # The menu starts what Exec names and shows what Icon names: both must be installed.
    exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    icon_name=$(sed -n 's/^Icon=//p' "$entry")
    # A game is installed in games, which Debian's path holds for every user.
    [ -x "$stage/usr/games/$exec_name" ] || { echo "Exec=$exec_name is not in games"; exit 1; }
    [ ! -e "$stage/usr/bin/$exec_name" ] || { echo "$exec_name is in bin as well"; exit 1; }
    # The manual page and the package's changelog, compressed as Debian ships them, and the
    # copyright file beside the changelog.
    for f in "$share/man/man6/$exec_name.6.gz" "$share/doc/vornhelm/changelog.gz"; do
        gzip -t "$f" 2>/dev/null || { echo "not installed or not gzip: $f"; exit 1; }
    done
    [ -f "$share/doc/vornhelm/copyright" ] || { echo "not installed: copyright"; exit 1; }
    icon=$share/icons/hicolor/scalable/apps/$icon_name.svg
    [ -f "$icon" ] || { echo "Icon=$icon_name is not in hicolor: $icon"; exit 1; }
    grep -q '<svg' "$icon" || { echo "not an SVG picture: $icon"; exit 1; }
    command -v appstreamcli >/dev/null || skip appstreamcli
    # Checks the metainfo against the installed tree: its launchable must be there.
    appstreamcli validate-tree --no-net --explain "$stage"
    ;;
*)
    echo "usage: $0 metainfo FILE | entry FILE | mime PACKAGE TYPE ENTRY METAINFO |" \
        "changelog FILE VERSION DATE |" \
        "install CMAKE BUILD_DIR STAGE_DIR APP_ID" >&2
    exit 2
    ;;
esac
