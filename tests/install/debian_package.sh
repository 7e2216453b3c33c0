#!/usr/bin/env bash
# Makes the Debian package with CPack and checks it: its name, lintian finds no error, its
# dependencies come from the libraries the executables link, it holds exactly what a stripped
# install under /usr holds (with the game in /usr/games, as Debian keeps games), and the game
# unpacked from it reaches its main menu.
#   debian_package.sh BUILD VERSION
source "$(dirname "$0")/moved_install.sh"
build=$1
version=$2

cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$scratch/cpack.log")"
package="$scratch/package/quillora_${version}_$(dpkg --print-architecture).deb"
[[ -f "$package" ]] || fail "no $(basename "$package"): $(ls "$scratch/package")"

lintian --fail-on error "$package" >"$scratch/lintian.txt" 2>&1 ||
    fail "lintian found errors: $(cat "$scratch/lintian.txt")"
grep -v 'root privileges' "$scratch/lintian.txt" || true

depends=$(dpkg-deb --field "$package" Depends)
for library in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0; do
    [[ "$depends" == *"$library ("* ]] || fail "the package does not depend on $library: $depends"
done

dpkg-deb --extract "$package" "$scratch/unpacked"
DESTDIR="$scratch/installed" cmake --install "$build" --prefix /usr --strip >/dev/null
mkdir "$scratch/installed/usr/games"
mv "$scratch/installed/usr/bin/quillora" "$scratch/installed/usr/games/"
listing() { (cd "$1" && find . -printf '%M %p\n' | sort); }
diff <(listing "$scratch/installed") <(listing "$scratch/unpacked") ||
    fail "the package's files and modes differ from the install tree's"
diff -r "$scratch/installed" "$scratch/unpacked" || fail "the package's files differ in content"

draw_main_menu "$scratch/unpacked/usr/games/quillora" "$scratch/menu.png"
spread=$(picture_spread "$scratch/menu.png")
awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' || fail "the packaged game's menu came out blank"
echo "$test_name: $(basename "$package") is lintian-clean, depends on $depends and holds the install"
