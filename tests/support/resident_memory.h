// The test process's resident memory, as the system counts it: what a long run must not keep growing.
#pragma once

// Kibibytes resident now; 0 where the system does not tell.
long residentKiB();
