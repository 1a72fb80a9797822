#!/usr/bin/env bash
# Installs the built plug-in bundles where Linux hosts look for them: the VST3
# bundle into ~/.vst3 and the LV2 bundle into ~/.lv2, replacing older copies.
# Usage: scripts/install-plugins.sh <build folder>
set -euo pipefail

build="${1:?usage: $0 <build folder>}"

# The build writes the bundle locations into tavrik-bundles-<config>.txt.
shopt -s nullglob
lists=("$build"/tavrik-bundles-*.txt)
if [ ${#lists[@]} -eq 0 ]; then
    echo "No plug-in bundles listed in $build (was it configured and built?)" >&2
    exit 1
fi
list="${lists[0]}"
for candidate in "${lists[@]}"; do
    case "$candidate" in *-Release.txt) list="$candidate" ;; esac
done

install_bundle() {
    local bundle="$1" destination="$2"
    if [ ! -d "$bundle" ]; then
        echo "Missing bundle: $bundle" >&2
        exit 1
    fi
    mkdir -p "$destination"
    local target="$destination/$(basename "$bundle")"
    rm -rf "$target"
    cp -R "$bundle" "$target"
    echo "Installed $target"
}

vst3="$(sed -n 's/^VST3=//p' "$list")"
lv2="$(sed -n 's/^LV2=//p' "$list")"

install_bundle "$vst3" "$HOME/.vst3"
install_bundle "$lv2" "$HOME/.lv2"
