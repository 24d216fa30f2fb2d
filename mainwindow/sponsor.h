#pragma once

namespace pelkor {

// The sponsor's home page, which the "Sponsored" menu item opens.
const char* sponsorAddress();

// Opens the sponsor's page in the player's web browser, or tells the player that no browser
// could be started.
void openSponsorPage();

}  // namespace pelkor
