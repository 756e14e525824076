#include "application.h"

#include <exception>

int main(int argc, char** argv) {
    Application app(argc, argv);
    try {
        Windows windows;
        windows.show();
        return Application::exec();
    } catch (const std::exception& e) {
        // Something went wrong while the windows were being built: say so and end.
        showException(e.what());
    } catch (...) {
        showException("Unknown error");
    }
    return 1;
}
