#!/bin/sh
# Builds the contact-sheet viewer (outside the game's build) and runs it:
#   tools/assets/preview.sh OUT.png COLUMNS CELL_PX GREY BG FILE[@WxH]...
set -e
here=$(dirname "$0")
bin=${TMPDIR:-/tmp}/cc_contact_sheet
if [ ! -x "$bin" ] || [ "$here/contact_sheet.c" -nt "$bin" ]; then
    cc -O2 -o "$bin" "$here/contact_sheet.c" $(pkg-config --cflags --libs sdl2 SDL2_image)
fi
exec "$bin" "$@"
