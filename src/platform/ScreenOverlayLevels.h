#pragma once

// The z-orders of the service layers' overlays on a screen: above everything the screen holds
// (its windows sit at 10000 on the screen's own layer), dialogs above advertisements.
constexpr int bannerOverlayLevel = 1000;
constexpr int fullScreenAdOverlayLevel = 2000;
constexpr int dialogOverlayLevel = 3000;
