# Build-time settings of the game. Each is compiled into a generated header and can be overridden at
# run time by the environment variable named beside it (for tests and local servers).
set(GUAJI_SAVE_KEY "xQ7#kP2" CACHE STRING "Save scramble key: exactly 7 characters, each below 0x80 (env GUAJI_SAVE_KEY)")
set(GUAJI_SERVER_ADDRESS "127.0.0.1" CACHE STRING "Announcement server: IPv4 address, optionally :port (default 9528) (env GUAJI_SERVER_ADDRESS)")
set(GUAJI_TIME_ENDPOINT "http://127.0.0.1:8088/time" CACHE STRING "Network time endpoint (env GUAJI_TIME_ENDPOINT)")
set(GUAJI_COMMUNITY_LINK "https://example.org/guaji-community" CACHE STRING "Community group link (env GUAJI_COMMUNITY_LINK)")
set(GUAJI_AD_PLACEMENT "945318206" CACHE STRING "Rewarded-video ad unit code, 9 digits (env GUAJI_AD_PLACEMENT)")

string(LENGTH "${GUAJI_SAVE_KEY}" _key_len)
if(NOT _key_len EQUAL 7)
  message(FATAL_ERROR "GUAJI_SAVE_KEY must be exactly 7 characters, got ${_key_len}")
endif()
if(NOT GUAJI_SAVE_KEY MATCHES "^[ -~]+$")
  message(FATAL_ERROR "GUAJI_SAVE_KEY must use printable ASCII characters only")
endif()

set(GUAJI_GENERATED ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/cmake/构建设置.h.in ${GUAJI_GENERATED}/构建设置.h @ONLY)
