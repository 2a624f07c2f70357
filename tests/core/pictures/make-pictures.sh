#!/bin/sh
# Rebuilds the colour-model fixtures beside this script (needs a C compiler and libjpeg's headers).
set -eu
cd "$(dirname "$0")"
cc -std=c99 -O2 -o /tmp/make-pictures make-pictures.c -ljpeg
/tmp/make-pictures
rm -f /tmp/make-pictures
