#!/usr/bin/env bash
# check-install.sh BUILD PROGRAM_DIR DOC_FROM_PROGRAM BIN_DIR
# Installs BUILD into a temporary prefix and checks that the program finds
# beside itself what it loads from its own folder, that the guides are where
# the program looks for them, and that the menu entry names what was installed.
set -euo pipefail
build=$1 program_dir=$2 doc_from_program=$3 bin_dir=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "check-install: $*" >&2; exit 1; }
program=$prefix/$program_dir
[ -x "$program/QX4LANHost" ] || fail "no program in $program_dir"
[ "$(readlink -f "$prefix/$bin_dir/QX4LANHost")" = "$(readlink -f "$program/QX4LANHost")" ] ||
  fail "$bin_dir/QX4LANHost does not lead to the program"
for tool in qx4sim qx4ctl; do [ -x "$prefix/$bin_dir/$tool" ] || fail "no $tool in $bin_dir"; done
for lang in Eng Deu Esp Fra Ita; do
  [ -s "$program/QX4LANHost$lang.qm" ] || fail "no QX4LANHost$lang.qm beside the program"
  [ -s "$program/$doc_from_program/QX4LANHost$lang.pdf" ] || fail "no QX4LANHost$lang.pdf where the program looks"
done
[ -s "$program/Default/index.htm" ] || fail "no start page beside the program"
desktop=$prefix/share/applications/QX4LANHost.desktop
[ -f "$desktop" ] || fail "no menu entry"
exec_name=$(sed -n 's/^Exec=//p' "$desktop")
icon_name=$(sed -n 's/^Icon=//p' "$desktop")
[ -e "$prefix/$bin_dir/$exec_name" ] || fail "the menu entry runs $exec_name, which is not installed"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "no icon $icon_name"
echo "check-install: ok"
