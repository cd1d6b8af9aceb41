# Cross build for 64-bit ARM (the phones' processor) with Debian's cross toolchain and the arm64
# libraries installed through multiarch (bash scripts/deps.sh --arm64). The programs run here under
# qemu-user: ctest and test discovery start them through the emulator named below.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch keeps the arm64 libraries beside the machine's own (/usr/lib/aarch64-linux-gnu), so the
# search stays in the normal prefixes; only the package configuration files are the arm64 ones.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)

find_program(GUAJI_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GUAJI_QEMU_AARCH64})
