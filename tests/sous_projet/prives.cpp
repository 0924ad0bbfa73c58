// Must not compile: the library's own headers are not for its users.
#include "messages.h"
