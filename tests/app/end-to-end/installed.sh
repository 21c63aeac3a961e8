#!/usr/bin/env bash
# Unpacks the Debian package and starts its program as a new user would: not root, and with an empty home.
source "$(dirname "$0")/../../../scripts/common.sh"
source tests/app/end-to-end/desktop.sh

start_desktop
chmod 755 "$work"
dpkg-deb --extract build/release/*.deb "$work/package"
cmake --install build/release --prefix "$work/installed" >/dev/null
diff <(cd "$work/package/usr" && find . -type f | sort) <(cd "$work/installed" && find . -type f | sort) ||
    fail "the package and the installation hold different files"

home=$work/home
mkdir -m 700 "$home"
as_user=()
if ((EUID == 0)); then
    chown nobody "$home"
    as_user=(setpriv --reuid nobody --regid nogroup --clear-groups)
fi
"${as_user[@]}" env -i -C / HOME="$home" DISPLAY="$DISPLAY" "$work/package/usr/bin/QVHRA516MainteConsole" \
    &>"$work/console.out" &
console=$!

in_window "QV-HRA516 Maintenance Console - Log On"
type_text setup516
press_for_window Return
in_window "QV-HRA516 Maintenance Console*"
grep -q "$work/package/usr/lib/qvhra516/libQVHRCOMM.so" "/proc/$console/maps" || fail "the library is not the package's"
[[ -n $(find "$home/.config" -name machine.ini) ]] || fail "the first start has set nothing up"
[[ -z $(find "$home" -name MsgDlgCode.log) ]] || fail "the start has shown an error"
echo "Passed"
