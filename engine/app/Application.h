#pragma once

namespace engine {

// The application base: the one object through which the platform tells the game about its
// life. Constructing it registers it as the process's application.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The registered application, or nothing before one is made.
    static Application* instance();

    // Starts the application: calls launchFinished once.
    bool run();

    // The engine is ready; show the first scene. Returns whether the launch succeeded.
    virtual bool launchFinished() = 0;
    // The platform sent the application to the background.
    virtual void enteredBackground() = 0;
    // The platform is about to bring the application back.
    virtual void willEnterForeground() = 0;
};

}  // namespace engine
