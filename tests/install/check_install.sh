#!/usr/bin/env bash
# Installs the program into a temporary prefix and checks what the desktop reads there: the
# desktop entry, the AppStream metainfo with its icons, the MIME types of task files; then
# builds the Debian package and checks its dependencies and contents.
# Usage: check_install.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
cmake --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share
id=org.truvex.Truvex

test -x "$root/usr/bin/truvex"
test -n "$(find "$root/usr/lib" -name libtruvex_windows.so)"
test -s "$share/truvex/Qorvel.mld"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate-tree --no-net "$root"
for size in 16 24 32 48 64 128 256; do
  test -s "$share/icons/hicolor/${size}x${size}/apps/$id.png"
done
test -s "$share/icons/hicolor/scalable/apps/$id.svg"

# The MIME database built from the package's types knows both extensions, and the desktop
# entry opens exactly those types.
update-mime-database "$share/mime" >/dev/null 2>&1
grep -q '^50:application/x-truvex-tasks:\*\.tvf$' "$share/mime/globs2"
grep -q '^50:application/x-truvex-control-tasks:\*\.tvt$' "$share/mime/globs2"
grep -qx 'MimeType=application/x-truvex-tasks;application/x-truvex-control-tasks;' \
  "$share/applications/$id.desktop"

# The Debian package: its dependencies and the files it installs.
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/truvex_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libsodium23 qt6-qpa-plugins qt6-translations-l10n; do
  grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/truvex ./usr/share/truvex/Qorvel.mld \
  "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
  "./usr/share/mime/packages/$id.xml" "./usr/share/icons/hicolor/48x48/apps/$id.png"; do
  grep -q " $path\$" <<<"$contents" || { echo "the package lacks $path"; exit 1; }
done
echo "installed files and package checked: $(basename "$deb")"
