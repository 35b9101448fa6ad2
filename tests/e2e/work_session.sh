# Sourced by the scripts that run the program: a work folder, gone when the
# script ends, and fail() to stop with a reason (and the program's log).
# The script sets program_pid to the program it starts, and xvfb_session.sh
# sets xvfb_pid, so both are stopped too. Sourcing it again does nothing.
[[ -n ${work:-} ]] && return
work=$(mktemp -d)
xvfb_pid= program_pid=
cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [[ -f $work/program.log ]] && cat "$work/program.log" >&2
  exit 1
}
