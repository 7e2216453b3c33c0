#pragma once

// One step of a tutorial's script. A step is entered once when it reaches the front of the
// script, then updated every frame until it reports that it is finished.
class TutorialAction {
public:
    TutorialAction() = default;
    TutorialAction(const TutorialAction&) = delete;
    TutorialAction& operator=(const TutorialAction&) = delete;
    virtual ~TutorialAction() = default;

    // Starts the step afresh; overrides call it first.
    virtual void onEnter();
    virtual void update(float dt);
    // For steps that leave something to tidy up; the script itself never calls it.
    virtual void onExit();
    // The player tapped the screen: a step that waits stops waiting. Others go on as they are.
    virtual void skipWait();

    bool isFinished() const { return finished; }

protected:
    bool finished = false;
};
