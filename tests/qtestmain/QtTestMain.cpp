#include "qtestmain/QtTestMain.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {

struct Unit {
    QtTestMain::Factory Make;
    bool Widgets;
};

std::map<std::string, Unit>& Units() {
    static std::map<std::string, Unit> units;
    return units;
}

// "/…/tests/windows/tst_IpCtrlForm.cpp" -> "windows_tst_IpCtrlForm".
std::string UnitName(const std::filesystem::path& file) {
    return file.parent_path().filename().string() + "_" + file.stem().string();
}

} // namespace

bool QtTestMain::Register(const char* file, Factory make, bool widgets) {
    return Units().emplace(UnitName(file), Unit{make, widgets}).second;
}

int main(int argc, char** argv) {
    const auto unit = argc > 1 ? Units().find(argv[1]) : Units().end();
    if (unit == Units().end()) {
        std::fprintf(stderr, "usage: %s UNIT [Qt Test arguments]\nunits:\n", argv[0]);
        for (const auto& [name, _] : Units())
            std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    // Qt Test sees the program and what follows the unit's name.
    argv[1] = argv[0];
    ++argv;
    --argc;
    std::unique_ptr<QCoreApplication> app;
    if (unit->second.Widgets) {
        app = std::make_unique<QApplication>(argc, argv);
        app->setAttribute(Qt::AA_Use96Dpi, true);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Named as when each unit was a program of its own: settings and files named after the application
    // stay apart between units that run at the same time.
    QCoreApplication::setApplicationName(QString::fromStdString(unit->first));
    const std::unique_ptr<QObject> test = unit->second.Make();
    return QTest::qExec(test.get(), argc, argv);
}
