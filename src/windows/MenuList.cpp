/*
 * Sets up a vertical scroll list with the given spacing, gravity and selection handler, and
 * returns it empty for the caller to fill and add to a parent.
 */
#include "windows/MenuList.h"

#include <utility>

engine::ScrollList* createMenuList(float itemsMargin, engine::ScrollList::Gravity gravity,
                                   engine::ScrollList::SelectionHandler handler) {
    engine::ScrollList* list = engine::ScrollList::create(engine::ScrollList::Direction::Vertical);
    list->setBounceEnabled(true);
    list->setScrollBarPositionFromCorner({7, 7});
    list->setItemsMargin(itemsMargin);
    list->setGravity(gravity);
    list->addSelectionListener(std::move(handler));
    return list;
}
