# Installs the Debian packages the build and the tests need, when missing.
# Sourced by the other scripts.
vex_packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
              libvterm-dev libpng-dev zlib1g-dev libzstd-dev libsdl2-dev libx11-dev console-setup-linux man-db
              libncurses-dev ncurses-bin ncurses-term desktop-file-utils mandoc
              clang libclang-rt-dev llvm xvfb xdotool xterm
              clang-format clang-tidy libcli11-dev nlohmann-json3-dev libcsv-dev lld-16 valgrind)
vex_missing=()
for p in "${vex_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || vex_missing+=("$p")
done
if [ ${#vex_missing[@]} -gt 0 ]; then
  echo "Installing: ${vex_missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo_cmd=(); else sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${vex_missing[@]}"
fi
