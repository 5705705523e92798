// GoogleTest entry for the tests that read back from a real X server, with the program's own names.
// Without a display the tests are listed and skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/ApplicationNames.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetApplicationNames();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
