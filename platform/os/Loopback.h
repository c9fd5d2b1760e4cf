#pragma once
// Whether a host name or address names this computer through its loopback
// interface: "localhost", 127.x.y.z or ::1. Such a peer needs no transport
// encryption and is the one a local socket file reaches.

#include <QString>

bool hostLoopback(const QString &host);
