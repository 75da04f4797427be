#!/usr/bin/env bash
# Regenerates the project's raster artwork with ImageMagick (package
# imagemagick, see tools/deps.sh). The outputs are committed; run this only
# after changing it or demo/resources/icon.svg:
#
#   bash tools/make-artwork.sh
#
#   wizard/resources/banner.png   750x81 RGBA band across the top of a wizard
#                                 window; a white information text is drawn
#                                 over its right-hand side, which therefore stays dark.
#   demo/resources/icon-32.png    32x32 RGBA application icon, rasterised from
#                                 the hand-written demo/resources/icon.svg.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

command -v convert >/dev/null || { echo "make-artwork: ImageMagick's convert is missing (bash tools/deps.sh)" >&2; exit 1; }

# No timestamps or other metadata, so that regenerating gives the same bytes.
png_opts=(-strip -define 'png:exclude-chunks=date,time')

banner=wizard/resources/banner.png
icon_svg=demo/resources/icon.svg
icon_png=demo/resources/icon-32.png
mkdir -p "$(dirname "$banner")" "$(dirname "$icon_png")"

# Banner. Note: horizontal gradients are made as vertical ones (ImageMagick's
# default direction, top to bottom) turned with -rotate -90, which puts the
# first colour on the left.
convert \
  `# base: blue on the left to a dark teal on the right` \
  \( -size 81x250 gradient:'#2f7be0-#1b4c9e' -rotate -90 \) \
  \( -size 81x500 gradient:'#1b4c9e-#083f4c' -rotate -90 \) +append \
  `# light from above, shade below` \
  \( -size 750x40 gradient:'rgba(255,255,255,0.18)-rgba(255,255,255,0)' -size 750x41 xc:none -append \) \
  -compose over -composite \
  \( -size 750x41 xc:none -size 750x40 gradient:'rgba(0,0,0,0)-rgba(0,0,0,0.25)' -append \) \
  -compose over -composite \
  `# soft glows, strongest on the left where no text goes` \
  \( -size 220x220 radial-gradient:'rgba(255,255,255,0.30)-rgba(255,255,255,0)' \) -geometry -20-95 -compose over -composite \
  \( -size 140x140 radial-gradient:'rgba(110,225,255,0.28)-rgba(110,225,255,0)' \) -geometry +160+5 -compose over -composite \
  \( -size 260x260 radial-gradient:'rgba(80,220,210,0.12)-rgba(80,220,210,0)' \) -geometry +330-170 -compose over -composite \
  `# a few faint discs and a large ring` \
  \( -size 750x81 xc:none \
     -fill 'rgba(255,255,255,0.10)' -draw 'circle 300,22 318,22' \
     -fill 'rgba(255,255,255,0.14)' -draw 'circle 168,58 176,58' \
     -fill 'rgba(255,255,255,0.08)' -draw 'circle 48,30 60,30' \
     -fill none -stroke 'rgba(255,255,255,0.06)' -strokewidth 8 -draw 'circle 660,100 760,100' \
     -blur 0x1.5 \) -compose over -composite \
  `# two thin waves across the band` \
  \( -size 750x81 xc:none -fill none \
     -stroke 'rgba(160,235,255,0.30)' -strokewidth 1.5 \
     -draw "path 'M -10,62 C 140,18 290,92 440,48 S 640,6 760,30'" \
     -stroke 'rgba(255,255,255,0.12)' -strokewidth 1 \
     -draw "path 'M -10,70 C 160,34 300,100 460,58 S 650,22 760,44'" \
     -blur 0x0.6 \) -compose over -composite \
  `# opacity: rounded corners, the left end and the bottom edge fade out` \
  \( \( -size 750x81 xc:black -fill white -draw 'roundrectangle 0,0 749,80 14,14' -blur 0x0.7 \) \
     \( \( -size 81x60 gradient:'gray(15%)-white' -rotate -90 \) -size 690x81 xc:white +append \) \
     -compose multiply -composite \
     \( -size 750x68 xc:white -size 750x13 gradient:'white-gray(30%)' -append \) \
     -compose multiply -composite \
  \) -alpha off -compose copy_opacity -composite \
  "${png_opts[@]}" PNG32:"$banner"

# Icon: ImageMagick's own SVG renderer (MSVG) at 8x, then scaled down.
convert -background none -density 768 MSVG:"$icon_svg" -resize 32x32 "${png_opts[@]}" PNG32:"$icon_png"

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
check "$icon_png" 32 32
