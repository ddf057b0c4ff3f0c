# Writes the character set at OFFSET in RESOURCE (VEX.DAT) as a C++ source:
#   cmake -DRESOURCE=... -DOFFSET=... -DOUTPUT=... -P EmbedFont.cmake
file(READ ${RESOURCE} hex OFFSET ${OFFSET} LIMIT 4096 HEX)
string(LENGTH "${hex}" digits)
if(NOT digits EQUAL 8192)
  message(FATAL_ERROR "${RESOURCE} holds no character set at ${OFFSET}")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REPEAT "0x..," 16 glyph)
string(REGEX REPLACE "(${glyph})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}.new
  "// Generated from VEX.DAT at build time.\n"
  "#include \"console/host/window/PowerOnFont.h\"\n\n"
  "const std::array<uint8_t, 4096> kPowerOnFont = {\n${bytes}};\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
