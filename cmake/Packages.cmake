# The libraries we call. tools/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
# Text: typefaces, shaping, and the Unicode rules for clusters, line breaks and direction.
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz icu-uc)
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET spng libturbojpeg libexif)
pkg_check_modules(Digest REQUIRED IMPORTED_TARGET libmd)
# The game loads these three only when it first plays a sound, a video or a transfer, so the engine
# takes their headers alone (mirelune_headers_of) and finds them by their versioned names.
pkg_check_modules(Mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Video REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Serving REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
pkg_check_modules(Markup REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Baking REQUIRED IMPORTED_TARGET librsvg-2.0 cairo fluidsynth sndfile)
