# Sourced by the end-to-end scripts: the work folder of work_session.sh and
# a virtual X server of xvfb_screen (800x600x24 unless set), open to every
# user (a test may run the program as another one), gone when the script
# ends; window() and click_in() to find and press the program's windows.
source "$(dirname "${BASH_SOURCE[0]}")/work_session.sh"

Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-800x600x24}" -nolisten tcp -ac 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# Waits for a visible window with exactly this title and gives its id.
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [[ -n $id ]] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window \"$1\""
}
# Clicks at (X, Y) inside the window with id $1, and lets it answer.
click_in() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  sleep 0.3
}
