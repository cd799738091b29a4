/*
 * Registers the process's one Application for instance() to return, and clears it on destruction;
 * run() just passes on launchFinished()'s result.
 */
#include "engine/app/Application.h"

#include <cassert>

namespace engine {

namespace {
Application* registered = nullptr;
}

Application::Application() {
    assert(!registered && "one application per process");
    registered = this;
}

Application::~Application() {
    if (registered == this) registered = nullptr;
}

Application* Application::instance() { return registered; }

bool Application::run() { return launchFinished(); }

}  // namespace engine
