// Time per row of filling a bound list view with forwarding-table rows, as a blocking table read
// does (a row, then pending window messages), for growing row counts: the time per row must stay
// flat, not grow with the table. Then the time of sorting the filled list by one column.
// Usage: QT_QPA_PLATFORM=offscreen bench_listview_fill [ROWS...]
#include "binding/TvListViewModel.h"
#include "binding/TvSNMPRequest2Edits.h"
#include "values/TvOptionList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const TvOptionList kStatus(TvOptionList::kIntegers,
                           {{1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}});

TvSnmpValue Number(TvValueType type, std::int64_t n) {
    TvSnmpValue v;
    v.Type = type;
    v.Int = n;
    return v;
}

TvSnmpValue Octets(std::string octets) {
    TvSnmpValue v;
    v.Type = TvValueType::OctetString;
    v.Octets = std::move(octets);
    return v;
}

struct Figures {
    double FillMicrosPerRow = 0;
    double SortMillis = 0;
};

Figures Fill(int rows) {
    QTreeView view;
    view.resize(800, 600);
    view.show();
    TvSNMPRequest2Edits b(nullptr);
    b.Asynchronous = false;
    TvSNMPVarList& list = b.Request.VarList;
    list.ItemType = TvSNMPVarList::itTable;
    list.AddItem("1.3.6.1.2.1.17.7.1.2.2.1.0", "ID", synGauge32, accIndex);
    list.AddItem("1.3.6.1.2.1.17.7.1.2.2.1.1", "Address", synMacAddress, accIndex);
    list.AddItem("1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", synInteger, accReadOnly);
    list.AddItem("1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", synInteger, accReadOnly, &kStatus);
    b.BindListView(&view, true);
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    b.BeforeGet();
    // The values come as a read stores them, typed as the reply carries them.
    for (int r = 0; r < rows; ++r) {
        const char mac[] = {
            0, 1, '\xA4', static_cast<char>(r >> 16), static_cast<char>(r >> 8), static_cast<char>(r)};
        list.StoreVarbind(0, Number(TvValueType::Gauge32, 1 + r % 4));
        list.StoreVarbind(1, Octets(std::string(mac, sizeof mac)));
        list.StoreVarbind(2, Number(TvValueType::Integer, 1 + r % 28));
        list.StoreVarbind(3, Number(TvValueType::Integer, 3));
        b.ReceiveOne();
    }
    b.AfterGet();
    QCoreApplication::processEvents(); // the final layout and paint
    Figures f;
    f.FillMicrosPerRow = static_cast<double>(timer.nsecsElapsed()) / 1000.0 / rows;
    if (b.ListModel()->RowCount() != rows)
        std::fprintf(stderr, "expected %d rows, view has %d\n", rows, b.ListModel()->RowCount());
    // The operator's click on a header: every cell of the column is compared (the proxy sorts at once).
    timer.restart();
    view.sortByColumn(2, Qt::DescendingOrder);
    f.SortMillis = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return f;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {1000, 4000, 16000};
    Fill(200); // warm-up: fonts, style
    for (int n : counts) {
        const Figures f = Fill(n);
        std::printf("list view fill: %6d rows  %8.2f us/row  sort by port %8.2f ms\n", n, f.FillMicrosPerRow,
                    f.SortMillis);
    }
    return 0;
}
