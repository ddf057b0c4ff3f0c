# Configures and builds into VEX_BUILD_DIR (build/ unless set). Sourced by the
# other scripts; VEX_CMAKE_ARGS adds configure options.
cmake -S . -B "${VEX_BUILD_DIR:-build}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${VEX_CMAKE_ARGS:-} >/dev/null
cmake --build "${VEX_BUILD_DIR:-build}"
