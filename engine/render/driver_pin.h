#pragma once
// Keeps the graphics driver's shared libraries loaded until the process ends, in
// builds with the leak checker only.
//
// The GL driver allocates memory for the life of the process and frees none of it;
// SDL unloads the driver when its window goes, and the leak checker, which runs at
// exit, then sees those blocks with frames of no known library and cannot tell them
// from ours. Pinned, the driver's frames keep their library names, so the suppression
// list can name the driver and every other leak still fails the run. Elsewhere this
// does nothing.
namespace engine {

// Marks every shared library loaded so far as never to be unloaded (call it once the
// GL context exists, when the driver is in). Safe to call more than once.
void pin_driver_libraries_for_leak_check();

}  // namespace engine
