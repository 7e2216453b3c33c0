/*
 * Copies a wall cell for the given grid by handing its own type to copyAs.
 */
#include "model/WallAtom.h"

Atom* WallAtom::copy(Grid* onGrid) const {
    return copyAs<WallAtom>(onGrid);
}
