#!/usr/bin/env bash
# Hears the program through a real screen reader: runs Orca with its default settings on a
# virtual display, plays a journey of keys with xdotool and prints every word Orca speaks, in
# order, with the journey's markers. Usage: listen.sh JOURNEY [TRANSCRIPT]
#   bash scripts/listen.sh scripts/listen/journey-en.txt
# A journey is a text file, one step a line ('#' starts a comment):
#   start ARGS...   start build/kabefuda with ARGS (a word puzzles/NAME names a scratch copy of
#                   the sample, never the source tree's file) and wait for its window; a second
#                   start ends the program first, and each start has fresh settings
#   activate        switch away from the program's window and back, as a desktop user would
#   key KEYS...     press keys as xdotool names them (Tab, ctrl+o, shift+Down, Return, space)
#   type TEXT       type TEXT (puzzles/NAME: the scratch copy's full path)
#   click X Y       click at X Y inside the program's window
#   wait SECONDS    wait (for work off the window's thread, say)
#   mark NAME       put the line "== NAME" into the transcript
#   expect TEXT     Orca must have said TEXT (in one utterance) since the last mark; the run
#                   fails (status 1) naming every expectation not met
#   picture NAME    with LISTEN_LOGS set, keep the screen there as NAME.xwd (to see what happened)
# After each step the script waits until Orca has spoken and stopped (or a short timeout). The
# transcript's lines are "LANGUAGE<TAB>WORDS", one an utterance; TRANSCRIPT, if given, keeps a
# copy. Everything runs in a scratch folder: speech-dispatcher's only output module is a
# generic one whose "synthesis" appends the text to the transcript; Orca has its own profile
# folder; the program's settings and data go there too. Every process started here is ended
# at the end, whatever happens, and the scratch folder is removed. LISTEN_LIMIT (seconds,
# 240 by default) bounds the whole run; LISTEN_PROGRAM starts another program in place of
# build/kabefuda (a small trial of what Orca makes of an event, say); LISTEN_LOGS=DIR keeps the logs of every process there
# (Orca's debug output too). Needs the packages below, installed when missing from Debian's
# archive; CI does not run this (LISTEN=1 bash scripts/test.sh does).
set -euo pipefail

