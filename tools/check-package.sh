#!/usr/bin/env bash
# Checks a built tessaline .deb: every file it must hold, the desktop entries, the AppStream
# metainfo, and lintian's verdict (no errors).
set -euo pipefail

deb=${1:?usage: check-package.sh PACKAGE.deb}
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|')

status=0
expect() {
  if ! grep -qx "$1" <<<"$contents"; then
    echo "missing from the package: $1"
    status=1
  fi
}

for program in tessaline norvane tessaline-scan; do
  expect "/usr/bin/$program"
done
for program in tessaline norvane; do
  expect "/usr/share/applications/$program.desktop"
  expect "/usr/share/icons/hicolor/scalable/apps/$program.svg"
  for size in 16 24 32 48 64 128 256; do
    expect "/usr/share/icons/hicolor/${size}x${size}/apps/$program.png"
  done
done
expect /usr/share/metainfo/io.github.quillmoor.Tessaline.metainfo.xml
expect /usr/share/metainfo/io.github.quillmoor.Norvane.metainfo.xml
expect /usr/share/man/man1/tessaline-scan.1.gz
expect /usr/share/doc/tessaline/copyright
expect /usr/share/doc/tessaline/changelog.gz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb --extract "$deb" "$work"
for entry in "$work"/usr/share/applications/*.desktop; do
  desktop-file-validate "$entry" || status=1
done
for metainfo in "$work"/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$metainfo" || status=1
done
if ! dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6'; then
  echo "the dependencies were not worked out: $(dpkg-deb --field "$deb" Depends)"
  status=1
fi
# Lintian may not run as root unless told; errors fail, warnings are listed in the README.
lintian --allow-root --fail-on error --tag-display-limit 0 "$deb" || status=1

[ $status -eq 0 ] && echo "package checked: $deb"
exit $status
