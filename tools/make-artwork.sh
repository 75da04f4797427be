#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates the project's raster artwork with ImageMagick (package
# imagemagick, see tools/deps.sh). The outputs are committed; run this only
# after changing it or demo/resources/icon.svg:
#
#   bash tools/make-artwork.sh
#
#   widgets/resources/banner.png   750x81 RGBA band across the top of a wizard
#                                 window; a white information text is drawn
#                                 over its right-hand side, which therefore stays dark.
#   demo/resources/icon-32.png    32x32 RGBA application icon (and icon-64.png), rasterised from
#                                 the hand-written demo/resources/icon.svg.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

command -v convert >/dev/null || { echo "make-artwork: ImageMagick's convert is missing (bash tools/deps.sh)" >&2; exit 1; }

# No timestamps or other metadata, so that regenerating gives the same bytes.
png_opts=(-strip -define 'png:exclude-chunks=date,time')

banner=widgets/resources/banner.png
banner2x=widgets/resources/banner@2x.png
icon_svg=demo/resources/icon.svg
icon_png=demo/resources/icon-32.png
icon_png64=demo/resources/icon-64.png
mkdir -p "$(dirname "$banner")" "$(dirname "$icon_png")"

# Banner, drawn by make_banner SCALE OUT: every length is multiplied by SCALE,
# so the @2x file for high-density screens is the same picture with twice the
# detail rather than an enlargement. Note: horizontal gradients are made as
# vertical ones (ImageMagick's default direction, top to bottom) turned with
# -rotate -90, which puts the first colour on the left.
make_banner() {
  local s=$1 out=$2
  # n LENGTH: LENGTH times the scale (decimals allowed).
  n() { awk -v v="$1" -v s="$s" 'BEGIN { printf "%g", v * s }'; }
  # scaled_path PATH: every number in an SVG-style path times the scale.
  scaled_path() {
    awk -v s="$s" '{ out = ""; while (match($0, /-?[0-9.]+/)) {
      out = out substr($0, 1, RSTART - 1) sprintf("%g", substr($0, RSTART, RLENGTH) * s)
      $0 = substr($0, RSTART + RLENGTH) } print out $0 }' <<<"$1"
  }
  local W H
  W=$(n 750) H=$(n 81)
  convert \
    `# base: blue on the left to a dark teal on the right` \
    \( -size "${H}x$(n 250)" gradient:'#2f7be0-#1b4c9e' -rotate -90 \) \
    \( -size "${H}x$(n 500)" gradient:'#1b4c9e-#083f4c' -rotate -90 \) +append \
    `# light from above, shade below` \
    \( -size "${W}x$(n 40)" gradient:'rgba(255,255,255,0.18)-rgba(255,255,255,0)' -size "${W}x$(n 41)" xc:none -append \) \
    -compose over -composite \
    \( -size "${W}x$(n 41)" xc:none -size "${W}x$(n 40)" gradient:'rgba(0,0,0,0)-rgba(0,0,0,0.25)' -append \) \
    -compose over -composite \
    `# soft glows, strongest on the left where no text goes` \
    \( -size "$(n 220)x$(n 220)" radial-gradient:'rgba(255,255,255,0.30)-rgba(255,255,255,0)' \) -geometry "-$(n 20)-$(n 95)" -compose over -composite \
    \( -size "$(n 140)x$(n 140)" radial-gradient:'rgba(110,225,255,0.28)-rgba(110,225,255,0)' \) -geometry "+$(n 160)+$(n 5)" -compose over -composite \
    \( -size "$(n 260)x$(n 260)" radial-gradient:'rgba(80,220,210,0.12)-rgba(80,220,210,0)' \) -geometry "+$(n 330)-$(n 170)" -compose over -composite \
    `# a few faint discs and a large ring` \
    \( -size "${W}x${H}" xc:none \
       -fill 'rgba(255,255,255,0.10)' -draw "circle $(n 300),$(n 22) $(n 318),$(n 22)" \
       -fill 'rgba(255,255,255,0.14)' -draw "circle $(n 168),$(n 58) $(n 176),$(n 58)" \
       -fill 'rgba(255,255,255,0.08)' -draw "circle $(n 48),$(n 30) $(n 60),$(n 30)" \
       -fill none -stroke 'rgba(255,255,255,0.06)' -strokewidth "$(n 8)" -draw "circle $(n 660),$(n 100) $(n 760),$(n 100)" \
       -blur "0x$(n 1.5)" \) -compose over -composite \
    `# two thin waves across the band (round joins: with miter joins ImageMagick 6 closes wider open strokes)` \
    \( -size "${W}x${H}" xc:none -fill none \
       -stroke 'rgba(160,235,255,0.30)' -strokewidth "$(n 1.5)" \
       -draw "stroke-linejoin round path '$(scaled_path 'M -10,62 C 140,18 290,92 440,48 S 640,6 760,30')'" \
       -stroke 'rgba(255,255,255,0.12)' -strokewidth "$(n 1)" \
       -draw "stroke-linejoin round path '$(scaled_path 'M -10,70 C 160,34 300,100 460,58 S 650,22 760,44')'" \
       -blur "0x$(n 0.6)" \) -compose over -composite \
    `# opacity: rounded corners, the left end and the bottom edge fade out` \
    \( \( -size "${W}x${H}" xc:black -fill white -draw "roundrectangle 0,0 $((W - 1)),$((H - 1)) $(n 14),$(n 14)" -blur "0x$(n 0.7)" \) \
       \( \( -size "${H}x$(n 60)" gradient:'gray(15%)-white' -rotate -90 \) -size "$(n 690)x${H}" xc:white +append \) \
       -compose multiply -composite \
       \( -size "${W}x$(n 68)" xc:white -size "${W}x$(n 13)" gradient:'white-gray(30%)' -append \) \
       -compose multiply -composite \
    \) -alpha off -compose copy_opacity -composite \
    "${png_opts[@]}" PNG32:"$out"
}
make_banner 1 "$banner"
make_banner 2 "$banner2x"

# Icon: ImageMagick's own SVG renderer (MSVG) at 8x, then scaled down.
convert -background none -density 768 MSVG:"$icon_svg" -resize 32x32 "${png_opts[@]}" PNG32:"$icon_png"
# A 64 px rendering for screens with a pixel ratio of 2: the program's window
# icon is PNG only, so start-up does not load the SVG plugin.
convert -background none -density 768 MSVG:"$icon_svg" -resize 64x64 "${png_opts[@]}" PNG32:"$icon_png64"

# Check what we made.
check() { # file width height
  local got
  got=$(identify -format '%w %h %[channels]' "$1")
  if [[ $got != "$2 $3 srgba" ]]; then
    echo "make-artwork: $1 is '$got', expected '$2 $3 srgba'" >&2
    exit 1
  fi
  echo "make-artwork: wrote $1 ($2x$3 RGBA)"
}
check "$banner" 750 81
check "$banner2x" 1500 162
check "$icon_png" 32 32
check "$icon_png64" 64 64