if [ $# -lt 1 ] || [ ! -f "$1" ]; then
  echo "usage: listen.sh JOURNEY [TRANSCRIPT]" >&2
  exit 2
fi
journey=$(realpath "$1")
keep=${2:+$(realpath -m "$2")}

# The run goes on in a session of its own, so that every process started below, the ones D-Bus
# starts on demand included, shares its process group and is ended with it; Ctrl+C here is
# handed on to it as a hangup (a job started in the background ignores Ctrl+C's signal).
if [ -z "${LISTEN_SESSION:-}" ]; then
  LISTEN_SESSION=1 setsid bash "$(realpath "$0")" "$journey" ${keep:+"$keep"} &
  run=$!
  trap 'kill -HUP "$run" 2>/dev/null || true' INT TERM
  status=0
  wait "$run" || status=$?
  if kill -0 "$run" 2>/dev/null; then status=0; wait "$run" || status=$?; fi
  exit "$status"
fi
cd "$(dirname "$0")/.."
root=$PWD

packages=(orca speech-dispatcher at-spi2-core openbox xvfb xauth xdotool dbus-x11 python3-pyatspi
  python3-speechd)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  echo "Installing: ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ ! -x build/kabefuda ]; then
  bash scripts/setup.sh
  bash scripts/build.sh default kabefuda
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kabefuda-listen.XXXXXX")
chmod 700 "$work"
transcript="$work/transcript.txt"
: >"$transcript"
pids=()
display=""
xvfb_pid=""

end_everything() {
  local status=$?
  trap - EXIT HUP TERM
  # Orca and the program first, then the buses and the display they talk through.
  local i t
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill -TERM "${pids[i]}" 2>/dev/null || true
    for t in $(seq 20); do kill -0 "${pids[i]}" 2>/dev/null || break; sleep 0.1; done
  done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill -KILL "${pids[i]}" 2>/dev/null || true; done
  # Whatever D-Bus or Orca started on their own is still in this process group.
  trap '' TERM
  kill -TERM -- "-$$" 2>/dev/null || true
  for ((i = 0; i < ${#pids[@]}; i++)); do wait "${pids[i]}" 2>/dev/null || true; done
  # A display server killed hard leaves its lock and socket behind: removed when the lock is ours.
  if [ -n "$display" ] && [ "$({ tr -dc 0-9 <"/tmp/.X$display-lock"; } 2>/dev/null)" = "${xvfb_pid:-}" ]; then
    rm -f "/tmp/.X$display-lock" "/tmp/.X11-unix/X$display"
  fi
  if [ -s "$transcript" ]; then
    cat "$transcript"
    if [ -n "$keep" ]; then cp "$transcript" "$keep"; fi
  fi
  if [ -n "${LISTEN_LOGS:-}" ]; then
    mkdir -p "$LISTEN_LOGS"
    cp "$work"/*.log "$work"/sd-log/* "$LISTEN_LOGS"/ 2>/dev/null || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap end_everything EXIT
trap 'exit 130' HUP
trap 'echo "listen.sh: the run took longer than ${LISTEN_LIMIT:-240} s and was stopped" >&2; exit 124' TERM

(sleep "${LISTEN_LIMIT:-240}" && kill -TERM $$) &
pids+=($!)

# Everything the programs below keep goes to the scratch folder, never the user's own.
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime" "$work/orca"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work"
export GSETTINGS_BACKEND=memory QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
cp -r puzzles "$work/puzzles"

# The display: Xvfb picks a free number and writes it to the file.
mkdir -p "$work/screen"
Xvfb -displayfd 3 -screen 0 1280x800x24 -fbdir "$work/screen" -nolisten tcp \
  3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
pids+=("$xvfb_pid")
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=$(tr -dc 0-9 <"$work/display")
[ -n "$display" ] || { echo "listen.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"

dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
for _ in $(seq 50); do [ -S "$work/bus" ] && break; sleep 0.1; done

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)

# The voice speaks the program's language: for Japanese, Orca runs in a Japanese locale (built
# into the scratch folder, so nothing is added to the system) and speaks with a Japanese voice.
voice=$(sed -n 's/^start.*--lang \([a-z]*\).*/\1/p' "$journey" | head -n 1)
voice=${voice:-en}
orca_env=()
if [ "$voice" = ja ]; then
  mkdir -p "$work/locale"
  localedef -i ja_JP -f UTF-8 "$work/locale/ja_JP.UTF-8" 2>/dev/null || true
  orca_env=(LOCPATH="$work/locale" LANG=ja_JP.UTF-8 LANGUAGE=ja LC_ALL=ja_JP.UTF-8)
fi

# speech-dispatcher's only output: one line an utterance appended to the transcript.
mkdir -p "$work/config/speech-dispatcher/modules" "$work/sd-log"
cat >"$work/config/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$work/sd-log"
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
DefaultLanguage "$voice"
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
cat >"$work/config/speech-dispatcher/modules/transcript.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\t%s\\\\n' \\'\$LANGUAGE\\' \\'\$DATA\\' | tr -d '\\\\r' >> '$transcript'"
GenericMaxChunkLength 100000
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ja" "ja" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "ja" "MALE1" "ja"
DefaultVoice "en"
EOF
speech-dispatcher --run-single --timeout 0 --config-dir "$work/config/speech-dispatcher" \
  --log-dir "$work/sd-log" >"$work/sd.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -S "$work/runtime/speech-dispatcher/speechd.sock" ] && break; sleep 0.1; done

# Orca refuses to start beside another Orca of the same user (and its --replace would end that
# one, which may be someone else's run): one run at a time.
if pgrep -u "$(id -u)" -x orca >/dev/null; then
  echo "listen.sh: another Orca is running for this user; one run at a time" >&2
  exit 1
fi
orca_debug=()
if [ -n "${LISTEN_LOGS:-}" ]; then orca_debug=(--debug-file "$work/orca-debug.log"); fi
env "${orca_env[@]}" orca --user-prefs "$work/orca" "${orca_debug[@]}" >"$work/orca.log" 2>&1 &
pids+=($!)

orca_pid=${pids[-1]}
size_of() { stat -c %s "$transcript"; }

# Waits until Orca has started speaking (at most $1 s) and then until it has been quiet for a
# while (at most $2 s in all).
wait_for_speech() {
  local first=${1:-2} most=${2:-8} quiet=6 start size last_size quiet_ticks=0 ticks=0
  start=$(size_of)
  last_size=$start
  while ((ticks < most * 10)); do
    sleep 0.1
    ticks=$((ticks + 1))
    size=$(size_of)
    if ((size != last_size)); then
      last_size=$size
      quiet_ticks=0
    else
      quiet_ticks=$((quiet_ticks + 1))
    fi
    if ((size == start)); then
      ((ticks >= first * 10)) && return 0
    elif ((quiet_ticks >= quiet)); then
      return 0
    fi
  done
}

mark() {
  printf '== %s\n' "$*" >>"$transcript"
  since_mark=$(wc -l <"$transcript")
}
since_mark=0
not_heard=()
# Whether Orca has said TEXT (a part of one utterance) since the last mark.
expect_heard() {
  if ! tail -n "+$((since_mark + 1))" "$transcript" | grep -v '^== ' | grep -qF -- "$1"; then
    not_heard+=("$(tail -n "+$since_mark" "$transcript" | grep '^== ' | tail -n 1): $1")
  fi
}

# Orca says it is ready ("Screen reader on.") once it is connected to the accessibility bus.
wait_for_speech 15 20
if ! kill -0 "$orca_pid" 2>/dev/null; then
  echo "listen.sh: Orca did not start:" >&2
  cat "$work/orca.log" >&2
  exit 1
fi
mark "orca started"

program_pid=""
window=""
starts=0
end_program() {
  [ -n "$program_pid" ] || return 0
  kill -TERM "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}
# Each start is a first start: settings, records and recovery copies in folders of its own.
start_program() {
  end_program
  starts=$((starts + 1))
  local own="$work/program$starts"
  mkdir -p "$own/config" "$own/data"
  local args=() word
  for word in "$@"; do
    case $word in
      puzzles/*) args+=("$work/$word") ;;
      *) args+=("$word") ;;
    esac
  done
  XDG_CONFIG_HOME="$own/config" XDG_DATA_HOME="$own/data" \
    "${LISTEN_PROGRAM:-$root/build/kabefuda}" "${args[@]}" >>"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  local i
  for i in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "listen.sh: the program's window did not appear" >&2; exit 1; }
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  wait_for_speech 5 15
}

while IFS= read -r line || [ -n "$line" ]; do
  line=${line%%#*}
  read -r verb rest <<<"$line" || true
  [ -z "${verb:-}" ] && continue
  case $verb in
    start) read -r -a words <<<"$rest"; start_program "${words[@]}" ;;
    key) read -r -a words <<<"$rest"; xdotool key --delay 80 "${words[@]}"; wait_for_speech ;;
    type)
      case $rest in puzzles/*) rest="$work/$rest" ;; esac
      xdotool type --delay 40 -- "$rest"
      wait_for_speech
      ;;
    click)
      read -r x y <<<"$rest"
      xdotool mousemove --window "$window" "$x" "$y" click 1
      wait_for_speech
      ;;
    wait) sleep "$rest"; wait_for_speech 1 8 ;;
    activate)
      xdotool windowminimize --sync "$window" 2>/dev/null || true
      sleep 0.3
      xdotool windowactivate --sync "$window" 2>/dev/null || true
      wait_for_speech
      ;;
    mark) mark "$rest" ;;
    expect) expect_heard "$rest" ;;
    picture)
      if [ -n "${LISTEN_LOGS:-}" ]; then
        mkdir -p "$LISTEN_LOGS"
        cp "$work/screen/Xvfb_screen0" "$LISTEN_LOGS/$rest.xwd"
      fi
      ;;
    *) echo "listen.sh: unknown step '$verb' in $journey" >&2; exit 2 ;;
  esac
  if [ -n "${LISTEN_LOGS:-}" ]; then
    printf '%s: active window %s\n' "$line" "$(xdotool getactivewindow getwindowname 2>&1)" >>"$work/steps.log"
  fi
  if [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null; then
    mark "the program has ended"
    program_pid=""
  fi
done <"$journey"
end_program
if [ ${#not_heard[@]} -gt 0 ]; then
  echo "listen.sh: not heard in $(basename "$journey"):" >&2
  printf '  %s\n' "${not_heard[@]}" >&2
  exit 1
fi
