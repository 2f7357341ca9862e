// Start-up of the web page: the faces first, then the main form
// (page_events.cpp's TrisymStart); the page then runs on its events.
#include "ui/web/page_events.h"

int main() {
    trisym::web::StartWhenFacesAreLoaded();
    return 0;  // the runtime stays: the page's events call in
}
