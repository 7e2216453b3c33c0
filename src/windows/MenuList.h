#pragma once

#include "engine/media/widgets/ScrollList.h"

// A vertical list of entries as the menus and pickers show them: it bounces at its ends, keeps
// its scroll bar 7 units from the corner, and reports its selections to the handler.
engine::ScrollList* createMenuList(float itemsMargin, engine::ScrollList::Gravity gravity,
                                   engine::ScrollList::SelectionHandler handler);
