# What the scripts share. Sourcing it changes to the project's folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs what is missing of the named sections of packages.txt.
install_packages() {
    local section package missing=() as_root=()
    for section in "$@"; do
        for package in $(sed -n "/^\[$section\]/,/^\$/{/^\[/!p}" scripts/packages.txt); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build <preset> [target...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# start_simulator <folder of the programs> [option...]
# Attaches a simulated PBX as COM1 of the console in $QVHR_HOME. The caller ends the process $simulator.
start_simulator() {
    local programs=$1
    shift
    "$programs/QVHRAttachPort" COM1 "$QVHR_HOME/pbx"
    "$programs/QVHRSimulator" --link "$QVHR_HOME/pbx" --type 1 "$@" >/dev/null &
    simulator=$!
}
