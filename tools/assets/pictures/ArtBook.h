#pragma once

#include "Canvas.h"

#include <functional>
#include <map>
#include <string>

// Draws one picture into a canvas of the size the frame table gives it.
using Artwork = std::function<void(Canvas&)>;

// Every picture the generator can draw, by frame name.
class ArtBook {
public:
    void add(const std::string& name, Artwork artwork);
    const Artwork* find(const std::string& name) const;
    const std::map<std::string, Artwork>& all() const { return artworks; }

private:
    std::map<std::string, Artwork> artworks;
};

const ArtBook& artBook();

// Each file of artwork adds its pictures.
void addCellArt(ArtBook& book);
void addEffectArt(ArtBook& book);
void addBackdropArt(ArtBook& book);
void addPanelArt(ArtBook& book);
void addIconArt(ArtBook& book);
void addInstrumentArt(ArtBook& book);
void addEmblemArt(ArtBook& book);

// The maker's logo of the splash screen, a plain picture outside the sheets.
void drawMakerLogo(Canvas& canvas);
inline constexpr int makerLogoWidth = 480;
inline constexpr int makerLogoHeight = 240;
