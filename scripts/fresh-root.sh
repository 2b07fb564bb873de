#!/usr/bin/env bash
# Runs a command of the project, ./test.sh unless another is given, in a fresh minimal Debian
# bookworm made for this run: mmdebstrap's minbase with sudo and ca-certificates and nothing
# else, as a chroot with proc, dev, sys and a tmpfs on /tmp, and the committed tree of this
# checkout copied in. The command starts with a clean environment, as on a new user's machine,
# so nothing that only this machine has (a package installed by hand, a variable) can make it
# pass. CI runs the suite this way (.ci/run); a developer can too, before a change to the set-up
# lands: scripts/fresh-root.sh ./run.sh, say, which builds and then finds no display.
#
# The packages come from the Debian archive that this machine's apt already uses, as its sources
# list them (apt-get indextargets), so that a school behind a mirror or a proxy of its own
# reaches the same one.
#
# Where no root can be made (not root, no mmdebstrap and none to install, no Debian archive), it
# says so in one line and runs the command in place.
#
# Usage, as root, from anywhere in the checkout: scripts/fresh-root.sh [command]
# Environment: KALVEX_MIRROR, a Debian archive to take bookworm and bookworm-updates from in place
# of the machine's; TMPDIR, where the root is made (/var/tmp), a few GB for the packages and the
# builds.
set -euo pipefail

readonly command=${1:-./test.sh}
readonly suite=bookworm
readonly mirror=${KALVEX_MIRROR:-}
checkout=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
readonly checkout
root=

say() {
    echo "fresh-root: $*"
}

in_place() {
    say "cannot make a fresh root ($1); running $command in place"
    cd "$checkout"
    exec /bin/bash -c "$command"
}

cleanup() {
    [ -n "$root" ] || return 0
    local mount
    for mount in tmp sys dev proc; do
        umount -R -l "$root/$mount" 2>/dev/null || true
    done
    rm -rf --one-file-system "$root"
}

have_mmdebstrap() {
    command -v mmdebstrap >/dev/null 2>&1 && return 0
    apt-get update -qq >/dev/null 2>&1 &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            mmdebstrap >/dev/null 2>&1
}

# The machine's own bookworm sources, one "deb URI suite component" line each.
machine_sources() {
    apt-get indextargets 'Created-By: Packages' 2>/dev/null | grep -q . ||
        apt-get update -qq >/dev/null 2>&1 || true
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' \
        2>/dev/null | awk -v suite="$suite" '$2 ~ "^" suite { print "deb " $1 " " $2 " " $3 }' |
        sort -u
}

# The sources of the fresh root: the machine's, or KALVEX_MIRROR's bookworm and bookworm-updates
# with the machine's security archive.
root_sources() {
    if [ -z "$mirror" ]; then
        machine_sources
        return
    fi
    echo "deb $mirror $suite main"
    echo "deb $mirror $suite-updates main"
    machine_sources | grep -- "-security " || true
}

make_root() {
    local log=$1 sources
    mapfile -t sources < <(root_sources)
    [ "${#sources[@]}" -gt 0 ] || {
        echo "this machine's apt has no $suite source, and KALVEX_MIRROR is not set" >"$log"
        return 1
    }
    mmdebstrap --variant=minbase --include=ca-certificates,sudo "$suite" "$root" "${sources[@]}" \
        >"$log" 2>&1
}

mount_file_systems() {
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    # Unmounting the chroot's view must not take the machine's own /dev/pts and /dev/shm along.
    mount --make-rslave "$root/dev"
    mount -t sysfs sys "$root/sys"
    mount -t tmpfs tmpfs "$root/tmp"
}

main() {
    [ "$(id -u)" -eq 0 ] || in_place "not root: chroot and mounts need it"
    have_mmdebstrap || in_place "no mmdebstrap, and apt-get could not install it"
    trap cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    root=$(mktemp -d "${TMPDIR:-/var/tmp}/kalvex-fresh-root.XXXXXX")
    local log
    log=$(mktemp --suffix=.log "${TMPDIR:-/var/tmp}/kalvex-fresh-root-mmdebstrap.XXXXXX")
    SECONDS=0
    if ! make_root "$log"; then
        tail -n 5 "$log" | sed 's/^/  mmdebstrap: /'
        rm -rf --one-file-system "$root"
        root=
        in_place "mmdebstrap could not make $suite, log $log"
    fi
    rm -f "$log"
    say "made a minimal $suite in ${SECONDS} s"

    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mkdir -p "$root/home/user/project"
    git -C "$checkout" archive HEAD | tar -x -C "$root/home/user/project"
    mount_file_systems

    SECONDS=0
    local status=0
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /home/user/project && $command" </dev/null || status=$?
    say "'$command' on a fresh $suite exited $status after ${SECONDS} s"
    return "$status"
}

main "$@"
