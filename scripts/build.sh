# Configures and builds into build/. Sourced by the other scripts.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${VEX_CMAKE_ARGS:-} >/dev/null
cmake --build build
