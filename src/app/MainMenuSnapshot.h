#pragma once

#include <functional>
#include <string>

// Draws the main menu into a PNG file once it has been the running screen for a second (its
// buttons have settled by then), and reports whether the file was written: a picture of the
// game as the player first sees it, and proof that a game started from anywhere reaches its
// menu with its pictures found.
class MainMenuSnapshot {
public:
    static constexpr float shownSeconds = 1.0f;

    MainMenuSnapshot(std::string path, std::function<void(bool written)> done);
    MainMenuSnapshot(const MainMenuSnapshot&) = delete;
    MainMenuSnapshot& operator=(const MainMenuSnapshot&) = delete;
    ~MainMenuSnapshot();

private:
    void frame(float dt);

    std::string path;
    std::function<void(bool)> done;
    float shown = 0;
};
