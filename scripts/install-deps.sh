#!/usr/bin/env bash
# Installs every build and test dependency from Debian packages.
# Safe to run repeatedly: apt is only called when something is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config git
    # JUCE 7 modules and the tools its CMake support uses
    juce-modules-source
    # JUCE's Linux GUI, audio and font dependencies
    libasound2-dev libx11-dev libxext-dev libxinerama-dev libxrandr-dev libxcursor-dev
    libxcomposite-dev libfreetype-dev libfontconfig1-dev libgl-dev
    # the X server's test extension: the hosting tests move the display's real
    # pointer over a hosted plug-in's window
    libxtst-dev
    # the FFT behind the spectral engine
    libfftw3-dev
    # the user manual's PDF (groff's own PDF output)
    groff
    # tests and benchmarks
    googletest libgtest-dev libbenchmark-dev
    # headless display for GUI tests, its window list (xwininfo, for the
    # Standalone test), and the font the artwork and editor use
    xvfb xauth x11-utils fonts-dejavu-core
    # locale data: the tests prove that numbers in saved state do not follow
    # a host's decimal-comma locale
    locales
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "All dependencies are installed."
else
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -q
    $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A locale with a decimal comma for those tests, generated once.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the de_DE.UTF-8 locale"
    $SUDO localedef -i de_DE -c -f UTF-8 -A /usr/share/locale/locale.alias de_DE.UTF-8
fi
