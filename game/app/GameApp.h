#pragma once

// The application object: one per process, made by the first surface-ready call and never
// deleted. It shows the title screen at launch and pauses the game in the background.

#include "engine/app/Application.h"

namespace sleuth {

class GameApp : public engine::Application {
public:
    // Attaches the drawing view, runs the title screen as the first scene; always true.
    bool launchFinished() override;
    // Pauses the director (every timer and action) and the music. While the application is
    // already in the background it changes nothing.
    void enteredBackground() override;
    // Resumes the music, and the director unless something else holds it paused: a case
    // behind its pause popup stays paused. Outside the background it changes nothing.
    void willEnterForeground() override;
};

}  // namespace sleuth
