// The page's entry into the program: start-up, and every event the page
// reports (exported to the page's script as _Trisym…), each run through one
// guard, so an unexpected error is shown in the standard exception display
// and the page goes on.
#pragma once

namespace trisym::web {

// Loads the faces and starts the program once they are there.
void StartWhenFacesAreLoaded();

}  // namespace trisym::web
