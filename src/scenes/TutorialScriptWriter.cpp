/*
 * Turns each script word into an action appended to the script, so call order becomes playing
 * order. Cell steps also collect their positions in named, which the next text takes over and
 * empties. The actions hold references to the delegate and the layer, so both must outlive the
 * script.
 */
#include "scenes/TutorialScriptWriter.h"

#include "scenes/TutorialActionList.h"
#include "scenes/TutorialAddAtomActions.h"
#include "scenes/TutorialDelayAction.h"
#include "scenes/TutorialTapAction.h"
#include "scenes/TutorialTextAction.h"

#include <memory>

void TutorialScriptWriter::marker(int x, int y) {
    named.push_back({x, y});
    script.push(std::make_unique<TutorialTapAction>(delegate, Position{x, y}, true));
}

void TutorialScriptWriter::tap(int x, int y) {
    named.push_back({x, y});
    script.push(std::make_unique<TutorialTapAction>(delegate, Position{x, y}, false));
}

void TutorialScriptWriter::text(std::string shown, float seconds) {
    script.push(std::make_unique<TutorialTextAction>(layer, std::move(shown), seconds, &delegate,
                                                     std::move(named)));
    // Makes the moved-from list certainly empty, so the next text starts with no cells from this
    // one.
    named.clear();
}

// Leaves named alone: cells marked before a pause still belong to the text after it.
void TutorialScriptWriter::delay(float seconds) {
    script.push(std::make_unique<TutorialDelayAction>(seconds));
}

void TutorialScriptWriter::normal(int x, int y, int life) {
    named.push_back({x, y});
    script.push(std::make_unique<TutorialAddNormalAtomAction>(delegate, Position{x, y}, life));
}

void TutorialScriptWriter::electric(int x, int y, int life) {
    named.push_back({x, y});
    script.push(std::make_unique<TutorialAddElectricAtomAction>(delegate, Position{x, y}, life));
}

void TutorialScriptWriter::wall(int x, int y) {
    named.push_back({x, y});
    script.push(std::make_unique<TutorialAddWallAtomAction>(delegate, Position{x, y}));
}
