#!/bin/sh
# Runs one compile, then dates its object to the moment the compile began. Ninja rebuilds an object only when a
# source or header is newer than it, so an object that a compile finished after one of its headers was edited
# would otherwise pass for up to date while it holds the code of the header's old text.
start=$(date +%s.%N)
"$@" || exit
while [ $# -gt 1 ]; do
  if [ "$1" = -o ]; then
    touch -c -d "@$start" "$2"
    exit
  fi
  shift
done
