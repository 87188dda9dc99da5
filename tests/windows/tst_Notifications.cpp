// The Notifications window against notifications sent over loopback to the engine's receiver: what it
// shows, filters, copies and exports, and a flood of 20,000 that leaves the history and the table at
// their bound while the event loop keeps running.

#include "guibase/TvTableExport.h"
#include "qtestmain/QtTestMain.h"
#include "snmp/SNMPGlobals.h"
#include "snmp/SnmpEventProcessor.h"
#include "snmp/TvNotificationLog.h"
#include "snmp/TvSNMPEngine.h"
#include "support/PumpUntil.h"
#include "support/SnmpdAgent.h"
#include "support/TrapSender.h"
#include "support/WindowTest.h"
#include "windows/TNotificationsForm.h"
#include "windows/TvNotificationModel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

// Sent as the kind of every flood message and of the first message below; the window names it
// linkDown.
constexpr const char* kLinkDown = "1.3.6.1.6.3.1.1.5.3";

} // namespace

class TestNotifications : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // UDP port chosen in Listen for each test; the sending sockets target it.
    std::uint16_t port_ = 0;

    // The engine listens for 127.0.0.1 with community "public" and feeds `log`.
    void Listen(TvNotificationLog& log) {
        TvSNMPTarget from;
        from.Address = "127.0.0.1";
        from.Version = 1;
        from.ReadCommunity = "public";
        port_ = SnmpdAgent::ClosedPort();
        // Each received notification is moved into `log`, which the lambda holds by reference;
        // Listen must return 0.
        QCOMPARE(TvSNMPEngine::Instance()->Listen(from, port_,
                                                  [&log](TvNotification&& n) { log.Add(std::move(n)); }),
                 0);
        gSnmpEventProcessor.WatchNotifications();
    }
    // Counts every notification the engine has finished with, whether accepted, dropped or
    // foreign; the flood compares it with the count taken before sending to know when a chunk has
    // been handled.
    static std::size_t Settled() {
        const auto c = TvSNMPEngine::Instance()->Notifications();
        return c.Accepted + c.Dropped + c.Foreign;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        InitSNMPSession(dir_.path().toStdString());
    }
    void cleanup() {
        TvSNMPEngine::Instance()->StopListening();
        gSnmpEventProcessor.WatchNotifications();
    }

    void showsFiltersCopiesAndExports() {
        TvNotificationLog log;
        Listen(log);
        TNotificationsForm form(nullptr, &log);
        form.show();
        TrapSender::Socket socket;
        QVERIFY(socket.Send(
            port_, TrapSender::V2Message("public", kLinkDown,
                                         {{"1.3.6.1.2.1.2.2.1.1.3", 3}, {"1.3.6.1.2.1.2.2.1.7.3", 2}})));
        QVERIFY(socket.Send(port_,
                            TrapSender::V2Message("public", "1.3.6.1.4.1.59371.12.0.9",
                                                  {{"1.3.6.1.2.1.1.5.0", std::string("=HYPERLINK(\"x\")")},
                                                   {"1.3.6.1.4.1.59371.99.1", std::string("<b>bold</b>")}})));
        // Events are pumped until both rows appear, because the window receives the notifications
        // only through the event loop.
        QVERIFY(PumpUntil([&] { return form.Model()->rowCount() == 2; }));
        QTreeView* view = form.LV_Notifications;
        const QStringList first = WindowTest::Row(view, 0);
        QVERIFY2(first[TvNotificationModel::colSource].startsWith("127.0.0.1:"), qPrintable(first.join('|')));
        QCOMPARE(first[TvNotificationModel::colVersion], QString("v2c trap"));
        QCOMPARE(first[TvNotificationModel::colKind], QString("linkDown"));
        QCOMPARE(first[TvNotificationModel::colVariables], QString("ifIndex.3 = 3; ifAdminStatus.3 = 2"));
        const QStringList second = WindowTest::Row(view, 1);
        QCOMPARE(second[TvNotificationModel::colKind], QString("1.3.6.1.4.1.59371.12.0.9")); // no name known
        QCOMPARE(second[TvNotificationModel::colVariables],
                 QString("Name.0 = =HYPERLINK(\"x\"); 1.3.6.1.4.1.59371.99.1 = <b>bold</b>"));
        QVERIFY(form.CountsText().startsWith("2 shown"));
        QVERIFY2(form.CountsText().contains(QString("listening on UDP port %1").arg(port_)),
                 qPrintable(form.CountsText()));

        // Filter by any text of a line, case aside.
        form.edtFilter->setText("LINKDOWN");
        QCOMPARE(view->model()->rowCount(), 1);
        form.edtFilter->setText("hyperlink");
        QCOMPARE(view->model()->rowCount(), 1);
        form.edtFilter->clear();
        QCOMPARE(view->model()->rowCount(), 2);

        // Copy and export: the switch's text stays text, and a formula stays inert.
        view->selectAll();
        TvTableExport* exporter = TvTableExport::Of(view);
        QVERIFY(exporter);
        QVERIFY(exporter->SelectedRowsText().contains("ifIndex.3 = 3"));
        const QByteArray csv = exporter->Csv();
        // In the CSV, inner quotes are doubled and the whole field is quoted, so the formula text
        // sits inside a field that starts with a quote.
        QVERIFY2(csv.contains("\"Name.0 = =HYPERLINK(\"\"x\"\"); 1.3.6.1.4.1.59371.99.1 = <b>bold</b>\""),
                 csv.constData());
        for (const QByteArray& line : csv.split('\n'))
            QVERIFY2(!line.startsWith('=') && !line.contains(",="), line.constData()); // no field a formula
        // Saves a screenshot next to the test binary and fails if it cannot be written.
        QVERIFY(form.grab().save(QCoreApplication::applicationDirPath() + "/notifications.png"));

        // Clear empties the table and the history.
        form.BT_Clear->click();
        QCOMPARE(form.Model()->rowCount(), 0);
        QCOMPARE(log.Size(), std::size_t(0));
    }

    void aFloodStaysBoundedAndTheLoopKeepsRunning() {
        TvNotificationLog log; // the program's capacity: 10,000
        Listen(log);
        TNotificationsForm form(nullptr, &log);
        form.show();
        int most = 0;
        // Records the largest row count seen after any insertion, so the table is shown to stay
        // within capacity throughout the flood, not just at the end.
        connect(form.Model(), &QAbstractItemModel::rowsInserted, &form,
                [&] { most = std::max(most, form.Model()->rowCount()); });
        int ticks = 0;
        QTimer beat;
        beat.setInterval(10);
        // Counts 10 ms timer ticks; any tick shows the event loop ran while the flood was handled.
        connect(&beat, &QTimer::timeout, &form, [&] { ++ticks; });
        beat.start();

        constexpr int kFlood = 20000;
        constexpr int kChunk = 250; // well inside the socket's buffer: the kernel drops none
        TrapSender::Socket socket;
        const std::size_t before = Settled();
        // Sends in chunks of 250 and, after each chunk, pumps until the engine has settled
        // everything sent so far; the value bound in each message is its sequence number.
        for (int sent = 0; sent < kFlood;) {
            for (int k = 0; k < kChunk; ++k, ++sent)
                QVERIFY(socket.Send(port_, TrapSender::V2Message("public", kLinkDown,
                                                                 {{"1.3.6.1.2.1.2.2.1.1.1", sent}}, sent)));
            // For example, after the second chunk sent is 500, so the loop waits until at least
            // 500 notifications have settled since `before`.
            QVERIFY(PumpUntil([&] { return Settled() - before >= static_cast<std::size_t>(sent); }));
            QVERIFY(log.Size() <= TvNotificationLog::kCapacity);
        }
        // Values 0 to 19,999 were sent; keeping the newest 10,000 leaves 20,000 - 10,000 = 10,000
        // in row 0 and 19,999 in the last row.
        QVERIFY(PumpUntil([&] {
            return form.Model()->rowCount() == int(TvNotificationLog::kCapacity) &&
                   form.Model()->At(0)->VarBinds[0].Value.Int == kFlood - 10000;
        }));
        beat.stop();
        QCOMPARE(TvSNMPEngine::Instance()->Notifications().Accepted, std::size_t(kFlood));
        QCOMPARE(log.Total(), std::uint64_t(kFlood));
        QCOMPARE(log.Size(), TvNotificationLog::kCapacity); // the oldest went first
        QCOMPARE(form.Model()->At(form.Model()->rowCount() - 1)->VarBinds[0].Value.Int, kFlood - 1);
        QVERIFY2(most <= int(TvNotificationLog::kCapacity), qPrintable(QString::number(most)));
        // The view took the rows in batches, not one by one, and the loop ran timers all along.
        QVERIFY2(form.Model()->Batches() < kFlood / 20, qPrintable(QString::number(form.Model()->Batches())));
        QVERIFY2(ticks > 0, qPrintable(QString::number(ticks)));
        QVERIFY(form.CountsText().startsWith("10000 shown"));
        qInfo("%d notifications in %d batches, %d timer ticks meanwhile", kFlood, form.Model()->Batches(),
              ticks);
    }
};

QTR_TEST_MAIN(TestNotifications)
#include "tst_Notifications.moc"
