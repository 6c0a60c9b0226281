#!/usr/bin/env bash
# Takes the screenshots in data/screenshots/: each program on an X server of its own (Xvfb,
# openbox), with a small generated picture folder for Tessaline and a fake WinPlan game folder
# for Norvane, driven with xdotool as a user would.
#
#   tools/screenshots.sh [BUILD_FOLDER]     (default: build/dev, as `make build` makes it)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/dev}" && pwd)
out=$root/data/screenshots
tessaline=$build/tessaline/app/tessaline
norvane=$build/norvane/norvane
for program in "$tessaline" "$norvane"; do
  [ -x "$program" ] || { echo "not built: $program (run make build)" >&2; exit 1; }
done
"$root/tools/install-deps.sh" imagemagick
convert=/usr/bin/convert

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export ASAN_OPTIONS=detect_leaks=0 # when run on the sanitizer build
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$out"
unset WAYLAND_DISPLAY

# The window named `title`, once it is there.
window() {
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ] && {
      echo "$id"
      return
    }
    sleep 0.1
  done
  echo "no window named $1" >&2
  exit 1
}
shoot() { sleep 1; import -window "$1" "$2"; echo "saved $2"; }

# ---- Tessaline: a folder of pictures, three destinations, a picture current ----
pictures=$work/Pictures/Holiday
mkdir -p "$pictures" "$work/Pictures/Archive/2025"
i=0
for name in beach harbour lighthouse market sunset village; do
  i=$((i + 1))
  "$convert" -size 1600x1067 "plasma:skyblue-wheat" -blur 0x2 \
    -fill white -pointsize 90 -annotate +60+150 "$name" "$pictures/IMG_00$i$i.jpg"
done
cp "$pictures/IMG_0011.jpg" "$pictures/IMG_0033.jpg" "$work/Pictures/Archive/2025/"
cat >"$XDG_CONFIG_HOME/tessaline.ini" <<EOF
[Config]
FitPicToWindow=1
CenterPic=1
MoveFiles=1
UseRecyclingBin=1
SourceDir=$pictures
ArchiveDir=$work/Pictures/Archive
WindowX1=40
WindowY1=40
WindowX2=1040
WindowY2=740
[TargetSet01]
HomeDirectory=$work/Pictures
Target01Name=Best
Target01Dir=$work/Pictures/Best
Target02Name=Family
Target02Dir=$work/Pictures/Family
Target03Name=Landscapes
Target03Dir=$work/Pictures/Landscapes
Target04Name=Print
Target04Dir=$work/Pictures/Print
EOF
"$tessaline" "$pictures/IMG_0022.jpg" >/dev/null 2>&1 &
pids+=($!)
main=$(window "Tessaline")
sleep 2 # the splash picture goes
shoot "$main" "$out/tessaline.png"

xdotool windowactivate --sync "$main" key ctrl+w
scan=$(window "Disk Scan Comparison")
xdotool windowactivate --sync "$scan" key Return
shoot "$scan" "$out/tessaline-scan.png"
xdotool key Escape

# ---- Norvane: a fake game folder and a folder of replacements ----
game=$work/WinPlan
mkdir -p "$game/bmp" "$work/Replacements" "$work/norvane"
for name in VPL22 VPL21 VPL34 VPL9 VPL10 VPL13 VPL32 VPL29; do
  "$convert" -size 100x80 plasma:navy-black -fill white -pointsize 14 \
    -annotate +6+20 "$name" "BMP3:$game/bmp/$name.BMP"
done
for colour in crimson gold teal orchid coral khaki slategray; do
  "$convert" -size 100x80 "gradient:$colour-black" -fill white -pointsize 14 \
    -annotate +6+44 "$colour" "BMP3:$work/Replacements/$colour.bmp"
done
mkdir -p "$XDG_CONFIG_HOME/Quillmoor"
cat >"$XDG_CONFIG_HOME/Quillmoor/Norvane.conf" <<EOF
[Settings]
WinPlanDir=$game
LastBitmapPath=$work/Replacements/
EOF
(cd "$work/norvane" && exec "$norvane") >/dev/null 2>&1 &
pids+=($!)
nv=$(window "^Norvane$")
xdotool windowactivate --sync "$nv"
# The category list, then the first category; a candidate dragged onto the second slot.
xdotool mousemove --window "$nv" 560 418 click 1
sleep 0.5
xdotool key Home Return
sleep 0.5
xdotool mousemove --window "$nv" 75 500 mousedown 1
xdotool mousemove --window "$nv" 70 350
xdotool mousemove --window "$nv" 75 250 mouseup 1
shoot "$nv" "$out/norvane.png"
