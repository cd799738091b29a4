#pragma once

// The application object: one per process, made by the first surface-ready call and never
// deleted. It shows the title screen at launch and pauses the game in the background.

#include "engine/app/Application.h"

namespace sleuth {

class GameApp : public engine::Application {
public:
    // Attaches the drawing view, runs the title screen as the first scene; always true.
    bool launchFinished() override;
    // Pauses the director (every timer and action) and the music.
    void enteredBackground() override;
    // Resumes the music, and the director unless it was already paused when the
    // application went to the background: a case behind its pause popup stays paused.
    void willEnterForeground() override;

private:
    // Whether the background step is what paused the director.
    bool pausedByBackground_ = false;
};

}  // namespace sleuth
