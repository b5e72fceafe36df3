// Runs every real-X test class in turn; fails when any of them fails.
#include <QGuiApplication>
#include <QTest>

#include <memory>

// Each test class's file makes its own object.
std::unique_ptr<QObject> makeRealMainWindow();
std::unique_ptr<QObject> makeRealDialog();

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    int failed = 0;
    for (auto make : {&makeRealMainWindow, &makeRealDialog}) {
        const std::unique_ptr<QObject> test = make();
        if (QTest::qExec(test.get(), argc, argv) != 0)
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
