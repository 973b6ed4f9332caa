#!/usr/bin/env bash
# Takes a picture of the program's window under a virtual display, for the documentation.
# Usage: [SCALE=2] [CROP=X,Y,W,H] screenshot.sh OUTPUT.png [PROGRAM ARGUMENTS...], e.g.
#   bash scripts/screenshot.sh docs/english.png --lang en puzzles/Kabefuda001_.txt
#   SCALE=2 CROP=40,0,700,500 bash scripts/screenshot.sh docs/sharp-2x.png puzzles/Kabefuda001_.txt
# The virtual display keeps its screen in an XWD file (Xvfb -fbdir), read here and written as
# PNG; no window manager runs, so the window shows at its design size in the top-left corner,
# and the picture is cut to it, or to CROP (screen pixels). SCALE runs the program at that device
# pixel ratio (QT_SCALE_FACTOR) on a screen large enough for it. Settings and recovery copies go
# to a scratch folder; LIVE_CHECK=1 starts the program with 自動検査 on there, e.g.
#   LIVE_CHECK=1 bash scripts/screenshot.sh docs/live-check.png --edit puzzles/Kabefuda001_.txt
# XDOTOOL is run as xdotool's commands once the window shows, and the picture is taken after them
# (no window manager gives a window the keyboard: click), e.g. the library of puzzles:
#   XDOTOOL="mousemove 826 507 click 1" CROP=53,55,793,479 bash scripts/screenshot.sh docs/library.png FOLDER/Kabefuda001_.txt
set -euo pipefail
cd "$(dirname "$0")/.."
output=$1
shift
bash scripts/setup.sh
bash scripts/build.sh default kabefuda

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/fb"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
if [ "${LIVE_CHECK:-0}" = 1 ]; then
  mkdir -p "$work/config/kabefuda"
  printf '[judge]\nlive-check=true\n' >"$work/config/kabefuda/kabefuda.conf"
fi
scale=${SCALE:-1}
if [ "$scale" != 1 ]; then export QT_SCALE_FACTOR="$scale"; fi
screen="$((1024 * scale))x$((720 * scale))"
xvfb-run -a -s "-screen 0 ${screen}x24 -fbdir $work/fb" bash -c '
  ./build/kabefuda "$@" &
  pid=$!
  sleep 4
  if [ -n "${XDOTOOL:-}" ]; then
    xdotool $XDOTOOL
    sleep 2
  fi
  cp "'"$work"'/fb/Xvfb_screen0" "'"$work"'/screen.xwd"
  kill "$pid"
  wait "$pid" || true
' bash "$@"

python3 - "$work/screen.xwd" "$output" "${CROP:-}" <<'PY'
# XWD (ZPixmap, 32 bits a pixel, least significant byte first) to an RGB PNG, cut to the window:
# the screen around it is black.
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
fields = struct.unpack('>25I', data[:100])
header_size, width, height = fields[0], fields[4], fields[5]
byte_order, bits_per_pixel, bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
assert bits_per_pixel == 32 and byte_order == 0, (bits_per_pixel, byte_order)
pixels = data[header_size + 12 * ncolors:]
lines = []
for y in range(height):
    line = pixels[y * bytes_per_line:y * bytes_per_line + 4 * width]
    rgb = bytearray(3 * width)
    rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
    lines.append(bytes(rgb))
def lit(line):
    stripped = line.rstrip(b'\0')
    return (len(stripped) + 2) // 3
if sys.argv[3]:
    left, top, width, height = (int(v) for v in sys.argv[3].split(','))
else:
    left, top = 0, 0
    width = max(lit(line) for line in lines)
    height = max(y + 1 for y, line in enumerate(lines) if lit(line))
rows = [b'\0' + line[3 * left:3 * (left + width)] for line in lines[top:top + height]]
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b'')
open(sys.argv[2], 'wb').write(png)
PY
echo "written: $output"
