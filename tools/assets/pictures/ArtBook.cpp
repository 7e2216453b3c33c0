/*
 * Builds the table of pictures once, on the first call of artBook, and looks them up by name.
 */
#include "ArtBook.h"

#include <stdexcept>

void ArtBook::add(const std::string& name, Artwork artwork) {
    if (!artworks.emplace(name, std::move(artwork)).second) {
        throw std::logic_error(name + " is drawn twice");
    }
}

const Artwork* ArtBook::find(const std::string& name) const {
    const auto found = artworks.find(name);
    return found == artworks.end() ? nullptr : &found->second;
}

const ArtBook& artBook() {
    // A name added twice throws out of this initialiser, so no half-filled book is ever returned.
    static const ArtBook book = [] {
        ArtBook filled;
        addCellArt(filled);
        addEffectArt(filled);
        addBackdropArt(filled);
        addPanelArt(filled);
        addIconArt(filled);
        addInstrumentArt(filled);
        addEmblemArt(filled);
        return filled;
    }();
    return book;
}
