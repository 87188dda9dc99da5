#pragma once

#include "snmp/SNMPGlobals.h"
#include "snmp/SnmpEventProcessor.h"
#include "snmp/TvSNMPEngine.h"

#include <QCoreApplication>
#include <QTemporaryDir>

// For core tests that speak SNMP: the application object, the process-wide session (its boots counter in
// a folder of the test's own) and the event pump, each made once.
inline QCoreApplication& EnsureCoreApplication() {
    static int argc = 1;
    static char name[] = "core_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv); // lives until the process ends, like the application's
    return *QCoreApplication::instance();
}

// The session alone, for tests that drive the engine without the pump.
inline void EnsureSnmpSession() {
    static QTemporaryDir dir;
    if (!TvSNMPEngine::Instance())
        InitSNMPSession(dir.path().toStdString());
}

inline void EnsureCoreSession() {
    EnsureCoreApplication();
    EnsureSnmpSession();
    gSnmpEventProcessor.Start();
}
