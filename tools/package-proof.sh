#!/usr/bin/env bash
# Proves the Debian package on a clean Debian 12: installs it with apt into a fresh chroot, starts
# the installed copy as a player (version, level 1 headless by the autopilot, a frame in the
# window), validates the launcher entry and the metainfo, removes the package and looks for any
# file left behind but the player's own data folder.
#
#   tools/package-proof.sh DEB        as root, after `make package`
#
# The bare Debian tree is made once by debootstrap into $VARDUNE_PROOF_CACHE
# (/var/cache/vardune-proof, made again after a month), with the packages apt downloads into it;
# each run works on a throwaway overlay of that tree, in its own mount and PID namespace, so
# nothing of it outlives it. Measured here: 35 s to make the tree, 10 s a run after.
# Needs debootstrap, desktop-file-validate and appstreamcli on this machine.
set -euo pipefail

SUITE=bookworm
CACHE=${VARDUNE_PROOF_CACHE:-/var/cache/vardune-proof}
PLAYER=player

say() { echo "package proof: $*"; }
fail() { echo "package proof: FAILED: $*" >&2; exit 1; }

# ---- inside the private namespace: the run itself --------------------------------------------
in_chroot() { chroot "$ROOT" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@" </dev/null; }
as_player() { in_chroot runuser -l "$PLAYER" -c "$1"; }
# Every path on the tree but the ones the package manager and the system keep for themselves.
files_on_tree() {
  (cd "$ROOT" && find . -xdev \( -path ./proc -o -path ./sys -o -path ./dev -o -path ./run -o -path ./tmp \
    -o -path ./var/lib/dpkg -o -path ./var/lib/apt -o -path ./var/cache/apt -o -path ./var/log -o -path ./var/cache/debconf \) -prune \
    -o -print | sort)
}

run_proof() {
  local deb=$1 work=$2 t0 t
  ROOT=$work/root
  # The run's writes go to a tmpfs, which may sit on any file system (an overlay too).
  mount -t tmpfs -o size=4g proof "$work" || fail "cannot mount a tmpfs on $work"
  mkdir -p "$work/upper" "$work/work" "$ROOT"
  if ! mount -t overlay overlay -o "lowerdir=$CACHE/base,upperdir=$work/upper,workdir=$work/work" "$ROOT" 2>/dev/null; then
    say "overlayfs unavailable: copying the Debian tree"
    cp -a "$CACHE/base/." "$ROOT/"
  fi
  mount -t proc proc "$ROOT/proc"
  mount --bind /dev "$ROOT/dev"
  mount -t tmpfs -o mode=1777 shm "$ROOT/dev/shm"
  mkdir -p "$CACHE/archives/partial"
  mount --bind "$CACHE/archives" "$ROOT/var/cache/apt/archives"
  cp -L /etc/resolv.conf "$ROOT/etc/resolv.conf"
  cp "$deb" "$ROOT/tmp/"

  t0=$SECONDS
  in_chroot apt-get update -q >/dev/null || fail "apt-get update in the chroot"
  in_chroot useradd --create-home --shell /bin/bash "$PLAYER"
  files_on_tree >"$work/before"
  t=$SECONDS
  in_chroot apt-get install -y -q --no-install-recommends "/tmp/${deb##*/}" >"$work/install.log" 2>&1 ||
    { tail -n 20 "$work/install.log"; fail "apt-get install ./${deb##*/}"; }
  say "installed with $(grep -c '^Unpacking' "$work/install.log") packages in $((SECONDS - t)) s"

  local version
  version=$(as_player 'vardune --version') || fail "vardune --version"
  say "the installed copy says: $version"
  [ "$version" = "vardune $(dpkg-deb -f "$deb" Version)" ] || fail "--version names another version than the package"
  as_player 'vardune --headless --mode level --level 1 --autopilot --report /tmp/r.json' >"$work/ride.log" 2>&1 ||
    { tail -n 20 "$work/ride.log"; fail "level 1 headless"; }
  grep -q '"outcome": "won"' "$ROOT/tmp/r.json" || fail "level 1 not won: $(grep -o '"outcome": "[a-z]*"' "$ROOT/tmp/r.json" | tail -1)"
  say "level 1 won headless by the autopilot"
  as_player 'SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy vardune --frames 30 --screenshot /tmp/menu.png' >"$work/window.log" 2>&1 ||
    { tail -n 20 "$work/window.log"; fail "the window"; }
  [ -s "$ROOT/tmp/menu.png" ] || fail "no picture from the window"
  ! grep -q "is missing" "$ROOT/home/$PLAYER/.local/share/vardune/vardune.log" || fail "a file the game needs is missing: $(grep "is missing" "$ROOT/home/$PLAYER/.local/share/vardune/vardune.log" | head -1)"
  say "the window drew its main menu with the game's font"

  desktop-file-validate "$ROOT/usr/share/applications/vardune.desktop" || fail "desktop-file-validate"
  appstreamcli validate --no-net "$ROOT"/usr/share/metainfo/*.metainfo.xml >"$work/appstream.log" ||
    { cat "$work/appstream.log"; fail "appstreamcli validate"; }
  say "launcher entry and metainfo valid"

  t=$SECONDS
  in_chroot apt-get remove -y -q --purge --autoremove vardune >"$work/remove.log" 2>&1 ||
    { tail -n 20 "$work/remove.log"; fail "apt-get remove vardune"; }
  say "removed with its dependencies in $((SECONDS - t)) s"
  in_chroot apt-get autoclean -q >/dev/null # the kept downloads: only what Debian still serves
  files_on_tree >"$work/after"
  local left
  # The player's own files stay: the game's data folder, and the GL driver's shader cache that any
  # program drawing with Mesa leaves in the player's cache folder.
  left=$(comm -13 "$work/before" "$work/after" |
    grep -v -E "^\./home/$PLAYER/(\.local(/share(/vardune(/.*)?)?)?|\.cache(/mesa_shader_cache(/.*)?)?)$" || true)
  [ -z "$left" ] || fail "left behind after removal:"$'\n'"$(head -n 20 <<<"$left")"
  say "nothing left behind but the player's data folder ($(comm -13 "$work/before" "$work/after" | grep -c "/share/vardune/") files) and Mesa's shader cache"
  say "the proof took $((SECONDS - t0)) s in the chroot"
}

# ---- outside: the cached Debian tree, then the run in a private namespace --------------------
debian_mirror() { apt-get indextargets --format '$(REPO_URI) $(RELEASE)' | awk -v s="$SUITE" '$2 == s { print $1; exit }'; }

prepare_tree() {
  # A month-old tree is made again, so that "clean Debian 12" stays today's point release.
  [ -f "$CACHE/base/.ready" ] && [ -z "$(find "$CACHE/base/.ready" -mtime +30)" ] && return 0
  local mirror t=$SECONDS f
  mirror=$(debian_mirror)
  [ -n "$mirror" ] || fail "no $SUITE entry in this machine's apt sources"
  say "making the Debian $SUITE tree (once, kept in $CACHE)"
  rm -rf --one-file-system "$CACHE/base"
  mkdir -p "$CACHE/base"
  unshare --mount --propagation private debootstrap --variant=minbase "$SUITE" "$CACHE/base" "$mirror" >"$CACHE/debootstrap.log" 2>&1 ||
    { tail -n 20 "$CACHE/debootstrap.log"; fail "debootstrap (log: $CACHE/debootstrap.log)"; }
  # apt in the tree reaches the same Debian mirror as this machine, with its Acquire settings.
  apt-get indextargets --format '$(REPO_URI) $(RELEASE)' | awk '$2 ~ /^bookworm/ { print "deb " $1 " " $2 " main" }' | sort -u >"$CACHE/base/etc/apt/sources.list"
  for f in /etc/apt/apt.conf /etc/apt/apt.conf.d/*; do
    [ -f "$f" ] && grep -q 'Acquire' "$f" && cp "$f" "$CACHE/base/etc/apt/apt.conf.d/host-${f##*/}"
  done
  printf '#!/bin/sh\nexit 101\n' >"$CACHE/base/usr/sbin/policy-rc.d" && chmod 755 "$CACHE/base/usr/sbin/policy-rc.d"
  echo force-unsafe-io >"$CACHE/base/etc/dpkg/dpkg.cfg.d/unsafe-io"
  touch "$CACHE/base/.ready"
  say "Debian tree made in $((SECONDS - t)) s"
}

if [ "${1:-}" = _inside ]; then
  run_proof "$2" "$3"
  exit
fi
deb=${1:-}
[ -f "$deb" ] || fail "usage: $0 DEB (the package from make package)"
[ "$(id -u)" -eq 0 ] || fail "needs root (a chroot)"
for tool in debootstrap desktop-file-validate appstreamcli unshare; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done
start=$SECONDS
mkdir -p "$CACHE"
exec 9>"$CACHE/.lock"
flock 9
prepare_tree
# A private mount and PID namespace: every mount and process of the run ends with it, and what it
# wrote lives on a tmpfs mounted on this folder inside it.
work=$(mktemp -d /tmp/vardune-proof.XXXXXX)
trap 'rm -rf --one-file-system "$work"' EXIT
unshare --mount --pid --fork --propagation private -- bash "$0" _inside "$(readlink -f "$deb")" "$work"
say "passed in $((SECONDS - start)) s"
