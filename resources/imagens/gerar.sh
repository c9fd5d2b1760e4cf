#!/usr/bin/env bash
# Draws the program's pictures (run again after changing a drawing).
# The pictures are drawn at twice their screen size, for sharp high-density screens.
set -euo pipefail
cd "$(dirname "$0")"
PNG=(-depth 8 -strip -define png:exclude-chunks=date,time)

# Eye of the show-password button (24 x 24 on screen).
convert -size 48x48 xc:none \
  -fill white -stroke '#303030' -strokewidth 3.5 -draw "path 'M 3,24 Q 24,2 45,24 Q 24,46 3,24 Z'" \
  -fill '#1F4E79' -stroke none -draw "circle 24,24 24,14" \
  -fill '#101010' -draw "circle 24,24 24,19" \
  -fill white -draw "circle 27.5,20.5 27.5,18" \
  "${PNG[@]}" olho.png

# PRIVANTO: a shield with a keyhole beside the name (160 x 48 on screen).
convert -size 320x96 xc:none \
  -fill '#1F3A5F' -draw "roundrectangle 0,0 319,95 16,16" \
  -fill white -draw "path 'M 20,14 L 48,6 L 76,14 L 76,42 Q 76,70 48,86 Q 20,70 20,42 Z'" \
  -fill '#1F3A5F' -draw "circle 48,38 48,29" -draw "polygon 43,42 53,42 56,64 40,64" \
  -fill white -font DejaVu-Sans-Bold -pointsize 38 -gravity West -annotate +90+2 'PRIVANTO' \
  "${PNG[@]}" logo_privanto.png

# LGPD: a green seal with a padlock and the acronym (104 x 48 on screen).
convert -size 208x96 xc:none \
  -fill '#2E7D32' -draw "roundrectangle 0,0 207,95 16,16" \
  -fill none -stroke white -strokewidth 6 -draw "path 'M 26,44 L 26,32 Q 26,16 40,16 Q 54,16 54,32 L 54,44'" \
  -fill white -stroke none -draw "roundrectangle 16,42 64,80 5,5" \
  -fill '#2E7D32' -draw "circle 40,56 40,51" -draw "rectangle 38,56 42,70" \
  -fill white -font DejaVu-Sans-Bold -pointsize 36 -gravity West -annotate +76+2 'LGPD' \
  "${PNG[@]}" logo_lgpd.png
