#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

// The widget tests need one QApplication; without a display they run on the
// offscreen platform (also when the test list is read at build time).
int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
