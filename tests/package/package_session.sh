# Sourced by the tests of the installed game: the unpacked package of
# package_unpack.sh, the work folder of work_session.sh, and as_player to
# run a command as a player with a home of their own. Root may write
# anywhere, so as root the player is the unprivileged user nobody, who can
# reach only what lies under the system's temporary folder.
root=$(cat "$1/unpacked" 2>/dev/null || true)/root
program=$root/usr/lib/pimbrook
[[ -d $program ]] || { echo "FAIL: no unpacked package in $1" >&2; exit 1; }
TMPDIR=/tmp source "$(dirname "${BASH_SOURCE[0]}")/../e2e/work_session.sh"
chmod 755 "$work"

player_uid=$(id -u)
[[ $player_uid == 0 ]] && player_uid=65534

# A new home folder for a player.
new_home() {
  mkdir -p "$work/$1"
  chown "$player_uid" "$work/$1"
  echo "$work/$1"
}

# as_player HOME COMMAND...: the command as that player, whose data folder
# is the default one below HOME.
as_player() {
  local home=$1
  shift
  local become=()
  [[ $(id -u) == 0 ]] && become=(setpriv --reuid="$player_uid" --regid="$player_uid" --clear-groups)
  "${become[@]}" env -u XDG_DATA_HOME -u XDG_RUNTIME_DIR HOME="$home" "$@"
}

# Every file of the installed program folder with its checksum.
program_sums() { (cd "$program" && find . -type f -print0 | sort -z | xargs -0 sha256sum && find . | sort); }
