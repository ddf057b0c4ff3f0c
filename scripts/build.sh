# Configures and builds one of the builds of CMakePresets.json: VEX_PRESET
# (plain unless set), into the preset's folder or into VEX_BUILD_DIR when set.
# Sourced by the other scripts; VEX_CMAKE_ARGS adds configure options.
vex_preset="${VEX_PRESET:-plain}"
if [ -n "${VEX_BUILD_DIR:-}" ]; then
  cmake --preset "$vex_preset" -B "$VEX_BUILD_DIR" ${VEX_CMAKE_ARGS:-} >/dev/null
  cmake --build "$VEX_BUILD_DIR"
else
  cmake --preset "$vex_preset" ${VEX_CMAKE_ARGS:-} >/dev/null
  cmake --build --preset "$vex_preset"
fi
