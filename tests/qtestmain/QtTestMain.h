#pragma once

#include <QObject>

#include <memory>

// The Qt Test units of a folder link into one executable, so that they compile in batches. Each unit
// registers its test object under its own name, "<folder>_<file>" (its ctest name); the executable's first
// argument picks the unit and the rest goes to Qt Test.
namespace QtTestMain {

using Factory = std::unique_ptr<QObject> (*)();

// `file` is the unit's __FILE__; `widgets` says whether it needs a QApplication or a QCoreApplication.
bool Register(const char* file, Factory make, bool widgets);

} // namespace QtTestMain

#define QTR_TEST_MAIN_AS(TestObject, widgets)                                                                \
    [[maybe_unused]] static const bool qtrRegistered##TestObject = QtTestMain::Register(                     \
        __FILE__, []() -> std::unique_ptr<QObject> { return std::make_unique<TestObject>(); }, widgets);

// In place of QTEST_MAIN and QTEST_GUILESS_MAIN.
#define QTR_TEST_MAIN(TestObject) QTR_TEST_MAIN_AS(TestObject, true)
#define QTR_TEST_GUILESS_MAIN(TestObject) QTR_TEST_MAIN_AS(TestObject, false)
