// The game's own server as a library that the game opens by itself on its first request: the
// server brings its HTTP, TLS and database libraries, which a launch has no use for. Its calls
// take and give plain C values, so that the game finds them by name.
#pragma once

#include <cstddef>

extern "C" {

// Starts a server on loopback that keeps its database in `dataFolder` and takes the sample levels
// of a new database from `contentFolder`. Null when it cannot start; `failure`, of `failureSize`
// bytes, then holds the reason.
void* MireluneServerStart(const char* dataFolder, const char* contentFolder, char* failure,
                          std::size_t failureSize);
// Such as "http://127.0.0.1:40123"; the text lives as long as the server.
const char* MireluneServerUrl(const void* server);
// Stops the server and frees it.
void MireluneServerStop(void* server);
}
