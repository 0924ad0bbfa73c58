// The demonstration's pause before it ends.
#ifndef FONCNUM_PAUSE_H
#define FONCNUM_PAUSE_H

// Holds the console open until the user presses a key. On Windows this is
// the command interpreter's PAUSE; elsewhere an equivalent of our own, since
// a POSIX shell has no such command.
void attendreTouche();

#endif
