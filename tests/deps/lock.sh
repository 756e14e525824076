#!/usr/bin/env bash
# Runs scripts/install-deps against a stand-in for apt while another package manager holds
# the package lock, as one often does just after a desktop starts:
#   lock.sh INSTALL_DEPS CASE
# CASE is one of
#   released  the lock is given up soon: install-deps waits for it and installs
#   held      the lock stays held: install-deps gives up and says why
#   lists     the lock of the package lists, which apt does not wait for, is given up soon:
#             install-deps tries again until it is free
#   offline   the lock is free but apt fails for another reason: no word about a lock
# The stand-ins (dpkg-query reporting nothing installed, sudo, apt-get) come first on PATH and
# use a lock file of their own, so the test needs no network and changes nothing of the
# system's.
set -euo pipefail

install_deps=$1 case=$2
work=$(mktemp -d)
holder=""
cleanup() {
    if [ -n "$holder" ]; then
        kill "$holder" 2>/dev/null || true
        wait "$holder" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fake=$work/bin
mkdir -p "$fake"
cat >"$fake/dpkg-query" <<'EOS'
#!/usr/bin/env bash
exit 1
EOS
cat >"$fake/sudo" <<'EOS'
#!/usr/bin/env bash
exec "$@"
EOS
# apt-get as apt behaves with DPkg::Lock::Timeout: waits that long for the lock, then fails
# with its own message; with FAKE_APT_LISTS=1 its update does not wait at all.
cat >"$fake/apt-get" <<'EOS'
#!/usr/bin/env bash
echo "$*" >>"$FAKE_APT_LOG"
wait_seconds=0
while [ $# -gt 0 ]; do
    case "$1" in
    -o) [[ $2 =~ ^DPkg::Lock::Timeout=([0-9]+)$ ]] && wait_seconds=${BASH_REMATCH[1]}; shift ;;
    update) [ "$FAKE_APT_LISTS" = 1 ] && wait_seconds=0 ;;
    esac
    shift
done
if [ "$FAKE_APT_OFFLINE" = 1 ]; then
    echo "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease" >&2
    exit 100
fi
exec 9>"$FAKE_APT_LOCK"
if ! flock -w "$wait_seconds" 9; then
    echo "E: Could not get lock $FAKE_APT_LOCK. It is held by process 4242 (packagekitd)" >&2
    exit 100
fi
EOS
chmod +x "$fake"/*

export FAKE_APT_LOG=$work/apt.log FAKE_APT_LOCK=$work/lock-frontend FAKE_APT_OFFLINE=0 \
    FAKE_APT_LISTS=0
: >"$FAKE_APT_LOG"
ready=$work/ready
# The other package manager: takes the lock, says so, and keeps it for a while.
hold() {
    # The subshell becomes the sleep, lock and all, so ending it gives the lock up.
    (
        exec 9>"$FAKE_APT_LOCK"
        flock 9
        touch "$ready"
        exec sleep "$1"
    ) &
    holder=$!
    while [ ! -e "$ready" ]; do sleep 0.1; done
}

fail() {
    echo "FAIL ($case): $1"
    echo "--- install-deps said:"
    cat "$work/out"
    echo "--- apt-get was run as:"
    cat "$FAKE_APT_LOG"
    exit 1
}

status=0
case "$case" in
released)
    hold 1
    PATH=$fake:$PATH VORNHELM_LOCK_WAIT=120 bash "$install_deps" >"$work/out" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "ended with $status although the lock came free"
    grep -q -- '-o DPkg::Lock::Timeout=120 update' "$FAKE_APT_LOG" || fail "update did not wait"
    grep -q -- '-o DPkg::Lock::Timeout=120 install' "$FAKE_APT_LOG" || fail "install did not wait"
    ;;
held)
    hold 600
    PATH=$fake:$PATH VORNHELM_LOCK_WAIT=1 bash "$install_deps" >"$work/out" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "succeeded while the lock was held"
    grep -q 'Could not get lock' "$work/out" || fail "apt's own message is lost"
    grep -q '^install-deps: another package manager .* held the package lock for 1 seconds' \
        "$work/out" || fail "no word of the held lock"
    ! grep -q -- ' install ' "$FAKE_APT_LOG" || fail "went on to install after update failed"
    ;;
lists)
    hold 2
    FAKE_APT_LISTS=1 PATH=$fake:$PATH VORNHELM_LOCK_WAIT=120 bash "$install_deps" \
        >"$work/out" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "ended with $status although the lock came free"
    [ "$(grep -c ' update' "$FAKE_APT_LOG")" -ge 2 ] || fail "update was not tried again"
    grep -q -- ' install ' "$FAKE_APT_LOG" || fail "did not install"
    ;;
offline)
    FAKE_APT_OFFLINE=1 PATH=$fake:$PATH VORNHELM_LOCK_WAIT=1 bash "$install_deps" \
        >"$work/out" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "succeeded although apt failed"
    grep -q 'Failed to fetch' "$work/out" || fail "apt's own message is lost"
    ! grep -q 'package lock' "$work/out" || fail "blamed a lock that was free"
    ;;
*)
    echo "usage: $0 INSTALL_DEPS released|held|lists|offline" >&2
    exit 2
    ;;
esac
echo "PASS ($case)"
