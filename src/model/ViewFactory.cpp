/*
 * Keeps one shared factory pointer, null until setViewFactory installs one.
 */
#include "model/ViewInterfaces.h"

namespace {
ViewFactory* installedFactory = nullptr;
}

void setViewFactory(ViewFactory* factory) {
    installedFactory = factory;
}

ViewFactory* getViewFactory() {
    return installedFactory;
}
